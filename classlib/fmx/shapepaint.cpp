#include "classlib/fmx/fmxvalues.h"
#include "classlib/fmx/paintparts.h"
#include "classlib/fmx/pathdata.h"
#include "classlib/fmx/shapes.h"

#include <QPainterPath>
#include <array>
#include <cmath>

namespace fmx {

using classlib::TComponent;
using classlib::TPersistent;
using namespace values;

namespace {

using namespace Qt::Literals::StringLiterals;

// The stroke of a shape: its Stroke, with the line properties that shapes up to XE5 kept on
// themselves taking precedence where the text writes them.
QPen ShapePen(const TComponent& shape, const QRectF& area) {
    QPen pen = PenOf(Sub(&shape, u"Stroke"_s), area);
    if (pen.style() == Qt::NoPen)
        return pen;
    const TPersistent* stroke = Sub(&shape, u"Stroke"_s);
    if (shape.HasStoredValue(u"StrokeThickness"_s)) {
        const qreal thickness = FloatValue(&shape, u"StrokeThickness"_s, 1);
        if (!(thickness > 0))
            return Qt::NoPen;
        pen.setWidthF(thickness);
    }
    const auto pick = [&](const char* own, const char* of, const char* fallback) {
        return shape.HasStoredValue(QString::fromLatin1(own))
                   ? IdentOr(&shape, QString::fromLatin1(own), QString::fromLatin1(fallback))
                   : IdentOr(stroke, QString::fromLatin1(of), QString::fromLatin1(fallback));
    };
    ApplyStrokeStyle(pen, pick("StrokeDash", "Dash", "Solid"), pick("StrokeCap", "Cap", "Flat"),
                     pick("StrokeJoin", "Join", "Miter"), stroke);
    return pen;
}

qreal Thickness(const QPen& pen) {
    return pen.style() == Qt::NoPen ? 0 : pen.widthF();
}

// FireMonkey strokes inside the bounds: the outline runs half a thickness in from the edge.
QRectF Inset(const QRectF& r, qreal thickness) {
    const qreal h = qMin(thickness / 2, qMin(r.width(), r.height()) / 2);
    return r.adjusted(h, h, -h, -h);
}

// A rectangle whose listed corners are cut by radii xr, yr in the corner type's way.
QPainterPath RectPath(const QRectF& r, qreal xr, qreal yr, const std::array<bool, 4>& corners,
                      const QString& cornerType) {
    xr = qBound<qreal>(0, xr, r.width() / 2);
    yr = qBound<qreal>(0, yr, r.height() / 2);
    QPainterPath path;
    if (xr <= 0 || yr <= 0) {
        path.addRect(r);
        return path;
    }
    constexpr qreal k = 0.5523; // cubic control distance of a quarter ellipse
    // Corners clockwise from the top left, each with the points where its cut begins and ends.
    const struct {
        QPointF c, a, b;
    } cuts[4] = {
        {r.topLeft(), r.topLeft() + QPointF(0, yr), r.topLeft() + QPointF(xr, 0)},
        {r.topRight(), r.topRight() + QPointF(-xr, 0), r.topRight() + QPointF(0, yr)},
        {r.bottomRight(), r.bottomRight() + QPointF(0, -yr), r.bottomRight() + QPointF(-xr, 0)},
        {r.bottomLeft(), r.bottomLeft() + QPointF(xr, 0), r.bottomLeft() + QPointF(0, -yr)},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& cut = cuts[i];
        if (!corners[size_t(i)]) {
            i == 0 ? path.moveTo(cut.c) : path.lineTo(cut.c);
            continue;
        }
        i == 0 ? path.moveTo(cut.a) : path.lineTo(cut.a);
        const QPointF inner = cut.a + cut.b - cut.c; // the corner mirrored into the rectangle
        if (cornerType == QLatin1String("Bevel")) {
            path.lineTo(cut.b);
        } else if (cornerType == QLatin1String("InnerRound")) {
            path.cubicTo(cut.a + (inner - cut.a) * k, cut.b + (inner - cut.b) * k, cut.b);
        } else if (cornerType == QLatin1String("InnerLine")) {
            path.lineTo(inner);
            path.lineTo(cut.b);
        } else {
            path.cubicTo(cut.a + (cut.c - cut.a) * k, cut.b + (cut.c - cut.b) * k, cut.b);
        }
    }
    path.closeSubpath();
    return path;
}

std::array<bool, 4> CornersOf(const TComponent& shape) {
    // Clockwise from the top left, as RectPath walks them.
    return {SetHas(&shape, u"Corners"_s, u"TopLeft"_s, true),
            SetHas(&shape, u"Corners"_s, u"TopRight"_s, true),
            SetHas(&shape, u"Corners"_s, u"BottomRight"_s, true),
            SetHas(&shape, u"Corners"_s, u"BottomLeft"_s, true)};
}

void FillAndStroke(QPainter& p, const QPainterPath& path, const QBrush& brush, const QPen& pen) {
    p.fillPath(path, brush);
    if (pen.style() != Qt::NoPen)
        p.strokePath(path, pen);
}

// The callout's point: CalloutLength deep on the CalloutPosition side, CalloutWidth wide, centred
// there or CalloutOffset from the side's start (from its end when negative).
QPainterPath CalloutPath(const TComponent& shape, const QRectF& r, qreal xr, qreal yr,
                         const std::array<bool, 4>& corners, const QString& cornerType) {
    const QString side = IdentOr(&shape, u"CalloutPosition"_s, u"Top"_s);
    const qreal length = qMax<qreal>(0, FloatValue(&shape, u"CalloutLength"_s, 11));
    const qreal width = qMax<qreal>(0, FloatValue(&shape, u"CalloutWidth"_s, 23));
    const qreal offset = FloatValue(&shape, u"CalloutOffset"_s, 0);
    const bool vertical = side == QLatin1String("Left") || side == QLatin1String("Right");
    const qreal along = vertical ? r.height() : r.width();
    const qreal centre = offset == 0  ? along / 2
                         : offset > 0 ? offset + width / 2
                                      : along + offset - width / 2;
    QRectF body = r;
    QPolygonF point;
    if (side == QLatin1String("Left")) {
        body.setLeft(r.left() + length);
        point << QPointF(body.left(), r.top() + centre - width / 2) << QPointF(r.left(), r.top() + centre)
              << QPointF(body.left(), r.top() + centre + width / 2);
    } else if (side == QLatin1String("Right")) {
        body.setRight(r.right() - length);
        point << QPointF(body.right(), r.top() + centre - width / 2) << QPointF(r.right(), r.top() + centre)
              << QPointF(body.right(), r.top() + centre + width / 2);
    } else if (side == QLatin1String("Bottom")) {
        body.setBottom(r.bottom() - length);
        point << QPointF(r.left() + centre - width / 2, body.bottom())
              << QPointF(r.left() + centre, r.bottom())
              << QPointF(r.left() + centre + width / 2, body.bottom());
    } else {
        body.setTop(r.top() + length);
        point << QPointF(r.left() + centre - width / 2, body.top()) << QPointF(r.left() + centre, r.top())
              << QPointF(r.left() + centre + width / 2, body.top());
    }
    QPainterPath tip;
    tip.addPolygon(point);
    tip.closeSubpath();
    QPainterPath path = RectPath(body, xr, yr, corners, cornerType);
    if (length > 0 && width > 0)
        path = path.united(tip).simplified();
    return path;
}

void PaintRectangle(QPainter& p, const QRectF& r, const TComponent& shape) {
    const QPen pen = ShapePen(shape, r);
    const QRectF inner = Inset(r, Thickness(pen));
    const qreal xr = FloatValue(&shape, u"XRadius"_s, 0);
    const qreal yr = FloatValue(&shape, u"YRadius"_s, 0);
    const QString cornerType = IdentOr(&shape, u"CornerType"_s, u"Round"_s);
    const bool callout = shape.ClassInfo()->InheritsFrom(u"TCalloutRectangle"_s);
    const QPainterPath path = callout ? CalloutPath(shape, inner, xr, yr, CornersOf(shape), cornerType)
                                      : RectPath(inner, xr, yr, CornersOf(shape), cornerType);
    p.fillPath(path, BrushOf(Sub(&shape, u"Fill"_s), r));
    if (pen.style() == Qt::NoPen)
        return;
    const char* sides[] = {"Top", "Left", "Bottom", "Right"};
    bool all = true;
    for (const char* side : sides)
        all = all && SetHas(&shape, u"Sides"_s, QString::fromLatin1(side), true);
    if (all || callout) {
        p.strokePath(path, pen);
        return;
    }
    // Only the listed sides are drawn, as straight lines along the outline.
    const QLineF lines[] = {{inner.topLeft(), inner.topRight()},
                            {inner.topLeft(), inner.bottomLeft()},
                            {inner.bottomLeft(), inner.bottomRight()},
                            {inner.topRight(), inner.bottomRight()}};
    QPainterPath stroked;
    for (int i = 0; i < 4; ++i)
        if (SetHas(&shape, u"Sides"_s, QString::fromLatin1(sides[i]), true)) {
            stroked.moveTo(lines[i].p1());
            stroked.lineTo(lines[i].p2());
        }
    p.strokePath(stroked, pen);
}

void PaintRoundRect(QPainter& p, const QRectF& r, const TComponent& shape) {
    const QPen pen = ShapePen(shape, r);
    const QRectF inner = Inset(r, Thickness(pen));
    const qreal radius = qMin(inner.width(), inner.height()) / 2;
    FillAndStroke(
        p, RectPath(inner, radius, radius, CornersOf(shape), IdentOr(&shape, u"CornerType"_s, u"Round"_s)),
        BrushOf(Sub(&shape, u"Fill"_s), r), pen);
}

// The ellipse of an ellipse shape; a circle takes the smaller side, centred.
QRectF EllipseRect(const QRectF& r, const TComponent& shape, qreal thickness) {
    QRectF e = r;
    if (shape.ClassInfo()->InheritsFrom(u"TCircle"_s)) {
        const qreal d = qMin(r.width(), r.height());
        e = QRectF(r.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
    }
    return Inset(e, thickness);
}

void PaintEllipse(QPainter& p, const QRectF& r, const TComponent& shape) {
    const QPen pen = ShapePen(shape, r);
    QPainterPath path;
    path.addEllipse(EllipseRect(r, shape, Thickness(pen)));
    FillAndStroke(p, path, BrushOf(Sub(&shape, u"Fill"_s), r), pen);
}

// Pie and arc angles are degrees clockwise from three o'clock, as y grows downwards; Qt counts
// them the other way round.
void PaintPieOrArc(QPainter& p, const QRectF& r, const TComponent& shape) {
    const QPen pen = ShapePen(shape, r);
    const QRectF e = EllipseRect(r, shape, Thickness(pen));
    const qreal start = FloatValue(&shape, u"StartAngle"_s, 0);
    const qreal sweep = FloatValue(&shape, u"EndAngle"_s, -90) - start;
    QPainterPath path;
    if (shape.ClassInfo()->InheritsFrom(u"TPie"_s)) {
        path.moveTo(e.center());
        path.arcTo(e, -start, -sweep);
        path.closeSubpath();
        FillAndStroke(p, path, BrushOf(Sub(&shape, u"Fill"_s), r), pen);
        return;
    }
    path.arcMoveTo(e, -start);
    path.arcTo(e, -start, -sweep);
    if (pen.style() != Qt::NoPen)
        p.strokePath(path, pen);
}

void PaintLine(QPainter& p, const QRectF& r, const TComponent& shape) {
    const QPen pen = ShapePen(shape, r);
    if (pen.style() == Qt::NoPen)
        return;
    // On the boundary the line runs along the edge itself; inside, half a thickness in.
    const qreal in = IdentOr(&shape, u"LineLocation"_s, u"Boundary"_s) == QLatin1String("Boundary")
                         ? 0
                         : Thickness(pen) / 2;
    const QString type = IdentOr(&shape, u"LineType"_s, u"Diagonal"_s);
    QLineF line(r.topLeft() + QPointF(in, in), r.bottomRight() - QPointF(in, in));
    if (type == QLatin1String("Top"))
        line = QLineF(r.left(), r.top() + in, r.right(), r.top() + in);
    else if (type == QLatin1String("Bottom"))
        line = QLineF(r.left(), r.bottom() - in, r.right(), r.bottom() - in);
    else if (type == QLatin1String("Left"))
        line = QLineF(r.left() + in, r.top(), r.left() + in, r.bottom());
    else if (type == QLatin1String("Right"))
        line = QLineF(r.right() - in, r.top(), r.right() - in, r.bottom());
    p.setPen(pen);
    p.drawLine(line);
}

// The path's own coordinates fitted into the shape by WrapMode: stretched over it (the default),
// scaled to fit keeping its proportions, or as written.
void PaintPath(QPainter& p, const QRectF& r, const TComponent& shape) {
    const QPen pen = ShapePen(shape, r);
    QPainterPath path = PathOf(Sub(&shape, u"Data"_s));
    if (path.isEmpty())
        return;
    // FireMonkey's canvases fill paths alternately: a contour inside another cuts a hole.
    path.setFillRule(Qt::OddEvenFill);
    const QRectF inner = Inset(r, Thickness(pen));
    const QRectF bounds = path.boundingRect();
    const QString wrap = IdentOr(&shape, u"WrapMode"_s, u"Stretch"_s);
    QTransform t;
    if (wrap == QLatin1String("Stretch") || wrap == QLatin1String("Fit")) {
        qreal sx = bounds.width() > 0 ? inner.width() / bounds.width() : 1;
        qreal sy = bounds.height() > 0 ? inner.height() / bounds.height() : 1;
        QPointF origin = inner.topLeft();
        if (wrap == QLatin1String("Fit")) {
            sx = sy = qMin(sx, sy);
            origin += QPointF(inner.width() - bounds.width() * sx, inner.height() - bounds.height() * sy) / 2;
        }
        t.translate(origin.x(), origin.y());
        t.scale(sx, sy);
        t.translate(-bounds.left(), -bounds.top());
    } else {
        t.translate(r.left(), r.top());
    }
    FillAndStroke(p, t.map(path), BrushOf(Sub(&shape, u"Fill"_s), r), pen);
}

// A polygon's points are set by code, never stored: as in a form just loaded, it draws nothing.
void PaintPolygon(QPainter&, const QRectF&, const TComponent&) {}

// A callout panel's background: the panel's face with its callout, in the colours of a panel.
void PaintCalloutPanel(QPainter& p, const QRectF& r, const TComponent& panel) {
    const QPen pen(QColor(0xA0, 0xA0, 0xA0), 1);
    const QRectF inner = Inset(r, 1);
    FillAndStroke(p, CalloutPath(panel, inner, 0, 0, {true, true, true, true}, u"Round"_s),
                  QBrush(QColor(0xF8, 0xF8, 0xF8)), pen);
}

// Most derived class first: a circle is an ellipse, a callout rectangle a rectangle.
const struct {
    const char* className;
    void (*paint)(QPainter&, const QRectF&, const TComponent&);
} kShapes[] = {
    {"TCalloutPanel", PaintCalloutPanel},
    {"TRectangle", PaintRectangle},
    {"TRoundRect", PaintRoundRect},
    {"TPie", PaintPieOrArc},
    {"TArc", PaintPieOrArc},
    {"TEllipse", PaintEllipse},
    {"TLine", PaintLine},
    {"TPath", PaintPath},
    {"TPolygon", PaintPolygon},
};

} // namespace

bool PaintShape(QPainter& p, const QRectF& r, const TComponent& object) {
    for (const auto& shape : kShapes)
        if (object.ClassInfo()->InheritsFrom(QString::fromLatin1(shape.className))) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            shape.paint(p, r, object);
            p.restore();
            return true;
        }
    return false;
}

} // namespace fmx
