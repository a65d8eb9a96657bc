// The Windows set's range controls: track bars, progress bars, scroll bars, arc dials and the
// activity indicator.

#include "classlib/fmx/windowslook.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace fmx::windows {

// A track with its filled part in the accent and the thumb, along the orientation.
void PaintTrackBar(QPainter& p, const StyledView& v, const StyleSet& set) {
    const bool vertical = IsVertical(Obj(v));
    // In both orientations the fraction runs from the left or top end, so a vertical bar fills
    // downwards from the top, the opposite of the vertical progress bar below.
    const double f = ValueFraction(Obj(v));
    const QRectF r = v.rect;
    // The travel is shortened by half a thumb at each end, so the thumb stays inside the rectangle
    // at fractions 0 and 1. With a height of 108 the span is 100: fraction 0.25 puts the thumb's
    // centre 29 below the top, fraction 1 puts it at 104 and its far edge at 108.
    constexpr qreal thumbLong = 8, thumbWide = 22, inset = thumbLong / 2;
    if (vertical) {
        // Rounding the centre before stepping back one puts the 2 pixel track on whole
        // coordinates, so a centre of 11.5 gives a track from 11 to 13.
        const qreal x = std::round(r.center().x()) - 1, span = r.height() - 2 * inset;
        const qreal at = r.top() + inset + span * f;
        p.fillRect(QRectF(x, r.top() + inset, 2, span), kTrack);
        p.fillRect(QRectF(x, r.top() + inset, 2, at - r.top() - inset), set.accent);
        const QRectF thumb(r.center().x() - std::min(thumbWide, r.width()) / 2, at - inset,
                           std::min(thumbWide, r.width()), thumbLong);
        FrameRect(p, thumb, v.pressed ? kGlyph : set.accent, QColor(Qt::transparent), 2);
        return;
    }
    const qreal y = std::round(r.center().y()) - 1, span = r.width() - 2 * inset;
    const qreal at = r.left() + inset + span * f;
    p.fillRect(QRectF(r.left() + inset, y, span, 2), kTrack);
    p.fillRect(QRectF(r.left() + inset, y, at - r.left() - inset, 2), set.accent);
    const QRectF thumb(at - inset, r.center().y() - std::min(thumbWide, r.height()) / 2, thumbLong,
                       std::min(thumbWide, r.height()));
    FrameRect(p, thumb, v.pressed ? kGlyph : set.accent, QColor(Qt::transparent), 2);
}

void PaintProgressBar(QPainter& p, const StyledView& v, const StyleSet& set) {
    FrameRect(p, v.rect, kProgressBack, kProgressBorder);
    // The fill keeps one pixel clear of each side, since it is painted after the frame and would
    // otherwise cover the border.
    const QRectF inner = v.rect.adjusted(1, 1, -1, -1);
    const double f = ValueFraction(Obj(v));
    if (IsVertical(Obj(v))) {
        // The fill hangs from the bottom edge: an inner height of 50 at fraction 0.5 starts 25
        // above the bottom.
        const qreal h = inner.height() * f;
        p.fillRect(QRectF(inner.left(), inner.bottom() - h, inner.width(), h), set.accent);
    } else {
        p.fillRect(QRectF(inner.left(), inner.top(), inner.width() * f, inner.height()), set.accent);
    }
}

namespace {

// A scroll bar: arrows at the ends (not on the small one) and the thumb sized by ViewportSize.
void PaintScrollBar(QPainter& p, const StyledView& v, const StyleSet&, bool small) {
    const classlib::TComponent& o = Obj(v);
    const bool vertical = IsVertical(o);
    p.fillRect(v.rect, kScrollTrack);
    const qreal along = vertical ? v.rect.height() : v.rect.width();
    const qreal across = vertical ? v.rect.width() : v.rect.height();
    // Capping an arrow at a third of the length leaves at least a third for the thumb's track on a
    // short bar; 16 across and 30 along gives arrows of 10.
    const qreal arrow = small ? 0 : std::min(across, along / 3);
    const double min = NumberOf(o, u"Min"_s, 0), max = NumberOf(o, u"Max"_s, 100);
    // An empty or reversed range counts as 1, because the thumb size below divides by it.
    const double range = max > min ? max - min : 1;
    const double viewport = std::clamp(NumberOf(o, u"ViewportSize"_s, 0), 0.0, range);
    // The value becomes an offset from Min and stops at range minus viewport, the last position
    // where the viewport still ends inside the range.
    const double value = std::clamp(NumberOf(o, u"Value"_s, min) - min, 0.0, std::max(0.0, range - viewport));
    const qreal track = along - 2 * arrow;
    // The thumb is at least 16 long, but the minimum drops to the track length on a short track,
    // as std::clamp needs its lower bound not above its upper one.
    const qreal thumb = std::clamp<qreal>(track * viewport / range, std::min<qreal>(16, track), track);
    // For 0 to 100, viewport 20, value 40 and a bar of 232 by 16, the track is 200, the thumb 40
    // and the start 16 + 160 * 40 / 80 = 96. A viewport filling the range would divide by zero, so
    // the thumb then stays at the start.
    const qreal start = arrow + (range > viewport ? (track - thumb) * value / (range - viewport) : 0);
    const qreal pad = small ? 1 : 2;
    const QRectF thumbRect = vertical
                                 ? QRectF(v.rect.left() + pad, v.rect.top() + start, across - 2 * pad, thumb)
                                 : QRectF(v.rect.left() + start, v.rect.top() + pad, thumb, across - 2 * pad);
    p.fillRect(thumbRect, v.pressed ? kTrack : kScrollThumb);
    if (small)
        return;
    const qreal size = std::min<qreal>(arrow * 0.5, 8);
    if (vertical) {
        DrawChevron(p, QPointF(v.rect.center().x(), v.rect.top() + arrow / 2), size, Qt::UpArrow, kGlyph);
        DrawChevron(p, QPointF(v.rect.center().x(), v.rect.bottom() - arrow / 2), size, Qt::DownArrow,
                    kGlyph);
    } else {
        DrawChevron(p, QPointF(v.rect.left() + arrow / 2, v.rect.center().y()), size, Qt::LeftArrow, kGlyph);
        DrawChevron(p, QPointF(v.rect.right() - arrow / 2, v.rect.center().y()), size, Qt::RightArrow,
                    kGlyph);
    }
}

} // namespace

void PaintFullScrollBar(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintScrollBar(p, v, set, false);
}

// The bar kind is fixed by a separate function because the painters in the style table share one
// signature, with no place for the flag.
void PaintSmallScrollBar(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintScrollBar(p, v, set, true);
}

// A dial: a disc with a mark at the Value angle (degrees, counter-clockwise from the right).
void PaintArcDial(QPainter& p, const StyledView& v, const StyleSet& set) {
    const qreal d = std::min(v.rect.width(), v.rect.height()) - 2;
    if (d <= 0)
        return;
    const QRectF disc(v.rect.center().x() - d / 2, v.rect.center().y() - d / 2, d, d);
    p.setPen(QPen(kFaceBorder, 1));
    p.setBrush(kFace);
    p.drawEllipse(disc);
    const double angle = qDegreesToRadians(NumberOf(Obj(v), u"Value"_s, 0));
    const QPointF c = disc.center();
    p.setPen(QPen(set.accent, 2, Qt::SolidLine, Qt::RoundCap));
    // The sine is negated because y grows downwards on screen, so a Value of 90 points the mark
    // up.
    p.drawLine(c, c + QPointF(std::cos(angle), -std::sin(angle)) * (d / 2 - 3));
    if (Obj(v).BoolValue(u"ShowValue"_s))
        DrawText(p, disc, QStringLiteral("%1°").arg(std::lround(NumberOf(Obj(v), u"Value"_s, 0))),
                 TextLookOf(Obj(v), set), Qt::AlignCenter);
}

// The first frame of the spinning dots: a ring (or row) of dots fading from the accent.
void PaintAniIndicator(QPainter& p, const StyledView& v, const StyleSet& set) {
    constexpr int kDots = 8;
    const bool linear = Obj(v).IdentValue(u"Style"_s).endsWith(QLatin1String("Linear"));
    const qreal d = std::min(v.rect.width(), v.rect.height());
    for (int i = 0; i < kDots; ++i) {
        QColor c = set.accent;
        // The first dot is opaque and the eighth has alpha 1 - 0.8 * 7 / 8 = 0.3; the floating
        // factor comes first, so the division is not an integer one.
        c.setAlphaF(1.0 - 0.8 * i / kDots);
        if (linear) {
            const qreal step = v.rect.width() / kDots;
            // The strongest dot sits half a step from the right end and the fading ones follow to
            // its left.
            DrawDot(p, QPointF(v.rect.right() - step * (i + 0.5), v.rect.center().y()), std::min(step, d) / 4,
                    c);
        } else {
            // Angles start at the top and shrink by 45 degrees a dot, which runs clockwise on
            // screen: dot 2 lies at the right.
            const double a = M_PI / 2 - 2 * M_PI * i / kDots;
            const qreal radius = d / 2 - d / 10;
            DrawDot(p, v.rect.center() + QPointF(std::cos(a), -std::sin(a)) * radius, d / 14, c);
        }
    }
}

} // namespace fmx::windows
