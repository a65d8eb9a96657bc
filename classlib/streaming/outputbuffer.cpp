#include "classlib/streaming/outputbuffer.h"

#include "classlib/errors.h"

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>

namespace classlib::streaming {

void PreferLargePages(std::string& buffer) {
    constexpr std::uintptr_t kLargePage = 2 << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(buffer.data());
    const std::uintptr_t from = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t to = (start + buffer.capacity()) & ~(kLargePage - 1);
    if (to > from) // a hint: where the system has no large pages, nothing changes
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

void OutputBuffer::Grow(std::ptrdiff_t count) {
    if (limit_ >= 0 && size_ + count > limit_)
        throw EReadError(limitMessage_);
    if (sink_) // pass the piece on and reuse the buffer, whose pages are already in memory
        Flush();
    if (size_ + count > Ssize(out_)) {
        std::ptrdiff_t size = std::max(2 * Ssize(out_), size_ + count + 4096);
        if (limit_ >= 0) // the next growth past the limit is checked
            size = std::max(std::min(size, limit_ + 1), size_ + count);
        out_.resize(static_cast<std::size_t>(size));
        base_ = out_.data();
    }
}

char* OutputBuffer::RoomUpTo(std::ptrdiff_t wanted, std::ptrdiff_t& granted) {
    if (sink_ && size_ == Ssize(out_))
        Flush();
    granted = sink_ ? std::min(wanted, Ssize(out_) - size_) : wanted;
    return Room(granted);
}

void OutputBuffer::Flush() {
    if (sink_ && size_ > 0)
        sink_(std::string_view(base_, static_cast<std::size_t>(size_)));
    if (sink_) {
        flushed_ += size_;
        size_ = 0;
    }
}

} // namespace classlib::streaming
