#pragma once
// Writes values of the binary component stream with the value types Delphi chooses.

#include "classlib/streaming/outputbuffer.h"
#include "classlib/streaming/valuetype.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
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
    void WriteRaw(const void* data, std::ptrdiff_t size) {
        char* at = Room(size);
        if (size > 0) // an empty view may have no data pointer at all
            std::memcpy(at, data, static_cast<std::size_t>(size));
    }
    // Length byte + bytes; the caller has checked the length.
    void WriteShortString(std::string_view bytes) {
        char* at = Room(1 + static_cast<std::ptrdiff_t>(bytes.size()));
        *at = static_cast<char>(bytes.size());
        if (!bytes.empty())
            std::memcpy(at + 1, bytes.data(), static_cast<std::size_t>(bytes.size()));
    }

    // The smallest of Int8, Int16, Int32, Int64 that holds value.
    void WriteInteger(std::int64_t value);
    void WriteExtended(long double value);
    void WriteDouble(ValueType type, double value); // Double or Date
    void WriteSingle(float value);
    void WriteCurrency(std::int64_t scaled);
    // Characters as vaString/vaLString when every one is ASCII, as vaWString otherwise (as Delphi's
    // converter writes them; see formstream.h).
    void WriteString(std::u16string_view characters);
    void WriteBinary(std::string_view bytes);
    // vaBinary of count bytes that decode(to, n) puts straight into the stream, n bytes at a time:
    // a large block goes to the sink in pieces instead of growing the buffer to its size.
    template <class Decode> void WriteBinaryFrom(std::ptrdiff_t count, Decode&& decode) {
        WriteValueType(ValueType::Binary);
        WriteLE(static_cast<std::uint64_t>(count), 4);
        for (std::ptrdiff_t left = count, granted = 0; left > 0; left -= granted) {
            char* to = RoomUpTo(left, granted);
            decode(to, granted);
        }
    }
};

} // namespace classlib::streaming
