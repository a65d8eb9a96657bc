#include "viewer/launcher.h"

// The program file loads the form streams only; the other commands and the window come from the
// console and window libraries beside it.
int main(int argc, char** argv) {
    return viewer::RunLauncher(argc, argv, "vclloupe", LOUPE_CONSOLE_LIBRARY);
}
