#pragma once
// Button lists drawn from their collections: category buttons (categories with a caption bar and
// their buttons, collapsed ones closed) and button groups (a grid of buttons).

#include "classlib/vcl/control.h"

namespace vcl {

class TCategoryButtons : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    TColor DefaultColor() const override { return clWindow; }
    bool DefaultParentColor() const override { return false; }
};

class TButtonGroup : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    TColor DefaultColor() const override { return clWindow; }
    bool DefaultParentColor() const override { return false; }
};

} // namespace vcl
