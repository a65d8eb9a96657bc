#pragma once
// Binary component stream -> form text, exactly as Delphi writes it (ASCII, CR LF line ends).

#include <QByteArray>
#include <QByteArrayView>

namespace classlib::streaming {

// stream starts with the "TPF0" signature; baseOffset is its offset in the file, for messages.
// Raises EReadError (with the offset) on a malformed stream.
QByteArray ObjectBinaryToText(QByteArrayView stream, qsizetype baseOffset = 0);

} // namespace classlib::streaming
