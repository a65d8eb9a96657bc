/*
 * Runs Xvfb as a child process and learns its display number through a pipe. The constructor looks
 * for the program, forks, and reads until a whole line has come; a failure leaves pid_ at -1 and a
 * reason in failure_. The destructor ends the child and reaps it.
 */
#include "tests/testsupport/xvfb.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

constexpr int kStartMs = 20000; // Xvfb is ready in well under a second; a busy machine may be slow

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string file = folders.substr(start, end - start) + "/" + program;
        // An empty PATH entry has end == start and is skipped.
        if (end > start && access(file.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

TXvfb::TXvfb(const std::vector<std::string>& arguments) {
    if (!OnPath("Xvfb")) {
        failure_ = "Xvfb is not installed (scripts/setup installs it)";
        return;
    }
    int ready[2];
    if (pipe(ready) != 0) {
        failure_ = "no pipe for Xvfb";
        return;
    }
    // Xvfb writes the display number it chose, once it takes connections, to the descriptor named by
    // -displayfd.
    std::vector<std::string> args = {
        "Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x900x24", "-nolisten", "tcp"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM); // never outlives the test program
        // The child keeps ready[1] open through execvp, since its number stands in the arguments.
        close(ready[0]);
        if (const int null = open("/dev/null", O_WRONLY); null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execvp("Xvfb", argv.data());
        // Leaves without running the exit handlers copied from the test program; the pipe closes,
        // which the parent sees as end of file.
        _exit(127);
    }
    // With this copy still open, the read below would never see end of file from a dead child.
    close(ready[1]);
    if (pid < 0) {
        close(ready[0]);
        failure_ = "cannot start Xvfb";
        return;
    }
    pid_ = pid;
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    // The number may come in pieces, so the newline marks its end; the timeout holds for each
    // wait.
    while (number.find('\n') == std::string::npos && poll(&wait, 1, kStartMs) > 0) {
        char buffer[16];
        const ssize_t n = read(ready[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        number.append(buffer, size_t(n));
    }
    close(ready[0]);
    if (number.find('\n') == std::string::npos) {
        failure_ = "Xvfb did not start";
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return;
    }
    // "99\n" becomes ":99".
    display_ = std::string(":").append(number, 0, number.find('\n'));
}

TXvfb::~TXvfb() {
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    // A signal can interrupt the wait; trying again keeps the child from staying a zombie.
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace testsupport
