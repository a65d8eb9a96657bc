#pragma once
// Forms that can be shown modally; the engine reaches a created form's window through this alone.

namespace classlib {

class IModalForm {
public:
    virtual ~IModalForm() = default;
    // Shows the form and returns when the user has closed it.
    virtual void ShowModal() = 0;
};

} // namespace classlib
