#include "classlib/fmx/stylepaint.h"

#include "classlib/fmx/fmxvalues.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace fmx::stylepaint {

using classlib::TPersistent;

const TPersistent* SubOf(const TPersistent& object, const QString& name) {
    return values::Sub(&object, name);
}

double NumberOf(const TPersistent& object, const QString& path, double fallback) {
    const TPersistent* owner = &object;
    const QStringList parts = path.split(QLatin1Char('.'));
    for (qsizetype i = 0; i + 1 < parts.size() && owner; ++i)
        owner = values::Sub(owner, parts[i]);
    return values::FloatValue(owner, parts.last(), fallback);
}

double ValueFraction(const TPersistent& object, const QString& prefix) {
    const double min = NumberOf(object, prefix + QStringLiteral("Min"), 0);
    const double max = NumberOf(object, prefix + QStringLiteral("Max"), 100);
    const double value = NumberOf(object, prefix + QStringLiteral("Value"), min);
    if (!(max > min))
        return 0;
    return std::clamp((value - min) / (max - min), 0.0, 1.0);
}

QColor ColorOf(const TPersistent& object, const QString& name, const QColor& fallback) {
    return values::ColorValue(&object, name, fallback.rgba());
}

bool IsVertical(const TPersistent& object) {
    return object.IdentValue(QStringLiteral("Orientation"))
        .endsWith(QLatin1String("Vertical"), Qt::CaseInsensitive);
}

void PaintNothing(QPainter&, const StyledView&, const StyleSet&) {}

void FrameRect(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border, qreal radius) {
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Half a pixel in, so that a one-pixel line covers whole pixels.
    const QRectF inner = r.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(border.alpha() ? QPen(border, 1) : QPen(Qt::NoPen));
    p.setBrush(fill.alpha() ? QBrush(fill) : QBrush(Qt::NoBrush));
    if (radius > 0)
        p.drawRoundedRect(inner, radius, radius);
    else
        p.drawRect(inner);
}

void DrawText(QPainter& p, const QRectF& r, const QString& text, const TextLook& look) {
    DrawText(p, r, text, look, look.alignment);
}

void DrawText(QPainter& p, const QRectF& r, const QString& text, const TextLook& look,
              Qt::Alignment alignment) {
    if (text.isEmpty() || r.width() <= 0 || r.height() <= 0)
        return;
    p.save();
    p.setFont(look.font);
    p.setPen(look.color);
    p.setClipRect(r, Qt::IntersectClip);
    QString shown = text;
    int flags = int(alignment);
    if (look.wordWrap)
        flags |= Qt::TextWordWrap;
    else if (look.ellipsis)
        shown = QFontMetricsF(look.font).elidedText(text, Qt::ElideRight, r.width());
    p.drawText(r, flags, shown);
    p.restore();
}

void DrawCheckMark(QPainter& p, const QRectF& box, const QColor& color, qreal width) {
    QPainterPath tick;
    tick.moveTo(box.left() + box.width() * 0.18, box.top() + box.height() * 0.52);
    tick.lineTo(box.left() + box.width() * 0.40, box.top() + box.height() * 0.74);
    tick.lineTo(box.left() + box.width() * 0.82, box.top() + box.height() * 0.28);
    p.save();
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    p.restore();
}

void DrawChevron(QPainter& p, QPointF c, qreal size, Qt::ArrowType direction, const QColor& color,
                 qreal width) {
    const qreal h = size / 2, q = size / 4;
    QPolygonF line;
    switch (direction) {
    case Qt::UpArrow:
        line << QPointF(c.x() - h, c.y() + q) << QPointF(c.x(), c.y() - q) << QPointF(c.x() + h, c.y() + q);
        break;
    case Qt::LeftArrow:
        line << QPointF(c.x() + q, c.y() - h) << QPointF(c.x() - q, c.y()) << QPointF(c.x() + q, c.y() + h);
        break;
    case Qt::RightArrow:
        line << QPointF(c.x() - q, c.y() - h) << QPointF(c.x() + q, c.y()) << QPointF(c.x() - q, c.y() + h);
        break;
    default:
        line << QPointF(c.x() - h, c.y() - q) << QPointF(c.x(), c.y() + q) << QPointF(c.x() + h, c.y() - q);
        break;
    }
    p.save();
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
    p.restore();
}

void DrawDot(QPainter& p, QPointF centre, qreal radius, const QColor& color) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

std::vector<QRectF> TabHeaders(const QRectF& r, const QStringList& texts, const QFont& font, qreal height,
                               qreal padding, bool bottom) {
    std::vector<QRectF> headers;
    const QFontMetricsF metrics(font);
    qreal x = r.left();
    const qreal y = bottom ? r.bottom() - height : r.top();
    for (const QString& text : texts) {
        const qreal width = std::ceil(metrics.horizontalAdvance(text)) + 2 * padding;
        headers.emplace_back(x, y, width, height);
        x += width;
    }
    return headers;
}

QDate DateOf(double days) {
    return QDate(1899, 12, 30).addDays(qint64(std::floor(days)));
}

QTime TimeOf(double days) {
    const double fraction = days - std::floor(days);
    return QTime(0, 0).addMSecs(int(std::lround(fraction * 86400000.0)) % 86400000);
}

} // namespace fmx::stylepaint
