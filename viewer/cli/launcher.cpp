#include "viewer/cli/launcher.h"

#include "classlib/errors.h"
#include "support/platform.h"
#include "viewer/cli/streamcommands.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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
    // The language (--lang X, anywhere) is the console library's business.
    std::vector<const char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc)
            ++i;
        else
            args.push_back(argv[i]);
    }
    const bool toBinary = args.size() == 4 && std::strcmp(args[1], "--to-binary") == 0;
    const bool text = args.size() == 3 && std::strcmp(args[1], "--text") == 0;
    if (toBinary || text) {
        try {
            if (toBinary)
                WriteBinaryFormFile(args[2], args[3]);
            else if (!PrintBinaryFormText(args[2], stdout))
                return RunLibrary(argc, argv, nullptr, programName, consoleLibrary, kConsoleLibraryEntry,
                                  false);
            return 0;
        } catch (const classlib::Exception&) {
            // Nothing was written: the console library does it again and words the error in the
            // user's language, as every console command words it.
            return RunLibrary(argc, argv, nullptr, programName, consoleLibrary, kConsoleLibraryEntry, false);
        }
    }
    // Local: the window library, loaded from there, brings its own copy of what both link.
    return RunLibrary(argc, argv, nullptr, programName, consoleLibrary, kConsoleLibraryEntry, false);
}

} // namespace viewer
