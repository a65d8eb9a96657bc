#pragma once
// Binary component stream -> form text, exactly as Delphi writes it (ASCII, CR LF line ends).

#include "classlib/streaming/formtextwriter.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace classlib::streaming {

// stream starts with the "TPF0" signature; baseOffset is its offset in the file, for messages.
// Raises EReadError (with the offset) on a malformed stream.
std::string ObjectBinaryToText(std::string_view stream, std::ptrdiff_t baseOffset = 0);
// The same, handing the text to sink in pieces of about 256 KB: a large form is written to a file
// without being held whole in memory; ends: the line ends written.
void ObjectBinaryToText(std::string_view stream, std::ptrdiff_t baseOffset, const TextSink& sink,
                        LineEnds ends = LineEnds::CrLf);

} // namespace classlib::streaming
