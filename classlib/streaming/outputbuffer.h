#pragma once
// The output of both stream writers: bytes appended through a plain pointer into a buffer that
// grows in large steps (appending byte by byte through a string costs a call each time), either
// collected in one string or handed to a sink in pieces.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace classlib::streaming {

// Asks the system to back the capacity of buffer with large pages where it offers them: a large
// output then faults in a few steps instead of one per page, which costs more than writing it.
void PreferLargePages(std::string& buffer);

// Receives output in pieces, in order, when it is not collected in one string.
using OutputSink = std::function<void(std::string_view)>;

class OutputBuffer {
public:
    // Appends to out; out has its final size when the writer goes.
    explicit OutputBuffer(std::string& out) : out_(out), size_(Ssize(out)), base_(out.data()) {}
    // Hands the output to sink in pieces, using buffer (not empty) for one piece at a time; call
    // Flush() at the end.
    OutputBuffer(std::string& buffer, OutputSink sink)
        : out_(buffer), size_(0), base_(buffer.data()), sink_(std::move(sink)) {}
    ~OutputBuffer() { out_.resize(static_cast<std::size_t>(size_)); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void Flush();
    // Bytes written so far, those already handed to the sink included.
    std::ptrdiff_t Written() const { return flushed_ + size_; }
    // Collected output only: output beyond bytes raises EReadError(message) where it would grow past
    // them (checked when the buffer grows: give it less room than that).
    void LimitTo(std::ptrdiff_t bytes, std::string message) {
        limit_ = bytes;
        limitMessage_ = std::move(message);
    }
    // Collected output only: drops what was written after the first `written` bytes.
    void TruncateTo(std::ptrdiff_t written) {
        if (!sink_ && written >= 0 && written < size_)
            size_ = written;
    }
    // Collected output only: what was written so far.
    std::string_view WrittenText() const { return {base_, static_cast<std::size_t>(size_)}; }

protected:
    static std::ptrdiff_t Ssize(const std::string& s) { return static_cast<std::ptrdiff_t>(s.size()); }

    // Room for count more bytes at the end.
    char* Room(std::ptrdiff_t count) {
        if (size_ + count > Ssize(out_))
            Grow(count);
        char* at = base_ + size_;
        size_ += count;
        return at;
    }
    // Room for up to wanted more bytes: all of it when the output is collected, else what the
    // buffer has left after passing a full piece on (never none). granted tells how much.
    char* RoomUpTo(std::ptrdiff_t wanted, std::ptrdiff_t& granted);

    std::string& out_;
    std::ptrdiff_t size_; // bytes written; out_ is larger until the end
    char* base_;
    OutputSink sink_;
    std::ptrdiff_t flushed_ = 0; // bytes handed to the sink

private:
    void Grow(std::ptrdiff_t count);

    std::ptrdiff_t limit_ = -1; // none
    std::string limitMessage_;
};

} // namespace classlib::streaming
