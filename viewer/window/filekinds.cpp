/*
 * Splits paths by text alone, without touching the disk; the extension functions share one search
 * for the dot.
 */
#include "viewer/window/filekinds.h"

#include "support/texthelpers.h"

namespace viewer {

namespace {

// Without a slash lastIndexOf gives -1, so the name starts at 0.
qsizetype NameStart(const QString& path) {
    return path.lastIndexOf(u'/') + 1;
}

// Position of the extension's dot inside the file-name part, or -1.
qsizetype ExtensionDot(const QString& path) {
    // In "/x.y/Makefile" the last dot is at 2 but the name starts at 5, so there is no extension.
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot >= NameStart(path) ? dot : -1;
}

} // namespace

QString ExtensionOf(const QString& path) {
    const qsizetype dot = ExtensionDot(path);
    return dot < 0 ? QString() : path.mid(dot).toLower();
}

bool ExtensionIn(const QString& path, const QString& list) {
    const QString extension = ExtensionOf(path);
    // contains() is true for an empty string, hence the check before it.
    return !extension.isEmpty() && list.contains(extension);
}

bool IsFormPath(const QString& path, const QString& formExtension) {
    return support::AsciiLower(path).contains(formExtension);
}

QString ChangeFileExt(const QString& path, const QString& extension) {
    const qsizetype dot = ExtensionDot(path);
    return (dot < 0 ? path : path.left(dot)) + extension;
}

QString FileNameOf(const QString& path) {
    return path.mid(NameStart(path));
}

} // namespace viewer
