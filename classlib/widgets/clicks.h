#pragma once
// Click reporting: a mouse press and release inside a control's widget, or inside any widget of
// its own that is no other control's (a combo box's edit and list, a view's viewport), fires the
// control's OnClick with the control as sender; a double click fires OnDblClick. A control whose
// OnClick holds no method reports nothing. A right click opens the control's popup menu instead
// of the menu the widget would open itself (an edit's); without one the widget's own menu shows.

#include <QWidget>
#include <functional>

class QMenu;

namespace classlib {
class TComponent;
}

namespace widgets {

// Makes control report the clicks on widget, its widget; popupMenu (may be empty) gives the menu a
// right click opens, owned by the widget, or null to leave the click to the widget and the parent.
void InstallClickReporting(classlib::TComponent* control, QWidget* widget, std::function<QMenu*()> popupMenu);

} // namespace widgets
