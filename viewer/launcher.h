#pragma once
// The program file itself: console commands run here with nothing but Qt Core loaded; commands that
// create forms and the viewer window live in the program's window library, loaded only for them.
// A conversion thus starts as fast as a plain console tool.

#include "engine/dialect.h"

namespace viewer {

// The entry every window library exports, with C linkage: it runs the whole program.
using WindowLibraryMain = int (*)(int argc, char** argv);
inline constexpr char kWindowLibraryEntry[] = "LoupeWindowMain";

// Runs argv's console command, or hands argv to the entry of library (a file name in the program's
// folder) when the command needs widgets.
int RunLauncher(int argc, char** argv, const engine::Dialect& dialect, const char* library);

} // namespace viewer
