#include "classlib/streaming/outputbuffer.h"

#include <algorithm>

namespace classlib::streaming {

void OutputBuffer::Grow(qsizetype count) {
    if (sink_) // pass the piece on and reuse the buffer, whose pages are already in memory
        Flush();
    if (size_ + count > out_.size()) {
        out_.resize(std::max({2 * out_.size(), size_ + count + 4096, out_.capacity()}));
        base_ = out_.data();
    }
}

void OutputBuffer::Flush() {
    if (sink_ && size_ > 0)
        sink_(QByteArrayView(base_, size_));
    if (sink_)
        size_ = 0;
}

} // namespace classlib::streaming
