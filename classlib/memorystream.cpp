/*
 * Keeps a byte array and a position that stays between 0 and its size, which Read and Write rely
 * on when they copy from or to that point.
 */
#include "classlib/memorystream.h"

#include <algorithm>
#include <cstring>

namespace classlib {

void TMemoryStream::SetPosition(qint64 position) {
    position_ = std::clamp<qint64>(position, 0, bytes_.size());
}

qint64 TMemoryStream::Read(char* buffer, qint64 count) {
    // A negative count becomes 0; with 10 bytes and position 8, a count of 5 copies 2.
    const qint64 n = std::clamp<qint64>(bytes_.size() - position_, 0, std::max<qint64>(count, 0));
    if (n > 0)
        std::memcpy(buffer, bytes_.constData() + position_, size_t(n));
    position_ += n;
    return n;
}

QByteArray TMemoryStream::ReadAll() {
    QByteArray rest = bytes_.mid(position_);
    position_ = bytes_.size();
    return rest;
}

void TMemoryStream::Write(QByteArrayView bytes) {
    const qint64 end = position_ + bytes.size();
    if (end > bytes_.size())
        bytes_.resize(end);
    std::memcpy(bytes_.data() + position_, bytes.data(), size_t(bytes.size()));
    position_ = end;
}

void TMemoryStream::Clear() {
    bytes_.clear();
    position_ = 0;
}

} // namespace classlib
