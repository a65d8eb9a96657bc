#include "classlib/vcl/vcllibrary.h"
#include "engine/dialect.h"
#include "viewer/programentry.h"

int main(int argc, char** argv) {
    return viewer::RunProgram(argc, argv, engine::VclDialect(), vcl::InstallVclLibrary);
}
