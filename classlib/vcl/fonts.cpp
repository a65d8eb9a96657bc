#include "classlib/vcl/fonts.h"

#include "classlib/widgets/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace vcl {

namespace {

constexpr const char* kDefaultFontName = "Tahoma";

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
        else if (widgets::HasFamily(QString::fromLatin1(face.vectorFamily))) {
            font.setFamily(QString::fromLatin1(face.vectorFamily));
            font.setStyleStrategy(QFont::NoAntialias); // as crisp as the bitmap face it stands for
        }
        return;
    }
}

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
    FitBitmapFace(result.font);
    if (stored("Color"))
        result.color = font.IntValue(QStringLiteral("Color"), clWindowText);
    return result;
}

} // namespace vcl
