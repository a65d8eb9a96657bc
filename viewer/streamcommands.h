#pragma once
// The console commands that need the form streams only, so the program file runs them without Qt:
// `--to-binary IN OUT`, and `--text FILE` for a binary form.

#include <cstdio>
#include <string>

namespace viewer {

// Form IN (text in any encoding, or binary) written as a binary form file OUT with resource header.
// OUT is written whole or not at all (a temporary file beside it, renamed at the end), never over
// IN, and it is the only file written. Raises classlib::EFOpenError when a file cannot be read or
// written, EParserError or EReadError for a malformed form.
void WriteBinaryFormFile(const std::string& in, const std::string& out);

// When file is a readable binary form: prints its text as the engine reads it (one line each, LF
// line ends) and returns true; raises EReadError for a malformed one (nothing printed). Returns false
// for anything else, which the engine's reading handles with its own messages.
bool PrintBinaryFormText(const std::string& file, std::FILE* out);

} // namespace viewer
