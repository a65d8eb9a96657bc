#include "plugins/crashguard.h"
#include "plugins/pluginlist.h"

#include <QLibrary>
#include <array>
#include <cerrno>
#include <chrono>
#include <csetjmp>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace plugins {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kProbeSeconds = 10;
constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

QString SignalText(int signal) {
    return u"signal "_s + QString::number(signal) + u", "_s + QString::fromLocal8Bit(::strsignal(signal));
}

// The child's work: load, list, leave without running anything of the parent's at exit.
[[noreturn]] void Probe(const QString& path) {
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) { // the library's own words would mix into the program's output
        ::dup2(null, 1);
        ::dup2(null, 2);
    }
    QLibrary library(path);
    if (library.load())
        if (auto list = reinterpret_cast<DEFGetControlClassSupportList>(
                library.resolve("GetControlClassSupportList"))) {
            try {
                const std::unique_ptr<classlib::TMemoryStream> stream(list());
                if (stream) {
                    stream->SetPosition(0);
                    ReadClassList(stream->ReadAll());
                }
            } catch (...) { // an error, not a crash: the program reports it itself
            }
        }
    ::_exit(0);
}

// The guard's jump back out of a crashed call; one guard at a time, on the user-interface thread.
sigjmp_buf gJump;
volatile std::sig_atomic_t gGuarding = 0;
volatile std::sig_atomic_t gSignal = 0;
// A stack for the handler, so that a plug-in's endless recursion is caught too.
alignas(16) char gHandlerStack[64 * 1024];

extern "C" void OnFatalSignal(int signal) {
    if (gGuarding) {
        gSignal = signal;
        siglongjmp(gJump, 1);
    }
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace

TProbe StartProbe(const QString& path) {
    std::fflush(nullptr); // what the parent buffered is not written twice
    const qint64 started = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
    const pid_t child = ::fork();
    if (child == 0)
        Probe(path);
    return {child < 0 ? -1 : qint64(child), started};
}

QString FinishProbe(const TProbe& probe) {
    if (probe.child < 0)
        return {}; // no child to try it in: loaded as before
    const auto child = pid_t(probe.child);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::time_point(std::chrono::milliseconds(probe.startedMs)) +
                          std::chrono::seconds(kProbeSeconds);
    for (;;) {
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            break;
        if (ended < 0 && errno != EINTR)
            return {};
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return u"it did not answer within %1 seconds while it was loaded and listed its classes"_s.arg(
                kProbeSeconds);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (WIFSIGNALED(status))
        return u"it ended the process that tried it ("_s + SignalText(WTERMSIG(status)) + u')';
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return u"it ended the process that tried it (exit code %1)"_s.arg(WEXITSTATUS(status));
    return {};
}

QString ProbeInChild(const QString& path) {
    return FinishProbe(StartProbe(path));
}

void RunGuarded(const std::function<void()>& call, const std::function<void(int, const QString&)>& crashed) {
    if (gGuarding) { // a call inside a guarded one: the outer guard holds
        call();
        return;
    }
    static const bool stackSet = [] {
        stack_t stack{};
        stack.ss_sp = gHandlerStack;
        stack.ss_size = sizeof gHandlerStack;
        return ::sigaltstack(&stack, nullptr) == 0;
    }();
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = stackSet ? SA_ONSTACK : 0;
    sigemptyset(&action.sa_mask);
    std::array<struct sigaction, kFatalSignals.size()> previous{};
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &action, &previous[i]);
    const auto restore = [&] {
        gGuarding = 0;
        for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
            sigaction(kFatalSignals[i], &previous[i], nullptr);
    };
    if (sigsetjmp(gJump, 1) != 0) { // back from the handler: the call crashed
        restore();
        const int signal = gSignal;
        crashed(signal, SignalText(signal));
        return;
    }
    gGuarding = 1;
    try {
        call();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

} // namespace plugins
