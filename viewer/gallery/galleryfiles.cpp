/*
 * Keeps the gallery's file access below one root: a relative name is checked letter by letter,
 * joined to the canonical root, and only then opened. Write, Read and Exists all pass through
 * Checked, so a name it refuses raises EFOpenError even where the caller only wants to look.
 * GalleryName turns arbitrary paths into names that pass this check.
 */
#include "viewer/gallery/galleryfiles.h"

#include "classlib/errors.h"
#include "viewer/cli/outputfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace viewer {

using namespace Qt::Literals::StringLiterals;

// canonicalFilePath is empty for a path that does not exist; Checked then refuses whatever name it
// gets.
GalleryFolder::GalleryFolder(const QString& root) : root_(QFileInfo(root).canonicalFilePath()) {}

QString GalleryFolder::Checked(const QString& relative) const {
    const QStringList parts = relative.split(u'/');
    bool ok = !root_.isEmpty() && parts.size() <= 2;
    for (const QString& part : parts) {
        // An empty part stands for a leading, trailing or double slash, a leading dot for "..":
        // "forms/a.html" passes, "/a.html" and "../a.html" do not.
        ok = ok && !part.isEmpty() && !part.startsWith(u'.');
        for (const QChar c : part)
            ok = ok && c.unicode() < 128 && (c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.');
    }
    if (!ok)
        throw classlib::EFOpenError("Cannot write file \"" + relative.toStdString() +
                                    "\": not a name of the gallery");
    // A folder of the gallery that is a link, or no folder, is not written into.
    if (parts.size() == 2) {
        const QString folder = root_ + u'/' + parts[0];
        const QFileInfo info(folder);
        if (info.isSymLink() || (info.exists() && !info.isDir()))
            throw classlib::EFOpenError("Cannot write into \"" + folder.toStdString() +
                                        "\": it is no folder of the gallery");
        // The last test covers another process creating the folder between the first look and
        // mkdir: mkdir fails, but the folder is there.
        if (!info.exists() && !QDir(root_).mkdir(parts[0]) && !QFileInfo(folder).isDir())
            throw classlib::EFOpenError("Cannot create folder \"" + folder.toStdString() + "\"");
    }
    return root_ + u'/' + relative;
}

void GalleryFolder::Write(const QString& relative, const QByteArray& bytes, const QString& from) const {
    const QString path = Checked(relative);
    if (QFileInfo(path).isSymLink())
        QFile::remove(path); // the link goes; what it pointed to stays untouched
    OutputFile out(from.toLocal8Bit().toStdString(), path.toLocal8Bit().toStdString());
    out.Write(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    out.Commit();
}

QByteArray GalleryFolder::Read(const QString& relative) const {
    const QString path = Checked(relative);
    if (QFileInfo(path).isSymLink())
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool GalleryFolder::Exists(const QString& relative) const {
    const QFileInfo info(Checked(relative));
    return info.exists() && !info.isSymLink();
}

QString GalleryName(const QString& path) {
    const QFileInfo info(path);
    QString base;
    for (const QString& part : {info.dir().dirName(), info.completeBaseName()}) {
        QString clean;
        for (const QChar c : part)
            clean += c.unicode() < 128 && c.isLetterOrNumber() ? c : u'_';
        // Cutting each part at 32 keeps the whole name to at most 32 + 1 + 32 + 1 + 8 = 74
        // characters.
        base += (base.isEmpty() ? QString() : u"_"_s) + clean.left(32);
    }
    const QByteArray hash =
        QCryptographicHash::hash(QFileInfo(path).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex();
    return base + u'-' + QString::fromLatin1(hash.left(8));
}

} // namespace viewer
