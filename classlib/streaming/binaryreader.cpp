#include "classlib/streaming/binaryreader.h"

#include "classlib/errors.h"

namespace classlib::streaming {

std::uint8_t BinaryReader::PeekByte() const {
    if (pos_ == end_)
        Fail("unexpected end of stream");
    return static_cast<std::uint8_t>(*pos_);
}

std::uint8_t BinaryReader::ReadByte() {
    const std::uint8_t b = PeekByte();
    ++pos_;
    return b;
}

std::uint64_t BinaryReader::ReadLE(int size) {
    if (Remaining() < size)
        Fail("unexpected end of stream");
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(pos_[i]);
    pos_ += size;
    return value;
}

std::string_view BinaryReader::ReadBytes(std::ptrdiff_t count) {
    if (count < 0 || Remaining() < count)
        Fail("length " + std::to_string(count) + " runs past the end of the stream");
    const std::string_view bytes(pos_, static_cast<std::size_t>(count));
    pos_ += count;
    return bytes;
}

std::u16string BinaryReader::ReadWideString() {
    const auto units = static_cast<std::ptrdiff_t>(ReadUInt32());
    if (units > Remaining() / 2)
        Fail("length " + std::to_string(units) + " runs past the end of the stream");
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
