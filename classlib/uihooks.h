#pragma once
// What code without widgets (the engine) asks of the user interface: message boxes, the stacking
// of controls, the main form and the picture of a form. The program's control library installs the handlers;
// without them, messages go to standard error and stacking requests are ignored.

#include <QString>
#include <functional>

namespace classlib {

class TComponent;

using TShowMessageHandler = std::function<void(const QString& text)>;
using TBringToFrontHandler = std::function<void(TComponent* control)>;
// The application's main form, which owns the forms a dialect creates with an owner (FMX).
using TMainFormHandler = std::function<TComponent*()>;
// Puts the look of form into holder: holder shows a picture of the form as drawn and takes its size;
// false when the form cannot be drawn.
using TFormPictureHandler = std::function<bool(TComponent* form, TComponent* holder)>;

void SetShowMessageHandler(TShowMessageHandler handler);
void SetBringToFrontHandler(TBringToFrontHandler handler);
void SetMainFormHandler(TMainFormHandler handler);
void SetFormPictureHandler(TFormPictureHandler handler);

// Shows a message box whose whole text is text.
void ShowMessage(const QString& text);
// Puts a control in front of its siblings.
void BringToFront(TComponent* control);
// The main form; null without a handler.
TComponent* MainForm();
// Shows the picture of form (a form a plug-in made, FMX) in holder, at the form's size; false when
// the form cannot be drawn, and without a handler.
bool ShowFormPicture(TComponent* form, TComponent* holder);

} // namespace classlib
