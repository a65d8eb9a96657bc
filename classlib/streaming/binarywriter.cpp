/*
 * Encodes each value as a type byte followed by its payload, appended to the inherited buffer
 * through Room. The type byte has to go first, because it tells a reader how many bytes or what
 * length field follows. Integers and strings pick their type from the value itself; the other
 * methods have it fixed or passed in.
 */
#include "classlib/streaming/binarywriter.h"

#include "classlib/streaming/charsets.h"

#include <algorithm>
#include <limits>

namespace classlib::streaming {

void BinaryWriter::WriteInteger(std::int64_t value) {
    struct Width {
        ValueType type;
        int size;
        std::int64_t min, max;
    };
    static constexpr Width kWidths[] = {
        {ValueType::Int8, 1, std::numeric_limits<std::int8_t>::min(),
         std::numeric_limits<std::int8_t>::max()},
        {ValueType::Int16, 2, std::numeric_limits<std::int16_t>::min(),
         std::numeric_limits<std::int16_t>::max()},
        {ValueType::Int32, 4, std::numeric_limits<std::int32_t>::min(),
         std::numeric_limits<std::int32_t>::max()},
        {ValueType::Int64, 8, std::numeric_limits<std::int64_t>::min(),
         std::numeric_limits<std::int64_t>::max()},
    };
    // The rows run from narrow to wide and the first fit wins: 127 goes out as Int8, 128 and -129
    // as Int16. The Int64 row accepts what is left, so a value is always written.
    for (const Width& width : kWidths) {
        if (value >= width.min && value <= width.max) {
            WriteValueType(width.type);
            WriteLE(static_cast<std::uint64_t>(value), width.size);
            return;
        }
    }
}

void BinaryWriter::WriteExtended(long double value) {
    WriteValueType(ValueType::Extended);
    WriteRaw(&value, 10); // the x87 80-bit format is the first 10 bytes of long double here
}

void BinaryWriter::WriteDouble(ValueType type, double value) {
    WriteValueType(type);
    // Copies the host's own byte order, unlike WriteLE, so the stream layout relies on a
    // little-endian machine.
    WriteRaw(&value, 8);
}

void BinaryWriter::WriteSingle(float value) {
    WriteValueType(ValueType::Single);
    WriteRaw(&value, 4);
}

void BinaryWriter::WriteCurrency(std::int64_t scaled) {
    WriteValueType(ValueType::Currency);
    WriteLE(static_cast<std::uint64_t>(scaled), 8);
}

void BinaryWriter::WriteString(std::u16string_view characters) {
    // As Delphi's converter: any character beyond ASCII makes the string UTF-16, so that a program
    // on another code page reads the same letters.
    const bool ascii = std::all_of(characters.begin(), characters.end(), [](char16_t c) { return c < 0x80; });
    if (!ascii) {
        WriteValueType(ValueType::WString);
        // The length counts UTF-16 units, not bytes, as ReadWideString expects; a surrogate pair
        // counts as two.
        WriteLE(characters.size(), 4);
        for (char16_t c : characters)
            WriteLE(c, 2);
        return;
    }
    const auto size = static_cast<std::ptrdiff_t>(characters.size());
    // A length byte holds at most 255, so 256 characters need the four-byte length.
    if (size <= 255) {
        WriteValueType(ValueType::String);
        WriteByte(static_cast<std::uint8_t>(size));
    } else {
        WriteValueType(ValueType::LString);
        WriteLE(static_cast<std::uint64_t>(size), 4);
    }
    // Only ASCII gets here, so each unit narrows to one byte without loss and size is also the
    // byte count.
    std::transform(characters.begin(), characters.end(), Room(size),
                   [](char16_t c) { return static_cast<char>(c); });
}

void BinaryWriter::WriteBinary(std::string_view bytes) {
    WriteValueType(ValueType::Binary);
    WriteLE(bytes.size(), 4);
    WriteRaw(bytes.data(), static_cast<std::ptrdiff_t>(bytes.size()));
}

} // namespace classlib::streaming
