/*
 * Builds Qt widgets for the bars of a form and lays out what they hold from the components' stored
 * properties. CreateWidget picks the widget class, which UpdateWidget then casts back to, so the
 * two must agree. UpdateWidget sets up the widget; where it installs a painter, that closure reads
 * the properties again at paint time. The layout functions work in widget pixels from a given
 * width and keep no result, so painting and child placement can each ask for a fresh layout. The
 * one measurement kept is the tool bar's designed widths, which Loaded takes before a button's
 * automatic size can use them.
 */
#include "classlib/vcl/commoncontrols/bars.h"

#include "classlib/vcl/actions.h"
#include "classlib/vcl/commoncontrols/common.h"
#include "classlib/vcl/windowslook.h"
#include "classlib/widgets/painting.h"

#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>
#include <algorithm>

namespace vcl {

namespace {

using widgets::DrawBevel;
using widgets::PaintedWidget;

// An etched line: shadow then highlight.
void DrawEtched(QPainter& p, QPoint from, QPoint to) {
    // The highlight lies one pixel right of a vertical line and one pixel below a horizontal one,
    // so a line is two pixels thick. Callers drawing at a right or bottom edge must start one
    // pixel further in, or the highlight falls outside.
    const QPoint step = from.x() == to.x() ? QPoint(1, 0) : QPoint(0, 1);
    p.setPen(QColor(widgets::kBevelShadow));
    p.drawLine(from, to);
    p.setPen(QColor(widgets::kBevelHighlight));
    p.drawLine(from + step, to + step);
}

// A stored set decides alone: an empty one switches off even an edge that is on by default.
// byDefault counts only when EdgeBorders is absent or isn't a set.
bool HasEdge(const TControl& c, const char* edge, bool byDefault) {
    const TValue* v = c.Value(QStringLiteral("EdgeBorders"));
    if (!v || v->type != TValue::Type::Set)
        return byDefault;
    return v->set.contains(QString::fromLatin1(edge), Qt::CaseInsensitive);
}

// Each edge is an outer and an inner line, one pixel each unless its style is esNone.
int EdgeSize(const TControl& c) {
    // Only esNone counts as nothing, so a property that gives an empty identifier still adds its
    // pixel. The sum is 0, 1 or 2.
    const auto line = [&](const char* name) {
        return c.IdentValue(QString::fromLatin1(name)) == QLatin1String("esNone") ? 0 : 1;
    };
    return line("EdgeInner") + line("EdgeOuter");
}

} // namespace

// ---- status bar ----------------------------------------------------------------------------------

QWidget* TStatusBar::CreateWidget() {
    return new PaintedWidget;
}

// Places start two pixels below the top and end two pixels short of their panel's width, which
// leaves the gap where the themed divider is drawn. Without a Panels collection the result is
// empty.
std::vector<TStatusBar::PanelPlace> TStatusBar::PanelLayout(int width, int height) const {
    std::vector<PanelPlace> places;
    // A simple panel replaces the whole collection: one place over the full width, without a
    // bevel, showing SimpleText.
    if (BoolValue(QStringLiteral("SimplePanel"))) {
        places.push_back({QRect(0, 2, width, height - 2), StrValue(QStringLiteral("SimpleText")),
                          Qt::AlignLeft, QStringLiteral("pbNone")});
        return places;
    }
    auto* panels = CollectionOf(const_cast<TStatusBar&>(*this), QStringLiteral("Panels"));
    int x = 0;
    for (int i = 0; panels && i < panels->Count(); ++i) {
        const classlib::TCollectionItem* item = panels->Items(i);
        const QString align = item->IdentValue(QStringLiteral("Alignment"));
        const QString bevel = item->IdentValue(QStringLiteral("Bevel"));
        // The last panel ignores its own Width and takes the rest. With a bar 300 wide and widths
        // 100, 50 and 50, the panels start at 0, 100 and 150 and their rectangles are 98, 48 and
        // 148 wide. If the earlier ones already fill the bar, the last gets zero, not a negative
        // width.
        const int w = i + 1 == panels->Count() ? std::max(width - x, 0)
                                               : int(item->IntValue(QStringLiteral("Width"), 50));
        places.push_back({QRect(x, 2, std::max(w - 2, 0), height - 2), item->StrValue(QStringLiteral("Text")),
                          align == QLatin1String("taRightJustify") ? Qt::AlignRight
                          : align == QLatin1String("taCenter")     ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft,
                          bevel.isEmpty() ? QStringLiteral("pbLowered") : bevel});
        x += w;
    }
    return places;
}

void TStatusBar::UpdateWidget() {
    TControl::UpdateWidget();
    auto* w = static_cast<PaintedWidget*>(Widget());
    // The closure holds plain pointers to the component and its widget, so both must be alive
    // whenever it paints. The layout is computed inside it, so a resized bar is drawn with its
    // current size.
    w->SetPaint([this, w](QPainter& p, const QRect&) {
        const bool grip = BoolValue(QStringLiteral("SizeGrip"), true);
        // The grip is a square as wide as the bar is high. The last panel's text gives up the same
        // width below, so that right-aligned text doesn't run under it.
        const int gripSize = grip ? w->height() : 0;
        const std::vector<PanelPlace> places = PanelLayout(w->width(), w->height());
        for (size_t i = 0; i < places.size(); ++i) {
            const PanelPlace& panel = places[i];
            // Themed panels are parted by a thin line; without a theme each has its bevel.
            if (!ColoursOf(CurrentWindowsLook()).bevels) {
                // The line goes just past the panel's rectangle, inside the two-pixel gap: a
                // rectangle of 98 pixels starting at 0 has its line at x = 98. The last panel has
                // no neighbour and gets none.
                if (i + 1 < places.size())
                    p.fillRect(
                        QRect(panel.rect.right() + 1, panel.rect.top() + 1, 1, panel.rect.height() - 2),
                        QColor(ColoursOf(CurrentWindowsLook()).groupFrame));
            } else if (panel.bevel != QLatin1String("pbNone")) {
                DrawBevel(p, panel.rect.adjusted(0, 0, -1, -1), panel.bevel != QLatin1String("pbLowered"));
            }
            p.setPen(w->palette().color(QPalette::WindowText));
            p.drawText(panel.rect.adjusted(3, 0, -3 - (i + 1 == places.size() ? gripSize : 0), 0),
                       panel.alignment | Qt::AlignVCenter | Qt::TextSingleLine, panel.text);
        }
        if (grip) {
            QStyleOption option;
            option.initFrom(w);
            option.rect = QRect(w->width() - gripSize, 0, gripSize, w->height());
            w->style()->drawControl(QStyle::CE_SizeGrip, &option, &p, w);
        }
    });
    w->update();
}

// ---- tool bar ------------------------------------------------------------------------------------

QString TToolButton::Style() const {
    // An absent Style reads as tbsButton, so callers can compare with a style name without testing
    // for an empty one.
    const QString style = IdentValue(QStringLiteral("Style"));
    return style.isEmpty() ? QStringLiteral("tbsButton") : style;
}

bool TToolButton::IsSeparator() const {
    const QString style = Style();
    return style == QLatin1String("tbsSeparator") || style == QLatin1String("tbsDivider");
}

// The bar sets the height; the width depends on the kind of button. A separator uses its stored
// Width or 8, an AutoSize button its designed or estimated width, any other the bar's ButtonWidth.
// A button without a bar falls back to 23 by 22.
QSize TToolButton::ButtonSize() const {
    const TToolBar* bar = Bar();
    const int height = bar ? bar->ButtonHeight() : 22;
    if (IsSeparator())
        return QSize(HasStoredValue(QStringLiteral("Width")) ? Width() : 8, height);
    const bool dropDown = Style() == QLatin1String("tbsDropDown");
    if (BoolValue(QStringLiteral("AutoSize")) && bar) {
        // The designed width comes from the form's own spacing, so it already includes any arrow
        // part and nothing is added to it. Zero means none was recorded, and the estimate follows.
        if (const int designed = bar->DesignedWidth(this))
            return QSize(designed, height);
        const TImageList* images = ReferencedImages(*bar, QStringLiteral("Images"));
        const QString caption =
            bar->BoolValue(QStringLiteral("ShowCaptions")) ? StrValue(QStringLiteral("Caption")) : QString();
        const int text = caption.isEmpty() ? 0 : QFontMetrics(Font().font).horizontalAdvance(caption) + 8;
        // For example, 16-pixel images, a caption measuring 40 and a drop-down arrow give 16 + 10
        // + 48 + 15 = 89.
        return QSize((images ? images->ImageWidth() : 16) + 10 + text + (dropDown ? 15 : 0), height);
    }
    int width = bar ? bar->ButtonWidth() : 23;
    if (dropDown)
        width += 15; // the arrow part
    return QSize(width, height);
}

// Hidden controls are left out and so take no room. Top is compared exactly: a control at Top 1,
// Left 0 comes after one at Top 0, Left 50. Controls at the same position keep their order in
// Controls().
std::vector<TControl*> TToolBar::InFlowOrder() const {
    std::vector<TControl*> order;
    for (TControl* c : Controls())
        if (c->Visible())
            order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [](const TControl* a, const TControl* b) {
        return a->Top() != b->Top() ? a->Top() < b->Top() : a->Left() < b->Left();
    });
    return order;
}

// Zero stands for "not recorded", which is also the answer for every button until Loaded has run.
int TToolBar::DesignedWidth(const TControl* button) const {
    for (const auto& [c, width] : designedWidths_)
        if (c == button)
            return width;
    return 0;
}

// Gives positions inside the client area, without the margins; AlignControls adds those. With no
// indent, a width of 60 and three buttons of 23 by 22, the first two stand at x = 0 and 23; the
// third would end at 69, so it goes to x = 0, y = 22.
std::vector<std::pair<TControl*, QRect>> TToolBar::FlowLayout(int width) const {
    const std::vector<TControl*> order = InFlowOrder();
    const bool wrapable = BoolValue(QStringLiteral("Wrapable"), true);
    const int indent = int(IntValue(QStringLiteral("Indent")));
    std::vector<std::pair<TControl*, QRect>> placed;
    int x = indent, y = 0, rowHeight = ButtonHeight();
    bool wrapNext = false;
    for (TControl* c : order) {
        const auto* button = dynamic_cast<const TToolButton*>(c);
        const QSize size = button ? button->ButtonSize() : QSize(c->Width(), c->Height());
        // The first control of a row is never wrapped, so one wider than the bar stays where it is
        // instead of leaving an empty row above it. A button's Wrap breaks the row even when
        // Wrapable is off.
        if (x > indent && (wrapNext || (wrapable && x + size.width() > width))) {
            x = indent;
            y += rowHeight;
            rowHeight = ButtonHeight();
        }
        placed.emplace_back(c, QRect(QPoint(x, y), size));
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
        // Wrap acts on the control after the button. A control that isn't a tool button clears the
        // flag.
        wrapNext = button && button->BoolValue(QStringLiteral("Wrap"));
    }
    return placed;
}

// An AutoSize control's width is taken as the distance to its right-hand neighbour: Left values of
// 0 and 61 record 61. The neighbour must have the same Top and a greater Left, so the last control
// of a row gets no entry. The distances are measured before the base class's Loaded is called.
void TToolBar::Loaded() {
    const std::vector<TControl*> order = InFlowOrder();
    for (size_t i = 0; i + 1 < order.size(); ++i)
        if (order[i]->BoolValue(QStringLiteral("AutoSize")) && order[i + 1]->Top() == order[i]->Top() &&
            order[i + 1]->Left() > order[i]->Left())
            designedWidths_.emplace_back(order[i], order[i + 1]->Left() - order[i]->Left());
    TControl::Loaded();
}

QWidget* TToolBar::CreateWidget() {
    return new PaintedWidget;
}

// An edge takes two pixels, the thickness of an etched line. With BorderWidth 1 and no stored
// EdgeBorders, the top margin is 3 and the others are 1. The defaults here must match those in the
// painter, or children would cover an edge or leave a gap.
QMargins TToolBar::ClientMargins() const {
    const int border = int(IntValue(QStringLiteral("BorderWidth")));
    const auto edge = [&](const char* name, bool byDefault) {
        return HasEdge(*this, name, byDefault) ? 2 : 0;
    };
    return QMargins(border + edge("ebLeft", false), border + edge("ebTop", true),
                    border + edge("ebRight", false), border + edge("ebBottom", false));
}

void TToolBar::AlignControls() {
    QWidget* w = Widget();
    if (!w)
        return;
    // The flow gets only the width between the margins, and its rectangles are then moved by the
    // left and top margin into widget coordinates.
    const QMargins m = ClientMargins();
    for (const auto& [c, r] : FlowLayout(w->width() - m.left() - m.right()))
        PlaceChild(c, r.translated(m.left(), m.top()));
}

void TToolBar::UpdateWidget() {
    TControl::UpdateWidget();
    auto* w = static_cast<PaintedWidget*>(Widget());
    w->SetPaint([this, w](QPainter& p, const QRect&) {
        const QRect r = w->rect();
        // With both the inner and outer line set to esNone, no edge is drawn, whatever EdgeBorders
        // holds.
        if (EdgeSize(*this) == 0)
            return;
        if (HasEdge(*this, "ebTop", true))
            DrawEtched(p, r.topLeft(), r.topRight());
        if (HasEdge(*this, "ebBottom", false))
            DrawEtched(p, r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1));
        if (HasEdge(*this, "ebLeft", false))
            DrawEtched(p, r.topLeft(), r.bottomLeft());
        if (HasEdge(*this, "ebRight", false))
            DrawEtched(p, r.topRight() - QPoint(1, 0), r.bottomRight() - QPoint(1, 0));
    });
    // The properties that shape the flow, such as Indent, Wrapable and the edges, may have
    // changed, so the children are placed again.
    AlignControls();
    w->update();
}

namespace {

// A tool button, or the room of a separator: a divider, and a separator of a flat bar, shows an
// etched line. The reader parents a button before it reads its Style, so one widget serves both.
class ToolButtonWidget : public QToolButton {
public:
    bool separator = false;
    // Has a meaning only while separator is true; a separator without it paints nothing.
    bool line = false;

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!separator) {
            QToolButton::paintEvent(event);
            return;
        }
        if (!line)
            return;
        QPainter p(this);
        // Centres the two-pixel line: a separator 8 wide draws at x = 3 and 4.
        const int x = width() / 2 - 1;
        DrawEtched(p, QPoint(x, 2), QPoint(x, height() - 3));
    }
};

} // namespace

QWidget* TToolButton::CreateWidget() {
    auto* button = new ToolButtonWidget;
    button->setAutoRaise(true);
    RefreshWhenShown(button, [this] { UpdateWidget(); });
    return button;
}

void TToolButton::UpdateWidget() {
    TControl::UpdateWidget();
    const TToolBar* bar = Bar();
    auto* button = static_cast<ToolButtonWidget*>(Widget());
    button->separator = IsSeparator();
    // A separator is disabled so that it doesn't react to the mouse, and the icon, text and menu
    // steps below are skipped. A divider always has its line, a plain separator only on a Flat
    // bar.
    if (button->separator) {
        button->line =
            Style() == QLatin1String("tbsDivider") || (bar && bar->BoolValue(QStringLiteral("Flat")));
        button->setEnabled(false);
        button->update();
        return;
    }
    const TImageList* images =
        ImagesOrActionImages(*this, bar ? ReferencedImages(*bar, QStringLiteral("Images")) : nullptr);
    const QIcon icon = ImageIcon(images, int(IntValue(QStringLiteral("ImageIndex"), -1)));
    const bool captions = bar && bar->BoolValue(QStringLiteral("ShowCaptions"));
    button->setIcon(icon);
    if (images)
        button->setIconSize(QSize(images->ImageWidth(), images->ImageHeight()));
    button->setText(captions ? StrValue(QStringLiteral("Caption")) : QString());
    // A caption without an icon uses the text-only style, so no room is kept for a missing
    // picture. The List test may use bar without checking it, because captions is true only when
    // there is a bar.
    if (!captions)
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    else if (icon.isNull())
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    else
        button->setToolButtonStyle(bar->BoolValue(QStringLiteral("List")) ? Qt::ToolButtonTextBesideIcon
                                                                          : Qt::ToolButtonTextUnderIcon);
    const bool check = Style() == QLatin1String("tbsCheck");
    // This must come before setChecked, because Qt ignores setChecked on a button that isn't
    // checkable. Down and Marked therefore show only on tbsCheck buttons.
    button->setCheckable(check);
    button->setChecked(BoolValue(QStringLiteral("Down")) || BoolValue(QStringLiteral("Marked")));
    // UpdateWidget can run many times; testing for an existing menu keeps it from making a new one
    // on each run. The button is the menu's parent and deletes it.
    if (Style() == QLatin1String("tbsDropDown") && !button->menu()) {
        auto* menu = new QMenu(button); // the arrow part; the drop-down menu's items come from elsewhere
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

// ---- cool bar ------------------------------------------------------------------------------------

namespace {

// Room at the left of a band for the two gripper lines, which the painter draws at offsets 3 and
// 6; the text starts after it.
constexpr int kGripperWidth = 9;
constexpr int kBandEndMargin = 4; // room after a band's control

// Rectangles are in the cool bar's widget coordinates. control is null for a band that names none,
// and it isn't owned here.
struct BandPlace {
    QRect band;
    QRect text;
    TControl* control;
};

// Bands run in rows; Break starts a new row; the last band of a row takes what is left.
std::vector<BandPlace> CoolBands(const TControl& bar, int width) {
    std::vector<BandPlace> places;
    auto* bands = CollectionOf(const_cast<TControl&>(bar), QStringLiteral("Bands"));
    if (!bands)
        return places;
    const bool showText = bar.BoolValue(QStringLiteral("ShowText"), true);
    const QFontMetrics fm(bar.Font().font);
    int x = 0, y = 0, rowHeight = 0;
    size_t rowStart = 0;
    // Finishes a row once its bands are known: the last one is stretched to the right edge and all
    // get the height of the tallest. In a bar 300 wide, a band at x = 100 with Width 80 ends up
    // 200 wide. On an empty row this changes nothing, so a Break after only hidden bands leaves no
    // gap.
    const auto closeRow = [&] {
        if (rowStart < places.size())
            places.back().band.setRight(width - 1);
        for (size_t i = rowStart; i < places.size(); ++i)
            places[i].band.setHeight(rowHeight);
        y += rowHeight;
        x = 0;
        rowHeight = 0;
        rowStart = places.size();
    };
    for (int i = 0; i < bands->Count(); ++i) {
        const classlib::TCollectionItem* item = bands->Items(i);
        if (!item->BoolValue(QStringLiteral("Visible"), true))
            continue;
        auto* control = dynamic_cast<TControl*>(ReferencedComponent(*item, QStringLiteral("Control"), bar));
        // Break counts as set when it isn't stored, so by default each band starts its own row.
        if (i > 0 && item->BoolValue(QStringLiteral("Break"), true))
            closeRow();
        const QString text = showText ? item->StrValue(QStringLiteral("Text")) : QString();
        // The accelerator mark is stripped before measuring, as it takes no room of its own.
        // Without text the width is zero and the control follows the gripper directly.
        const int textWidth = text.isEmpty() ? 0 : fm.horizontalAdvance(StripAccelerator(text)) + 6;
        // A band is as high as its control or MinHeight (and its text).
        const int height = std::max({int(item->IntValue(QStringLiteral("MinHeight"), 25)),
                                     control ? control->Height() : 0, text.isEmpty() ? 0 : fm.height() + 4});
        // A stored Width is the whole band, gripper included. Otherwise the parts are added: a
        // text width of 46 and a control 100 wide give 9 + 46 + 100 + 4 = 159.
        const int bandWidth =
            item->HasStoredValue(QStringLiteral("Width"))
                ? int(item->IntValue(QStringLiteral("Width")))
                : kGripperWidth + textWidth + (control ? control->Width() : 0) + kBandEndMargin;
        BandPlace place;
        place.band = QRect(x, y, bandWidth, height);
        place.text = QRect(x + kGripperWidth, y, textWidth, height);
        place.control = control;
        places.push_back(place);
        x += bandWidth;
        rowHeight = std::max(rowHeight, height);
    }
    // No Break follows the last row, so it has to be closed here to get its final width and
    // height.
    closeRow();
    return places;
}

} // namespace

QWidget* TCoolBar::CreateWidget() {
    return new PaintedWidget;
}

void TCoolBar::AlignControls() {
    QWidget* w = Widget();
    if (!w)
        return;
    for (const BandPlace& place : CoolBands(*this, w->width())) {
        // A band may name a control that has another parent; its coordinates wouldn't be this
        // bar's, so it is left alone.
        if (!place.control || place.control->Parent() != this)
            continue;
        const int left = place.text.right() + 1;
        // The control fills the band from the end of the text to the end margin. In a band 300
        // wide without text it starts at 9 and is 300 - 9 - 4 = 287 wide; a band too narrow gives
        // zero.
        const QRect r(left, place.band.top(), std::max(place.band.right() + 1 - left - kBandEndMargin, 0),
                      place.band.height());
        PlaceChild(place.control, r);
    }
}

void TCoolBar::UpdateWidget() {
    TControl::UpdateWidget();
    auto* w = static_cast<PaintedWidget*>(Widget());
    w->SetPaint([this, w](QPainter& p, const QRect&) {
        // Band frames and grippers, then the texts after the grippers.
        for (const BandPlace& place : CoolBands(*this, w->width())) {
            const QRect b = place.band;
            DrawBevel(p, b.adjusted(0, 0, -1, -1), true);
            // The gripper: two raised lines.
            for (int dx : {3, 6})
                DrawBevel(p, QRect(b.left() + dx, b.top() + 3, 2, b.height() - 7), true);
        }
        auto* bands = CollectionOf(*this, QStringLiteral("Bands"));
        if (!bands || !BoolValue(QStringLiteral("ShowText"), true))
            return;
        const std::vector<BandPlace> places = CoolBands(*this, w->width());
        p.setPen(w->palette().color(QPalette::WindowText));
        // Hidden bands have no entry in places, so at moves on only for visible ones. This test
        // must stay the same as the one in CoolBands, or texts would land on the wrong bands.
        size_t at = 0;
        for (int i = 0; i < bands->Count() && at < places.size(); ++i) {
            if (!bands->Items(i)->BoolValue(QStringLiteral("Visible"), true))
                continue;
            p.drawText(places[at++].text, Qt::AlignVCenter | Qt::AlignLeft | widgets::MnemonicFlag(),
                       bands->Items(i)->StrValue(QStringLiteral("Text")));
        }
    });
    AlignControls();
    w->update();
}

// ---- control bar ---------------------------------------------------------------------------------

void TControlBar::AlignControls() {
    // Children keep their own anchored positions; the bands are only painted around them and don't
    // move them.
    for (TControl* c : Controls())
        PlaceChild(c, AnchoredRect(c));
}

void TControlBar::RealignChild(TControl* child) {
    PlaceChild(child, AnchoredRect(child));
}

QWidget* TControlBar::CreateWidget() {
    return new PaintedWidget;
}

void TControlBar::UpdateWidget() {
    TControl::UpdateWidget();
    auto* w = static_cast<PaintedWidget*>(Widget());
    w->SetPaint([this, w](QPainter& p, const QRect&) {
        DrawBevel(p, w->rect().adjusted(0, 0, -1, -1), false);
        for (const TControl* c : Controls()) {
            if (!c->Visible() || !c->Widget())
                continue;
            // The frame follows the child's actual geometry, with 11 pixels at the left for the
            // gripper and 2 on the other sides. A child of 100 by 22 at (11, 2) gets a band of 113
            // by 26 at (0, 0).
            const QRect r = c->Widget()->geometry();
            const QRect band(r.left() - 11, r.top() - 2, r.width() + 13, r.height() + 4);
            DrawBevel(p, band, true);
            for (int dx : {3, 6})
                DrawBevel(p, QRect(band.left() + dx, band.top() + 3, 2, band.height() - 6), true);
        }
    });
    w->update();
}

// ---- page scroller -------------------------------------------------------------------------------

namespace {

// The scroller and its far arrow button, which lies over the scrolled control.
class ScrollerWidget : public QWidget {
public:
    // The arrow is a child of the scroller, so Qt deletes it, and it stays hidden until
    // UpdateWidget finds something to scroll to.
    ScrollerWidget() : arrow(new QToolButton(this)) { arrow->hide(); }
    QToolButton* arrow;
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (onResize)
            onResize();
    }
};

} // namespace

QWidget* TPageScroller::CreateWidget() {
    auto* w = new ScrollerWidget;
    // Whether the arrow shows and where it stands depend on the widget's size, so each resize runs
    // the whole update again.
    w->onResize = [this] { UpdateWidget(); };
    return w;
}

void TPageScroller::UpdateWidget() {
    TControl::UpdateWidget();
    auto* w = static_cast<ScrollerWidget*>(Widget());
    const auto* control =
        dynamic_cast<const TControl*>(ReferencedComponent(*this, QStringLiteral("Control")));
    const bool vertical = IdentValue(QStringLiteral("Orientation")) == QLatin1String("soVertical");
    const int length = vertical ? w->height() : w->width();
    // Sizes are compared along the scrolling direction only. A control 500 wide in a scroller 300
    // wide shows the arrow, by default 12 pixels wide at x = 288. Without a control the need is
    // zero and the arrow is hidden.
    const int needed = control ? (vertical ? control->Height() : control->Width()) : 0;
    // The far arrow shows while there is more of the control to scroll to.
    w->arrow->setVisible(needed > length);
    if (needed <= length)
        return;
    const int size = int(IntValue(QStringLiteral("ButtonSize"), 12));
    w->arrow->setArrowType(vertical ? Qt::DownArrow : Qt::RightArrow);
    w->arrow->setGeometry(vertical ? QRect(0, w->height() - size, w->width(), size)
                                   : QRect(w->width() - size, 0, size, w->height()));
    // The scrolled control's widget may have been added after the arrow and would then cover it.
    w->arrow->raise();
}

// ---- action main menu bar ------------------------------------------------------------------------

namespace {

// A stored Caption wins even when it is empty; only an absent one falls back to the action's. With
// neither, the caption is empty.
QString ClientCaption(const classlib::TCollectionItem& item, const TComponent& context) {
    if (item.HasStoredValue(QStringLiteral("Caption")))
        return item.StrValue(QStringLiteral("Caption"));
    const TComponent* action = ReferencedComponent(item, QStringLiteral("Action"), context);
    return action ? action->StrValue(QStringLiteral("Caption")) : QString();
}

// Calls itself for each item that has items of its own, so menus nest as deep as the collections
// do. A caption of "-" is tested first and gives a separator, whatever the item holds. A null
// collection adds nothing.
void AddClients(QMenu* menu, classlib::TCollection* items, const TComponent& context) {
    for (int i = 0; items && i < items->Count(); ++i) {
        auto* item = items->Items(i);
        const QString caption = ClientCaption(*item, context);
        auto* sub = CollectionOf(*item, QStringLiteral("Items"));
        if (caption == QLatin1String("-"))
            menu->addSeparator();
        else if (sub && sub->Count() > 0)
            AddClients(menu->addMenu(caption), sub, context);
        else
            menu->addAction(caption);
    }
}

} // namespace

QWidget* TActionMainMenuBar::CreateWidget() {
    auto* bar = new QMenuBar;
    // Keeps the bar inside the form; on macOS, Qt would otherwise move it to the menu bar at the
    // top of the screen.
    bar->setNativeMenuBar(false);
    return bar;
}

void TActionMainMenuBar::UpdateWidget() {
    TControl::UpdateWidget();
    auto* bar = static_cast<QMenuBar*>(Widget());
    // The menus are rebuilt from the collections on each update, so without clearing, a second run
    // would add every entry again. If no action manager is found, the bar stays empty.
    bar->clear();
    TComponent* manager = ReferencedComponent(*this, QStringLiteral("ActionManager"));
    auto* actionBars = manager ? CollectionOf(*manager, QStringLiteral("ActionBars")) : nullptr;
    for (int i = 0; actionBars && i < actionBars->Count(); ++i) {
        auto* entry = actionBars->Items(i);
        // The manager's entries may belong to other bars; only those whose ActionBar leads back to
        // this component are used. If several do, their items follow one another in collection
        // order.
        if (ReferencedComponent(*entry, QStringLiteral("ActionBar"), *manager) != this)
            continue;
        auto* items = CollectionOf(*entry, QStringLiteral("Items"));
        for (int j = 0; items && j < items->Count(); ++j) {
            auto* item = items->Items(j);
            const QString caption = ClientCaption(*item, *manager);
            auto* sub = CollectionOf(*item, QStringLiteral("Items"));
            if (sub && sub->Count() > 0)
                AddClients(bar->addMenu(caption), sub, *manager);
            else
                bar->addAction(caption);
        }
    }
}

} // namespace vcl
