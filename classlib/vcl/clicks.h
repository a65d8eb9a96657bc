#pragma once
// Click reporting: a mouse press and release inside a control's widget, or inside any widget of
// its own that is no other control's (a combo box's edit and list, a view's viewport), fires the
// control's OnClick with the control as sender; a double click fires OnDblClick. A control whose
// OnClick holds no method reports nothing. A right click opens the control's PopupMenu, instead of
// the menu the widget would open itself (an edit's); without one the widget's own menu shows.

namespace vcl {

class TControl;

// Makes control report its clicks; called once its widget exists (from Loaded). A form also
// gets its main menu as menu bar.
void InstallClickReporting(TControl* control);

// Installs the handlers the engine's message boxes and stacking requests go through.
void InstallUiHooks();

} // namespace vcl
