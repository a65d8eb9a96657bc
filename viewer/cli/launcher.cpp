#include "viewer/cli/launcher.h"

#include "classlib/errors.h"
#include "support/platform.h"
#include "viewer/cli/streamcommands.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace viewer {

int RunLibrary(int argc, char** argv, const void* parsed, const char* programName, const char* library,
               const char* entry, bool global) {
    // Only the program's own folder, or the library folder of an installed program: a library in the
    // current folder or beside a form is never loaded.
    const std::string folder = support::platform::ProgramFileFolder();
    std::string tried;
    for (const std::string& path :
         {folder + library, folder + LOUPE_INSTALLED_LIBRARY_FOLDER "/" + library}) {
        std::string error;
        if (void* handle = support::platform::OpenLibrary(path, global, error)) {
            if (auto run = reinterpret_cast<LibraryMain>(support::platform::LibrarySymbol(handle, entry)))
                return run(argc, argv, parsed); // the library stays loaded: its objects may outlive the call
            tried += "\n  " + path + ": no entry " + entry;
        } else {
            tried += "\n  " + error;
        }
    }
    std::fprintf(stderr, "%s: cannot load the library %s:%s\n", programName, library, tried.c_str());
    return 1;
}

int RunLauncher(int argc, char** argv, const char* programName, const char* consoleLibrary) {
    support::platform::KeepLargeBuffersOnHeap();
    const bool toBinary = argc == 4 && std::strcmp(argv[1], "--to-binary") == 0;
    const bool toText = argc == 4 && std::strcmp(argv[1], "--to-text") == 0;
    const bool text = argc == 3 && std::strcmp(argv[1], "--text") == 0;
    if (toBinary || toText || text) {
        try {
            if (toBinary)
                WriteBinaryFormFile(argv[2], argv[3]);
            else if (toText)
                WriteTextFormFile(argv[2], argv[3]);
            else if (!PrintBinaryFormText(argv[2], stdout))
                return RunLibrary(argc, argv, nullptr, programName, consoleLibrary, kConsoleLibraryEntry,
                                  false);
            return 0;
        } catch (const classlib::Exception& e) { // worded as every console command words it
            std::fprintf(stderr, "%s: %s: %s\n", programName, argv[2], e.what());
            return 1;
        }
    }
    // Local: the window library, loaded from there, brings its own copy of what both link.
    return RunLibrary(argc, argv, nullptr, programName, consoleLibrary, kConsoleLibraryEntry, false);
}

} // namespace viewer
