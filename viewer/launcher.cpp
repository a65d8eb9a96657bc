#include "viewer/launcher.h"

#include "classlib/errors.h"
#include "viewer/streamcommands.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace viewer {

namespace {

// The folder of the running program file, with a trailing slash.
std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return "./";
    const std::string file(path, static_cast<std::size_t>(length));
    return file.substr(0, file.rfind('/') + 1);
}

} // namespace

int RunLibrary(int argc, char** argv, const char* programName, const char* library, const char* entry,
               bool global) {
    // Only the program's own folder, or the library folder of an installed program: a library in the
    // current folder or beside a form is never loaded.
    const std::string folder = ProgramFolder();
    std::string tried;
    for (const std::string& path :
         {folder + library, folder + LOUPE_INSTALLED_LIBRARY_FOLDER "/" + library}) {
        if (void* handle = dlopen(path.c_str(), RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL))) {
            if (auto run = reinterpret_cast<LibraryMain>(dlsym(handle, entry)))
                return run(argc, argv); // the library stays loaded: its objects may outlive the call
            tried += "\n  " + path + ": no entry " + entry;
        } else {
            tried += std::string("\n  ") + dlerror();
        }
    }
    std::fprintf(stderr, "%s: cannot load the library %s:%s\n", programName, library, tried.c_str());
    return 1;
}

int RunLauncher(int argc, char** argv, const char* programName, const char* consoleLibrary) {
    // A load passes a form through a few large buffers in turn (file, lines, text, stream, image).
    // From the heap, and kept there when freed, the next one reuses pages already touched; mapped
    // afresh each time, every page of every buffer would fault in again.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 4 << 20);
    const bool toBinary = argc == 4 && std::strcmp(argv[1], "--to-binary") == 0;
    const bool text = argc == 3 && std::strcmp(argv[1], "--text") == 0;
    if (toBinary || text) {
        try {
            if (toBinary)
                WriteBinaryFormFile(argv[2], argv[3]);
            else if (!PrintBinaryFormText(argv[2], stdout))
                return RunLibrary(argc, argv, programName, consoleLibrary, kConsoleLibraryEntry, false);
            return 0;
        } catch (const classlib::Exception& e) { // worded as every console command words it
            std::fprintf(stderr, "%s: %s: %s\n", programName, argv[2], e.what());
            return 1;
        }
    }
    // Local: the window library, loaded from there, brings its own copy of what both link.
    return RunLibrary(argc, argv, programName, consoleLibrary, kConsoleLibraryEntry, false);
}

} // namespace viewer
