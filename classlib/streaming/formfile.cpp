#include "classlib/streaming/formfile.h"

#include "classlib/errors.h"
#include "classlib/limits.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace classlib {

FormFile::FormFile(const std::string& name) {
    // Not blocking in open: a FIFO nobody writes to would hold the program there for ever. The
    // reading waits for its writer instead, for a bounded time.
    fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
        Fail("Cannot open file", name, errno);
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        Fail("Cannot read file", name, errno);
    if (S_ISDIR(info.st_mode))
        Fail("Cannot open file", name, EISDIR);
    if (!S_ISREG(info.st_mode)) { // a pipe or a device: read as it comes, waiting for its writer
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        ReadAll(name);
        return;
    }
    if (info.st_size > kMaxFormBytes)
        FailTooLarge(name);
    size_ = static_cast<std::size_t>(info.st_size);
    if (size_ == 0)
        return;
    // Pages mapped in one go: a large form is converted straight from the page cache without a
    // fault per page.
    data_ = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd_, 0);
    if (data_ == MAP_FAILED) {
        data_ = nullptr;
        Fail("Cannot read file", name, errno);
    }
}

FormFile::~FormFile() {
    if (data_)
        ::munmap(data_, size_);
    if (fd_ >= 0)
        ::close(fd_);
}

void FormFile::ReadAll(const std::string& name) {
    char buffer[65536];
    for (;;) {
        pollfd ready{fd_, POLLIN, 0};
        const int polled = ::poll(&ready, 1, kMaxInputIdleSeconds * 1000);
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled == 0)
            Refuse(name, "No data came for " + std::to_string(kMaxInputIdleSeconds) + " seconds");
        const ssize_t count = ::read(fd_, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            Fail("Cannot read file", name, errno);
        if (count == 0)
            return;
        if (static_cast<std::int64_t>(read_.size()) + count > kMaxFormBytes)
            FailTooLarge(name);
        read_.append(buffer, static_cast<std::size_t>(count));
    }
}

void FormFile::Fail(const char* what, const std::string& name, int error) {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    throw EFOpenError(std::string(what) + " \"" + name + "\". " + std::strerror(error));
}

void FormFile::Refuse(const std::string& name, const std::string& reason) {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    throw EFOpenError("Cannot read file \"" + name + "\". " + reason);
}

void FormFile::FailTooLarge(const std::string& name) {
    Refuse(name, "It is larger than " + std::to_string(kMaxFormMegabytes) + " MB, the limit for a form file");
}

} // namespace classlib
