#pragma once
// Bounds-checked reading of a binary component stream. Every read checks the bytes left first, so a
// length field can never make us read or allocate past the end; failures name the stream offset.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace classlib::streaming {

class BinaryReader {
public:
    // baseOffset: where bytes start in the file, so that messages give file offsets.
    explicit BinaryReader(std::string_view bytes, std::ptrdiff_t baseOffset = 0)
        : begin_(bytes.data()), pos_(bytes.data()), end_(bytes.data() + bytes.size()), base_(baseOffset) {}

    std::ptrdiff_t Offset() const { return base_ + (pos_ - begin_); }
    // Goes to a file offset inside the bytes (a salvaging reader reads on where it found its feet).
    void Seek(std::ptrdiff_t offset);
    std::ptrdiff_t Remaining() const { return end_ - pos_; }
    bool AtEnd() const { return pos_ == end_; }

    // Inline: a stream is read a byte or a short string at a time.
    std::uint8_t PeekByte() const {
        if (pos_ == end_)
            FailAtEnd();
        return static_cast<std::uint8_t>(*pos_);
    }
    std::uint8_t ReadByte() {
        const std::uint8_t b = PeekByte();
        ++pos_;
        return b;
    }
    std::int8_t ReadInt8() { return static_cast<std::int8_t>(ReadByte()); }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadLE(2)); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadLE(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLE(4)); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadLE(4)); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLE(8)); }
    std::string_view ReadBytes(std::ptrdiff_t count) {
        if (count < 0 || Remaining() < count)
            FailPastEnd(count);
        const std::string_view bytes(pos_, static_cast<std::size_t>(count));
        pos_ += count;
        return bytes;
    }
    // Length byte + bytes.
    std::string_view ReadShortString() { return ReadBytes(ReadByte()); }
    // Dword length + bytes.
    std::string_view ReadLongString() { return ReadBytes(static_cast<std::ptrdiff_t>(ReadUInt32())); }
    // Dword count of UTF-16 units + the units, little-endian.
    std::u16string ReadWideString();

    // Raises EReadError: "Invalid stream format: <what> at offset N".
    [[noreturn]] void Fail(const std::string& what) const;
    [[noreturn]] void FailAt(std::ptrdiff_t offset, const std::string& what) const;

private:
    std::uint64_t ReadLE(int size);
    [[noreturn]] void FailAtEnd() const;
    [[noreturn]] void FailPastEnd(std::ptrdiff_t count) const;

    const char* begin_;
    const char* pos_;
    const char* end_;
    std::ptrdiff_t base_;
};

} // namespace classlib::streaming
