#pragma once
// The shared entry of both programs: console commands run without a display, everything else
// opens the viewer window.

#include "engine/dialect.h"

#include <QString>

namespace viewer {

// Opens the viewer window for the file of the command line (empty when none was given) and runs
// it; the result is the exit code.
using WindowRunner = int (*)(const QString& file);

// installLibrary makes the dialect's controls the class library, before anything is read. A program
// without a window yet (runWindow null) prints the form text of a bare FILE instead.
int RunProgram(int argc, char** argv, const engine::Dialect& dialect, void (*installLibrary)(),
               WindowRunner runWindow = nullptr);

} // namespace viewer
