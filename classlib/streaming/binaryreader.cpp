/*
 * Supplies the reads too long to inline and the single route by which the reader fails. ReadLE and
 * ReadWideString compare their need with Remaining() before they move pos_ or allocate. Failures
 * funnel through FailAt, which throws, so code after a failed check never runs.
 */
#include "classlib/streaming/binaryreader.h"

#include "classlib/errors.h"

namespace classlib::streaming {

std::uint64_t BinaryReader::ReadLE(int size) {
    if (Remaining() < size)
        FailAtEnd();
    std::uint64_t value = 0;
    // The lowest byte comes first in the stream, so the loop starts at the last: 34 12 becomes
    // 0x12, then 0x1234.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(pos_[i]);
    pos_ += size;
    return value;
}

void BinaryReader::Seek(std::ptrdiff_t offset) {
    if (offset < base_ || offset - base_ > end_ - begin_)
        FailAt(offset, "offset outside the stream");
    pos_ = begin_ + (offset - base_);
}

void BinaryReader::FailAtEnd() const {
    Fail("unexpected end of stream");
}

void BinaryReader::FailPastEnd(std::ptrdiff_t count) const {
    Fail("length " + std::to_string(count) + " runs past the end of the stream");
}

std::u16string BinaryReader::ReadWideString() {
    const auto units = static_cast<std::ptrdiff_t>(ReadUInt32());
    // Halving what is left avoids doubling an untrusted count; 5 bytes left admit 2 units.
    if (units > Remaining() / 2)
        FailPastEnd(units);
    const std::string_view bytes = ReadBytes(units * 2);
    std::u16string text(static_cast<std::size_t>(units), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                        static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return text;
}

void BinaryReader::Fail(const std::string& what) const {
    FailAt(Offset(), what);
}

void BinaryReader::FailAt(std::ptrdiff_t offset, const std::string& what) const {
    throw EReadError("Invalid stream format: " + what + " at offset " + std::to_string(offset));
}

} // namespace classlib::streaming
