#pragma once
// The program file starts in stages, each loading only what its commands need:
//   the program file itself: `--to-binary IN OUT` and `--text` of a binary form, with nothing but the
//   C++ library and the form streams;
//   the console library (Qt Core): the other console commands (text, report, help, usage errors);
//   the window library (Qt Widgets): the commands that create forms, and the viewer window.
// A conversion thus starts as fast as a plain console tool, a text command without the widget libraries.
// The console library parses the command line; the window library receives it parsed. A program
// builds its stages from its table with loupe_add_program (cmake/LoupeProgram.cmake).

namespace viewer {

// The entries of the two libraries, with C linkage; each runs the whole program from there on.
// parsed: what the stage before made of argv (the window library's viewer::CommandLine), or null.
using LibraryMain = int (*)(int argc, char** argv, const void* parsed);
inline constexpr char kConsoleLibraryEntry[] = "LoupeConsoleMain";
inline constexpr char kWindowLibraryEntry[] = "LoupeWindowMain";

// Hands argv and parsed to entry of library, a file name in the program's folder (or, installed, the
// library folder beside it). global: the library's symbols serve libraries loaded later (plug-ins).
// Returns the entry's exit code, or 1 with a message naming the folders tried.
int RunLibrary(int argc, char** argv, const void* parsed, const char* programName, const char* library,
               const char* entry, bool global);

// The program file's main: argv's conversion, or the console library's entry.
int RunLauncher(int argc, char** argv, const char* programName, const char* consoleLibrary);

} // namespace viewer

// The two entries as the generated stage libraries define them (names as in kConsoleLibraryEntry and
// kWindowLibraryEntry), declared once so that each definition is checked against LibraryMain.
extern "C" int LoupeConsoleMain(int argc, char** argv, const void* parsed);
extern "C" int LoupeWindowMain(int argc, char** argv, const void* parsed);
