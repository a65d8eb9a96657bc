#pragma once
// The console commands that need the form streams only, so the program file runs them without Qt:
// `--to-binary IN OUT`, `--to-text IN OUT`, and `--text FILE` for a binary form.

#include <cstdio>
#include <string>

namespace viewer {

// Form IN (text in any encoding, or binary) written as a binary form file OUT with resource header,
// the only file written; OUT as OutputFile writes it (whole or not at all, never IN, a pipe or
// device written into, never replaced). Raises classlib::EFOpenError when a file cannot be read or
// written, EParserError or EReadError for a malformed form.
void WriteBinaryFormFile(const std::string& in, const std::string& out);
// Form IN (binary, or text in any encoding) written as a text form file OUT as Delphi writes one
// (ASCII, characters beyond it as #nnn, CR LF line ends), OUT written as above.
void WriteTextFormFile(const std::string& in, const std::string& out);

// When file is a readable binary form: prints its text as the engine reads it (one line each, LF
// line ends) and returns true; raises EReadError for a malformed one (nothing printed). Returns false
// for anything else, which the engine's reading handles with its own messages.
bool PrintBinaryFormText(const std::string& file, std::FILE* out);

} // namespace viewer
