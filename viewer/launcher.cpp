#include "viewer/launcher.h"

#include "support/texthelpers.h"
#include "viewer/commandline.h"
#include "viewer/console.h"

#include <QStringList>
#include <cstdio>
#include <dlfcn.h>

namespace viewer {

namespace {

int RunWindowLibrary(int argc, char** argv, const engine::Dialect& dialect, const char* library) {
    // Only the program's own folder: a library beside the current folder or a form is never loaded.
    // Global, as if linked: plug-ins loaded later share its symbols and type information.
    const QByteArray path =
        (support::IncludeTrailingPathDelimiter(support::ProgramFolder()) + QString::fromUtf8(library))
            .toLocal8Bit();
    void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_GLOBAL);
    auto entry = handle ? reinterpret_cast<WindowLibraryMain>(dlsym(handle, kWindowLibraryEntry)) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "%s: cannot load %s: %s\n", qPrintable(dialect.programName), path.constData(),
                     dlerror());
        return 1;
    }
    // The library stays loaded until the process ends: its objects may outlive the entry's return.
    return entry(argc, argv);
}

} // namespace

int RunLauncher(int argc, char** argv, const engine::Dialect& dialect, const char* library) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine = ParseCommandLine(args);
    if (IsConsoleCommand(commandLine))
        return RunConsoleCommand(commandLine, dialect);
    return RunWindowLibrary(argc, argv, dialect, library);
}

} // namespace viewer
