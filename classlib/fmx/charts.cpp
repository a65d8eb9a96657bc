/*
 * Paints a chart control from its stored properties and the points stored in its series.
 * PaintChart draws the background and title, collects the active series with their decoded points,
 * then draws the legend and hands what is left of the area to PaintPie or PaintXY. Title and
 * legend each shrink the plot rectangle, so their order decides the layout. One pie series is
 * enough to make the whole chart a pie; otherwise the series share one value axis and one row of
 * slots, where points are placed by index. When no series has stored points, a text naming the
 * chart's class and its series stands in for the plot.
 */
#include "classlib/fmx/fmxvalues.h"
#include "classlib/fmx/shapes.h"

#include <QDataStream>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <optional>

namespace fmx {

using classlib::TComponent;
using classlib::TPersistent;
using namespace values;

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr quint32 kDefaultPointColor = 0x20000000; // a point drawn in its series' colour

// The chart pack's palette, for series (and pie slices) without a colour of their own.
constexpr quint32 kPalette[] = {0xFFFF0000, 0xFF008000, 0xFFFFFF00, 0xFF0000FF, 0xFF808080, 0xFFFF00FF,
                                0xFF008080, 0xFF000080, 0xFF800000, 0xFF00FF00, 0xFF808000, 0xFF800080};

// The palette repeats after its twelve colours: index 12 gives the first one again.
QColor PaletteColor(int i) {
    return AlphaColor(kPalette[size_t(i) % std::size(kPalette)]);
}

// A point without a colour of its own leaves color empty, and the painting code then picks one
// from the series or the palette.
struct ChartPoint {
    qreal x = 0, y = 0;
    std::optional<QColor> color;
    QString label;
};

// A colour stored with a point: the chart's own "series colour" marker, an alpha colour, or a
// colour without alpha as the VCL edition writes it (blue, green, red from the high byte down).
std::optional<QColor> PointColor(quint32 c) {
    // Tested first, because the marker's top byte is not zero and it would otherwise be taken for
    // an alpha colour.
    if (c == kDefaultPointColor)
        return std::nullopt;
    // Red is in the lowest byte here: 0x000000FF gives pure red and 0x00FF0000 pure blue.
    if ((c & 0xFF000000) == 0)
        return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    return AlphaColor(c);
}

// The points a series keeps in its Data stream: a flags byte (1: x values, 2: colours, 4:
// labels), the count, then per point its x, y, colour and label as the flags say. A label is a
// length byte and its characters, or $FF, a 32-bit length and the characters.
std::vector<ChartPoint> SeriesPoints(const TPersistent& series) {
    const QByteArray data = BinaryValue(&series, u"Data"_s);
    std::vector<ChartPoint> points;
    // The flags byte and the 32-bit count take five bytes; anything shorter, an empty value
    // included, holds no points.
    if (data.size() < 5)
        return points;
    QDataStream in(data);
    // QDataStream reads big-endian unless told otherwise, so this has to be set before the first
    // read.
    in.setByteOrder(QDataStream::LittleEndian);
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
    quint8 flags = 0;
    qint32 count = 0;
    in >> flags >> count;
    // Each point takes at least the eight bytes of its y, which bounds the count before the loop
    // trusts it. Three points with y alone make 5 + 24 = 29 bytes, and 29 / 8 = 3 lets them
    // through.
    if (count <= 0 || count > data.size() / 8)
        return points;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        ChartPoint point;
        // Without stored x values a point's x is its index.
        double x = i, y = 0;
        if (flags & 1)
            in >> x;
        in >> y;
        point.x = x;
        // An infinite or NaN value counts as zero, since a single one would spoil the axis range
        // or the pie's total.
        point.y = std::isfinite(y) ? y : 0;
        if (flags & 2) {
            quint32 color = 0;
            in >> color;
            point.color = PointColor(color);
        }
        if (flags & 4) {
            quint8 shortLength = 0;
            in >> shortLength;
            qint64 length = shortLength;
            if (shortLength == 0xFF) {
                qint32 longLength = 0;
                in >> longLength;
                length = longLength;
            }
            // Checked before the buffer is allocated, so a damaged length cannot ask for more
            // memory than the stream itself takes.
            if (length < 0 || length > data.size())
                break;
            QByteArray text(qsizetype(length), '\0');
            if (in.readRawData(text.data(), int(length)) != length)
                break;
            point.label = QString::fromUtf8(text);
        }
        // A point cut off by the end of the data is dropped, while the complete ones before it are
        // kept.
        if (in.status() != QDataStream::Ok)
            break;
        points.push_back(point);
    }
    return points;
}

// One active series ready for painting. The component pointer is borrowed from the caller's list,
// so a Series must not outlive that component.
struct Series {
    const TComponent* component;
    std::vector<ChartPoint> points;
    QColor color;
    QString title;
};

QString TextOf(const TPersistent* title) {
    const auto* lines = dynamic_cast<const classlib::TStrings*>(Sub(title, u"Text"_s));
    return lines ? lines->Lines().Text().trimmed() : QString();
}

// The point's own colour comes first, then the palette if the series colours each point, then the
// series' colour.
QColor PointColorIn(const Series& s, int i) {
    if (s.points[size_t(i)].color)
        return *s.points[size_t(i)].color;
    return s.component->BoolValue(u"ColorEachPoint"_s) ? PaletteColor(i) : s.color;
}

// Slices are sized by absolute value, so a negative value takes up as much of the pie as a
// positive one. With nothing but zeros there is no total to divide by, and nothing is drawn.
void PaintPie(QPainter& p, const QRectF& plot, const Series& s) {
    qreal total = 0;
    for (const ChartPoint& point : s.points)
        total += std::abs(point.y);
    if (total <= 0)
        return;
    const qreal d = qMin(plot.width(), plot.height()) * 0.9;
    const QRectF pie(plot.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
    qreal angle = 90; // the first slice begins at twelve o'clock
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < int(s.points.size()); ++i) {
        // Values 1 and 3 give spans of 90 and 270 degrees: the first slice runs from twelve to
        // three o'clock and the second fills the rest.
        const qreal span = std::abs(s.points[size_t(i)].y) / total * 360;
        p.setBrush(s.points[size_t(i)].color ? *s.points[size_t(i)].color : PaletteColor(i));
        // drawPie takes sixteenths of a degree and counts counter-clockwise, so the negative span
        // makes the slices follow each other clockwise.
        p.drawPie(pie, int(angle * 16), int(-span * 16));
        angle -= span;
    }
}

// Bars side by side per point, lines, areas and points over a value axis from the smallest value
// (or zero) to the largest.
void PaintXY(QPainter& p, const QRectF& frame, const TComponent& chart, const std::vector<Series>& all) {
    // Starting both ends at zero keeps zero on the axis, which the bars need as their base: values
    // 5 and 20 give 0 to 20, values -5 and -2 give -5 to 0.
    qreal low = 0, high = 0;
    int pointSlots = 0;
    QStringList labels; // of the first series that names its points
    for (const Series& s : all) {
        pointSlots = qMax(pointSlots, int(s.points.size()));
        for (const ChartPoint& point : s.points) {
            low = qMin(low, point.y);
            high = qMax(high, point.y);
        }
        // Once one point has a label, the labels of the whole series are taken, empty ones too, so
        // that a label's index stays that of its slot.
        if (labels.isEmpty() && std::any_of(s.points.begin(), s.points.end(),
                                            [](const ChartPoint& point) { return !point.label.isEmpty(); }))
            for (const ChartPoint& point : s.points)
                labels << point.label;
    }
    // Only happens when every value is zero; the axis then runs from 0 to 1 and valuePos does not
    // divide by zero.
    if (high <= low)
        high = low + 1;
    // A single horizontal bar series turns the axes for the whole chart.
    const bool horizontal = std::any_of(all.begin(), all.end(), [](const Series& s) {
        return s.component->ClassInfo()->InheritsFrom(u"THorizBarSeries"_s);
    });
    const bool leftAxis = Sub(&chart, u"LeftAxis"_s)->BoolValue(u"Visible"_s, true);
    const bool bottomAxis = Sub(&chart, u"BottomAxis"_s)->BoolValue(u"Visible"_s, true);

    // The value axis is labelled at its ends and middle, the other one with the points' labels.
    const QFontMetricsF metrics(p.font());
    const QString values[] = {QString::number(low, 'g', 6), QString::number((low + high) / 2, 'g', 6),
                              QString::number(high, 'g', 6)};
    qreal valueWidth = 0, labelWidth = 0;
    for (const QString& v : values)
        valueWidth = qMax(valueWidth, metrics.horizontalAdvance(v));
    for (const QString& l : labels)
        labelWidth = qMax(labelWidth, metrics.horizontalAdvance(l));
    const bool valuesLeft = !horizontal && leftAxis, valuesBelow = horizontal && bottomAxis;
    const bool labelsLeft = horizontal && leftAxis && !labels.isEmpty();
    const bool labelsBelow = !horizontal && bottomAxis && !labels.isEmpty();
    QRectF plot = frame;
    // The room for the texts is capped at a third of the frame, so long labels cannot squeeze out
    // the plot.
    if (valuesLeft || labelsLeft)
        plot.setLeft(frame.left() + qMin((valuesLeft ? valueWidth : labelWidth) + 6, frame.width() / 3));
    if (valuesBelow || labelsBelow)
        plot.setBottom(frame.bottom() - metrics.height() - 2);
    if (plot.width() < 4 || plot.height() < 4)
        return;

    // Values run up the left axis, or along the bottom one for horizontal bars, whose first point is
    // the lowest.
    const auto valuePos = [&](qreal v) {
        // With a range of 0 to 20 and a plot 200 pixels high, the value 5 lies 50 pixels above the
        // bottom edge.
        return horizontal ? plot.left() + (v - low) / (high - low) * plot.width()
                          : plot.bottom() - (v - low) / (high - low) * plot.height();
    };
    p.setPen(Qt::black);
    for (int i = 0; i < 3 && (valuesLeft || valuesBelow); ++i) {
        // Steps 0, 1 and 2 give the low end, the middle and the high end, in the same order as the
        // texts in values.
        const qreal at = valuePos(low + (high - low) * i / 2);
        if (valuesLeft)
            p.drawText(QRectF(frame.left(), at - metrics.height() / 2, plot.left() - frame.left() - 4,
                              metrics.height()),
                       Qt::AlignRight | Qt::AlignVCenter, values[i]);
        else
            p.drawText(QRectF(at - 40, plot.bottom() + 2, 80, metrics.height()), Qt::AlignCenter, values[i]);
    }
    // The longest series sets the number of slots, and shorter ones leave their last slots empty.
    const qreal slotSize = (horizontal ? plot.height() : plot.width()) / qMax(pointSlots, 1);
    int bars = 0;
    for (const Series& s : all)
        bars += s.component->ClassInfo()->InheritsFrom(u"TBarSeries"_s) ? 1 : 0;
    int bar = 0;
    p.setPen(QPen(Qt::black, 1));
    for (const Series& s : all) {
        const auto slotCentre = [&](int i) {
            // Four points on a plot 400 pixels wide get slots of 100, with centres 50, 150, 250
            // and 350 pixels from the left.
            return horizontal ? plot.bottom() - slotSize * (i + 0.5) : plot.left() + slotSize * (i + 0.5);
        };
        if (s.component->ClassInfo()->InheritsFrom(u"TBarSeries"_s)) {
            // The bar series share 70 percent of a slot. With two of them and a slot of 100, each
            // bar is 35 wide: the first begins 35 before the centre, the second at the centre.
            const qreal width = slotSize * 0.7 / qMax(bars, 1);
            for (int i = 0; i < int(s.points.size()); ++i) {
                const qreal from = slotCentre(i) - slotSize * 0.35 + width * bar;
                // Bars reach from zero to the value, so negative ones extend the other way; the
                // minimum and the absolute difference below keep the rectangle's size positive.
                const qreal a = valuePos(0), b = valuePos(s.points[size_t(i)].y);
                const QRectF r = horizontal
                                     ? QRectF(QPointF(qMin(a, b), from), QSizeF(std::abs(b - a), width))
                                     : QRectF(QPointF(from, qMin(a, b)), QSizeF(width, std::abs(b - a)));
                p.setBrush(PointColorIn(s, i));
                p.drawRect(r);
            }
            ++bar;
            continue;
        }
        QPolygonF line;
        for (int i = 0; i < int(s.points.size()); ++i)
            line << QPointF(slotCentre(i), valuePos(s.points[size_t(i)].y));
        if (s.component->ClassInfo()->InheritsFrom(u"TAreaSeries"_s) && !line.isEmpty()) {
            QPolygonF area = line;
            // The outline is closed along the low end of the axis, which lies below zero when
            // there are negative values.
            area << QPointF(line.last().x(), valuePos(low)) << QPointF(line.first().x(), valuePos(low));
            p.setBrush(s.color);
            p.drawPolygon(area);
        } else if (s.component->ClassInfo()->InheritsFrom(u"TPointSeries"_s)) {
            for (int i = 0; i < line.size(); ++i) {
                p.setBrush(PointColorIn(s, i));
                p.drawRect(QRectF(line[i] - QPointF(3, 3), QSizeF(6, 6)));
            }
        } else {
            p.setPen(QPen(s.color, 2));
            p.drawPolyline(line);
            // Bars and point marks of the series that follow are outlined with the current pen, so
            // the black one is put back.
            p.setPen(QPen(Qt::black, 1));
        }
    }
    p.setPen(QPen(Qt::black, 1));
    // The axis lines come after the series so that bars and areas do not cover them.
    if (bottomAxis)
        p.drawLine(plot.bottomLeft(), plot.bottomRight());
    if (leftAxis)
        p.drawLine(plot.bottomLeft(), plot.topLeft());
    for (int i = 0; i < labels.size() && (labelsLeft || labelsBelow); ++i) {
        const qreal centre =
            horizontal ? plot.bottom() - slotSize * (i + 0.5) : plot.left() + slotSize * (i + 0.5);
        if (labelsBelow)
            p.drawText(QRectF(centre - slotSize / 2, plot.bottom() + 2, slotSize, metrics.height()),
                       Qt::AlignCenter, labels[i]);
        else
            p.drawText(QRectF(frame.left(), centre - metrics.height() / 2, plot.left() - frame.left() - 4,
                              metrics.height()),
                       Qt::AlignRight | Qt::AlignVCenter, labels[i]);
    }
}

} // namespace

// Returns false for other classes before touching the painter. Once it has begun it returns true,
// even if there was no room for a plot, and each way out after save() has to call restore().
bool PaintChart(QPainter& p, const QRectF& r, const TComponent& chart,
                std::span<const TComponent* const> series) {
    if (!chart.ClassInfo()->InheritsFrom(u"TCustomChart"_s))
        return false;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(r);
    p.fillRect(r, ColorValue(&chart, u"Color"_s, 0xFFFFFFFF));
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    const qreal line = QFontMetricsF(font).height();

    QRectF plot = r.adjusted(8, 8, -8, -8);
    const QString title = TextOf(Sub(&chart, u"Title"_s));
    if (!title.isEmpty() && Sub(&chart, u"Title"_s)->BoolValue(u"Visible"_s, true)) {
        p.setPen(Qt::black);
        p.drawText(QRectF(plot.left(), plot.top(), plot.width(), line), Qt::AlignCenter, title);
        plot.setTop(plot.top() + line + 4);
    }

    std::vector<Series> shown;
    int index = 0;
    for (const TComponent* s : series) {
        // Skipped series do not advance index, so hiding one moves the palette colours of those
        // after it.
        if (!s || !s->ClassInfo()->InheritsFrom(u"TChartSeries"_s) || !s->BoolValue(u"Active"_s, true))
            continue;
        const QString name = s->StrValue(u"Title"_s);
        shown.push_back(
            {s, SeriesPoints(*s),
             s->HasStoredValue(u"SeriesColor"_s) ? ColorValue(s, u"SeriesColor"_s, 0) : PaletteColor(index),
             name.isEmpty() ? s->Name() : name});
        ++index;
    }
    const bool anyPoints =
        std::any_of(shown.begin(), shown.end(), [](const Series& s) { return !s.points.empty(); });
    if (!anyPoints) {
        // Series filled at run time (from a data source or by code) show the class and the series.
        QStringList lines{chart.ClassName()};
        for (const Series& s : shown)
            lines << QStringLiteral("%1: %2").arg(s.title, s.component->ClassName());
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawText(plot, Qt::AlignCenter, lines.join(QLatin1Char('\n')));
        p.restore();
        return true;
    }

    // The legend names the series, or a pie's slices (by label, else by value).
    const auto pie = std::find_if(shown.begin(), shown.end(), [](const Series& s) {
        return s.component->ClassInfo()->InheritsFrom(u"TPieSeries"_s);
    });
    std::vector<std::pair<QColor, QString>> entries;
    if (pie != shown.end())
        for (int i = 0; i < int(pie->points.size()); ++i) {
            const ChartPoint& point = pie->points[size_t(i)];
            entries.emplace_back(point.color ? *point.color : PaletteColor(i),
                                 point.label.isEmpty() ? QString::number(point.y, 'g', 6) : point.label);
        }
    else
        for (const Series& s : shown)
            entries.emplace_back(s.color, s.title);
    // The legend is left out when the chart has none, when it is hidden or when there is nothing
    // to list.
    const TPersistent* legend = Sub(&chart, u"Legend"_s);
    if (legend && legend->BoolValue(u"Visible"_s, true) && !entries.empty()) {
        qreal width = 0;
        for (const auto& entry : entries)
            width = qMax(width, QFontMetricsF(font).horizontalAdvance(entry.second));
        // Only as many rows as fit are listed, but at least one: a plot 100 high with lines of 14
        // has room for floor(92 / 14) = 6 entries, and the rest are left out.
        const qreal rows =
            qMin(qreal(entries.size()), qMax<qreal>(1, std::floor((plot.height() - 8) / line)));
        // The extra 24 pixels hold a margin of 4, the colour swatch of 10, a gap of 4 and 6 to the
        // right of the widest text.
        const QRectF box(plot.right() - width - 24, plot.top(), width + 24, line * rows + 8);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(box);
        for (int i = 0; i < int(rows); ++i) {
            const qreal y = box.top() + 4 + line * i;
            p.fillRect(QRectF(box.left() + 4, y + 2, 10, line - 4), entries[size_t(i)].first);
            p.drawText(QRectF(box.left() + 18, y, width + 4, line), Qt::AlignVCenter | Qt::AlignLeft,
                       entries[size_t(i)].second);
        }
        plot.setRight(box.left() - 8);
    }
    // A small control can be used up by its margins, title and legend; what has been drawn so far
    // then stands alone.
    if (plot.width() < 4 || plot.height() < 4) {
        p.restore();
        return true;
    }
    if (pie != shown.end()) {
        PaintPie(p, plot, *pie);
    } else {
        PaintXY(p, plot, chart, shown);
    }
    p.restore();
    return true;
}

} // namespace fmx
