#pragma once
// A hot key box: an edit that shows the key combination it holds ("Alt + A").

#include "classlib/vcl/control.h"

namespace vcl {

class THotKey : public TWindowColoredControl {
public:
    using TWindowColoredControl::TWindowColoredControl;
    // The text Windows shows for the key combination value: modifiers, then the key.
    static QString ShortCutText(qint64 hotKey, const QStringList& modifiers);

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
};

} // namespace vcl
