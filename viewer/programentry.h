#pragma once
// The shared entry of both programs: console commands run without a display, everything else
// opens the viewer window.

#include "engine/dialect.h"

namespace viewer {

int RunProgram(int argc, char** argv, const engine::Dialect& dialect);

} // namespace viewer
