/*
 * Converts text between Windows-1252, UTF-8 and UTF-16, and picks a text file's encoding from its
 * leading mark or, failing that, from whether its bytes are well-formed UTF-8. TextFileToUtf8
 * takes that choice from DetectTextEncoding, then either copies the bytes or decodes them and
 * writes them again through AppendCodePoint. DecodeUtf8 alone judges UTF-8 sequences: IsValidUtf8
 * stops at the first bad one, while AppendUtf16 replaces it and goes on. The Append functions add
 * to out without clearing it.
 */
#include "classlib/streaming/charsets.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace classlib::streaming {

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kAnsiHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t kReplacement = 0xFFFD;

bool StartsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

// The code point of the well-formed sequence at p, its length in used; 0 used when there is none.
char32_t DecodeUtf8(const unsigned char* p, const unsigned char* end, int& used) {
    // Cleared first, so that every early return below reports failure. Callers must test used and
    // not the result, because a zero byte is a valid sequence whose code is also 0. The lead is
    // read unchecked, so p must lie before end.
    used = 0;
    const unsigned char lead = *p;
    int length;
    char32_t code;
    char32_t lowest;
    if (lead < 0x80)
        return used = 1, lead;
    // C0 and C1 could only start overlong forms, 80 to BF are continuation bytes, and leads above
    // F4 would pass 10FFFF, so none of them has a branch.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, code = lead & 0x1F, lowest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, code = lead & 0x0F, lowest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, code = lead & 0x07, lowest = 0x10000;
    else
        return 0;
    // Must precede the loop, which reads up to p[length - 1]; a sequence cut off by the end of the
    // text counts as malformed.
    if (end - p < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (p[i] & 0x3F);
    }
    // The lead ranges still let some bad values through: E0 80 80 decodes to 0, below its lowest
    // of 0x800; ED A0 80 gives the surrogate D800; F4 90 80 80 gives 110000.
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    used = length;
    return code;
}

void AppendCodePoint(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
    } else {
        // 1F600 leaves F600 here: its upper ten bits, 3D, give D83D and its lower ten, 200, give
        // DE00.
        code -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    }
}

void AppendCodePoint(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | code >> 6));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        // 20AC is written as E2 82 AC: the top 4 bits go in the lead, then two groups of 6.
        out.push_back(static_cast<char>(0xE0 | code >> 12));
        out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | code >> 18));
        out.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::u16string Utf16Units(std::string_view bytes, bool bigEndian) {
    // Half the size rounded down, so an odd last byte is dropped and 2 * i + 1 stays in range.
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return units;
}

} // namespace

char16_t AnsiToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kAnsiHigh[byte - 0x80u] : char16_t(byte);
}

int UnicodeToAnsi(char16_t unit) {
    // 80 to 9F are left out because those bytes mostly stand for other characters: unit 0x80 is
    // not in the table and gives -1, while 20AC is found at index 0 and gives byte 0x80.
    if (unit < 0x80 || (unit >= 0xA0 && unit < 0x100))
        return unit;
    for (int i = 0; i < 32; ++i)
        if (kAnsiHigh[static_cast<std::size_t>(i)] == unit)
            return 0x80 + i;
    return -1;
}

// Word by word: large forms are mostly hex rows.
bool IsAscii(std::string_view bytes) {
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        // Copied rather than read through a cast pointer, since p need not be aligned for a 64-bit
        // read. The mask tests the top bit of all eight bytes, so byte order does not matter.
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080u)
            return false;
    }
    for (; p != end; ++p)
        if (*p & 0x80)
            return false;
    return true;
}

bool IsValidUtf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p != end) {
        int used;
        DecodeUtf8(p, end, used);
        if (used == 0)
            return false;
        p += used;
    }
    return true;
}

void AppendUtf16(std::u16string& out, std::string_view utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p != end) {
        int used;
        const char32_t code = DecodeUtf8(p, end, used);
        AppendCodePoint(out, used ? code : kReplacement);
        // Stepping one byte after a failure lets decoding resume at the next possible lead: E2 82
        // 41 gives two replacements and then 'A'. It also guarantees that the loop ends.
        p += used ? used : 1;
    }
}

void AppendUtf8(std::string& out, std::u16string_view utf16) {
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // The increment consumes the low half, so the loop does not meet it again as a lone
            // surrogate. D83D DE00 gives 10000 + F400 + 200 = 1F600.
            AppendCodePoint(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (utf16[++i] - 0xDC00u));
        } else {
            AppendCodePoint(out, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : char32_t(unit));
        }
    }
}

TextEncoding DetectTextEncoding(std::string_view bytes, bool validateUtf8) {
    if (StartsWith(bytes, "\xEF\xBB\xBF"))
        return TextEncoding::Utf8Bom;
    if (StartsWith(bytes, "\xFF\xFE"))
        return TextEncoding::Utf16LE;
    if (StartsWith(bytes, "\xFE\xFF"))
        return TextEncoding::Utf16BE;
    if (!validateUtf8)
        return TextEncoding::Utf8;
    // Reads on until the first malformed sequence, so one stray byte makes the whole text Ansi.
    // Empty and pure ASCII text count as Utf8.
    return IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Ansi;
}

std::string TextFileToUtf8(std::string_view bytes) {
    std::string utf8;
    switch (DetectTextEncoding(bytes)) {
    case TextEncoding::Utf8Bom:
        return std::string(bytes.substr(3));
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        // The two-byte mark is cut off before pairing. Asking for the encoding again is cheap, as
        // a mark is recognised before any validation.
        AppendUtf8(utf8, Utf16Units(bytes.substr(2), DetectTextEncoding(bytes) == TextEncoding::Utf16BE));
        return utf8;
    case TextEncoding::Utf8:
        return std::string(bytes);
    case TextEncoding::Ansi:
        break;
    }
    // A starting guess only: a character takes one to three bytes in UTF-8, and the string grows
    // if half as much again is too little.
    utf8.reserve(bytes.size() + bytes.size() / 2);
    for (char c : bytes)
        AppendCodePoint(utf8, AnsiToUnicode(static_cast<unsigned char>(c)));
    return utf8;
}

} // namespace classlib::streaming
