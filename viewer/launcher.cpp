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
    // Only the program's own folder, or the library folder of an installed program: a library in the
    // current folder or beside a form is never loaded. Global, as if linked: plug-ins loaded later
    // share its symbols and type information.
    const QString folder = support::IncludeTrailingPathDelimiter(support::ProgramFolder());
    QByteArray tried;
    for (const QString& candidate :
         {folder + QString::fromUtf8(library),
          folder + QStringLiteral(LOUPE_INSTALLED_LIBRARY_FOLDER "/") + QString::fromUtf8(library)}) {
        const QByteArray path = candidate.toLocal8Bit();
        if (void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_GLOBAL)) {
            if (auto entry = reinterpret_cast<WindowLibraryMain>(dlsym(handle, kWindowLibraryEntry)))
                return entry(argc, argv); // the library stays loaded: its objects may outlive the call
            tried += "\n  " + path + ": no entry " + kWindowLibraryEntry;
        } else {
            tried += "\n  " + QByteArray(dlerror());
        }
    }
    std::fprintf(stderr, "%s: cannot load the window library %s:%s\n", qPrintable(dialect.programName),
                 library, tried.constData());
    return 1;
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
