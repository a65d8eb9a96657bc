#pragma once
// The window stage of both programs' start (launcher.h): the commands that create forms, on the
// offscreen platform, and the viewer window.

#include "engine/dialect.h"
#include "viewer/cli/commandline.h"

#include <QString>

namespace viewer {

// Opens the viewer window for the file of the command line (empty when none was given) and runs
// it; the result is the exit code. choose (--choose, the menu entry's start): without a file the
// window opens with nothing loaded and the open dialog on it, instead of the message.
using WindowRunner = int (*)(const QString& file, bool choose);

// Runs the preview service for editors (--serve) until its input ends; the result is the exit code.
using ServiceRunner = int (*)(const engine::Dialect& dialect);

// What the window stage of a program needs of its table (loupe_add_program).
struct WindowProgram {
    const engine::Dialect& dialect;
    // Plug-ins: the libraries "<prefix>*" of the program's folder; null loads none.
    const char* plugInPrefix;
    // Makes the dialect's controls the class library, before anything is read.
    void (*installLibrary)();
    // Null for a program without a window yet: a bare FILE prints its form text instead.
    WindowRunner runWindow;
    // Null for a program without the preview service.
    ServiceRunner runService = nullptr;
    // --gallery and its workers (viewer/gallery/gallery.h); null: the program has no gallery.
    int (*runGallery)(const CommandLine& commandLine, const engine::Dialect& dialect) = nullptr;
};

// The window stage, with the command line the console stage parsed.
int RunWindowStage(int argc, char** argv, const CommandLine& commandLine, const WindowProgram& program);

// Every stage in one process: for a program whose start is not split into libraries.
int RunProgram(int argc, char** argv, const WindowProgram& program);

} // namespace viewer
