#include "viewer/streamcommands.h"

#include "classlib/errors.h"
#include "classlib/streaming/formfile.h"
#include "classlib/streaming/formstream.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace viewer {

namespace {

// OUT, written to a temporary file in its folder that replaces OUT only when complete. Not synced
// to disk: like a compiler's output, the file is whole or absent for every reader.
class ReplacingFile {
public:
    explicit ReplacingFile(std::string name) : name_(std::move(name)), temporary_(name_ + ".XXXXXX") {
        fd_ = ::mkstemp(temporary_.data());
        if (fd_ < 0)
            Fail(errno);
        // The permissions a new file gets (or those of the file replaced), not mkstemp's 0600.
        struct stat existing {};
        mode_t mode;
        if (::stat(name_.c_str(), &existing) == 0) {
            mode = existing.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        ::fchmod(fd_, mode);
    }
    ~ReplacingFile() {
        if (fd_ >= 0) {
            ::close(fd_);
            ::unlink(temporary_.c_str());
        }
    }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    void Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                Fail(written < 0 ? errno : EIO);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    void WriteAt(std::int64_t offset, const char* bytes, std::size_t count) {
        if (::pwrite(fd_, bytes, count, offset) != static_cast<ssize_t>(count))
            Fail(errno ? errno : EIO);
    }
    void Commit() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 || ::rename(temporary_.c_str(), name_.c_str()) != 0) {
            const int error = errno;
            ::unlink(temporary_.c_str());
            Fail(error);
        }
    }

private:
    [[noreturn]] void Fail(int error) const {
        throw classlib::EFOpenError("Cannot write file \"" + name_ + "\". " + std::strerror(error));
    }

    std::string name_;
    std::string temporary_;
    int fd_ = -1;
};

bool SameFile(const std::string& a, const std::string& b) {
    struct stat first {
    }, second{};
    return a == b || (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
                      first.st_dev == second.st_dev && first.st_ino == second.st_ino);
}

} // namespace

bool PrintBinaryFormText(const std::string& file, std::FILE* out) {
    // Only a file that can be read twice: a pipe read here would be gone for the engine's reading.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    std::optional<classlib::FormFile> input;
    try {
        input.emplace(file);
    } catch (const classlib::EFOpenError&) {
        return false;
    }
    if (!classlib::IsBinaryForm(input->Bytes()))
        return false;
    // A dry run first, so that an error prints nothing, without holding the whole text of a large
    // form: converting twice costs less than the memory.
    classlib::ResourceFormToText(input->Bytes(), [](std::string_view) {});
    // The converter ends every line with CR LF and escapes any other control character.
    std::string lines;
    classlib::ResourceFormToText(input->Bytes(), [&](std::string_view piece) {
        lines.resize(piece.size());
        const auto end = std::remove_copy(piece.begin(), piece.end(), lines.begin(), '\r');
        std::fwrite(lines.data(), 1, static_cast<std::size_t>(end - lines.begin()), out);
    });
    return true;
}

void WriteBinaryFormFile(const std::string& in, const std::string& out) {
    if (SameFile(in, out))
        throw classlib::Exception(std::string("the output file must not be the input file"));
    const classlib::FormFile input(in);
    std::string_view text = input.Bytes();
    std::string converted;
    if (classlib::IsBinaryForm(text)) { // read back as text first, as the viewer reads it
        converted = classlib::ResourceFormToText(text);
        text = converted;
    }
    ReplacingFile output(out);
    const classlib::ResourceSizeField field =
        classlib::TextFileToResourceForm(text, [&](std::string_view piece) { output.Write(piece); });
    char size[4];
    for (int i = 0; i < 4; ++i)
        size[i] = static_cast<char>((field.size >> (8 * i)) & 0xFF);
    output.WriteAt(field.offset, size, 4);
    output.Commit();
}

} // namespace viewer
