#pragma once
// What keeps a plug-in's crash from taking the program down unnamed: a library tried in a child
// process before the program loads it, and the guard around calls into it (pluginlist.h,
// CallPlugIn). POSIX processes and signals do the work (crashguard_posix.cpp).

#include <QString>
#include <functional>

namespace plugins {

// Loads the library at path in a child process and lists its classes there. Empty when the child
// came through (also when the library does not load or lacks an export: the program itself finds
// that out and says so); otherwise why it is not to be loaded here: "it ended the process that
// tried it (signal 11, Segmentation fault)", "it did not answer within 10 seconds".
QString ProbeInChild(const QString& path);
// The same in two halves, so that several libraries are tried at once, each in a child of its own:
// StartProbe starts the child, FinishProbe waits for it (at most the time above from its start).
struct TProbe {
    qint64 child = -1; // none could be started: the library is loaded as before
    qint64 startedMs = 0;
};
TProbe StartProbe(const QString& path);
QString FinishProbe(const TProbe& probe);

// Runs call; a fatal signal inside it (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, also a stack
// overflow) comes back as crashed with the signal's number and description, once the signal
// dispositions are as before. The caller then ends the program.
void RunGuarded(const std::function<void()>& call, const std::function<void(int, const QString&)>& crashed);

} // namespace plugins
