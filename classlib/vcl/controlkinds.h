#pragma once
// Which C++ class stands for which VCL class. Each family of controls (standard controls, common
// controls, image lists, menus, actions) keeps its own table; the factory looks a class and then its
// ancestors up in all of them, so a class without an entry is created as its nearest listed ancestor.

#include "classlib/classkinds.h"

#include <span>

namespace vcl {

using classlib::ControlCreator;
using classlib::ControlKind;
using classlib::Create;
using classlib::TClassInfo;
using classlib::TComponent;

// The tables of the families; each lives beside the classes it lists.
std::span<const ControlKind> BaseControlKinds();
std::span<const ControlKind> StandardControlKinds();
std::span<const ControlKind> CommonControlKinds();
std::span<const ControlKind> ExtendedControlKinds();
std::span<const ControlKind> ImageListKinds();
std::span<const ControlKind> MenuKinds();
std::span<const ControlKind> ActionKinds();

// The creator for a class: its own entry or its nearest ancestor's; null when none is listed.
ControlCreator FindControlCreator(const TClassInfo* classInfo);

} // namespace vcl
