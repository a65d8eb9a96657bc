#pragma once
// What a control or menu item linked to an FMX action (its Action property) takes from it.

#include "classlib/component.h"

#include <QString>
#include <optional>

namespace fmx {

// The text the action that object links to gives it: a standard action's CustomText, which
// replaces the text the action makes itself, else the action's Text; none without a linked action
// of the form or when the action stores neither.
std::optional<QString> ActionText(const classlib::TComponent& object);

} // namespace fmx
