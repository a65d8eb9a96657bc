#include "classlib/streaming/binarywriter.h"

#include "classlib/textencoding.h"

#include <QString>
#include <algorithm>
#include <limits>

namespace classlib::streaming {

void BinaryWriter::WriteInteger(qint64 value) {
    struct Width {
        ValueType type;
        int size;
        qint64 min, max;
    };
    static constexpr Width kWidths[] = {
        {ValueType::Int8, 1, std::numeric_limits<qint8>::min(), std::numeric_limits<qint8>::max()},
        {ValueType::Int16, 2, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()},
        {ValueType::Int32, 4, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()},
        {ValueType::Int64, 8, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()},
    };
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
    WriteRaw(&value, 8);
}

void BinaryWriter::WriteSingle(float value) {
    WriteValueType(ValueType::Single);
    WriteRaw(&value, 4);
}

void BinaryWriter::WriteCurrency(qint64 scaled) {
    WriteValueType(ValueType::Currency);
    WriteLE(static_cast<std::uint64_t>(scaled), 8);
}

void BinaryWriter::WriteString(std::u16string_view characters) {
    const bool ascii = std::all_of(characters.begin(), characters.end(), [](char16_t c) { return c < 0x80; });
    QByteArray ansi;
    if (!ascii) {
        const QStringView view(characters.data(), static_cast<qsizetype>(characters.size()));
        ansi = EncodeAnsi(view);
        if (DecodeAnsi(ansi) != view) { // not all in the code page: UTF-16
            WriteValueType(ValueType::WString);
            WriteLE(characters.size(), 4);
            for (char16_t c : characters)
                WriteLE(c, 2);
            return;
        }
    }
    const qsizetype size = static_cast<qsizetype>(characters.size());
    if (size <= 255) {
        WriteValueType(ValueType::String);
        WriteByte(static_cast<std::uint8_t>(size));
    } else {
        WriteValueType(ValueType::LString);
        WriteLE(static_cast<std::uint64_t>(size), 4);
    }
    if (ascii)
        std::transform(characters.begin(), characters.end(), Room(size),
                       [](char16_t c) { return static_cast<char>(c); });
    else
        WriteRaw(ansi.constData(), ansi.size());
}

void BinaryWriter::WriteBinary(QByteArrayView bytes) {
    WriteValueType(ValueType::Binary);
    WriteLE(static_cast<std::uint64_t>(bytes.size()), 4);
    WriteRaw(bytes.data(), bytes.size());
}

} // namespace classlib::streaming
