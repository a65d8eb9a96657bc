#pragma once
// Panels with layout rules of their own: split views (a pane opened to OpenedWidth or closed to
// CompactWidth) and relative panels (children placed by the rules of their ControlCollection).

#include "classlib/vcl/control.h"

namespace vcl {

class TSplitView : public TControl {
public:
    using TControl::TControl;
    // The width the pane has in its state: OpenedWidth when opened, else CompactWidth or nothing.
    int PaneWidth() const;

protected:
    void UpdateWidget() override;
};

class TRelativePanel : public TControl {
public:
    using TControl::TControl;
    void AlignControls() override;

protected:
    QWidget* CreateWidget() override;
    void RealignChild(TControl*) override { AlignControls(); }
};

} // namespace vcl
