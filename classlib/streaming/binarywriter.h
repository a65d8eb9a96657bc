#pragma once
// Writes values of the binary component stream with the value types Delphi chooses.

#include "classlib/streaming/valuetype.h"

#include <QByteArray>
#include <QByteArrayView>
#include <string_view>

namespace classlib::streaming {

class BinaryWriter {
public:
    explicit BinaryWriter(QByteArray& out) : out_(out) {}

    void WriteByte(std::uint8_t b) { out_.append(static_cast<char>(b)); }
    void WriteValueType(ValueType type) { WriteByte(static_cast<std::uint8_t>(type)); }
    void WriteLE(std::uint64_t value, int size);
    void WriteRaw(const void* data, qsizetype size) { out_.append(static_cast<const char*>(data), size); }
    // Length byte + bytes; the caller has checked the length.
    void WriteShortString(QByteArrayView bytes);

    // The smallest of Int8, Int16, Int32, Int64 that holds value.
    void WriteInteger(qint64 value);
    void WriteExtended(long double value);
    void WriteDouble(ValueType type, double value); // Double or Date
    void WriteSingle(float value);
    void WriteCurrency(qint64 scaled);
    // Characters as vaString/vaLString when every one is ASCII or a Windows-1252 character, as
    // vaWString otherwise (the choice of Delphi versions before Unicode strings; see formstream.h).
    void WriteString(std::u16string_view characters);
    void WriteBinary(QByteArrayView bytes);
    // vaBinary whose bytes fill(out) appends to the stream and counts, without a copy in between.
    template <class Fill> void WriteBinaryFrom(Fill&& fill) {
        WriteValueType(ValueType::Binary);
        const qsizetype at = out_.size();
        WriteLE(0, 4);
        const qsizetype count = fill(out_);
        for (int i = 0; i < 4; ++i)
            out_[at + i] = static_cast<char>((static_cast<std::uint64_t>(count) >> (8 * i)) & 0xFF);
    }

private:
    QByteArray& out_;
};

} // namespace classlib::streaming
