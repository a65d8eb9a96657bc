#pragma once
// The program file itself: `--to-binary IN OUT` runs here with nothing loaded but the C++ library and
// the form streams; every other command and the viewer window live in the program's window library,
// loaded only for them. A conversion thus starts as fast as a plain console tool.

namespace viewer {

// The entry every window library exports, with C linkage: it runs the whole program.
using WindowLibraryMain = int (*)(int argc, char** argv);
inline constexpr char kWindowLibraryEntry[] = "LoupeWindowMain";

// Runs argv's conversion, or hands argv to the entry of library (a file name in the program's
// folder). programName prefixes messages.
int RunLauncher(int argc, char** argv, const char* programName, const char* library);

} // namespace viewer
