#pragma once
// What code without widgets (the engine) asks of the user interface: message boxes, the stacking
// of controls, the main form, the look of the placeholders it made and the picture of a form. The
// program's control library installs the handlers; without them, messages go to standard error and
// the other requests are ignored (no main form, no picture).

#include <QString>
#include <functional>

namespace classlib {

class TComponent;

using TShowMessageHandler = std::function<void(const QString& text)>;
using TBringToFrontHandler = std::function<void(TComponent* control)>;
// The application's main form, which owns the forms a dialect creates with an owner (FMX).
using TMainFormHandler = std::function<TComponent*()>;
using TMarkPlaceholderHandler = std::function<void(TComponent* placeholder, const QString& className)>;
using TRefreshHandler = std::function<void(TComponent* control)>;
// What putting a form's look into a holder came to: whether it was shown, and when the form was larger
// than a picture may be, what was drawn instead (the message of graphics/imagelimits.h).
struct TFormPicture {
    bool shown = false;
    QString beyondLimits;
};
// Puts the look of form into holder: holder shows a picture of the form as drawn and takes its size
// (a large form's top left part within the picture limits).
using TFormPictureHandler = std::function<TFormPicture(TComponent* form, TComponent* holder)>;
// Gives the controls the look of a form's target platform ("Windows", "Mac", "iPad", ...).
using TPlatformLookHandler = std::function<void(const QString& platform)>;

void SetShowMessageHandler(TShowMessageHandler handler);
void SetBringToFrontHandler(TBringToFrontHandler handler);
void SetMainFormHandler(TMainFormHandler handler);
void SetMarkPlaceholderHandler(TMarkPlaceholderHandler handler);
void SetRefreshHandler(TRefreshHandler handler);
void SetFormPictureHandler(TFormPictureHandler handler);
void SetPlatformLookHandler(TPlatformLookHandler handler);

// Shows a message box whose whole text is text.
void ShowMessage(const QString& text);
// Puts a control in front of its siblings.
void BringToFront(TComponent* control);
// Shows a control and its children again from their properties (after a component they refer to
// has come into being).
void Refresh(TComponent* control);
// The main form; null without a handler.
TComponent* MainForm();
// Says that placeholder stands for an object of class className that could not be created, so
// that it is drawn as such (its caption stays what the text gave it).
void MarkPlaceholder(TComponent* placeholder, const QString& className);
// Shows the picture of form (a form a plug-in made, FMX) in holder, at the form's size; not shown
// when the form cannot be drawn, and without a handler.
TFormPicture ShowFormPicture(TComponent* form, TComponent* holder);
// Makes the controls created and drawn from now on look as on platform, before a form of that
// platform is read: they lay out in its style's frames. Without a handler nothing changes.
void UsePlatformLook(const QString& platform);

// The look the user chose for the controls of the forms, by name ("Windows10", "Windows11",
// "Classic" for VCL forms); empty: the class library's own. The control library reads it as it draws.
void SetControlLook(const QString& name);
const QString& ControlLook();

// Whether the forms are being read in the designtime look, as the form designer shows them (set by
// the engine before it reads a form); what only the designer draws, such as the field a data-aware
// control is bound to, is drawn then, and left out at run time.
void SetDesigning(bool designing);
bool Designing();

} // namespace classlib
