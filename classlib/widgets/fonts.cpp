#include "classlib/widgets/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>

namespace widgets {

namespace {

// Where Debian's fonts-wine package installs the Windows fonts.
constexpr const char* kBundledFontDirs[] = {"/usr/share/wine/fonts"};

// Same metrics, other names; the wine fonts register under their Windows names.
constexpr FontAlias kWindowsFontAliases[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Microsoft Sans Serif", "MS Sans Serif"},
    {"Segoe UI", "Tahoma"},
    {"Verdana", "DejaVu Sans"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Lucida Console", "Liberation Mono"},
    {"Consolas", "Liberation Mono"},
    {"Fixedsys", "Fixedsys Excelsior 3.01"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"System", "MS Sans Serif"},
};

bool HasFamily(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

std::span<const FontAlias> WindowsFontAliases() {
    return kWindowsFontAliases;
}

void RegisterBundledFonts() {
    static const bool registered = [] {
        for (const char* dir : kBundledFontDirs) {
            const QDir folder(QString::fromLatin1(dir));
            for (const QString& file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
                QFontDatabase::addApplicationFont(folder.filePath(file));
        }
        return true;
    }();
    Q_UNUSED(registered);
}

QString MapFontFamily(const QString& name, std::span<const FontAlias> aliases, const QString& fallback) {
    RegisterBundledFonts();
    // One cache per alias table: the same name may stand for different families in two libraries.
    static QHash<QPair<const void*, QString>, QString> cache;
    const QString key = name.trimmed().toLower();
    const QPair<const void*, QString> slot(aliases.data(), key);
    if (const auto it = cache.constFind(slot); it != cache.constEnd())
        return *it;
    QString family = name.trimmed();
    for (const FontAlias& alias : aliases)
        if (key == QString::fromLatin1(alias.name).toLower() &&
            HasFamily(QString::fromLatin1(alias.family))) {
            family = QString::fromLatin1(alias.family);
            break;
        }
    if (family.isEmpty())
        family = fallback;
    cache.insert(slot, family); // an unknown name stays: Qt's matching finds the nearest installed font
    return family;
}

} // namespace widgets
