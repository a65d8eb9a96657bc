#pragma once
// The console commands of both programs: they print to stdout and stderr and return the exit code.
// They need no widgets, so they run without loading the window library.

#include "engine/dialect.h"
#include "viewer/cli/commandline.h"

#include <QTextStream>
#include <functional>

namespace viewer {

// Commands that need nothing but Qt Core: the text commands, and any command line with an error.
bool IsConsoleCommand(const CommandLine& commandLine);
int RunConsoleCommand(const CommandLine& commandLine, const engine::Dialect& dialect);

// The console stage of a program's start (launcher.h): the command line's console command, else the
// next stage, which takes the command line as parsed here.
using NextStage = std::function<int(const CommandLine& commandLine)>;
int RunConsoleStage(const CommandLine& commandLine, const engine::Dialect& dialect, const NextStage& next);
// The language of the console commands' messages: --lang, else German.
QString ConsoleLanguage(const CommandLine& commandLine);
// The console library's whole program: argv parsed, its console command, or the window library's
// entry. A program without a window yet (hasWindow false) prints a bare FILE's form text instead.
int RunConsoleLibrary(int argc, char** argv, const engine::Dialect& dialect, const char* windowLibrary,
                      bool hasWindow = true);
// For a program without a window yet: the window command becomes --text FILE (no file: the help).
void WithoutWindow(CommandLine& commandLine);
// The commands that read forms, given a unit's file (Unit1.pas, Unit1.cpp, Unit1.h), read the form
// beside it (Unit1.dfm; the other dialect's extension second); without one, the one of the
// dialect's extension, which the read then reports missing. The window shows the unit itself.
void FormsOfUnits(CommandLine& commandLine, const engine::Dialect& dialect);
// A program's forms for the commands that read forms: FILE --form NAME reads FILE:NAME, and --check of
// a program or resource file checks each form it carries.
void FormsOfPrograms(CommandLine& commandLine);

// "Missing classes:" with one class per line, each followed by the plug-in library that supplies it
// ("  TCircle  (plug-in FMXSampleShapes.so)") or "(no plug-in)", then "Event handlers:" with the
// index entries, then the form's unit and its language ("Unit: Unit1.cpp, Unit1.h (C++)", "Unit:
// none"). plugInOf names the library that supplies a class, empty when none does; without
// it the classes stand alone.
using PlugInOf = std::function<QString(const QString& className)>;
int PrintReport(const QString& file, bool inherit, const engine::Dialect& dialect, QTextStream& out,
                const PlugInOf& plugInOf = {});

// Runs body with stdout and stderr; a usage error or a raised classlib::Exception becomes the
// message on stderr and the exit code, in the same words for every command.
using CommandBody = std::function<int(QTextStream& out, QTextStream& err)>;
int RunGuarded(const CommandLine& commandLine, const engine::Dialect& dialect, const CommandBody& body);

} // namespace viewer
