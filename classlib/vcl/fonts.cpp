#include "classlib/vcl/fonts.h"

#include "classlib/widgets/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <cmath>

namespace vcl {

namespace {

constexpr const char* kDefaultFontName = "Tahoma";
constexpr int kDefaultFontHeight = -11;

} // namespace

void RegisterBundledFonts() {
    widgets::RegisterBundledFonts();
}

QString MapFontFamily(const QString& windowsName) {
    return widgets::MapFontFamily(windowsName, widgets::WindowsFontAliases(),
                                  QString::fromLatin1(kDefaultFontName));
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
