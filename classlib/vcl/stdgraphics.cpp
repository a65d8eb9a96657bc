// Graphic controls drawn by hand: bevels, shapes, images, paint boxes, splitters and gauges.
#include "classlib/graphics/picture.h"
#include "classlib/vcl/standardcontrols.h"

#include <QMouseEvent>
#include <QPainterPath>

namespace vcl {

namespace {

using namespace Qt::Literals::StringLiterals;

// Draws bevels, shapes, images, splitters and gauges straight from their property values.
// TPaintedControl supplies a widget whose callback runs the heir's Paint, and its UpdateWidget
// only asks for a repaint, so a changed property shows because Paint reads it again. TImage
// differs in keeping its decoded picture between paints. TSplitter adds behaviour to its drawing:
// it finds the control it touches on its aligned side and changes that control's size.
struct NamedPenStyle {
    const char* name;
    Qt::PenStyle style;
};
// psInsideFrame can share the solid line because TShape::Paint insets its box by half the pen's
// width, which keeps the outline inside for every style.
constexpr NamedPenStyle kPenStyles[] = {
    {"psSolid", Qt::SolidLine},
    {"psDash", Qt::DashLine},
    {"psDot", Qt::DotLine},
    {"psDashDot", Qt::DashDotLine},
    {"psDashDotDot", Qt::DashDotDotLine},
    {"psClear", Qt::NoPen},
    {"psInsideFrame", Qt::SolidLine},
};

struct NamedBrushStyle {
    const char* name;
    Qt::BrushStyle style;
};
constexpr NamedBrushStyle kBrushStyles[] = {
    {"bsSolid", Qt::SolidPattern},     {"bsClear", Qt::NoBrush},
    {"bsHorizontal", Qt::HorPattern},  {"bsVertical", Qt::VerPattern},
    {"bsFDiagonal", Qt::BDiagPattern}, {"bsBDiagonal", Qt::FDiagPattern},
    {"bsCross", Qt::CrossPattern},     {"bsDiagCross", Qt::DiagCrossPattern},
};

// Works on any table whose rows have a name and a style. Case is ignored, and an empty or unknown
// name gives the fallback, so callers may pass an empty string for a missing pen or brush.
template <typename Row, typename T, size_t N>
T Lookup(const Row (&table)[N], const QString& name, T fallback) {
    for (const Row& row : table)
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.style;
    return fallback;
}

} // namespace

QWidget* TPaintedControl::CreateWidget() {
    // Paint is virtual, so the callback reaches the derived class. It holds a bare pointer to the
    // control, which must outlive the widget's last repaint.
    return new PaintedWidget([this](QPainter& p, const QRect& r) { Paint(p, r); });
}

void TPaintedControl::UpdateWidget() {
    TControl::UpdateWidget();
    Widget()->update();
}

// ---- bevels --------------------------------------------------------------------------------------

void TBevel::Paint(QPainter& p, const QRect& r) {
    const bool raised = IdentValue(u"Style"_s) == QLatin1String("bsRaised");
    // The two colours swap with the style: the first is used for the upper or left line of a pair,
    // the second for the line next to it. A lowered bsTopLine is thus a shadow row at y 0 over a
    // highlight row at y 1. A shape that matches no branch draws nothing.
    const QColor first = ToQColor(raised ? clBtnHighlight : clBtnShadow);
    const QColor second = ToQColor(raised ? clBtnShadow : clBtnHighlight);
    const QString shape = IdentOr(*this, "Shape", "bsBox");
    const int right = r.right(), bottom = r.bottom();
    const auto line = [&](const QColor& c, int x1, int y1, int x2, int y2) {
        p.setPen(c);
        p.drawLine(x1, y1, x2, y2);
    };
    if (shape == QLatin1String("bsBox")) {
        DrawBevel(p, r, raised, 1);
    } else if (shape == QLatin1String("bsFrame")) {
        p.setPen(first);
        // A one-pixel outline covers one column and row more than its rectangle's size. In a width
        // of 100 the first frame covers columns 0 to 98 and the second 1 to 99, and the second
        // wins where they cross.
        p.drawRect(r.adjusted(0, 0, -2, -2));
        p.setPen(second);
        p.drawRect(r.adjusted(1, 1, -1, -1));
    } else if (shape == QLatin1String("bsTopLine")) {
        line(first, 0, 0, right, 0);
        line(second, 0, 1, right, 1);
    } else if (shape == QLatin1String("bsBottomLine")) {
        line(first, 0, bottom - 1, right, bottom - 1);
        line(second, 0, bottom, right, bottom);
    } else if (shape == QLatin1String("bsLeftLine")) {
        line(first, 0, 0, 0, bottom);
        line(second, 1, 0, 1, bottom);
    } else if (shape == QLatin1String("bsRightLine")) {
        line(first, right - 1, 0, right - 1, bottom);
        line(second, right, 0, right, bottom);
    }
}

// ---- shapes --------------------------------------------------------------------------------------

void TShape::Paint(QPainter& p, const QRect& r) {
    const classlib::TPersistent* pen = SubObject(u"Pen"_s);
    const classlib::TPersistent* brush = SubObject(u"Brush"_s);
    // Never below 1, since Qt takes a width of 0 as a hairline that ignores scaling. A missing pen
    // gives a solid black line of width 1, a missing brush a solid white fill.
    const int penWidth = pen ? std::max(1, int(pen->IntValue(u"Width"_s, 1))) : 1;
    QPen qpen(ToQColor(pen ? pen->IntValue(u"Color"_s, clBlack) : clBlack), penWidth);
    qpen.setStyle(Lookup(kPenStyles, pen ? pen->IdentValue(u"Style"_s) : QString(), Qt::SolidLine));
    qpen.setJoinStyle(Qt::MiterJoin);
    const QBrush qbrush(
        ToQColor(brush ? brush->IntValue(u"Color"_s, clWhite) : clWhite),
        Lookup(kBrushStyles, brush ? brush->IdentValue(u"Style"_s) : QString(), Qt::SolidPattern));
    const QString shape = IdentOr(*this, "Shape", "stRectangle");
    // Qt centres an outline on the edge of the figure, so half the pen must fit inside. A pen of 4
    // in a 100 by 50 control leaves a box of 96 by 46 at (2, 2).
    QRectF box = QRectF(r).adjusted(penWidth / 2.0, penWidth / 2.0, -penWidth / 2.0, -penWidth / 2.0);
    if (shape == QLatin1String("stSquare") || shape == QLatin1String("stRoundSquare") ||
        shape == QLatin1String("stCircle") || shape == QLatin1String("stSquareEllipse")) {
        // The square forms take the shorter side and stay centred: the 96 by 46 box becomes 46 by
        // 46 at (27, 2).
        const double side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    // Smoothing is on only for forms with curves; plain rectangles and squares keep hard edges.
    p.setRenderHint(QPainter::Antialiasing, shape.contains(QLatin1String("Circle")) ||
                                                shape.contains(QLatin1String("Ellipse")) ||
                                                shape.contains(QLatin1String("Round")));
    p.setPen(qpen);
    p.setBrush(qbrush);
    if (shape == QLatin1String("stEllipse") || shape == QLatin1String("stCircle") ||
        shape == QLatin1String("stSquareEllipse"))
        p.drawEllipse(box);
    else if (shape == QLatin1String("stRoundRect") || shape == QLatin1String("stRoundSquare")) {
        // A quarter of the shorter side, so a box 46 high gets corners of radius 11.5.
        const double radius = std::min(box.width(), box.height()) / 4;
        p.drawRoundedRect(box, radius, radius);
    } else
        p.drawRect(box);
}

// ---- images --------------------------------------------------------------------------------------

void TImage::UpdateWidget() {
    // The flag is set before the data is looked at, so the bytes are decoded at most once and a
    // missing or unreadable picture is not tried again on each update.
    if (!decoded_) {
        decoded_ = true;
        const classlib::TPersistent* picture = SubObject(u"Picture"_s);
        const TValue* data = picture ? picture->Value(u"Data"_s) : nullptr;
        if (data && data->type == TValue::Type::Binary && !data->binary.isEmpty())
            picture_ = graphics::DecodePictureData(data->binary).image;
    }
    TPaintedControl::UpdateWidget();
}

void TImage::Paint(QPainter& p, const QRect& r) {
    if (picture_.isNull())
        return;
    QSize size = picture_.size();
    const bool proportional = BoolValue(u"Proportional"_s);
    // Proportional alone only shrinks a picture that is too large; together with Stretch it also
    // enlarges. In a 100 by 100 control a 400 by 200 picture becomes 100 by 50 with Proportional,
    // and 100 by 100 with Stretch alone.
    if (BoolValue(u"Stretch"_s) || (proportional && (size.width() > r.width() || size.height() > r.height())))
        size = proportional ? size.scaled(r.size(), Qt::KeepAspectRatio) : r.size();
    QPoint at(0, 0);
    // An unscaled picture larger than the control gets a negative offset, so its middle shows: 400
    // by 200 in 100 by 100 is drawn from (-150, -50).
    if (BoolValue(u"Center"_s))
        at = QPoint((r.width() - size.width()) / 2, (r.height() - size.height()) / 2);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(at, size), picture_);
}

// ---- splitters -----------------------------------------------------------------------------------

namespace {

// Turns mouse drags on a splitter into DragBy calls.
class SplitterMouse : public QObject {
public:
    explicit SplitterMouse(TSplitter* splitter, bool vertical) : splitter_(splitter), vertical_(vertical) {}
    bool eventFilter(QObject*, QEvent* event) override {
        const auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (!mouse)
            return false;
        const int at = vertical_ ? int(mouse->globalPosition().y()) : int(mouse->globalPosition().x());
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            last_ = at, dragging_ = true;
        else if (event->type() == QEvent::MouseMove && dragging_) {
            splitter_->DragBy(at - last_);
            last_ = at;
        } else if (event->type() == QEvent::MouseButtonRelease)
            dragging_ = false;
        return false;
    }

private:
    TSplitter* splitter_;
    bool vertical_;
    bool dragging_ = false;
    int last_ = 0;
};

} // namespace

TSplitter::~TSplitter() = default;

// Returns the first visible control in the parent's order that has the same alignment and touches
// the splitter. Alignments other than the four sides match nothing and give null.
TControl* TSplitter::Neighbour() const {
    if (!Parent())
        return nullptr;
    const TAlign align = Align();
    const QRect me = BoundsRect();
    for (TControl* c : Parent()->Controls()) {
        if (c == this || c->Align() != align || !c->Visible())
            continue;
        const QRect r = c->BoundsRect();
        // QRect's right() and bottom() are the last pixel inside, hence the 1: a control at x 0
        // with width 100 ends at 99 and touches a splitter at 100.
        const bool touches = (align == TAlign::alLeft && r.right() + 1 == me.left()) ||
                             (align == TAlign::alRight && r.left() == me.right() + 1) ||
                             (align == TAlign::alTop && r.bottom() + 1 == me.top()) ||
                             (align == TAlign::alBottom && r.top() == me.bottom() + 1);
        if (touches)
            return c;
    }
    return nullptr;
}

// Sets only the neighbour's size and leaves the splitter's own bounds alone. Without a neighbour
// it does nothing.
void TSplitter::DragBy(int delta) {
    TControl* neighbour = Neighbour();
    if (!neighbour || delta == 0)
        return;
    const TAlign align = Align();
    const bool vertical = align == TAlign::alTop || align == TAlign::alBottom;
    // Dragging away from the neighbour's side makes it larger.
    const int grow = (align == TAlign::alLeft || align == TAlign::alTop) ? delta : -delta;
    const int minSize = int(IntValue(u"MinSize"_s, 30));
    const QString prop = vertical ? u"Height"_s : u"Width"_s;
    const int size = vertical ? neighbour->BoundsRect().height() : neighbour->BoundsRect().width();
    // With a neighbour 100 wide and a delta of 20, alLeft gives 120 and alRight 80. A shrink by 90
    // stops at the default minimum of 30, not at 10.
    neighbour->SetValue(prop, TValue::Int(std::max(minSize, size + grow)));
}

void TSplitter::Loaded() {
    // VCL's defaults, which the form text leaves out: a splitter on the left, 3 pixels wide.
    if (!HasStoredValue(u"Align"_s))
        Store(u"Align"_s, TValue::Id(u"alLeft"_s));
    if (!HasStoredValue(u"Width"_s))
        Store(u"Width"_s, TValue::Int(3));
    if (!HasStoredValue(u"Height"_s))
        Store(u"Height"_s, TValue::Int(100));
    // Called after the defaults are stored, so the base class already finds them; values from the
    // form are kept.
    TPaintedControl::Loaded();
    const TAlign align = Align();
    Widget()->setCursor(align == TAlign::alTop || align == TAlign::alBottom ? Qt::SplitVCursor
                                                                            : Qt::SplitHCursor);
}

void TSplitter::Paint(QPainter& p, const QRect& r) {
    if (BoolValue(u"Beveled"_s))
        DrawBevel(p, r, true, 1);
}

// ---- gauges --------------------------------------------------------------------------------------

void TGauge::Paint(QPainter& p, const QRect& whole) {
    QRect r = whole;
    if (IdentOr(*this, "BorderStyle", "bsSingle") == QLatin1String("bsSingle")) {
        p.setPen(Qt::black);
        // The outline reaches one pixel beyond its rectangle, so it is drawn one smaller; r then
        // shrinks to the area within the border.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    const QColor fore = ToQColor(IntValue(u"ForeColor"_s, clBlack));
    const QColor back = ToQColor(IntValue(u"BackColor"_s, clWhite));
    const qint64 minValue = IntValue(u"MinValue"_s), maxValue = IntValue(u"MaxValue"_s, 100);
    // std::clamp needs its upper bound not to be below the lower one, so a maximum under the
    // minimum is raised to it.
    const qint64 progress = std::clamp(IntValue(u"Progress"_s), minValue, std::max(minValue, maxValue));
    // An empty or reversed range counts as no progress, which also avoids a division by zero.
    // Progress 50 between 0 and 200 gives 0.25.
    const double share =
        maxValue > minValue ? double(progress - minValue) / double(maxValue - minValue) : 0.0;
    const QString kind = IdentOr(*this, "Kind", "gkHorizontalBar");
    p.fillRect(r, back);
    // Stays empty for kinds other than the two bars; the fill below then paints nothing and the
    // text is drawn in one colour.
    QRect filled;
    if (kind == QLatin1String("gkHorizontalBar"))
        filled = QRect(r.left(), r.top(), int(r.width() * share), r.height());
    else if (kind == QLatin1String("gkVerticalBar"))
        filled =
            QRect(r.left(), r.bottom() + 1 - int(r.height() * share), r.width(), int(r.height() * share));
    p.fillRect(filled, fore);
    if (kind == QLatin1String("gkPie") || kind == QLatin1String("gkNeedle")) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        p.setBrush(back);
        // The needle's box is twice as high as the gauge, which puts its centre on the bottom
        // edge, so the upper half of the ellipse fills the area.
        const QRect box = kind == QLatin1String("gkPie")
                              ? r.adjusted(1, 1, -2, -2)
                              : QRect(r.left(), r.top(), r.width(), r.height() * 2);
        if (kind == QLatin1String("gkPie")) {
            p.drawEllipse(box);
            p.setBrush(fore);
            // Starts at twelve o'clock, and the negative span runs clockwise: a share of 0.25
            // gives -1440 sixteenths, a quarter turn to three o'clock.
            p.drawPie(box, 90 * 16, -int(360 * 16 * share));
        } else {
            p.drawPie(box.adjusted(1, 1, -1, -1), 0, 180 * 16);
            // The needle swings from left to right: share 0 points left, 0.5 straight up and 1
            // right. The sine is negated because y grows downwards.
            const double angle = M_PI * (1.0 - share);
            const QPointF centre(box.center());
            p.drawLine(centre, centre + QPointF(std::cos(angle) * box.width() / 2,
                                                -std::sin(angle) * box.height() / 2));
        }
    }
    if (!BoolValue(u"ShowText"_s, true))
        return;
    // The percentage in the fore colour over the empty part and in the back colour over the filled one.
    const QString text = QString::number(int(share * 100)) + QLatin1Char('%');
    p.setFont(Font().font);
    // The text is drawn twice at the same place, the second time clipped to the filled part, so a
    // character crossing the edge changes colour there. The percentage is cut, not rounded: 999 of
    // 1000 shows 99%. The restore at the end drops the clip.
    p.save();
    p.setClipRect(r);
    p.setPen(fore);
    p.drawText(r, Qt::AlignCenter, text);
    if (!filled.isEmpty()) {
        p.setClipRect(filled);
        p.setPen(back);
        p.drawText(r, Qt::AlignCenter, text);
    }
    p.restore();
}

} // namespace vcl
