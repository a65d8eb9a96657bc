#pragma once
// Bytes of a text file to a string, as the string list reads a stream: a byte-order mark selects
// UTF-8, UTF-16 LE or UTF-16 BE; without one, bytes that form valid UTF-8 are UTF-8, anything else is
// Windows-1252, the ANSI code page most form files were written in.

#include <QByteArray>
#include <QString>

namespace classlib {

enum class TextEncoding { Utf8Bom, Utf16LE, Utf16BE, Utf8, Ansi };

// Without validateUtf8, text without a byte-order mark is reported as Utf8 unchecked.
TextEncoding DetectTextEncoding(const QByteArray& bytes, bool validateUtf8 = true);
QString DecodeText(const QByteArray& bytes);
// Windows-1252 to UTF-16; the five bytes that code page leaves undefined map to the same code point.
QString DecodeAnsi(QByteArrayView bytes);
// UTF-16 to Windows-1252; characters outside the code page become '?'.
QByteArray EncodeAnsi(QStringView text);

} // namespace classlib
