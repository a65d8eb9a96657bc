#pragma once
// Forms that can be shown modally; the engine and the viewer reach a created form's window through
// this alone.

class QWidget;

namespace classlib {

class IModalForm {
public:
    virtual ~IModalForm() = default;
    // Shows the form and returns when the user has closed it.
    virtual void ShowModal() = 0;
    // The form's window, for showing it elsewhere (inside the viewer, or rendered to an image).
    virtual QWidget* FormWidget() { return nullptr; }
};

} // namespace classlib
