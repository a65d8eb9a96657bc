#include "engine/dialect.h"
#include "viewer/console.h"
#include "viewer/launcher.h"

// The entry the program file looks up by name (kConsoleLibraryEntry).
extern "C" Q_DECL_EXPORT int LoupeConsoleMain(int argc, char** argv) {
    return viewer::RunConsoleProgram(argc, argv, engine::VclDialect(), LOUPE_WINDOW_LIBRARY);
}
