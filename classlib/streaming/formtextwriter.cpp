/*
 * Lays out single property values as form text and appends them to the output buffer the base
 * class manages. Strings come in through WriteString or WriteAnsiString, pass to WriteChars, which
 * decides between one line and several, and end in WriteChunk, which quotes and escapes.
 * WriteBinary does its own layout. The level passed in is that of the property's own line, so
 * continuation lines stand one deeper. No value ends its last line: the caller does that.
 */
#include "classlib/streaming/formtextwriter.h"

#include "classlib/streaming/charsets.h"
#include "classlib/streaming/floattext.h"

#include <algorithm>
#include <charconv>

namespace classlib::streaming {

namespace {

// Counts units of the value, not columns: 64 line feeds make one chunk of 192 columns, since each
// is written as #10.
constexpr std::ptrdiff_t kChunk = 64;     // characters of a string per line
constexpr std::ptrdiff_t kBinaryRow = 32; // bytes per hex row

// The quote is not plain, so it is written as #39 and never needs doubling inside a run.
bool IsPlain(unsigned code) {
    return code >= ' ' && code <= '~' && code != '\'';
}

} // namespace

void FormTextWriter::AppendNumber(std::int64_t value) {
    // The longest value, -9223372036854775808, has 20 characters, so the conversion cannot run out
    // of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    Append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void FormTextWriter::AppendFixedFloat(long double value) {
    std::string text;
    // The qualification is needed: the bare name would find this member function instead of the
    // one in the namespace.
    streaming::AppendFixedFloat(text, value);
    Append(text);
}

void FormTextWriter::AppendGeneralFloat(long double value) {
    std::string text;
    streaming::AppendGeneralFloat(text, value);
    Append(text);
}

void FormTextWriter::NewLine(int level) {
    EndLine();
    Indent(level);
}

// Printable ASCII runs in quotes, everything else as #code: 'a'#13#10'b'.
template <class Char> void FormTextWriter::WriteChunk(const Char* chars, std::ptrdiff_t count) {
    bool quoted = false;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        // Char is unsigned char or char16_t, so nothing is sign-extended. A character outside the
        // 16-bit range arrives as two surrogates and gives two codes: U+1F600 becomes
        // #55357#56832.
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

template <class Char> void FormTextWriter::WriteChars(const Char* chars, std::ptrdiff_t count, int level) {
    // WriteChunk would write nothing at all here and leave the property without a value.
    if (count == 0)
        return Append("''");
    if (count <= kChunk)
        return WriteChunk(chars, count);
    // The first chunk starts on a new line too, and the plus sign ends the line before: 130
    // characters give lines of 64, 64 and 2.
    for (std::ptrdiff_t at = 0; at < count; at += kChunk) {
        if (at > 0)
            Append(" +");
        NewLine(level + 1);
        WriteChunk(chars + at, std::min(kChunk, count - at));
    }
}

void FormTextWriter::WriteString(std::u16string_view text, int level) {
    WriteChars(text.data(), static_cast<std::ptrdiff_t>(text.size()), level);
}

void FormTextWriter::WriteAnsiString(std::string_view text, int level) {
    const auto size = static_cast<std::ptrdiff_t>(text.size());
    if (IsAscii(text))
        return WriteChars(reinterpret_cast<const unsigned char*>(text.data()), size, level);
    // One character per byte, so the length stays the same and chunks break at the same places.
    std::u16string characters(text.size(), u'\0');
    std::transform(text.begin(), text.end(), characters.begin(),
                   [](char c) { return AnsiToUnicode(static_cast<unsigned char>(c)); });
    WriteString(characters, level);
}

namespace {

// The two hex digits of each byte value, looked up at once.
struct HexPairs {
    char digits[256][2];
    constexpr HexPairs() : digits() {
        constexpr char kHex[] = "0123456789ABCDEF";
        for (int b = 0; b < 256; ++b) {
            // The high half comes first: 175 is 10 * 16 + 15 and gives "AF".
            digits[b][0] = kHex[b >> 4];
            digits[b][1] = kHex[b & 15];
        }
    }
};
constexpr HexPairs kHexPairs;

} // namespace

void FormTextWriter::WriteBinary(std::string_view bytes, int level) {
    Append('{');
    const auto size = static_cast<std::ptrdiff_t>(bytes.size());
    // Exactly 32 bytes already get a row of their own; 40 bytes give rows of 32 and 8, with the
    // brace right behind the last digit.
    const bool rows = size >= kBinaryRow; // shorter data stays on the property's line
    for (std::ptrdiff_t at = 0; at < size; at += kBinaryRow) {
        if (rows)
            NewLine(level + 1);
        const std::ptrdiff_t count = std::min(size - at, kBinaryRow);
        char* hex = Room(2 * count);
        const auto* from = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
        for (std::ptrdiff_t i = 0; i < count; ++i, hex += 2)
            std::memcpy(hex, kHexPairs.digits[from[i]], 2);
    }
    Append('}');
}

} // namespace classlib::streaming
