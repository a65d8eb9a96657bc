#pragma once
// Button lists drawn from their collections: category buttons (categories with a caption bar and
// their buttons, collapsed ones closed) and button groups (a grid of buttons).

#include "classlib/vcl/control.h"

namespace vcl {

class TCategoryButtons : public TWindowColoredControl {
public:
    using TWindowColoredControl::TWindowColoredControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
};

class TButtonGroup : public TWindowColoredControl {
public:
    using TWindowColoredControl::TWindowColoredControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
};

} // namespace vcl
