// Panels (plain, flow and grid), group boxes, radio groups and scroll boxes.
#include "classlib/gridcells.h"
#include "classlib/vcl/extendedcontrols.h"
#include "classlib/vcl/standardcontrols.h"
#include "classlib/vcl/windowslook.h"

#include <QFontMetrics>
#include <QRadioButton>
#include <QScrollArea>
#include <cmath>

namespace vcl {

namespace {

using namespace Qt::Literals::StringLiterals;

QRect InnerRect(const QRect& r, const QMargins& m) {
    return r.marginsRemoved(m);
}

} // namespace

// ---- panels --------------------------------------------------------------------------------------

QWidget* TCustomPanel::CreateWidget() {
    // The callback holds this and reads the properties at every paint, so nothing is copied here
    // and a changed property shows after a plain repaint.
    return new PaintedWidget([this](QPainter& p, const QRect& r) { Paint(p, r); });
}

// Adds up what Paint() draws round the client area, so the two must stay in step. With BorderWidth
// 4, both bevels raised at width 1 and bsSingle the result is 4 + 1 + 1 + 1 = 7 on each side; with
// no properties set it is the outer bevel's 1.
QMargins TCustomPanel::ClientMargins() const {
    int border = int(IntValue(u"BorderWidth"_s));
    const int bevel = int(IntValue(u"BevelWidth"_s, 1));
    if (IdentOr(*this, "BevelOuter", "bvRaised") != QLatin1String("bvNone"))
        border += bevel;
    if (IdentOr(*this, "BevelInner", "bvNone") != QLatin1String("bvNone"))
        border += bevel;
    if (IdentValue(u"BorderStyle"_s) == QLatin1String("bsSingle"))
        border += 1;
    return QMargins(border, border, border, border);
}

bool TCustomPanel::ShowsPlaceholder() const {
    // Until a plug-in fills it, which takes its caption.
    return !PlaceholderClass().isEmpty() && StrValue(u"Caption"_s).startsWith(QLatin1Char('@'));
}

// Works from the outside in: border line, outer bevel, BorderWidth, inner bevel, then the caption
// in what is left. Each step shrinks r before the next one draws, so the order decides which ring
// lies outside. A placeholder replaces all of it.
void TCustomPanel::Paint(QPainter& p, const QRect& whole) const {
    if (ShowsPlaceholder()) {
        widgets::DrawPlaceholder(p, whole, Font().font, StrValue(u"Caption"_s), PlaceholderName());
        return;
    }
    QRect r = whole;
    if (IdentValue(u"BorderStyle"_s) == QLatin1String("bsSingle")) {
        widgets::FillFrame(p, r, ToQColor(clWindowText));
        r.adjust(1, 1, -1, -1);
    }
    const int bevel = int(IntValue(u"BevelWidth"_s, 1));
    const QString outer = IdentOr(*this, "BevelOuter", "bvRaised");
    const QString inner = IdentOr(*this, "BevelInner", "bvNone");
    if (outer != QLatin1String("bvNone")) {
        // bvSpace draws nothing but still takes the bevel's width, as the adjust below applies to
        // it too.
        if (outer != QLatin1String("bvSpace"))
            DrawBevel(p, r, outer == QLatin1String("bvRaised"), bevel);
        r.adjust(bevel, bevel, -bevel, -bevel);
    }
    const int border = int(IntValue(u"BorderWidth"_s));
    r.adjust(border, border, -border, -border);
    if (inner != QLatin1String("bvNone")) {
        if (inner != QLatin1String("bvSpace"))
            DrawBevel(p, r, inner == QLatin1String("bvRaised"), bevel);
        r.adjust(bevel, bevel, -bevel, -bevel);
    }
    if (!BoolValue(u"ShowCaption"_s, true))
        return;
    const VclFont font = Font();
    p.setFont(font.font);
    // The disabled grey overrides the font's own colour.
    p.setPen(Enabled() ? ToQColor(font.color, Qt::black) : ToQColor(clGrayText));
    const int flags = int(HorizontalAlignment(IdentOr(*this, "Alignment", "taCenter")) |
                          VerticalAlignment(IdentOr(*this, "VerticalAlignment", "taVerticalCenter"))) |
                      widgets::MnemonicFlag() | (BoolValue(u"WordWrap"_s) ? Qt::TextWordWrap : 0);
    p.drawText(r, flags, StrValue(u"Caption"_s));
}

void TCustomPanel::UpdateWidget() {
    if (BoolValue(u"AutoSize"_s) && !Controls().empty()) {
        // Wraps the children: stacked aligned ones add up, the others reach their far edges.
        const QMargins m = ClientMargins() + Padding();
        // stacked sums the alTop and alBottom children; bottom and right hold the farthest edges
        // of the remaining visible ones, whatever their alignment.
        int stacked = 0, bottom = 0, right = 0;
        for (const TControl* c : Controls()) {
            if (!c->Visible())
                continue;
            const QMargins cm = c->Margins();
            if (c->Align() == TAlign::alTop || c->Align() == TAlign::alBottom)
                stacked += c->Height() + cm.top() + cm.bottom();
            else {
                bottom = std::max(bottom, c->Top() + c->Height() + cm.bottom());
                right = std::max(right, c->Left() + c->Width() + cm.right());
            }
        }
        // The two heights are alternatives, not a sum. With margins of 1, two alTop children of 20
        // and 30 without margins of their own, and a free child ending at 40, it is max(50 + 2, 40
        // + 1) = 52. Only the bottom margin joins the free child's edge, since its Top() already
        // contains the offset from above.
        Store(u"Height"_s, TValue::Int(std::max(stacked + m.top() + m.bottom(), bottom + m.bottom())));
        // The width is kept when only stacked children are visible, since they give no far edge
        // (right stays 0), and when the panel itself is aligned to the top or bottom.
        if (right > 0 && Align() != TAlign::alTop && Align() != TAlign::alBottom)
            Store(u"Width"_s, TValue::Int(right + m.right()));
    }
    // Runs after the automatic size is stored, so that the base update finds the new Height and
    // Width.
    TControl::UpdateWidget();
    if (ShowsPlaceholder())
        Widget()->setToolTip(widgets::PlaceholderToolTip(PlaceholderName(), PlaceholderClass()));
    // Caption, bevels and colours are read only while painting, so a change that leaves the size
    // alone needs this repaint to show.
    Widget()->update();
}

void TCustomFlowPanel::AlignControls() {
    QWidget* client = Widget();
    if (!client)
        return;
    // The same insets that Paint() uses, plus the padding, so children stay clear of the bevels.
    const QRect area = InnerRect(QRect(QPoint(0, 0), client->size()), ClientMargins() + Padding());
    const QString style = IdentOr(*this, "FlowStyle", "fsLeftRightTopBottom");
    const bool horizontal =
        style.startsWith(QLatin1String("fsLeft")) || style.startsWith(QLatin1String("fsRight"));
    // The direction may stand in either half of the style name, hence two tests.
    // fsTopBottomRightLeft flows downwards and puts each new column to the left: horizontal is
    // false, reverseX is true through the contains test, and reverseY is false.
    const bool reverseX =
        style.contains(QLatin1String("RightLeft")) || style.startsWith(QLatin1String("fsRight"));
    const bool reverseY =
        style.contains(QLatin1String("BottomTop")) || style.startsWith(QLatin1String("fsBottom"));
    const bool wrap = BoolValue(u"AutoWrap"_s, true);
    // Flows along the main axis (u) and wraps across it (v); mirrored at the end.
    const int roomU = horizontal ? area.width() : area.height();
    // u is the position along the line, v the start of the line, and line the thickness of its
    // thickest child so far.
    int u = 0, v = 0, line = 0;
    for (TControl* c : Controls()) {
        if (!c->Visible()) {
            // A hidden child takes no room in the flow: u, v and line stay as they are.
            PlaceChild(c, AnchoredRect(c));
            continue;
        }
        const QMargins m = c->Margins();
        // Constraints come before measuring, so the flow advances by the size the child really
        // gets.
        const QSize size = c->ApplyConstraints(QSize(c->Width(), c->Height()));
        const QSize outer = size.grownBy(m);
        const int lenU = horizontal ? outer.width() : outer.height();
        const int lenV = horizontal ? outer.height() : outer.width();
        // The test u > 0 keeps a child that is longer than the room on the line it starts, instead
        // of wrapping before it and leaving an empty line. With a room of 100, children of 60 and
        // 50 wrap before the second, as 60 + 50 > 100.
        if (wrap && u > 0 && u + lenU > roomU) {
            u = 0;
            v += line;
            line = 0;
        }
        int x = horizontal ? u : v, y = horizontal ? v : u;
        // Mirrors the whole outer box, margins included: in an area 200 wide, a child with an
        // outer width of 50 at x = 0 moves to 150. Left and right margins keep their sides, as
        // they are added afterwards.
        if (reverseX)
            x = area.width() - x - outer.width();
        if (reverseY)
            y = area.height() - y - outer.height();
        PlaceChild(c, QRect(area.topLeft() + QPoint(x + m.left(), y + m.top()), size));
        u += lenU;
        line = std::max(line, lenV);
    }
}

void TCustomGridPanel::AlignControls() {
    QWidget* client = Widget();
    if (!client)
        return;
    const QRect area = InnerRect(QRect(QPoint(0, 0), client->size()), ClientMargins() + Padding());
    // These four lists run in parallel: index i means the same control in each. A cell whose
    // control is not found among the children is left out of all of them.
    std::vector<classlib::GridCell> cells;
    std::vector<TControl*> controls;
    std::vector<double> widths, heights;
    for (const classlib::GridCell& cell : classlib::GridCells(*this)) {
        const auto found = std::find_if(Controls().begin(), Controls().end(), [&](TControl* c) {
            return c->Name().compare(cell.control, Qt::CaseInsensitive) == 0;
        });
        if (found == Controls().end())
            continue;
        cells.push_back(cell);
        controls.push_back(*found);
        widths.push_back((*found)->Width());
        heights.push_back((*found)->Height());
    }
    // The tracks are worked out once for columns (true) and once for rows (false), before any
    // control is placed.
    const std::vector<double> xs = classlib::GridTrackEdges(*this, true, area.width(), cells, widths);
    const std::vector<double> ys = classlib::GridTrackEdges(*this, false, area.height(), cells, heights);

    for (size_t i = 0; i < cells.size(); ++i) {
        const QRectF edges = classlib::GridCellRect(cells[i], xs, ys);
        const auto at = [](double v) { return int(std::lround(v)); };
        // Edges are rounded, not sizes, so neighbouring cells meet without gap or overlap. Edges
        // 0, 33.33, 66.67 and 100 become 0, 33, 67 and 100, giving widths of 33, 34 and 33. The -
        // 1 is there because QRect's two-point constructor includes the bottom right corner.
        const QRect box =
            QRect(QPoint(area.left() + at(edges.left()), area.top() + at(edges.top())),
                  QPoint(area.left() + at(edges.right()) - 1, area.top() + at(edges.bottom()) - 1))
                .marginsRemoved(controls[i]->Margins());
        TControl* c = controls[i];
        // In its cell a control stretches between two anchors, keeps to one, or sits in the middle.
        const TAnchors a = c->Anchors();
        const TAlign align = c->Align();
        // alTop and alBottom fill the cell's width, alLeft and alRight its height, and alClient
        // both. Opposite anchors stretch in the same way, whatever the alignment.
        const bool fillX = align == TAlign::alClient || align == TAlign::alTop || align == TAlign::alBottom ||
                           (a.left && a.right);
        const bool fillY = align == TAlign::alClient || align == TAlign::alLeft || align == TAlign::alRight ||
                           (a.top && a.bottom);
        // Constraints can make a filling control smaller or larger than its box; it then still
        // starts at the box's left or top edge.
        const QSize size =
            c->ApplyConstraints(QSize(fillX ? box.width() : c->Width(), fillY ? box.height() : c->Height()));
        // Anchors choose a side only when there is no alignment. Left wins over right and top over
        // bottom; if neither flag of a pair is set, the control is centred in that direction.
        const bool leftSide = align == TAlign::alLeft || (align == TAlign::alNone && a.left);
        const bool rightSide = align == TAlign::alRight || (align == TAlign::alNone && a.right && !a.left);
        const bool topSide = align == TAlign::alTop || (align == TAlign::alNone && a.top);
        const bool bottomSide = align == TAlign::alBottom || (align == TAlign::alNone && a.bottom && !a.top);
        const int x =
            fillX ? box.left()
                  : int(classlib::GridCellPlace(box.left(), box.width(), size.width(), leftSide, rightSide));
        const int y =
            fillY ? box.top()
                  : int(classlib::GridCellPlace(box.top(), box.height(), size.height(), topSide, bottomSide));
        PlaceChild(c, QRect(QPoint(x, y), size));
    }
    // Children that no cell names are placed by their anchors, as in an ordinary container.
    for (TControl* c : Controls())
        if (std::find(controls.begin(), controls.end(), c) == controls.end())
            PlaceChild(c, AnchoredRect(c));
}

// ---- group boxes ---------------------------------------------------------------------------------

QWidget* TCustomGroupBox::CreateWidget() {
    // Drawn as Windows draws it: a thin frame from the middle of the caption down, the caption
    // breaking the frame's top line.
    return new PaintedWidget([this](QPainter& p, const QRect& r) {
        const VclFont font = Font();
        p.setFont(font.font);
        const QString caption = StrValue(u"Caption"_s);
        const QFontMetrics metrics(font.font);
        const int half = metrics.height() / 2;
        const LookColours& look = ColoursOf(CurrentWindowsLook());
        // The top line runs through the middle of the caption's height. The - 1 keeps the far
        // lines inside, since drawRect with a one pixel pen covers one pixel more than the size.
        // With r at 0, a height of 100 and half = 8, the lines lie on rows 8 and 99.
        const QRect frame(r.left(), r.top() + half, r.width() - 1, r.height() - half - 1);
        if (look.bevels) { // etched: a shadow line with a highlight line beside it
            // Drawn before the shadow line, which therefore stays on top where the two cross.
            p.setPen(QColor(widgets::kBevelHighlight));
            p.drawRect(frame.translated(1, 1));
        }
        p.setPen(QColor(look.groupFrame));
        p.drawRect(frame);
        if (caption.isEmpty())
            return;
        // Measured without the mnemonic's ampersand, so the gap in the frame fits the text as
        // drawn.
        const int textWidth = metrics.boundingRect(QRect(), Qt::TextHideMnemonic, caption).width();
        const QRect textBox(8, 0, textWidth, metrics.height());
        // Covers the frame's top line behind the caption, with 2 pixels to spare at each end. It
        // has to come after the frame and before the text.
        p.fillRect(textBox.adjusted(-2, 0, 2, 0), BackgroundColor());
        p.setPen(Enabled() ? ToQColor(font.color, Qt::black) : ToQColor(clGrayText));
        p.drawText(textBox, widgets::MnemonicFlag() | Qt::AlignLeft | Qt::AlignVCenter, caption);
    });
}

QMargins TCustomGroupBox::ClientMargins() const {
    // The caption's line on top, and the frame all round.
    const int caption = QFontMetrics(Font().font).height();
    // With a font 16 pixels high the client area starts 18 pixels down.
    return QMargins(2, caption + 2, 2, 2);
}

void TCustomGroupBox::UpdateWidget() {
    TControl::UpdateWidget();
    Widget()->update();
}

void TCustomRadioGroup::UpdateWidget() {
    TCustomGroupBox::UpdateWidget();
    const QStringList items = LinesOf(*this, "Items");
    // The buttons are rebuilt from Items on each update. A QPointer becomes null when Qt has
    // already deleted its button along with the parent widget, and deleting null does nothing.
    for (QPointer<QWidget>& button : buttons_)
        delete button.data();
    buttons_.clear();
    // The default of -1 matches no index, so no button starts checked.
    const int checked = int(IntValue(u"ItemIndex"_s, -1));
    for (qsizetype i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], Widget());
        button->setChecked(i == checked);
        button->setEnabled(Enabled());
        // A child added to a parent that is already visible stays hidden until it is shown.
        button->show();
        buttons_.emplace_back(button);
    }
    // The new buttons have no geometry until this call lays them out.
    AlignControls();
}

void TCustomRadioGroup::AlignControls() {
    TCustomGroupBox::AlignControls();
    QWidget* w = Widget();
    if (!w || buttons_.empty())
        return;
    // Column by column, each button as high as the room below the caption allows.
    const int count = int(buttons_.size());
    const int columns = std::max(1, int(IntValue(u"Columns"_s, 1)));
    // Rounded up, so 5 buttons in 2 columns give 3 per column: 0 to 2 in the first, 3 and 4 in the
    // second. As count is at least 1 here, so is perColumn, and the divisions below cannot be by
    // zero.
    const int perColumn = (count + columns - 1) / columns;
    const int textHeight = QFontMetrics(Font().font).height();
    const int buttonWidth = (w->width() - 10) / columns;
    const int room = w->height() - textHeight - 5;
    const int buttonHeight = room / perColumn;
    // Half of the pixels left over by the division go above the first button. With a height of
    // 101, a text height of 16 and 3 per column, room is 80, each button gets 26, and the rows
    // start at 18, 44 and 70.
    const int topMargin = textHeight + 1 + (room % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        if (buttons_[size_t(i)])
            buttons_[size_t(i)]->setGeometry((i / perColumn) * buttonWidth + 8,
                                             (i % perColumn) * buttonHeight + topMargin, buttonWidth,
                                             buttonHeight);
}

// ---- scroll boxes --------------------------------------------------------------------------------

QWidget* TScrollBox::CreateWidget() {
    auto* area = new QScrollArea();
    content_ = new QWidget();
    // The scroll area takes ownership of the content widget; content_ is kept to set its minimum
    // size later.
    area->setWidget(content_);
    area->setWidgetResizable(true); // the content fills the view and grows to hold every child
    return area;
}

void TScrollBox::UpdateWidget() {
    TControl::UpdateWidget();
    auto* area = static_cast<QScrollArea*>(Widget());
    area->setFrameShape(IdentOr(*this, "BorderStyle", "bsSingle") == QLatin1String("bsNone")
                            ? QFrame::NoFrame
                            : QFrame::StyledPanel);
    // QScrollArea::setWidget() switches this on; off again, the content does not paint a
    // background of its own over the area's.
    content_->setAutoFillBackground(false);
}

// Turns the far edges of the unaligned children into the content's minimum size. When the view is
// smaller than that, the scroll area has something to scroll. Aligned children are left out of the
// extent.
void TScrollBox::AlignControls() {
    TControl::AlignControls();
    if (!content_)
        return;
    QSize extent(0, 0); // an empty box: no minimum (QSize() is -1 x -1, which Qt refuses with a warning)
    for (const TControl* c : Controls())
        if (c->Visible() && c->Align() == TAlign::alNone)
            extent = extent.expandedTo(QSize(c->BoundsRect().right() + 1, c->BoundsRect().bottom() + 1));
    content_->setMinimumSize(extent);
}

} // namespace vcl
