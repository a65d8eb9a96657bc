#pragma once
// The layout of form text as Delphi writes it: two blanks per level, CR LF line ends, strings in
// quotes with #nnn escapes cut into 64-character chunks, binary data in rows of 64 hex digits.
//
//   Caption = 'won'#39't'
//   Hint =                                 (a string longer than 64 characters:
//     'first 64 characters ...' +           one chunk per line, one level deeper)
//     'the rest'
//   Picture.Data = {
//     0A0B...                              (32 bytes per row)
//     FF}
//   Items.Links = {0500000001000000}     (less than 32 bytes: on the property's line)

#include "classlib/streaming/outputbuffer.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>

namespace classlib::streaming {

using TextSink = OutputSink;

// The line ends of the text: CR LF as Delphi writes them, or LF alone for printing on a console.
enum class LineEnds { CrLf, Lf };

class FormTextWriter : public OutputBuffer {
public:
    explicit FormTextWriter(std::string& out, LineEnds ends = LineEnds::CrLf)
        : OutputBuffer(out), lineEnd_(ends == LineEnds::Lf ? "\n" : "\r\n") {}
    FormTextWriter(std::string& buffer, OutputSink sink, LineEnds ends = LineEnds::CrLf)
        : OutputBuffer(buffer, std::move(sink)), lineEnd_(ends == LineEnds::Lf ? "\n" : "\r\n") {}
    FormTextWriter(const FormTextWriter&) = delete;
    FormTextWriter& operator=(const FormTextWriter&) = delete;

    void Append(std::string_view text) {
        char* at = Room(static_cast<std::ptrdiff_t>(text.size()));
        if (!text.empty()) // an empty view may have no data pointer at all
            std::memcpy(at, text.data(), static_cast<std::size_t>(text.size()));
    }
    void Append(char c) { *Room(1) = c; }
    void AppendNumber(std::int64_t value); // decimal, without a temporary string
    void AppendFixedFloat(long double value);
    void AppendGeneralFloat(long double value);
    void EndLine() { Append(lineEnd_); }
    // Ends the current line and indents the next one to level.
    void NewLine(int level);
    void Indent(int level) { std::memset(Room(2 * level), ' ', static_cast<std::size_t>(2 * level)); }

    // A string value whose continuation lines stand at level + 1.
    void WriteString(std::u16string_view text, int level);
    // The same for single-byte text: bytes below 128 are ASCII, the rest Windows-1252.
    void WriteAnsiString(std::string_view text, int level);
    void WriteBinary(std::string_view bytes, int level);

private:
    std::string_view lineEnd_;

    template <class Char> void WriteChars(const Char* chars, std::ptrdiff_t count, int level);
    template <class Char> void WriteChunk(const Char* chars, std::ptrdiff_t count);
};

} // namespace classlib::streaming
