#include "classlib/vcl/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <cmath>

namespace vcl {

namespace {

// Where Debian's fonts-wine package installs the Windows fonts.
constexpr const char* kBundledFontDirs[] = {"/usr/share/wine/fonts"};

struct FontAlias {
    const char* windowsName;
    const char* family;
};

// Same metrics, other names; the wine fonts register under their Windows names.
constexpr FontAlias kFontAliases[] = {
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

constexpr const char* kDefaultFontName = "Tahoma";
constexpr int kDefaultFontHeight = -11;

bool HasFamily(const QString& family) {
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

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
    if (stored("Color"))
        result.color = font.IntValue(QStringLiteral("Color"), clWindowText);
    return result;
}

} // namespace vcl
