#include "classlib/vcl/vcllibrary.h"
#include "engine/dialect.h"
#include "viewer/programentry.h"
#include "viewer/vcl/vclwindow.h"

int main(int argc, char** argv) {
    return viewer::RunProgram(argc, argv, engine::VclDialect(), vcl::InstallVclLibrary, viewer::RunVclWindow);
}
