/*
 * Computes where a tab row, its frame and its pages lie, and provides the two widgets that show
 * them. TabLayout depends on its arguments alone; its TabGeometry goes to
 * TabFrameWidget::SetGeometryOfParts, which moves the child widgets and keeps the pane for
 * painting. VclTabBar takes position, style and sizes through SetLook and hands them to Qt through
 * tabSizeHint. The frame is painted beneath its children, so the selected tab can cover the pane's
 * edge.
 */
#include "classlib/vcl/commoncontrols/tabbar.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace vcl {

namespace {

// Inside the frame the pages keep this distance to it.
constexpr int kPaneInset = 4;
// Button-style tabs leave a gap between the row and the pages.
constexpr int kButtonGap = 3;

} // namespace

// The comparison is case-sensitive, and an empty or unknown identifier falls through to Top.
TabPosition TabPositionFromIdent(const QString& ident) {
    if (ident == QLatin1String("tpBottom"))
        return TabPosition::Bottom;
    if (ident == QLatin1String("tpLeft"))
        return TabPosition::Left;
    if (ident == QLatin1String("tpRight"))
        return TabPosition::Right;
    return TabPosition::Top;
}

TabStyle TabStyleFromIdent(const QString& ident) {
    if (ident == QLatin1String("tsButtons"))
        return TabStyle::Buttons;
    if (ident == QLatin1String("tsFlatButtons"))
        return TabStyle::FlatButtons;
    return TabStyle::Tabs;
}

TabGeometry TabLayout(QSize size, TabPosition position, TabStyle style, int rowHeight) {
    const int w = size.width(), h = size.height();
    TabGeometry g;
    // With a row height of 20 and a 200 x 100 control, buttons at the top get y 0 to 19 and the
    // pages start at y 23 with 77 pixels left. The pane stays a null rectangle, which
    // TabFrameWidget::paintEvent takes as no frame.
    if (style != TabStyle::Tabs) {
        // Buttons sit in the row; the pages take the rest without a frame.
        const int row = rowHeight + kButtonGap;
        switch (position) {
        case TabPosition::Top:
            g.tabs = QRect(0, 0, w, rowHeight);
            g.display = QRect(0, row, w, h - row);
            break;
        case TabPosition::Bottom:
            g.tabs = QRect(0, h - rowHeight, w, rowHeight);
            g.display = QRect(0, 0, w, h - row);
            break;
        case TabPosition::Left:
            g.tabs = QRect(0, 0, rowHeight, h);
            g.display = QRect(row, 0, w - row, h);
            break;
        case TabPosition::Right:
            g.tabs = QRect(w - rowHeight, 0, rowHeight, h);
            g.display = QRect(0, 0, w - row, h);
            break;
        }
    } else {
        // The selected tab reaches two pixels into the frame, so the row overlaps it.
        switch (position) {
        case TabPosition::Top:
            g.pane = QRect(0, rowHeight, w, h - rowHeight);
            g.tabs = QRect(2, 0, w - 4, rowHeight + 2);
            break;
        case TabPosition::Bottom:
            g.pane = QRect(0, 0, w, h - rowHeight);
            g.tabs = QRect(2, h - rowHeight - 2, w - 4, rowHeight + 2);
            break;
        case TabPosition::Left:
            g.pane = QRect(rowHeight, 0, w - rowHeight, h);
            g.tabs = QRect(0, 2, rowHeight + 2, h - 4);
            break;
        case TabPosition::Right:
            g.pane = QRect(0, 0, w - rowHeight, h);
            g.tabs = QRect(w - rowHeight - 2, 2, rowHeight + 2, h - 4);
            break;
        }
        g.display = g.pane.adjusted(kPaneInset, kPaneInset, -kPaneInset, -kPaneInset);
    }
    // A control smaller than its row and insets gives negative sizes: a pane 6 wide leaves 6 - 8 =
    // -2, which becomes 0 here.
    if (g.display.width() < 0)
        g.display.setWidth(0);
    if (g.display.height() < 0)
        g.display.setHeight(0);
    return g;
}

// ---- tab bar -------------------------------------------------------------------------------------

VclTabBar::VclTabBar(QWidget* parent) : QTabBar(parent) {
    // The base line is off because TabFrameWidget draws the frame itself; without expansion each
    // tab keeps the length tabSizeHint gives it.
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(true); // VCL shows arrows when the tabs do not fit one row
    setElideMode(Qt::ElideNone);
}

void VclTabBar::SetLook(TabPosition position, TabStyle style, int rowHeight, int tabWidth) {
    // Indexed by TabPosition, so the order must stay Top, Bottom, Left, Right as in the enum.
    static constexpr QTabBar::Shape kShapes[] = {QTabBar::RoundedNorth, QTabBar::RoundedSouth,
                                                 QTabBar::RoundedWest, QTabBar::RoundedEast};
    // The fields are set before setShape, since a new shape makes QTabBar lay out its tabs through
    // tabSizeHint.
    style_ = style;
    vertical_ = position == TabPosition::Left || position == TabPosition::Right;
    rowHeight_ = rowHeight;
    tabWidth_ = tabWidth;
    setShape(kShapes[int(position)]);
    updateGeometry();
    update();
}

QSize VclTabBar::tabSizeHint(int index) const {
    // For a vertical bar Qt's hint is already turned, so its height is the length: a hint of 22 x
    // 60 with a row height of 20 and no fixed tab width gives 20 x 60.
    const QSize hint = QTabBar::tabSizeHint(index);
    // Tab text runs along the row; TabWidth fixes the tab's length along it.
    const int length = tabWidth_ > 0 ? tabWidth_ : (vertical_ ? hint.height() : hint.width());
    return vertical_ ? QSize(rowHeight_, length) : QSize(length, rowHeight_);
}

void VclTabBar::paintEvent(QPaintEvent* event) {
    if (style_ == TabStyle::Tabs) {
        QTabBar::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = tabRect(i).adjusted(0, 0, -2, 0); // VCL keeps a small gap between buttons
        option.text = tabText(i);
        option.icon = tabIcon(i);
        option.iconSize = iconSize();
        const bool selected = i == currentIndex();
        if (selected)
            option.state |= QStyle::State_Sunken | QStyle::State_On;
        else
            option.state |= QStyle::State_Raised;
        if (style_ == TabStyle::FlatButtons && !selected)
            option.features |= QStyleOptionButton::Flat;
        p.drawControl(QStyle::CE_PushButton, option);
    }
}

// ---- frame ---------------------------------------------------------------------------------------

TabFrameWidget::TabFrameWidget(bool withTabs, bool withPageArea) {
    // The children belong to this widget through Qt's parent link. A part that is not wanted stays
    // null, and the other methods test for that.
    if (withTabs)
        tabs_ = new VclTabBar(this);
    if (withPageArea)
        area_ = new QWidget(this);
}

void TabFrameWidget::SetGeometryOfParts(const TabGeometry& g) {
    pane_ = g.pane;
    if (tabs_) {
        tabs_->setGeometry(g.tabs);
        tabs_->raise();
    }
    if (area_) {
        area_->setGeometry(g.display);
        area_->lower();
    }
    update();
}

void TabFrameWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (onResize)
        onResize();
}

void TabFrameWidget::paintEvent(QPaintEvent*) {
    if (pane_.isEmpty())
        return;
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = pane_;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    frame.shape = tabs_ ? tabs_->shape() : QTabBar::RoundedNorth;
    // tabRect is relative to the tab bar, so it is moved by the bar's position into this widget's
    // coordinates; the style can then open the frame's edge at the selected tab.
    if (tabs_ && tabs_->currentIndex() >= 0)
        frame.selectedTabRect = tabs_->tabRect(tabs_->currentIndex()).translated(tabs_->pos());
    p.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

} // namespace vcl
