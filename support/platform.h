#pragma once
// What the programs ask of the operating system beyond Qt and the C++ library, in one place: each
// platform has its own file (platform_posix.cpp). Nothing here needs Qt, so the program file, which
// starts without it, uses it too.

#include <cstddef>
#include <string>

namespace support::platform {

// The running program file; empty when it is unknown.
std::string ProgramFile();
// The folder of the running program file, with a trailing separator; "./" when it is unknown.
std::string ProgramFileFolder();

// Opens the dynamic library at path, which stays loaded for the rest of the run. global: its
// symbols serve libraries opened later. Null when it cannot be opened; error then says why.
void* OpenLibrary(const std::string& path, bool global, std::string& error);
// The address of the exported symbol name of library, or null.
void* LibrarySymbol(void* library, const char* name);

// Keeps large buffers on the heap when freed, so that the next one reuses pages already touched.
void KeepLargeBuffersOnHeap();

// Whether path names a regular file (following links), a file that can be read twice.
bool IsRegularFile(const std::string& path);

// A descriptor of the standard output as it is now; standard output itself then goes to standard
// error, so that nothing else the process prints (a plug-in, the class library) mixes into what is
// written to the descriptor. -1 when it cannot be had.
int TakeStandardOutput();
// "Aborted", the system's name of a signal.
std::string SignalName(int signal);
// Writes size bytes of data to the descriptor whole; false when it is closed or fails.
bool WriteAll(int descriptor, const char* data, std::size_t size);

} // namespace support::platform
