#pragma once
// The bytes of a form file, read whole and bounded. A regular file is mapped (its size checked
// first); a pipe or a device is read as it comes, up to the limit of a form's size and no further,
// so input without end (a FIFO that is fed for ever, a link to /dev/zero) is refused instead of
// filling the memory. Opening never blocks; a FIFO is waited for (its writer, then each piece of
// data) for at most kMaxInputIdleSeconds.

#include <cstddef>
#include <string>
#include <string_view>

namespace classlib {

class FormFile {
public:
    // Raises EFOpenError naming the file: it cannot be opened or read, is a folder, or is larger
    // than kMaxFormBytes.
    explicit FormFile(const std::string& name);
    ~FormFile();
    FormFile(const FormFile&) = delete;
    FormFile& operator=(const FormFile&) = delete;

    std::string_view Bytes() const {
        return data_ ? std::string_view(static_cast<const char*>(data_), size_) : std::string_view(read_);
    }

private:
    void ReadAll(const std::string& name);
    [[noreturn]] void Fail(const char* what, const std::string& name, int error);
    [[noreturn]] void Refuse(const std::string& name, const std::string& reason);
    [[noreturn]] void FailTooLarge(const std::string& name);

    int fd_ = -1;
    void* data_ = nullptr; // mapped, or
    std::size_t size_ = 0;
    std::string read_; // read when it cannot be mapped
};

} // namespace classlib
