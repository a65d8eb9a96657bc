#pragma once
// Bounds-checked reading of a binary component stream. Every read checks the bytes left first, so a
// length field can never make us read or allocate past the end; failures name the stream offset.

#include <QByteArrayView>
#include <QString>
#include <cstdint>

namespace classlib::streaming {

class BinaryReader {
public:
    // baseOffset: where bytes start in the file, so that messages give file offsets.
    explicit BinaryReader(QByteArrayView bytes, qsizetype baseOffset = 0)
        : begin_(bytes.data()), pos_(bytes.data()), end_(bytes.data() + bytes.size()), base_(baseOffset) {}

    qsizetype Offset() const { return base_ + (pos_ - begin_); }
    qsizetype Remaining() const { return end_ - pos_; }
    bool AtEnd() const { return pos_ == end_; }

    std::uint8_t PeekByte() const;
    std::uint8_t ReadByte();
    std::int8_t ReadInt8() { return static_cast<std::int8_t>(ReadByte()); }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadLE(2)); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadLE(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLE(4)); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadLE(4)); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLE(8)); }
    QByteArrayView ReadBytes(qsizetype count);
    // Length byte + bytes.
    QByteArrayView ReadShortString() { return ReadBytes(ReadByte()); }
    // Dword length + bytes.
    QByteArrayView ReadLongString() { return ReadBytes(static_cast<qsizetype>(ReadUInt32())); }
    // Dword count of UTF-16 units + the units, little-endian.
    QString ReadWideString();

    // Raises EReadError: "Invalid stream format: <what> at offset N".
    [[noreturn]] void Fail(const QString& what) const;
    [[noreturn]] void FailAt(qsizetype offset, const QString& what) const;

private:
    std::uint64_t ReadLE(int size);

    const char* begin_;
    const char* pos_;
    const char* end_;
    qsizetype base_;
};

} // namespace classlib::streaming
