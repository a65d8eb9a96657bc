#pragma once
// Conversion between form text and the binary component stream, and the resource header that
// precedes a binary form file.

#include <QByteArray>
#include <QString>

namespace classlib {

// A binary form file (resource header, then the "TPF0" stream) as form text.
// Raises EReadError when the header or the stream is malformed.
QString ResourceFormToText(const QByteArray& fileBytes);

} // namespace classlib
