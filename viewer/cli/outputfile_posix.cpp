#include "classlib/errors.h"
#include "viewer/cli/outputfile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace viewer {

namespace {

// Signals that end the program while it writes: each removes the temporary file first.
constexpr std::array kCleanupSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The signal dispositions of the process's one writer, and its temporary file for the handler,
// which may call async-signal-safe functions only: a fixed buffer, filled while the signals are
// blocked.
char gTemporary[PATH_MAX + 16];
volatile std::sig_atomic_t gTemporaryActive = 0;
bool gSignalsTaken = false;
std::array<struct sigaction, kCleanupSignals.size()> gPrevious{};
struct sigaction gPreviousFileSize {};

extern "C" void RemoveTemporaryAndEnd(int signal) {
    if (gTemporaryActive)
        ::unlink(gTemporary);
    // SA_RESETHAND restored the default action; the signal, raised again, ends the program as it
    // would have without this handler once the handler returns.
    ::raise(signal);
}

// Blocks the cleanup signals on this thread for its lifetime, so that the temporary file and the
// handler's record of it change together.
class BlockedSignals {
public:
    BlockedSignals() {
        sigset_t set;
        sigemptyset(&set);
        for (int signal : kCleanupSignals)
            sigaddset(&set, signal);
        pthread_sigmask(SIG_BLOCK, &set, &old_);
    }
    ~BlockedSignals() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
    BlockedSignals(const BlockedSignals&) = delete;
    BlockedSignals& operator=(const BlockedSignals&) = delete;

private:
    sigset_t old_;
};

// Beyond the file-size limit a write fails with an error instead of ending the program; with a
// temporary file, the cleanup signals remove it. False when another writer holds the signals.
bool TakeSignals(const std::string& temporary) {
    if (gSignalsTaken)
        return false;
    gSignalsTaken = true;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &gPreviousFileSize);
    if (temporary.empty())
        return true;
    std::memcpy(gTemporary, temporary.c_str(), temporary.size() + 1);
    gTemporaryActive = 1;
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndEnd;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kCleanupSignals.size(); ++i) {
        sigaction(kCleanupSignals[i], nullptr, &gPrevious[i]);
        // An ignored signal (nohup, a background job's SIGINT) stays ignored: the program goes on.
        if (gPrevious[i].sa_handler != SIG_IGN)
            sigaction(kCleanupSignals[i], &action, nullptr);
    }
    return true;
}

void ReturnSignals() {
    if (gTemporaryActive) {
        gTemporaryActive = 0;
        for (std::size_t i = 0; i < kCleanupSignals.size(); ++i)
            sigaction(kCleanupSignals[i], &gPrevious[i], nullptr);
    }
    sigaction(SIGXFSZ, &gPreviousFileSize, nullptr);
    gSignalsTaken = false;
}

// Writes all of bytes; 0, or the error.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

bool IsFolderOfOpenFiles(const std::string& folder) {
    // /proc/<pid>/fd or /proc/<pid>/task/<tid>/fd: its links name open files, pipes and sockets.
    return folder.starts_with("/proc/") && folder.ends_with("/fd");
}

struct Target {
    bool stream = false;
    std::string path; // the file to replace; for a stream, the name to open
};

[[noreturn]] void FailOn(const std::string& name, const std::string& reason) {
    throw classlib::EFOpenError("Cannot write file \"" + name + "\". " + reason);
}

// What OUT names: its chain of symbolic links followed one link at a time, so that an open file
// named through /proc/self/fd is told from a file in a folder.
Target Resolve(const std::string& out) {
    std::string path = out;
    for (int hops = 0; hops < 40; ++hops) {
        const std::size_t slash = path.rfind('/');
        const std::string folder =
            slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        char real[PATH_MAX];
        if (!::realpath(folder.c_str(), real))
            FailOn(out, std::strerror(errno));
        const std::string realFolder = real;
        const std::string full = (realFolder == "/" ? "" : realFolder) + "/" + name;
        struct stat info {};
        if (::lstat(full.c_str(), &info) != 0) {
            if (errno == ENOENT)
                return {false, full}; // a new file (through a dangling link: the link's target)
            FailOn(out, std::strerror(errno));
        }
        if (S_ISLNK(info.st_mode) && IsFolderOfOpenFiles(realFolder)) {
            if (::stat(full.c_str(), &info) != 0)
                FailOn(out, std::strerror(errno));
            if (S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))
                return {true, out}; // an open file: written through, as the program's own output
            FailOn(out, "It is no file, pipe or character device.");
        }
        if (S_ISLNK(info.st_mode)) {
            char link[PATH_MAX];
            const ssize_t length = ::readlink(full.c_str(), link, sizeof link - 1);
            if (length < 0)
                FailOn(out, std::strerror(errno));
            const std::string target(link, static_cast<std::size_t>(length));
            path = target.starts_with('/') ? target : realFolder + "/" + target;
            continue;
        }
        if (S_ISREG(info.st_mode))
            return {false, full};
        if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))
            return {true, out};
        if (S_ISDIR(info.st_mode))
            FailOn(out, std::strerror(EISDIR));
        FailOn(out, "It is no file, pipe or character device.");
    }
    FailOn(out, std::strerror(ELOOP));
}

bool SameFile(const std::string& in, const std::string& out) {
    struct stat first {
    }, second{};
    return in == out || (::stat(in.c_str(), &first) == 0 && ::stat(out.c_str(), &second) == 0 &&
                         first.st_dev == second.st_dev && first.st_ino == second.st_ino);
}

// The permissions of the file replaced, or those a new file gets (not mkstemp's 0600).
mode_t ModeFor(const std::string& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

OutputFile::OutputFile(const std::string& in, const std::string& out)
    : OutputFile(std::vector<std::string>{in}, out) {}

OutputFile::OutputFile(const std::vector<std::string>& inputs, const std::string& out) : name_(out) {
    for (const std::string& in : inputs)
        if (SameFile(in, out))
            throw classlib::EFOpenError("Cannot write file \"" + out + "\": it is the input file \"" + in +
                                        "\".");
    const Target target = Resolve(out);
    target_ = target.path;
    stream_ = target.stream;
    if (stream_) {
        fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0)
            Fail(errno);
        ownsSignals_ = TakeSignals({});
        return;
    }
    std::string temporary = target_ + ".XXXXXX";
    if (temporary.size() >= sizeof gTemporary)
        Fail(ENAMETOOLONG);
    const BlockedSignals blocked;
    fd_ = ::mkstemp(temporary.data());
    if (fd_ < 0)
        Fail(errno);
    temporary_ = temporary;
    ownsSignals_ = TakeSignals(temporary_);
    ::fchmod(fd_, ModeFor(target_));
}

OutputFile::~OutputFile() {
    Release();
}

void OutputFile::Release() {
    const BlockedSignals blocked;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
    if (ownsSignals_)
        ReturnSignals();
    ownsSignals_ = false;
}

void OutputFile::Write(std::string_view bytes) {
    if (stream_)
        streamed_.append(bytes);
    else if (const int error = WriteAll(fd_, bytes))
        Fail(error);
}

void OutputFile::WriteAt(std::int64_t offset, std::string_view bytes) {
    if (stream_) {
        streamed_.replace(static_cast<std::size_t>(offset), bytes.size(), bytes);
        return;
    }
    errno = 0;
    if (::pwrite(fd_, bytes.data(), bytes.size(), offset) != static_cast<ssize_t>(bytes.size()))
        Fail(errno ? errno : EIO);
}

void OutputFile::Commit() {
    if (stream_) { // the whole output now: a failure before it sends nothing
        struct stat info {};
        if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(fd_, 0) != 0)
            Fail(errno);
        if (const int error = WriteAll(fd_, streamed_))
            Fail(error);
    }
    // Not synced to disk: like a compiler's output, the file is whole or absent for every reader.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        Fail(errno);
    if (!stream_) {
        const BlockedSignals blocked;
        if (::rename(temporary_.c_str(), target_.c_str()) != 0)
            Fail(errno); // Release removes the temporary file
        temporary_.clear();
    }
    Release();
}

void OutputFile::Fail(int error) const {
    FailOn(name_, std::strerror(error));
}

} // namespace viewer
