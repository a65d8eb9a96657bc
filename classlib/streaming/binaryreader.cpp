#include "classlib/streaming/binaryreader.h"

#include "classlib/errors.h"

namespace classlib::streaming {

std::uint8_t BinaryReader::PeekByte() const {
    if (pos_ == end_)
        Fail(QStringLiteral("unexpected end of stream"));
    return static_cast<std::uint8_t>(*pos_);
}

std::uint8_t BinaryReader::ReadByte() {
    const std::uint8_t b = PeekByte();
    ++pos_;
    return b;
}

std::uint64_t BinaryReader::ReadLE(int size) {
    if (Remaining() < size)
        Fail(QStringLiteral("unexpected end of stream"));
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(pos_[i]);
    pos_ += size;
    return value;
}

QByteArrayView BinaryReader::ReadBytes(qsizetype count) {
    if (count < 0 || Remaining() < count)
        Fail(QStringLiteral("length %1 runs past the end of the stream").arg(count));
    const QByteArrayView bytes(pos_, count);
    pos_ += count;
    return bytes;
}

QString BinaryReader::ReadWideString() {
    const qsizetype units = static_cast<qsizetype>(ReadUInt32());
    if (units > Remaining() / 2)
        Fail(QStringLiteral("length %1 runs past the end of the stream").arg(units));
    const QByteArrayView bytes = ReadBytes(units * 2);
    QString text(units, Qt::Uninitialized);
    for (qsizetype i = 0; i < units; ++i)
        text[i] = QChar(static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                              static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return text;
}

void BinaryReader::Fail(const QString& what) const {
    FailAt(Offset(), what);
}

void BinaryReader::FailAt(qsizetype offset, const QString& what) const {
    throw EReadError(QStringLiteral("Invalid stream format: %1 at offset %2").arg(what).arg(offset));
}

} // namespace classlib::streaming
