#include "classlib/widgets/fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <iterator>

namespace widgets {

namespace {

// Where Debian's fonts-wine package installs the Windows fonts.
constexpr const char* kBundledFontDirs[] = {"/usr/share/wine/fonts"};

// Bold faces of the wine fonts that keep Windows' widths but draw the strokes of the regular face.
// They are registered as semi-bold, so that Qt thickens their strokes for a bold request.
constexpr const char* kThinBoldFaces[] = {"tahomabd.ttf"};

// The weight class such a face is registered with: below bold, above what a regular request picks.
constexpr quint16 kThinBoldWeight = 600;

// Same metrics, other names; the wine fonts register under their Windows names.
constexpr FontAlias kWindowsFontAliases[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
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

// Offset of a table of a TrueType file, 0 when it has none (or the directory is cut short).
qsizetype TableOffset(const QByteArray& font, const char* tag) {
    if (font.size() < 12)
        return 0;
    const int count = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < count && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const char* record = font.constData() + 12 + 16 * i;
        if (std::equal(record, record + 4, tag))
            return qFromBigEndian<quint32>(record + 8);
    }
    return 0;
}

// Registers a bold face as semi-bold: weight class lowered, the bold bits of OS/2 and head cleared.
void AddAsThinBold(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray font = file.readAll();
    const qsizetype os2 = TableOffset(font, "OS/2"), head = TableOffset(font, "head");
    if (os2 <= 0 || head <= 0 || os2 + 64 > font.size() || head + 46 > font.size()) {
        QFontDatabase::addApplicationFont(path);
        return;
    }
    qToBigEndian<quint16>(kThinBoldWeight, font.data() + os2 + 4);
    const quint16 selection = qFromBigEndian<quint16>(font.constData() + os2 + 62);
    qToBigEndian<quint16>(selection & ~quint16(0x20), font.data() + os2 + 62);
    const quint16 macStyle = qFromBigEndian<quint16>(font.constData() + head + 44);
    qToBigEndian<quint16>(macStyle & ~quint16(0x01), font.data() + head + 44);
    QFontDatabase::addApplicationFontFromData(font);
}

} // namespace

bool HasFamily(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

std::span<const FontAlias> WindowsFontAliases() {
    return kWindowsFontAliases;
}

void RegisterBundledFonts() {
    static const bool registered = [] {
        for (const char* dir : kBundledFontDirs) {
            const QDir folder(QString::fromLatin1(dir));
            for (const QString& file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
                const bool thinBold =
                    std::any_of(std::begin(kThinBoldFaces), std::end(kThinBoldFaces),
                                [&](const char* name) { return file == QLatin1String(name); });
                if (thinBold)
                    AddAsThinBold(folder.filePath(file));
                else
                    QFontDatabase::addApplicationFont(folder.filePath(file));
            }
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
