#include "viewer/streamcommands.h"

#include "classlib/errors.h"
#include "classlib/streaming/formstream.h"
#include "viewer/outputfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace viewer {

namespace {

// IN, mapped read-only with its pages mapped in one go: a large form is converted straight from the
// page cache without a fault per page. A pipe or device is read instead.
class MappedFile {
public:
    explicit MappedFile(const std::string& name) {
        fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0)
            Fail("Cannot open file", name, errno);
        struct stat info {};
        if (::fstat(fd_, &info) != 0)
            Fail("Cannot read file", name, errno);
        if (S_ISDIR(info.st_mode))
            Fail("Cannot open file", name, EISDIR);
        if (!S_ISREG(info.st_mode)) { // a pipe or a device: read as it comes
            ReadAll(name);
            return;
        }
        size_ = static_cast<std::size_t>(info.st_size);
        if (size_ == 0)
            return;
        data_ = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd_, 0);
        if (data_ == MAP_FAILED) {
            data_ = nullptr;
            Fail("Cannot read file", name, errno);
        }
    }
    ~MappedFile() {
        if (data_)
            ::munmap(data_, size_);
        if (fd_ >= 0)
            ::close(fd_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const {
        return data_ ? std::string_view(static_cast<const char*>(data_), size_) : std::string_view(read_);
    }

private:
    void ReadAll(const std::string& name) {
        char buffer[65536];
        for (;;) {
            const ssize_t count = ::read(fd_, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                Fail("Cannot read file", name, errno);
            if (count == 0)
                return;
            read_.append(buffer, static_cast<std::size_t>(count));
        }
    }

    [[noreturn]] void Fail(const char* what, const std::string& name, int error) {
        if (fd_ >= 0)
            ::close(fd_);
        throw classlib::EFOpenError(std::string(what) + " \"" + name + "\". " + std::strerror(error));
    }

    int fd_ = -1;
    void* data_ = nullptr; // mapped, or
    std::size_t size_ = 0;
    std::string read_; // read when it cannot be mapped
};

} // namespace

bool PrintBinaryFormText(const std::string& file, std::FILE* out) {
    // Only a file that can be read twice: a pipe read here would be gone for the engine's reading.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    std::optional<MappedFile> input;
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
    // OUT first: one that cannot be written is reported before a large IN is read.
    OutputFile output(in, out);
    const MappedFile input(in);
    std::string_view text = input.Bytes();
    std::string converted;
    if (classlib::IsBinaryForm(text)) { // read back as text first, as the viewer reads it
        converted = classlib::ResourceFormToText(text);
        text = converted;
    }
    const classlib::ResourceSizeField field =
        classlib::TextFileToResourceForm(text, [&](std::string_view piece) { output.Write(piece); });
    char size[4];
    for (int i = 0; i < 4; ++i)
        size[i] = static_cast<char>((field.size >> (8 * i)) & 0xFF);
    output.WriteAt(field.offset, std::string_view(size, 4));
    output.Commit();
}

} // namespace viewer
