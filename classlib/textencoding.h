#pragma once
// Bytes of a text file to a string, as the string list reads a stream: a byte-order mark selects
// UTF-8, UTF-16 LE or UTF-16 BE; without one, bytes that form valid UTF-8 are UTF-8, anything else is
// Windows-1252, the ANSI code page most form files were written in. The character sets themselves
// live with the form streams (streaming/charsets.h); this is their QString side.

#include "classlib/streaming/charsets.h"

#include <QByteArray>
#include <QString>

namespace classlib {

using streaming::TextEncoding;

inline TextEncoding DetectTextEncoding(QByteArrayView bytes, bool validateUtf8 = true) {
    return streaming::DetectTextEncoding(std::string_view(bytes.data(), std::size_t(bytes.size())),
                                         validateUtf8);
}
QString DecodeText(const QByteArray& bytes);
// Windows-1252 to UTF-16; the five bytes that code page leaves undefined map to the same code point.
QString DecodeAnsi(QByteArrayView bytes);
// UTF-16 to Windows-1252; characters outside the code page become '?'.
QByteArray EncodeAnsi(QStringView text);
// The text a string value of form text stands for: "'It''s'#13#10 + 'more'" -> "It's\r\nmore"
// (its pieces on one line or several); what is no string value gives what it could read of one.
QString DecodeStringValue(QStringView value);

} // namespace classlib
