#pragma once
// Helpers for the streaming tests: forms as text and as bytes, and the round trip check.

#include <source_location>
#include <string>
#include <string_view>

namespace streamingtest {

// Bytes from a literal that may hold zero bytes: Bytes("\x06TForm1\0") keeps the zero.
template <std::size_t N> std::string Bytes(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

// bytes count times over.
std::string Repeated(const std::string& bytes, int count);

// Bytes as hex pairs separated by blanks, for readable failures.
std::string Hex(std::string_view bytes);

// text -> binary -> text gives text back, byte for byte; failures name the caller's line.
void ExpectRoundTrip(std::string_view text, std::source_location where = std::source_location::current());

// The text of a root "object A: TA" with one property line "  P = <value>" (CR LF line ends).
std::string FormWithValue(std::string_view value);
// The stream of that form with the property's binary value.
std::string StreamWithValue(const std::string& valueBytes);

} // namespace streamingtest
