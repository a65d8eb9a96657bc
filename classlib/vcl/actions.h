#pragma once
// Actions and the components linked to them. An action belongs to the action list (or action
// manager) whose block holds it in the form text. A control or menu item whose Action property
// names an action takes over the action's caption, hint, shortcut, image index and state where its
// own text leaves the default, as VCL's action link does while a form is read. Its image comes from
// its own image list, else from the Images of the action's list.

#include "classlib/component.h"

namespace vcl {

using classlib::TClassInfo;
using classlib::TComponent;

class TImageList;

class TContainedAction : public TComponent {
public:
    using TComponent::TComponent;
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return list_; }
    void SetParentComponent(TComponent* parent) override;
    // The action list or action manager that holds the action; null for an action outside one.
    TComponent* ActionList() const { return list_; }

private:
    TComponent* list_ = nullptr; // created before the action and freed after it, by the same owner
};

// The action that client's Action property names; null when it names none of this form's
// components, or something that is no action (a placeholder for an unknown action class).
TContainedAction* LinkedAction(const TComponent& client);

// Copies the linked action's properties into client where client's own value is the default
// (a caption is also taken over when the client's equals its name); client's other values win.
void TakeFromAction(TComponent& client);

// The image list own, or when there is none the Images of the list that holds client's action.
TImageList* ImagesOrActionImages(const TComponent& client, TImageList* own);

} // namespace vcl
