#include "classlib/vcl/fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

// Where Debian's fonts-wine package installs the Windows fonts.
constexpr const char* kBundledFontDirs[] = {"/usr/share/wine/fonts"};

// Bold faces of the wine fonts that keep Windows' widths but draw the strokes of the regular face.
// They are registered as semi-bold, so that Qt thickens their strokes for a bold request.
constexpr const char* kThinBoldFaces[] = {"tahomabd.ttf"};

// The weight class such a face is registered with: below bold, above what a regular request picks.
constexpr quint16 kThinBoldWeight = 600;

struct BitmapStrike {
    int em;   // character height in pixels (Font.Height negated)
    int cell; // the strike's cell height, by which the font file names it
};

struct BitmapFace {
    const char* family;
    const char* vectorFamily; // what Windows draws the other sizes and the bold or italic styles with
    BitmapStrike strikes[3];
};

// Bitmap fonts with few sizes and one style: MS Sans Serif has 8, 10 and 12 point (at 96 dpi). Windows
// takes the nearest size when one is close, and else, or for bold and italic, draws a vector face.
constexpr BitmapFace kBitmapFaces[] = {
    {"MS Sans Serif", "Liberation Sans", {{11, 13}, {13, 16}, {16, 20}}},
};

// How far (in pixels of em height) a wanted size may be from a strike that stands in for it.
constexpr int kStrikeTolerance = 1;

struct FontAlias {
    const char* windowsName;
    const char* family;
};

// Same metrics, other names; the wine fonts register under their Windows names.
constexpr FontAlias kFontAliases[] = {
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

constexpr const char* kDefaultFontName = "Tahoma";
constexpr int kDefaultFontHeight = -11;

bool HasFamily(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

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

// A bitmap face's family, size and style as Windows would pick them for font.
void FitBitmapFace(QFont& font) {
    for (const BitmapFace& face : kBitmapFaces) {
        if (font.family().compare(QLatin1String(face.family), Qt::CaseInsensitive) != 0)
            continue;
        const int em = font.pixelSize();
        const BitmapStrike* nearest = std::min_element(std::begin(face.strikes), std::end(face.strikes),
                                                       [&](const BitmapStrike& a, const BitmapStrike& b) {
                                                           return std::abs(a.em - em) < std::abs(b.em - em);
                                                       });
        if (!font.bold() && !font.italic() && std::abs(nearest->em - em) <= kStrikeTolerance)
            font.setPixelSize(nearest->cell);
        else if (HasFamily(QString::fromLatin1(face.vectorFamily))) {
            font.setFamily(QString::fromLatin1(face.vectorFamily));
            font.setStyleStrategy(QFont::NoAntialias); // as crisp as the bitmap face it stands for
        }
        return;
    }
}

} // namespace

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

QString MapFontFamily(const QString& windowsName) {
    RegisterBundledFonts();
    static QHash<QString, QString> cache;
    const QString key = windowsName.trimmed().toLower();
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    QString family = windowsName.trimmed();
    for (const FontAlias& alias : kFontAliases)
        if (key == QString::fromLatin1(alias.windowsName).toLower() &&
            HasFamily(QString::fromLatin1(alias.family))) {
            family = QString::fromLatin1(alias.family);
            break;
        }
    if (family.isEmpty())
        family = QString::fromLatin1(kDefaultFontName);
    cache.insert(key, family); // an unknown name stays: Qt's matching finds the nearest installed font
    return family;
}

int FontPixelSize(const QString& family, int height, int size) {
    if (height < 0)
        return -height;
    if (height > 0) {
        // A cell height includes the internal leading: scale by the family's em share of its cell.
        QFont probe(family);
        probe.setPixelSize(100);
        const QFontMetricsF metrics(probe);
        const double cell = metrics.ascent() + metrics.descent();
        return std::max(1, int(std::lround(height * 100.0 / (cell > 0 ? cell : 100.0))));
    }
    return std::max(1, int(std::lround((size > 0 ? size : 8) * 96.0 / 72.0)));
}

VclFont DefaultVclFont() {
    VclFont result;
    const QString family = MapFontFamily(QString::fromLatin1(kDefaultFontName));
    result.font = QFont(family);
    result.font.setPixelSize(-kDefaultFontHeight);
    return result;
}

VclFont FontFromProperties(const classlib::TPersistent& font) {
    VclFont result = DefaultVclFont();
    const auto stored = [&](const char* name) { return font.HasStoredValue(QString::fromLatin1(name)); };
    if (stored("Name"))
        result.font.setFamily(MapFontFamily(font.StrValue(QStringLiteral("Name"))));
    if (stored("Height") || stored("Size"))
        result.font.setPixelSize(FontPixelSize(result.font.family(),
                                               int(font.IntValue(QStringLiteral("Height"))),
                                               int(font.IntValue(QStringLiteral("Size")))));
    if (const classlib::TValue* style = font.Value(QStringLiteral("Style"));
        style && style->type == classlib::TValue::Type::Set) {
        const auto has = [&](const char* s) {
            return style->set.contains(QLatin1String(s), Qt::CaseInsensitive);
        };
        result.font.setBold(has("fsBold"));
        result.font.setItalic(has("fsItalic"));
        result.font.setUnderline(has("fsUnderline"));
        result.font.setStrikeOut(has("fsStrikeOut"));
    }
    FitBitmapFace(result.font);
    if (stored("Color"))
        result.color = font.IntValue(QStringLiteral("Color"), clWindowText);
    return result;
}

} // namespace vcl
