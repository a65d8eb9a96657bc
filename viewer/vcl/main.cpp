#include "viewer/launcher.h"

// The program file loads the form streams only; the window and every other command come from the
// window library beside it.
int main(int argc, char** argv) {
    return viewer::RunLauncher(argc, argv, "vclloupe", LOUPE_WINDOW_LIBRARY);
}
