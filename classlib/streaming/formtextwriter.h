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

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <cstring>
#include <functional>

namespace classlib::streaming {

// Receives form text in pieces, in order, when it is not collected in one array.
using TextSink = std::function<void(QByteArrayView)>;

class FormTextWriter {
public:
    // Appends to out; out has its final size when the writer goes.
    explicit FormTextWriter(QByteArray& out) : out_(out), size_(out.size()), base_(out.data()) {}
    // Hands the text to sink in pieces, using buffer for one piece at a time; call Flush() at the end.
    FormTextWriter(QByteArray& buffer, TextSink sink)
        : out_(buffer), size_(0), base_(buffer.data()), sink_(std::move(sink)) {}
    ~FormTextWriter() { out_.truncate(size_); }
    void Flush();
    FormTextWriter(const FormTextWriter&) = delete;
    FormTextWriter& operator=(const FormTextWriter&) = delete;

    void Append(QByteArrayView text) {
        char* at = Room(text.size());
        if (!text.isEmpty()) // an empty view may have no data pointer at all
            std::memcpy(at, text.data(), static_cast<std::size_t>(text.size()));
    }
    void Append(char c) { *Room(1) = c; }
    void AppendNumber(qint64 value); // decimal, without a temporary string
    void AppendFixedFloat(long double value);
    void AppendGeneralFloat(long double value);
    // Ends the current line and indents the next one to level.
    void NewLine(int level);
    void Indent(int level) { std::memset(Room(2 * level), ' ', static_cast<std::size_t>(2 * level)); }

    // A string value whose continuation lines stand at level + 1.
    void WriteString(QStringView text, int level);
    // The same for single-byte text: bytes below 128 are ASCII, the rest Windows-1252.
    void WriteAnsiString(QByteArrayView text, int level);
    void WriteBinary(QByteArrayView bytes, int level);

private:
    // Room for count more bytes at the end. The buffer grows in large steps and is written through a
    // plain pointer: appending byte by byte through QByteArray costs a call each time.
    char* Room(qsizetype count) {
        if (size_ + count > out_.size())
            Grow(count);
        char* at = base_ + size_;
        size_ += count;
        return at;
    }
    void Grow(qsizetype count);
    template <class Char> void WriteChars(const Char* chars, qsizetype count, int level);
    template <class Char> void WriteChunk(const Char* chars, qsizetype count);

    QByteArray& out_;
    qsizetype size_; // bytes written; out_ is larger until the end
    char* base_;
    TextSink sink_;
};

} // namespace classlib::streaming
