#pragma once
// Bars: status bars with their panels, tool bars whose buttons flow in rows, cool bars and control
// bars with their bands, page scrollers, and the menu bar of an action manager.

#include "classlib/vcl/control.h"

namespace vcl {

class TStatusBar : public TControl {
public:
    using TControl::TControl;
    struct PanelPlace {
        QRect rect;
        QString text;
        Qt::Alignment alignment;
        QString bevel; // pbLowered, pbNone or pbRaised
    };
    // The panels (or the simple panel) in a bar width wide; the last one reaches the right edge.
    std::vector<PanelPlace> PanelLayout(int width, int height) const;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
};

class TToolButton;

// Buttons and other controls flow from the left in the order of their stored positions, in rows of
// ButtonHeight, wrapping where the next one does not fit or a button has Wrap. Bars place their
// children themselves: an Align the text gives a child has no effect there.
class TToolBar : public TControl {
public:
    using TControl::TControl;
    void AlignControls() override;
    int ButtonWidth() const { return int(IntValue(QStringLiteral("ButtonWidth"), 23)); }
    int ButtonHeight() const { return int(IntValue(QStringLiteral("ButtonHeight"), 22)); }
    // Where each child goes in a bar whose client area is width wide.
    std::vector<std::pair<TControl*, QRect>> FlowLayout(int width) const;
    // The width an AutoSize button had when the form was designed, taken from the distance to its
    // right neighbour in the same row; 0 when unknown.
    int DesignedWidth(const TControl* button) const;

protected:
    void Loaded() override;
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    QMargins ClientMargins() const override;
    void RealignChild(TControl*) override { AlignControls(); }

private:
    std::vector<TControl*> InFlowOrder() const;
    std::vector<std::pair<const TControl*, int>> designedWidths_;
};

class TToolButton : public TControl {
public:
    using TControl::TControl;
    TToolBar* Bar() const { return dynamic_cast<TToolBar*>(Parent()); }
    QString Style() const;
    bool IsSeparator() const;
    // The size the bar gives the button.
    QSize ButtonSize() const;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
};

// Bands in rows; each shows its text and its control after a gripper.
class TCoolBar : public TControl {
public:
    using TControl::TControl;
    void AlignControls() override;

protected:
    void RealignChild(TControl*) override { AlignControls(); }
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
};

// Children keep their places; each is drawn as a band with a gripper on its left.
class TControlBar : public TControl {
public:
    using TControl::TControl;
    void AlignControls() override;

protected:
    void RealignChild(TControl* child) override;
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
};

// A strip that scrolls its one control, with arrow buttons at the ends when the control is longer.
class TPageScroller : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
};

// The menu bar an action manager describes for this bar: its items' captions, with their sub-items.
class TActionMainMenuBar : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
};

} // namespace vcl
