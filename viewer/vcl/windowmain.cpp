#include "classlib/vcl/vcllibrary.h"
#include "engine/dialect.h"
#include "plugins/pluginlist.h"
#include "support/texthelpers.h"
#include "viewer/launcher.h"
#include "viewer/programentry.h"
#include "viewer/vcl/vclwindow.h"

// The entry the program file looks up by name (kWindowLibraryEntry).
extern "C" Q_DECL_EXPORT int LoupeWindowMain(int argc, char** argv) {
    // Plug-ins come from the program's own folder only, never from the current one or a form's.
    plugins::ProgramPlugIns().Load(support::ProgramFolder(), QStringLiteral("VCL"));
    const int result =
        viewer::RunProgram(argc, argv, engine::VclDialect(), vcl::InstallVclLibrary, viewer::RunVclWindow);
    plugins::ProgramPlugIns().Unload();
    return result;
}
