#include "support/platform.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dlfcn.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace support::platform {

std::string ProgramFile() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length <= 0 ? std::string() : std::string(path, static_cast<std::size_t>(length));
}

std::string ProgramFileFolder() {
    const std::string file = ProgramFile();
    return file.empty() ? "./" : file.substr(0, file.rfind('/') + 1);
}

void* OpenLibrary(const std::string& path, bool global, std::string& error) {
    void* library = ::dlopen(path.c_str(), RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL));
    if (!library)
        error = ::dlerror();
    return library;
}

void* LibrarySymbol(void* library, const char* name) {
    return ::dlsym(library, name);
}

void KeepLargeBuffersOnHeap() {
    // A load passes a form through a few large buffers in turn (file, lines, text, stream, image).
    // From the heap, and kept there when freed, the next one reuses pages already touched; mapped
    // afresh each time, every page of every buffer would fault in again.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 4 << 20);
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

int TakeStandardOutput() {
    const int taken = ::dup(STDOUT_FILENO);
    if (taken >= 0)
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
    return taken;
}

std::string SignalName(int signal) {
    const char* name = ::strsignal(signal);
    return name ? name : "signal " + std::to_string(signal);
}

bool WriteAll(int descriptor, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace support::platform
