#pragma once
// Writes values of the binary component stream with the value types Delphi chooses.

#include "classlib/streaming/outputbuffer.h"
#include "classlib/streaming/valuetype.h"

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

namespace classlib::streaming {

using StreamSink = OutputSink;

class BinaryWriter : public OutputBuffer {
public:
    using OutputBuffer::OutputBuffer;

    void WriteByte(std::uint8_t b) { *Room(1) = static_cast<char>(b); }
    void WriteValueType(ValueType type) { WriteByte(static_cast<std::uint8_t>(type)); }
    void WriteLE(std::uint64_t value, int size) {
        char* at = Room(size);
        for (int i = 0; i < size; ++i)
            at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    void WriteRaw(const void* data, qsizetype size) {
        char* at = Room(size);
        if (size > 0) // an empty view may have no data pointer at all
            std::memcpy(at, data, static_cast<std::size_t>(size));
    }
    // Length byte + bytes; the caller has checked the length.
    void WriteShortString(QByteArrayView bytes) {
        char* at = Room(1 + bytes.size());
        *at = static_cast<char>(bytes.size());
        if (!bytes.isEmpty())
            std::memcpy(at + 1, bytes.data(), static_cast<std::size_t>(bytes.size()));
    }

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
        WriteLE(0, 4);
        const qsizetype at = size_ - 4; // after the write: making room may have passed a piece on
        out_.truncate(size_);           // fill appends to out_ itself
        const qsizetype count = fill(out_);
        size_ = out_.size();
        out_.resize(std::max(out_.size(), out_.capacity())); // room for what follows again
        base_ = out_.data();
        for (int i = 0; i < 4; ++i)
            base_[at + i] = static_cast<char>((static_cast<std::uint64_t>(count) >> (8 * i)) & 0xFF);
    }
};

} // namespace classlib::streaming
