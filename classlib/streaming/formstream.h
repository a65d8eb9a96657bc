#pragma once
// Whole form files: a binary form file (resource header, then the component stream) as form text,
// and form text as a binary form file.
//
// String kinds in text -> binary: ASCII text becomes vaString (up to 255 characters) or vaLString,
// text with any other character vaWString, as Delphi's converter writes it: a program on another code
// page reads the same letters. (An 8-bit string of an old binary form comes back as vaWString.)

#include "classlib/streaming/formtextwriter.h"
#include "classlib/streaming/objectbinarytotext.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace classlib {

// Whether file bytes hold a binary form: byte 255 (a resource header), the filer signature "TPF0"
// or four zero bytes. FF FE is the byte-order mark of UTF-16 LE text, never a resource header
// (that continues with 0A 00).
bool IsBinaryForm(std::string_view fileBytes);

// A binary form file (resource header, then the "TPF0" stream; or the bare stream) as form text with
// CR LF line ends, in UTF-8 (ASCII for all but Unicode identifiers). Raises EReadError when the file
// is empty, the header or the stream is malformed, or the text would be larger than kMaxFormBytes.
// ends: LF alone instead, as a console prints text.
std::string ResourceFormToText(std::string_view fileBytes,
                               streaming::LineEnds ends = streaming::LineEnds::CrLf);
// The same, salvaging a damaged stream (streaming::ObjectBinaryToTextSalvaging): each place where the
// bytes were damaged is added to damage, and the text holds what could be read around it. Raises
// EReadError as above when the file is empty, its header is damaged, the root's own header is, or
// the text would be too large.
std::string ResourceFormToText(std::string_view fileBytes, std::vector<streaming::StreamDamage>& damage,
                               streaming::LineEnds ends = streaming::LineEnds::CrLf);
// The same handed to sink in pieces, for writing a large form to a file.
void ResourceFormToText(std::string_view fileBytes, const streaming::TextSink& sink,
                        streaming::LineEnds ends = streaming::LineEnds::CrLf);

// The bytes of a text form file (UTF-8 with or without byte-order mark, UTF-16 or ANSI) as a binary
// form file whose resource is named after the root class, upper-cased (TFORM1), as Delphi names it.
// Raises EParserError "Line N: ..." on malformed text.
std::string TextFileToResourceForm(std::string_view fileBytes);

// Where the size of the component stream goes in a binary form file written in pieces.
struct ResourceSizeField {
    std::int64_t offset = 0; // of the 4 bytes, little-endian, from the start of the file
    std::uint32_t size = 0;  // the value they must hold
};
// The same as TextFileToResourceForm, handed to sink in pieces for writing a large form to a file. The
// header's size field is not known when the first piece goes and holds 0: the writer fills it in.
ResourceSizeField TextFileToResourceForm(std::string_view fileBytes, const streaming::OutputSink& sink);

} // namespace classlib
