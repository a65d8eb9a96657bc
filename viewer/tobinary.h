#pragma once
// `--to-binary IN OUT`: form IN (text in any encoding, or binary) written as a binary form file OUT
// with resource header. It needs the form streams only, so the program file runs it without Qt.

#include <string>

namespace viewer {

// OUT is written whole or not at all (a temporary file beside it, renamed at the end), never over
// IN, and it is the only file written. Raises classlib::EFOpenError when a file cannot be read or
// written, EParserError or EReadError for a malformed form.
void WriteBinaryFormFile(const std::string& in, const std::string& out);

} // namespace viewer
