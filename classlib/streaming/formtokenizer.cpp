/*
 * Cuts form text into tokens one at a time: the constructor reads the first, and each Next
 * overwrites it with the following one. Next picks a reader by the class of the first character;
 * the reader moves pos_ past the token and fills token_. Identifier and number tokens are views
 * into the source text, which must therefore outlive their use. Binary data bypasses the tokens:
 * with "{" current, the caller asks BinarySize, fetches the bytes with ReadBinary and finishes
 * with EndBinary, all working from pos_. Malformed input throws EParserError with its line.
 */
#include "classlib/streaming/formtokenizer.h"

#include "classlib/errors.h"
#include "classlib/streaming/charsets.h"
#include "classlib/streaming/floattext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace classlib::streaming {

namespace {

// Other has to stay zero: the table starts zeroed, and MakeClasses sets only the remaining
// classes.
enum CharClass : unsigned char { Other, Blank, Letter, Digit };

constexpr std::array<CharClass, 256> MakeClasses() {
    std::array<CharClass, 256> table{};
    // All control characters count as blanks, the zero byte included, so they separate tokens and
    // are otherwise ignored.
    for (int c = 0; c <= ' '; ++c)
        table[c] = Blank;
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] = table[c - 'a' + 'A'] = Letter;
    table['_'] = Letter;
    for (int c = 0x80; c < 0x100; ++c) // UTF-8 bytes of Unicode identifiers
        table[c] = Letter;
    for (int c = '0'; c <= '9'; ++c)
        table[c] = Digit;
    return table;
}
constexpr std::array<CharClass, 256> kClass = MakeClasses();

CharClass ClassOf(char c) {
    // Without the cast, a byte of 128 or more could be a negative index where char is signed.
    return kClass[static_cast<unsigned char>(c)];
}
bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f');
}
int HexValue(char c) {
    // Valid only after IsHexDigit. Setting bit 0x20 folds the case, so 'B' and 'b' both give 11.
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

} // namespace

FormTokenizer::FormTokenizer(std::string_view text) : pos_(text.data()), end_(text.data() + text.size()) {
    Next();
}

bool FormTokenizer::IsKeyword(std::string_view keyword) const {
    if (token_.kind != TokenKind::Identifier || token_.text.size() != keyword.size())
        return false;
    // Setting bit 0x20 lowers letters and leaves digits alone, but it changes an underscore, so
    // keywords are limited to lower-case letters and digits.
    for (std::size_t i = 0; i < keyword.size(); ++i)
        if ((token_.text[i] | 0x20) != keyword[i])
            return false;
    return true;
}

void FormTokenizer::ErrorAt(int line, const std::string& what) const {
    throw EParserError("Line " + std::to_string(line) + ": " + what, line);
}

void FormTokenizer::Error(const std::string& what) const {
    ErrorAt(token_.line, what);
}

void FormTokenizer::SkipBlanks() {
    while (pos_ < end_ && ClassOf(*pos_) == Blank) {
        // CR LF, LF and a lone CR each end one line.
        if (*pos_ == '\n' || (*pos_ == '\r' && (pos_ + 1 == end_ || pos_[1] != '\n')))
            ++line_;
        ++pos_;
    }
}

void FormTokenizer::Next() {
    SkipBlanks();
    // Taken after the blanks and before any reader runs, so an error inside a token names the line
    // where the token starts.
    token_.line = line_;
    if (pos_ == end_) {
        // Only the fields belonging to the new kind are set; the others may still hold values of
        // earlier tokens. Calling Next again at the end gives End again.
        token_.kind = TokenKind::End;
        return;
    }
    const char c = *pos_;
    switch (ClassOf(c)) {
    case Letter:
        return ReadIdentifier();
    case Digit:
        return ReadNumber();
    default:
        break;
    }
    if (c == '\'' || c == '#')
        return ReadString();
    // A minus sign without a digit right behind it falls through and becomes a symbol.
    if (c == '-' && pos_ + 1 < end_ && ClassOf(pos_[1]) == Digit)
        return ReadNumber();
    if (c == '$')
        return ReadHexNumber();
    // For "{" this leaves pos_ at the first character of the binary data, where BinarySize and
    // ReadBinary begin.
    token_.kind = TokenKind::Symbol;
    token_.symbol = c;
    ++pos_;
}

void FormTokenizer::ReadIdentifier() {
    const char* start = pos_;
    // A dot ends the identifier, so Font.Name arrives as three tokens and the caller joins them.
    while (pos_ < end_ && (ClassOf(*pos_) == Letter || ClassOf(*pos_) == Digit))
        ++pos_;
    token_.kind = TokenKind::Identifier;
    token_.text = std::string_view(start, static_cast<std::size_t>(pos_ - start));
}

// -12, 3.5, 1E-7, 0.25s, 15000c
void FormTokenizer::ReadNumber() {
    const char* start = pos_;
    if (*pos_ == '-')
        ++pos_;
    bool isFloat = false;
    while (pos_ < end_ && ClassOf(*pos_) == Digit)
        ++pos_;
    if (pos_ < end_ && *pos_ == '.') {
        isFloat = true;
        ++pos_;
        while (pos_ < end_ && ClassOf(*pos_) == Digit)
            ++pos_;
    }
    if (pos_ < end_ && (*pos_ | 0x20) == 'e') {
        // Looks ahead before taking the "e", since it belongs to the number only when digits
        // follow: "2end" is the integer 2 and then the identifier end.
        const char* exponent = pos_ + 1;
        if (exponent < end_ && (*exponent == '+' || *exponent == '-'))
            ++exponent;
        if (exponent < end_ && ClassOf(*exponent) == Digit) {
            isFloat = true;
            pos_ = exponent;
            while (pos_ < end_ && ClassOf(*pos_) == Digit)
                ++pos_;
        }
    }
    // Cut before the suffix is read, so that the conversion sees only the number itself.
    token_.text = std::string_view(start, static_cast<std::size_t>(pos_ - start));
    token_.suffix = 0;
    // A suffix makes even whole digits a float. The value is not scaled here: 15000c gives the
    // number 15000 with suffix 'c'.
    if (pos_ < end_ && ((*pos_ | 0x20) == 's' || (*pos_ | 0x20) == 'c' || (*pos_ | 0x20) == 'd')) {
        token_.suffix = static_cast<char>(*pos_ | 0x20);
        isFloat = true;
        ++pos_;
    }
    if (isFloat) {
        const auto value = ParseFloat(token_.text);
        if (!value)
            Error("Invalid floating point number");
        token_.kind = TokenKind::Float;
        token_.number = *value;
        return;
    }
    const char* last = token_.text.data() + token_.text.size();
    // The sign is converted together with the digits, so the smallest 64-bit value, whose positive
    // counterpart does not fit, is accepted.
    const auto [end, error] = std::from_chars(token_.text.data(), last, token_.integer);
    if (error != std::errc() || end != last)
        Error("Integer out of range");
    token_.kind = TokenKind::Integer;
}

void FormTokenizer::ReadHexNumber() {
    const char* start = pos_++;
    // Gathered unsigned so that all 64 bits can be used: $FF is 255, while sixteen F digits become
    // -1.
    std::uint64_t value = 0;
    int digits = 0;
    for (; pos_ < end_ && IsHexDigit(*pos_); ++pos_, ++digits)
        value = (value << 4) | static_cast<std::uint64_t>(HexValue(*pos_));
    // Leading zeros count towards the 16 digits as well. With more, the first digits would have
    // been shifted out unnoticed.
    if (digits == 0 || digits > 16)
        Error("Invalid hexadecimal number");
    token_.kind = TokenKind::Integer;
    token_.integer = static_cast<std::int64_t>(value);
    token_.text = std::string_view(start, static_cast<std::size_t>(pos_ - start));
}

// One string token: quoted runs and #nnn codes written side by side, as in 'a'#13#10'b'.
void FormTokenizer::ReadString() {
    token_.kind = TokenKind::String;
    // The token object is reused, so what the previous string left must go first.
    token_.characters.clear();
    token_.wide = false;
    // Runs and codes must touch: a blank or a plus sign ends the token. Chunks joined by " +"
    // therefore arrive as separate strings with a plus symbol between them, and joining them is up
    // to the caller.
    while (pos_ < end_) {
        if (*pos_ == '#') {
            ++pos_;
            AppendCharCode();
        } else if (*pos_ == '\'') {
            ++pos_;
            for (;;) {
                // A quoted run may not cross a line end, so a forgotten quote is reported on its
                // own line instead of swallowing the text below.
                if (pos_ == end_ || *pos_ == '\r' || *pos_ == '\n')
                    Error("Unterminated string");
                const char c = *pos_;
                if (c == '\'') {
                    if (pos_ + 1 < end_ && pos_[1] == '\'') { // '' inside quotes
                        token_.characters.push_back(u'\'');
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                if (static_cast<unsigned char>(c) < 0x80) {
                    token_.characters.push_back(static_cast<char16_t>(c));
                    ++pos_;
                } else {
                    AppendUtf8Sequence();
                }
            }
        } else {
            break;
        }
    }
}

// #65 or #$41
void FormTokenizer::AppendCharCode() {
    unsigned code = 0;
    int digits = 0;
    if (pos_ < end_ && *pos_ == '$') {
        ++pos_;
        for (; pos_ < end_ && IsHexDigit(*pos_); ++pos_, ++digits)
            code = code * 16 + static_cast<unsigned>(HexValue(*pos_));
    } else {
        for (; pos_ < end_ && ClassOf(*pos_) == Digit; ++pos_, ++digits)
            code = code * 10 + static_cast<unsigned>(*pos_ - '0');
    }
    // The digit limit also covers a code that wrapped around during the loop, which the range test
    // alone could miss. A character above 0xFFFF has to be written as its two surrogates.
    if (digits == 0 || digits > 5 || code > 0xFFFF)
        Error("Invalid character code");
    if (code > 0xFF)
        token_.wide = true;
    token_.characters.push_back(static_cast<char16_t>(code));
}

// A non-ASCII character written as UTF-8 inside quotes.
void FormTokenizer::AppendUtf8Sequence() {
    const char* start = pos_++;
    // Takes the lead byte and at most three continuation bytes, as UTF-8 needs no more. The first
    // byte is consumed whatever it is, so the caller's loop always moves on.
    while (pos_ < end_ && (static_cast<unsigned char>(*pos_) & 0xC0) == 0x80 && pos_ - start < 4)
        ++pos_;
    AppendUtf16(token_.characters, std::string_view(start, static_cast<std::size_t>(pos_ - start)));
}

namespace {

// Hex digit values; 255 for anything else.
constexpr std::array<std::uint8_t, 256> MakeHexValues() {
    std::array<std::uint8_t, 256> table{};
    table.fill(255);
    for (int c = '0'; c <= '9'; ++c)
        table[c] = static_cast<std::uint8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c)
        table[c] = table[c + 'a' - 'A'] = static_cast<std::uint8_t>(c - 'A' + 10);
    return table;
}
constexpr std::array<std::uint8_t, 256> kHexValue = MakeHexValues();

} // namespace

// Moves nothing, so it can be asked before reading. Digits are not checked here, and an odd one is
// dropped: "0A0B0" gives 2, and EndBinary then stops at the leftover digit. Without a closing
// brace the count runs to the end of the text, and the later calls raise the error.
std::ptrdiff_t FormTokenizer::BinarySize() const {
    const void* close = std::memchr(pos_, '}', static_cast<std::size_t>(end_ - pos_));
    const char* last = close ? static_cast<const char*>(close) : end_;
    // Bytes above blank, eight at a time: a byte's top bit is set after adding 0x5F to its low seven
    // bits when they are 0x21 or more, or when it was set already.
    constexpr std::uint64_t kHigh = 0x8080808080808080u, kLow = 0x7F7F7F7F7F7F7F7Fu;
    std::ptrdiff_t digits = 0;
    const char* p = pos_;
    for (; last - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        // One bit per byte: summed into the top byte by a multiplication (std::popcount is a
        // library call on the baseline processor).
        const std::uint64_t above = ((word | ((word & kLow) + 0x5F5F5F5F5F5F5F5Fu)) & kHigh) >> 7;
        // A blank gives 0x20 + 0x5F = 0x7F and does not count; '0' gives 0x30 + 0x5F = 0x8F and
        // does. No byte carries into its neighbour, and the sum is at most 8, so it fits the top
        // byte.
        digits += static_cast<std::ptrdiff_t>((above * 0x0101010101010101u) >> 56);
    }
    for (; p != last; ++p)
        digits += static_cast<unsigned char>(*p) > ' ';
    return digits / 2;
}

// Uses line_ instead of the token's line: the current token is still "{", which may stand many
// rows above the bad digit.
void FormTokenizer::BinaryError() const {
    if (pos_ == end_)
        ErrorAt(line_, "'}' expected");
    ErrorAt(line_, "Invalid binary value");
}

// Rows of hex digits make up most of a large form, so this loop decodes pairs straight into the
// stream.
void FormTokenizer::ReadBinary(char* to, std::ptrdiff_t count) {
    char* const last = to + count;
    while (to != last) {
        while (to != last && pos_ + 1 < end_) { // the common case: two hex digits
            const std::uint8_t high = kHexValue[static_cast<unsigned char>(pos_[0])];
            const std::uint8_t low = kHexValue[static_cast<unsigned char>(pos_[1])];
            // Digit values stay below 16, so the two combined reach 255 only when at least one
            // character is no hex digit.
            if ((high | low) == 255)
                break;
            *to++ = static_cast<char>(high << 4 | low);
            pos_ += 2;
        }
        if (to == last)
            break;
        SkipBlanks();
        // After the blanks a whole pair must follow, or the outer loop would never get further.
        // Rows may therefore break between bytes but not between the two digits of one byte.
        if (pos_ + 1 >= end_ || kHexValue[static_cast<unsigned char>(pos_[0])] == 255 ||
            kHexValue[static_cast<unsigned char>(pos_[1])] == 255)
            BinaryError();
    }
}

void FormTokenizer::EndBinary() {
    SkipBlanks();
    if (pos_ == end_ || *pos_ != '}')
        BinaryError();
    ++pos_;
    // Only now is "{" replaced as the current token, by whatever follows the closing brace.
    Next();
}

} // namespace classlib::streaming
