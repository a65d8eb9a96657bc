#pragma once
// The row of tabs of page controls, tab controls and tabbed notebooks, and the frame around their
// page area. The geometry follows the Windows tab control: a default page control of 289 x 193
// shows its sheets at (4, 24) in 281 x 165.

#include <QRect>
#include <QTabBar>
#include <QWidget>
#include <functional>

namespace vcl {

enum class TabPosition { Top, Bottom, Left, Right };
enum class TabStyle { Tabs, Buttons, FlatButtons };

TabPosition TabPositionFromIdent(const QString& ident);
TabStyle TabStyleFromIdent(const QString& ident);

struct TabGeometry {
    QRect tabs;    // the tab row
    QRect pane;    // the framed area under the tabs (empty for button styles)
    QRect display; // where pages and aligned children go
};

// Where tabs, frame and pages lie in a control of the given size; rowHeight from TabRowHeight.
TabGeometry TabLayout(QSize size, TabPosition position, TabStyle style, int rowHeight);

// A QTabBar that takes its tab size from the VCL properties and draws the button styles.
class VclTabBar : public QTabBar {
public:
    explicit VclTabBar(QWidget* parent);
    void SetLook(TabPosition position, TabStyle style, int rowHeight, int tabWidth);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent* event) override;

private:
    TabStyle style_ = TabStyle::Tabs;
    bool vertical_ = false;
    int rowHeight_ = 20;
    int tabWidth_ = 0;
};

// The widget of a tabbed control: the tab row, the frame around the pane, and a page area that
// holds the pages (a page control's sheets) when the control has one. onResize lays it out anew.
class TabFrameWidget : public QWidget {
public:
    TabFrameWidget(bool withTabs, bool withPageArea);
    VclTabBar* Tabs() const { return tabs_; }
    QWidget* PageArea() const { return area_; }
    void SetGeometryOfParts(const TabGeometry& g);
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    VclTabBar* tabs_ = nullptr;
    QWidget* area_ = nullptr;
    QRect pane_;
};

} // namespace vcl
