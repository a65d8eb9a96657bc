#pragma once
// Binary component stream -> form text, exactly as Delphi writes it (ASCII, CR LF line ends).

#include "classlib/streaming/formtextwriter.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace classlib::streaming {

// stream starts with the "TPF0" signature; baseOffset is its offset in the file, for messages.
// Raises EReadError (with the offset) on a malformed stream.
std::string ObjectBinaryToText(std::string_view stream, std::ptrdiff_t baseOffset = 0);
// The same, handing the text to sink in pieces of about 256 KB: a large form is written to a file
// without being held whole in memory; ends: the line ends written.
void ObjectBinaryToText(std::string_view stream, std::ptrdiff_t baseOffset, const TextSink& sink,
                        LineEnds ends = LineEnds::CrLf);

// One place where a salvaging conversion found the stream damaged: what it found and where, and
// where it read on.
//   "The stream is damaged in Form1 after Font.Name: Invalid stream format: property name expected
//    at offset 264; read on at offset 267"
struct StreamDamage {
    std::string message; // the sentence above, in English (the engine translates it)
    int line = 0;        // the line of the text (from 1) where what was lost would stand
};

// The same as the first, salvaging a damaged stream: where the bytes stop making sense inside an
// object (a value of unknown type, a length that cuts a string, a name that is no identifier, the
// end of the stream), what the object held so far is kept, the reading finds its feet at the next
// plausible property of that object or the next plausible object header (flags, a class name that
// is an identifier starting with a letter, an object name, properties that read), and reads on;
// each such place is added to damage. Open objects are closed where nothing more can be read. A
// stream whose root header is damaged still raises EReadError, and so does text beyond textLimit
// bytes (with the message of that limit).
std::string ObjectBinaryToTextSalvaging(std::string_view stream, std::ptrdiff_t baseOffset,
                                        std::vector<StreamDamage>& damage, LineEnds ends,
                                        std::ptrdiff_t textLimit, const std::string& textLimitMessage);

} // namespace classlib::streaming
