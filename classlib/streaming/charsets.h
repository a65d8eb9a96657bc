#pragma once
// The character sets of form files, without Qt: Windows-1252 (the ANSI code page most form files were
// written in), UTF-8 and UTF-16, and how a text file's bytes tell which one they hold.

#include <string>
#include <string_view>

namespace classlib::streaming {

// Windows-1252 byte to UTF-16; the five bytes the code page leaves undefined map to the same code point.
char16_t AnsiToUnicode(unsigned char byte);
// UTF-16 unit to its Windows-1252 byte, or -1 when the code page has no such character.
int UnicodeToAnsi(char16_t unit);

bool IsAscii(std::string_view bytes);
// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);
// Appends UTF-8 as UTF-16; each byte that starts no well-formed sequence becomes U+FFFD.
void AppendUtf16(std::u16string& out, std::string_view utf8);
// Appends UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
void AppendUtf8(std::string& out, std::u16string_view utf16);

// A byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE; without one, bytes that form valid UTF-8 are
// UTF-8, anything else is Windows-1252.
enum class TextEncoding { Utf8Bom, Utf16LE, Utf16BE, Utf8, Ansi };
// Without validateUtf8, text without a byte-order mark is reported as Utf8 unchecked.
TextEncoding DetectTextEncoding(std::string_view bytes, bool validateUtf8 = true);
// The bytes of a text file as UTF-8 without byte-order mark.
std::string TextFileToUtf8(std::string_view bytes);

} // namespace classlib::streaming
