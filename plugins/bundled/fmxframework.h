#pragma once
// The bundled plug-ins' answers in FireMonkey: the object on a form of its own size, which the viewer
// draws in place of the placeholder; a component without a look on an invisible form at its design
// place; an effect or animation handed over to go live where its placeholder stands.

#include "plugins/bundled/standins.h"

namespace bundled {

const Framework& FmxFramework();
// The class library's own component classes, read from its schema: every class a form can hold,
// without roots (forms, frames, data modules) and abstract bases; each visual, without a look or a
// part, as its class is.
void AddFmxClasses(StandInTable& table);

} // namespace bundled
