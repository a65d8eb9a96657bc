#include "classlib/fmx/shapes.h"

#include "classlib/fmx/fmxvalues.h"
#include "classlib/fmx/paintparts.h"

#include <QDataStream>
#include <QGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace fmx {

using classlib::TCollection;
using classlib::TPersistent;
using namespace values;

namespace {

constexpr quint32 kShapeFillColor = 0xFFE0E0E0; // what a new shape's Fill holds
constexpr quint32 kStrokeColor = 0xFF000000;
// A texture made as large as the area: beyond this the picture tiles instead.
constexpr qreal kMaxTexturePixels = 4096.0 * 4096.0;

using namespace Qt::Literals::StringLiterals;

// FMX gradients run from StartPosition to StopPosition in fractions of the area; without points a
// gradient goes from black to white.
QBrush GradientBrush(const TPersistent* gradient, const QRectF& area) {
    QGradientStops stops;
    if (const auto* points = dynamic_cast<const TCollection*>(Sub(gradient, u"Points"_s)))
        for (int i = 0; i < points->Count(); ++i) {
            const TPersistent* point = points->Items(i);
            // Early versions wrote the colour as IntColor, a signed integer.
            const QString color = point->HasStoredValue(u"Color"_s) || !point->HasStoredValue(u"IntColor"_s)
                                      ? u"Color"_s
                                      : u"IntColor"_s;
            stops.append({qBound(0.0, FloatValue(point, u"Offset"_s, 0), 1.0),
                          ColorValue(point, color, kStrokeColor)});
        }
    if (stops.isEmpty())
        stops = {{0.0, ColorValue(gradient, u"Color"_s, 0xFF000000)},
                 {1.0, ColorValue(gradient, u"Color1"_s, 0xFFFFFFFF)}};
    std::stable_sort(stops.begin(), stops.end(),
                     [](const QGradientStop& a, const QGradientStop& b) { return a.first < b.first; });
    // Drawn in a unit square that the brush's transform stretches over the area.
    QBrush brush;
    QTransform unit;
    if (IdentOr(gradient, u"Style"_s, u"Linear"_s) == QLatin1String("Radial")) {
        QRadialGradient radial(QPointF(0.5, 0.5), 0.5);
        radial.setStops(stops);
        brush = QBrush(radial);
        // RadialTransform moves and scales the gradient's ellipse within the area.
        const TPersistent* transform = Sub(gradient, u"RadialTransform"_s);
        const QPointF moved = PointValue(transform, u"Position"_s, {0, 0});
        const QPointF scale = PointValue(transform, u"Scale"_s, {1, 1});
        if (scale.x() > 0 && scale.y() > 0 && (moved != QPointF(0, 0) || scale != QPointF(1, 1))) {
            QTransform local;
            local.translate(0.5 + moved.x(), 0.5 + moved.y());
            local.scale(scale.x(), scale.y());
            local.translate(-0.5, -0.5);
            unit = local;
        }
    } else {
        QLinearGradient linear(PointValue(gradient, u"StartPosition"_s, {0, 0}),
                               PointValue(gradient, u"StopPosition"_s, {0, 1}));
        linear.setStops(stops);
        brush = QBrush(linear);
    }
    QTransform t;
    t.translate(area.left(), area.top());
    t.scale(qMax<qreal>(area.width(), 1), qMax<qreal>(area.height(), 1));
    brush.setTransform(unit * t);
    return brush;
}

QBrush BitmapBrush(const TPersistent* brushBitmap, const QRectF& area) {
    const QImage image = BitmapImage(Sub(brushBitmap, u"Bitmap"_s));
    if (image.isNull())
        return Qt::NoBrush;
    const QString wrap = IdentOr(brushBitmap, u"WrapMode"_s, u"Tile"_s);
    QBrush brush;
    if (wrap == QLatin1String("TileStretch") && area.width() >= 1 && area.height() >= 1 &&
        area.width() * area.height() <= kMaxTexturePixels) {
        brush = QBrush(image.scaled(area.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else if (wrap == QLatin1String("TileOriginal") && area.width() >= 1 && area.height() >= 1 &&
               area.width() * area.height() <= kMaxTexturePixels) {
        // Once, at the top left; a texture as large as the area keeps it from repeating.
        QImage once(area.size().toSize().expandedTo(image.size()), QImage::Format_ARGB32_Premultiplied);
        once.fill(Qt::transparent);
        QPainter(&once).drawImage(0, 0, image);
        brush = QBrush(once);
    } else {
        brush = QBrush(image);
    }
    brush.setTransform(QTransform::fromTranslate(area.left(), area.top()));
    return brush;
}

// The CustomDash stream: a count, that many Singles (dashes and gaps in multiples of the thickness),
// then the Single offset of the pattern.
void ApplyCustomDash(QPen& pen, const QByteArray& stream) {
    QDataStream in(stream);
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    qint32 count = 0;
    in >> count;
    if (count <= 0 || count > 64 || stream.size() < 4 + 4 * qsizetype(count))
        return;
    QVector<qreal> pattern;
    for (qint32 i = 0; i < count; ++i) {
        float length = 0;
        in >> length;
        if (!std::isfinite(length) || length < 0)
            return;
        pattern.append(length);
    }
    if (std::all_of(pattern.begin(), pattern.end(), [](qreal v) { return v == 0; }))
        return;
    if (pattern.size() % 2 != 0) // an odd list repeats once to pair every dash with a gap
        pattern += pattern;
    float offset = 0;
    in >> offset;
    pen.setDashPattern(pattern);
    if (in.status() == QDataStream::Ok && std::isfinite(offset))
        pen.setDashOffset(offset);
}

} // namespace

QImage BitmapImage(const TPersistent* bitmap) {
    for (const char* name : {"PNG", "Data"}) {
        const QByteArray data = BinaryValue(bitmap, QString::fromLatin1(name));
        if (data.isEmpty())
            continue;
        QImage image = QImage::fromData(data);
        // The older Data stream begins with the length of the picture that follows.
        if (image.isNull() && data.size() > 4)
            image = QImage::fromData(data.mid(4));
        if (!image.isNull())
            return image;
    }
    return {};
}

QBrush BrushOf(const TPersistent* brush, const QRectF& area) {
    if (!brush)
        return Qt::NoBrush;
    const QString kind = IdentOr(brush, u"Kind"_s, u"Solid"_s);
    if (kind == QLatin1String("Solid")) {
        const bool stroke = brush->ClassInfo()->InheritsFrom(u"TStrokeBrush"_s);
        return QBrush(ColorValue(brush, u"Color"_s, stroke ? kStrokeColor : kShapeFillColor));
    }
    if (kind == QLatin1String("Gradient"))
        return GradientBrush(Sub(brush, u"Gradient"_s), area);
    if (kind == QLatin1String("Bitmap"))
        return BitmapBrush(Sub(brush, u"Bitmap"_s), area);
    return Qt::NoBrush; // None, and Resource: a style's brush, which no style here provides
}

QPen PenOf(const TPersistent* stroke, const QRectF& area) {
    if (!stroke)
        return Qt::NoPen;
    const QBrush brush = BrushOf(stroke, area);
    const qreal thickness = FloatValue(stroke, u"Thickness"_s, 1);
    if (brush.style() == Qt::NoBrush || !(thickness > 0)) // Qt would draw a zero width as one pixel
        return Qt::NoPen;
    QPen pen(brush, thickness);
    ApplyStrokeStyle(pen, IdentOr(stroke, u"Dash"_s, u"Solid"_s), IdentOr(stroke, u"Cap"_s, u"Flat"_s),
                     IdentOr(stroke, u"Join"_s, u"Miter"_s), stroke);
    return pen;
}

void ApplyStrokeStyle(QPen& pen, const QString& dash, const QString& cap, const QString& join,
                      const TPersistent* stroke) {
    // FireMonkey's dash patterns, in multiples of the thickness as Qt counts them too.
    static const struct {
        const char* name;
        QVector<qreal> pattern;
    } dashes[] = {
        {"Dash", {3, 1}}, {"Dot", {1, 1}}, {"DashDot", {3, 1, 1, 1}}, {"DashDotDot", {3, 1, 1, 1, 1, 1}}};
    pen.setStyle(Qt::SolidLine);
    for (const auto& d : dashes)
        if (dash == QLatin1String(d.name))
            pen.setDashPattern(d.pattern);
    if (dash == QLatin1String("Custom"))
        ApplyCustomDash(pen, BinaryValue(stroke, u"CustomDash"_s));
    pen.setCapStyle(cap == QLatin1String("Round") ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(join == QLatin1String("Round")   ? Qt::RoundJoin
                     : join == QLatin1String("Bevel") ? Qt::BevelJoin
                                                      : Qt::MiterJoin);
}

} // namespace fmx
