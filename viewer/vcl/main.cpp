#include "engine/dialect.h"
#include "viewer/launcher.h"

// The program file loads Qt Core only; the window and the commands that create forms come from
// the window library beside it.
int main(int argc, char** argv) {
    return viewer::RunLauncher(argc, argv, engine::VclDialect(), LOUPE_WINDOW_LIBRARY);
}
