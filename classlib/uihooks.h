#pragma once
// What code without widgets (the engine) asks of the user interface: message boxes, the stacking
// of controls and the main form. The program's control library installs the handlers; without them,
// messages go to standard error and stacking requests are ignored.

#include <QString>
#include <functional>

namespace classlib {

class TComponent;

using TShowMessageHandler = std::function<void(const QString& text)>;
using TBringToFrontHandler = std::function<void(TComponent* control)>;
// The application's main form, which owns the forms a dialect creates with an owner (FMX).
using TMainFormHandler = std::function<TComponent*()>;
using TRefreshHandler = std::function<void(TComponent* control)>;

void SetShowMessageHandler(TShowMessageHandler handler);
void SetBringToFrontHandler(TBringToFrontHandler handler);
void SetMainFormHandler(TMainFormHandler handler);
void SetRefreshHandler(TRefreshHandler handler);

// Shows a message box whose whole text is text.
void ShowMessage(const QString& text);
// Puts a control in front of its siblings.
void BringToFront(TComponent* control);
// Shows a control and its children again from their properties (after a component they refer to
// has come into being).
void Refresh(TComponent* control);
// The main form; null without a handler.
TComponent* MainForm();

} // namespace classlib
