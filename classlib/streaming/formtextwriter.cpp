#include "classlib/streaming/formtextwriter.h"

#include "classlib/streaming/floattext.h"
#include "classlib/textencoding.h"

#include <algorithm>
#include <charconv>

namespace classlib::streaming {

namespace {

constexpr qsizetype kChunk = 64;     // characters of a string per line
constexpr qsizetype kBinaryRow = 32; // bytes per hex row

bool IsPlain(unsigned code) {
    return code >= ' ' && code <= '~' && code != '\'';
}

} // namespace

void FormTextWriter::AppendNumber(qint64 value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Append(QByteArrayView(digits, end - digits));
}

void FormTextWriter::AppendFixedFloat(long double value) {
    QByteArray text;
    streaming::AppendFixedFloat(text, value);
    Append(text);
}

void FormTextWriter::AppendGeneralFloat(long double value) {
    QByteArray text;
    streaming::AppendGeneralFloat(text, value);
    Append(text);
}

void FormTextWriter::NewLine(int level) {
    Append("\r\n");
    Indent(level);
}

// Printable ASCII runs in quotes, everything else as #code: 'a'#13#10'b'.
template <class Char> void FormTextWriter::WriteChunk(const Char* chars, qsizetype count) {
    bool quoted = false;
    for (qsizetype i = 0; i < count; ++i) {
        const unsigned code = static_cast<unsigned>(chars[i]);
        if (IsPlain(code)) {
            if (!quoted) {
                Append('\'');
                quoted = true;
            }
            Append(static_cast<char>(code));
        } else {
            if (quoted) {
                Append('\'');
                quoted = false;
            }
            Append('#');
            AppendNumber(code);
        }
    }
    if (quoted)
        Append('\'');
}

template <class Char> void FormTextWriter::WriteChars(const Char* chars, qsizetype count, int level) {
    if (count == 0)
        return Append("''");
    if (count <= kChunk)
        return WriteChunk(chars, count);
    for (qsizetype at = 0; at < count; at += kChunk) {
        if (at > 0)
            Append(" +");
        NewLine(level + 1);
        WriteChunk(chars + at, std::min(kChunk, count - at));
    }
}

void FormTextWriter::WriteString(QStringView text, int level) {
    WriteChars(text.utf16(), text.size(), level);
}

void FormTextWriter::WriteAnsiString(QByteArrayView text, int level) {
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
    if (ascii)
        return WriteChars(reinterpret_cast<const unsigned char*>(text.data()), text.size(), level);
    WriteString(DecodeAnsi(text), level);
}

void FormTextWriter::WriteBinary(QByteArrayView bytes, int level) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    Append('{');
    const bool rows = bytes.size() >= kBinaryRow; // shorter data stays on the property's line
    for (qsizetype at = 0; at < bytes.size(); at += kBinaryRow) {
        if (rows)
            NewLine(level + 1);
        const qsizetype count = std::min(bytes.size() - at, kBinaryRow);
        char* hex = Room(2 * count);
        for (qsizetype i = at; i < at + count; ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            *hex++ = kHex[b >> 4];
            *hex++ = kHex[b & 15];
        }
    }
    Append('}');
}

} // namespace classlib::streaming
