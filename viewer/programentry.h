#pragma once
// The shared entry of both programs: console commands run without a display, everything else
// opens the viewer window.

#include "engine/dialect.h"

namespace viewer {

// installLibrary makes the dialect's controls the class library, before anything is read.
int RunProgram(int argc, char** argv, const engine::Dialect& dialect, void (*installLibrary)());

} // namespace viewer
