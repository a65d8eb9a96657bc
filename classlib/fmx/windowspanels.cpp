// The Windows set's containers and labels: tab controls, expanders, group boxes, panels, callout
// panels, tool and status bars, size grips, splitters, labels and path labels.

#include "classlib/fmx/pathdata.h"
#include "classlib/fmx/windowslook.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace fmx::windows {

// A path label: its Data filled in the text colour, fitted into the control (WrapMode Fit, the
// default), stretched over it, or as drawn (Original).
void PaintPathLabel(QPainter& p, const StyledView& v, const StyleSet& set) {
    // Without a Data object the path stays empty, and the check below ends the painting.
    const TPersistent* data = SubOf(Obj(v), u"Data"_s);
    const QPainterPath path = data ? PathOf(data) : QPainterPath();
    const QRectF bounds = path.boundingRect();
    // Keeps the divisions below from dividing by zero. It holds for all modes, so a path that is a
    // single horizontal or vertical line draws nothing, even with Original.
    if (path.isEmpty() || bounds.width() <= 0 || bounds.height() <= 0 || v.rect.isEmpty())
        return;
    // Only the end of the name is compared, so a prefix on the value doesn't matter. A missing or
    // other value falls to the last branch and is fitted.
    const QString mode = Obj(v).IdentValue(u"WrapMode"_s);
    // QTransform puts each new step before the earlier ones, so the calls read backwards: the last
    // one written is applied to the points first.
    QTransform t;
    if (mode.endsWith(QLatin1String("Original"))) {
        // The path's own offset is kept: a point at (5, 5) lands 5 right of and 5 below the
        // control's corner, and nothing is scaled.
        t.translate(v.rect.left(), v.rect.top());
    } else if (mode.endsWith(QLatin1String("Stretch"))) {
        t.translate(v.rect.left(), v.rect.top());
        // Each axis has its own factor, so the proportions of the path are given up to cover the
        // whole control.
        t.scale(v.rect.width() / bounds.width(), v.rect.height() / bounds.height());
        t.translate(-bounds.left(), -bounds.top());
    } else {
        // The smaller factor keeps the whole path inside. A path of 10 by 20 in a control of 100
        // by 100 has factors 10 and 5; with 5 it becomes 50 by 100, and its left edge is placed at
        // 50 - 25 = 25.
        const qreal scale = std::min(v.rect.width() / bounds.width(), v.rect.height() / bounds.height());
        t.translate(v.rect.center().x() - bounds.width() * scale / 2,
                    v.rect.center().y() - bounds.height() * scale / 2);
        t.scale(scale, scale);
        // Applied first: it moves the path's top left to the origin, so that the scaling doesn't
        // also multiply its offset.
        t.translate(-bounds.left(), -bounds.top());
    }
    p.setPen(Qt::NoPen);
    p.setBrush(TextLookOf(Obj(v), set).color);
    // The path is mapped instead of the painter, whose own transform stays as it was.
    p.drawPath(t.map(path));
}

namespace {

// Where a tab control puts its headers: TabPosition (PlatformDefault is Top on Windows).
enum class Tabs { Top, Bottom, None, Dots };

// Compares the end of the name, so a prefix is ignored. PlatformDefault, Top, an absent value and
// unknown names all give Top.
Tabs TabsOf(const TPersistent& o) {
    const QString position = o.IdentValue(u"TabPosition"_s);
    if (position.endsWith(QLatin1String("Bottom")))
        return Tabs::Bottom;
    if (position.endsWith(QLatin1String("None")))
        return Tabs::None;
    if (position.endsWith(QLatin1String("Dots")))
        return Tabs::Dots;
    return Tabs::Top;
}

// Zero and negative heights count as not set and give the default of 26.
qreal TabHeightOf(const TPersistent& o) {
    const qreal stored = NumberOf(o, u"TabHeight"_s, 0);
    return stored > 0 ? stored : kTabHeight;
}

} // namespace

// The margins are in the order left, top, right, bottom. PaintTabControl cuts its page with them,
// so a new position needs a case here as well as its drawing there.
QMarginsF TabControlContent(const classlib::TComponent& o) {
    switch (TabsOf(o)) {
    case Tabs::Top:
        return {0, TabHeightOf(o), 0, 0};
    case Tabs::Bottom:
        return {0, 0, 0, TabHeightOf(o)};
    case Tabs::Dots:
        // A strip of 16 below the page; PaintTabControl centres the dots 8 above the bottom edge,
        // in its middle.
        return {0, 0, 0, 16};
    case Tabs::None:
        break;
    }
    return {};
}

void PaintTabControl(QPainter& p, const StyledView& v, const StyleSet& set) {
    const Tabs tabs = TabsOf(Obj(v));
    const QRectF page = v.rect.marginsRemoved(TabControlContent(v.object));
    // The page is framed before the headers, because the active header later paints over part of
    // this line.
    FrameRect(p, page, kField, kLine);
    if (tabs == Tabs::Dots) {
        const qreal step = 12, y = v.rect.bottom() - 8;
        // Centres the row of dots. With three items the first is at 12 * 2 / 2 = 12 left of the
        // middle, and the others follow at 0 and +12.
        qreal x = v.rect.center().x() - step * (v.items.size() - 1) / 2;
        for (int i = 0; i < v.items.size(); ++i, x += step)
            DrawDot(p, QPointF(x, y), 3, i == v.itemIndex ? set.accent : kTrack);
        return;
    }
    if (tabs == Tabs::None)
        return;
    const bool bottom = tabs == Tabs::Bottom;
    const TextLook look = TextLookOf(Obj(v), set);
    // Takes the same height that TabControlContent reserves, so the headers fill just the strip
    // left beside the page.
    const std::vector<QRectF> headers =
        TabHeaders(v.rect, v.items, look.font, TabHeightOf(Obj(v)), 10, bottom);
    for (size_t i = 0; i < headers.size(); ++i) {
        const bool active = int(i) == v.itemIndex;
        const QRectF h = headers[i];
        FrameRect(p, h, active ? kField : kBar, kLine);
        // Must follow both frames. For a top header ending at y 26 the white strip runs from 25 to
        // 27 and covers the line between header and page; it is 1 narrower on each side to leave
        // the header's side lines standing.
        if (active) {
            // The active header opens into its page and carries the accent line at its outer edge.
            p.fillRect(QRectF(h.left() + 1, bottom ? h.top() - 1 : h.bottom() - 1, h.width() - 2, 2), kField);
            p.fillRect(QRectF(h.left(), bottom ? h.bottom() - 2 : h.top(), h.width(), 2), set.accent);
        }
        DrawText(p, h, v.items[int(i)], look, Qt::AlignCenter);
    }
}

void PaintExpander(QPainter& p, const StyledView& v, const StyleSet& set) {
    // An expander that stores no IsExpanded counts as open.
    const bool expanded = Obj(v).BoolValue(u"IsExpanded"_s, true);
    const QRectF header(v.rect.left(), v.rect.top(), v.rect.width(),
                        std::min(kExpanderHeader, v.rect.height()));
    // The body's frame starts 1 above the header's lower edge, at 24 of 25, so the two share one
    // line instead of showing a double one. The header is painted afterwards and lies on top.
    if (expanded && v.rect.height() > kExpanderHeader)
        FrameRect(p, v.rect.adjusted(0, kExpanderHeader - 1, 0, 0), QColor(Qt::transparent), kLine);
    FrameRect(p, header, v.hovered ? kHoverFace : kBar, kLine);
    DrawChevron(p, QPointF(header.left() + 12, header.center().y()), 8,
                expanded ? Qt::DownArrow : Qt::RightArrow, kGlyph);
    // The chevron is centred at 12, so 24 gives it equal room on both sides before the text
    // begins.
    qreal textLeft = 24;
    if (Obj(v).BoolValue(u"ShowCheck"_s)) {
        const QRectF box = BoxAtLeft(header.adjusted(textLeft, 0, 0, 0), kCheckSize);
        FrameRect(p, box, kField, kGlyph);
        if (Checked(v))
            DrawCheckMark(p, box.adjusted(1, 1, -1, -1), set.accent, 2);
        // Moves the text past the box and its gap: 24 + 13 + 6 = 43 from the left.
        textLeft += kCheckSize + kTextGap;
    }
    DrawText(p, header.adjusted(textLeft, 0, -4, 0), TextOf(v), TextLookOf(Obj(v), set),
             Qt::AlignLeft | Qt::AlignVCenter);
}

// The caption sits on the frame's top line, which breaks for it.
void PaintGroupBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    const TextLook look = TextLookOf(Obj(v), set);
    const QFontMetricsF metrics(look.font);
    const QString text = TextOf(v);
    // Puts the top line at half the caption's height. A font height of 15 gives 7 + 0.5; the half
    // places the line in the middle of a pixel row.
    const qreal top = v.rect.top() + std::floor(metrics.height() / 2) + 0.5;
    const QRectF frame(v.rect.left() + 0.5, top, v.rect.width() - 1, v.rect.bottom() - 0.5 - top);
    const qreal textLeft = v.rect.left() + 8;
    // Four more than the text, so the break is a little wider than the caption. Without text it is
    // 0 and the line has no break.
    const qreal textWidth = text.isEmpty() ? 0 : std::ceil(metrics.horizontalAdvance(text)) + 4;
    p.setPen(QPen(kLine, 1));
    p.setBrush(Qt::NoBrush);
    QPolygonF line;
    // An open line, not a rectangle: it starts left of the caption, runs down, along the bottom
    // and up again, and ends right of the caption. The std::min keeps a long caption from pushing
    // that end past the right edge.
    line << QPointF(textLeft, frame.top()) << frame.topLeft() << frame.bottomLeft() << frame.bottomRight()
         << frame.topRight() << QPointF(std::min(textLeft + textWidth, frame.right()), frame.top());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawPolyline(line);
    DrawText(p, QRectF(textLeft + 2, v.rect.top(), textWidth, metrics.height()), text, look,
             Qt::AlignLeft | Qt::AlignVCenter);
}

void PaintPanel(QPainter& p, const StyledView& v, const StyleSet&) {
    FrameRect(p, v.rect, kBar, kLine);
}

namespace {

// A callout panel: the panel's rectangle with a pointer on the side CalloutPosition names, which the
// content leaves free.
struct Callout {
    // The side's name without prefix, such as Top or Left.
    QString side;
    // The width lies along the side, the length points away from the panel, and the offset places
    // the pointer along the side.
    qreal width, length, offset;
};

// Strips the "cp" of names such as cpLeft, so that later code compares plain names. With nothing
// stored, the pointer is on top, 23 wide and 11 long.
Callout CalloutOf(const TPersistent& o) {
    QString side = o.IdentValue(u"CalloutPosition"_s);
    if (side.startsWith(QLatin1String("cp")))
        side = side.mid(2);
    return {side.isEmpty() ? u"Top"_s : side, NumberOf(o, u"CalloutWidth"_s, 23),
            NumberOf(o, u"CalloutLength"_s, 11), NumberOf(o, u"CalloutOffset"_s, 0)};
}

} // namespace

// Only the pointer's length is kept free, on its side; its width and offset don't affect the
// content.
QMarginsF CalloutPanelContent(const classlib::TComponent& o) {
    const Callout c = CalloutOf(o);
    if (c.side == u"Left"_s)
        return {c.length, 0, 0, 0};
    if (c.side == u"Right"_s)
        return {0, 0, c.length, 0};
    if (c.side == u"Bottom"_s)
        return {0, 0, 0, c.length};
    return {0, c.length, 0, 0};
}

void PaintCalloutPanel(QPainter& p, const StyledView& v, const StyleSet&) {
    const Callout c = CalloutOf(Obj(v));
    // Starts from the margins the content uses, so the body is what the pointer leaves free. The
    // half pixel inwards centres the 1 wide outline on pixels.
    const QRectF body = v.rect.marginsRemoved(CalloutPanelContent(Obj(v))).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool horizontal = c.side == u"Top"_s || c.side == u"Bottom"_s;
    // The length of the side that carries the pointer. With 100 and a pointer 23 wide, offset 0
    // gives a centre of 50, offset 10 gives 10 + 11.5 = 21.5, and offset -10 gives 100 - 10 - 11.5
    // = 78.5.
    const qreal along = horizontal ? body.width() : body.height();
    // Offset 0 centres the pointer; a positive offset counts from the start, a negative from the end.
    const qreal centre =
        c.offset == 0 ? along / 2 : (c.offset > 0 ? c.offset + c.width / 2 : along + c.offset - c.width / 2);
    // The base is never wider than its side: on a side of 15 a pointer of 23 gets a half of 7.5.
    const qreal half = std::min(c.width, along) / 2;
    QPolygonF shape;
    // Each branch walks clockwise from the top left and puts in the pointer's three points as it
    // passes that side. The left side is walked upwards and the bottom one leftwards, so there the
    // larger coordinate comes first; swapped, the outline would cross itself.
    if (c.side == u"Left"_s) {
        const qreal y = body.top() + centre;
        shape << body.topLeft() << body.topRight() << body.bottomRight() << body.bottomLeft()
              << QPointF(body.left(), y + half) << QPointF(body.left() - c.length, y)
              << QPointF(body.left(), y - half);
    } else if (c.side == u"Right"_s) {
        const qreal y = body.top() + centre;
        shape << body.topLeft() << body.topRight() << QPointF(body.right(), y - half)
              << QPointF(body.right() + c.length, y) << QPointF(body.right(), y + half) << body.bottomRight()
              << body.bottomLeft();
    } else if (c.side == u"Bottom"_s) {
        const qreal x = body.left() + centre;
        shape << body.topLeft() << body.topRight() << body.bottomRight() << QPointF(x + half, body.bottom())
              << QPointF(x, body.bottom() + c.length) << QPointF(x - half, body.bottom())
              << body.bottomLeft();
    } else {
        const qreal x = body.left() + centre;
        shape << body.topLeft() << QPointF(x - half, body.top()) << QPointF(x, body.top() - c.length)
              << QPointF(x + half, body.top()) << body.topRight() << body.bottomRight() << body.bottomLeft();
    }
    p.setPen(QPen(kLine, 1));
    p.setBrush(kBar);
    // Body and pointer are one polygon, so no line separates them.
    p.drawPolygon(shape);
}

void PaintToolBar(QPainter& p, const StyledView& v, const StyleSet&) {
    p.fillRect(v.rect, kBar);
    // The line is at the bottom, towards what lies below the bar; the status bar has its line at
    // the top.
    p.fillRect(QRectF(v.rect.left(), v.rect.bottom() - 1, v.rect.width(), 1), kLine);
}

namespace {

// Dots are 4 apart, counted from the bottom right corner. Row 0 has one dot, 11 above the bottom;
// row 2 has three, 3 above it, at 3, 7 and 11 from the right.
void PaintGripDots(QPainter& p, const QRectF& r) {
    // Six dots in a triangle, pointing into the corner.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col <= row; ++col)
            DrawDot(p, QPointF(r.right() - 3 - 4 * col, r.bottom() - 3 - 4 * (2 - row)), 1, kFaceBorder);
}

} // namespace

void PaintStatusBar(QPainter& p, const StyledView& v, const StyleSet&) {
    p.fillRect(v.rect, kBar);
    p.fillRect(QRectF(v.rect.left(), v.rect.top(), v.rect.width(), 1), kLine);
    // The grip shows unless ShowSizeGrip is stored as false.
    if (Obj(v).BoolValue(u"ShowSizeGrip"_s, true))
        PaintGripDots(p, v.rect);
}

// Paints the dots alone, without a background, so what lies behind stays visible.
void PaintSizeGrip(QPainter& p, const StyledView& v, const StyleSet&) {
    PaintGripDots(p, v.rect);
}

void PaintSplitter(QPainter& p, const StyledView& v, const StyleSet&) {
    // The grip is all a splitter paints, so without it the control leaves no mark.
    if (!Obj(v).BoolValue(u"ShowGrip"_s, true))
        return;
    // The dots run along the longer side; a square splitter gets a horizontal row. The five sit at
    // -8, -4, 0, 4 and 8 from the centre.
    const bool vertical = v.rect.height() > v.rect.width();
    const QPointF c = v.rect.center();
    for (int i = -2; i <= 2; ++i)
        DrawDot(p, vertical ? QPointF(c.x(), c.y() + 4 * i) : QPointF(c.x() + 4 * i, c.y()), 1, kFaceBorder);
}

// Draws over the control's whole rectangle without a background or frame.
void PaintLabel(QPainter& p, const StyledView& v, const StyleSet& set) {
    DrawText(p, v.rect, TextOf(v), TextLookOf(Obj(v), set));
}

} // namespace fmx::windows
