#pragma once
// Whole form files: a binary form file (resource header, then the component stream) as form text,
// and form text as a binary form file.
//
// String kinds in text -> binary: text of ASCII and Windows-1252 characters becomes vaString (up to
// 255 characters) or vaLString, anything else vaWString. That is what binary form files written
// before Unicode Delphi hold, so they come back byte for byte.

#include "classlib/streaming/formtextwriter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

namespace classlib {

// Whether file bytes hold a binary form: byte 255 (a resource header), the filer signature "TPF0"
// or four zero bytes. FF FE is the byte-order mark of UTF-16 LE text, never a resource header
// (that continues with 0A 00).
bool IsBinaryForm(QByteArrayView fileBytes);

// A binary form file (resource header, then the "TPF0" stream) as form text with CR LF line ends.
// Raises EReadError when the header or the stream is malformed.
QString ResourceFormToText(const QByteArray& fileBytes);
// The same as UTF-8 bytes (ASCII for all but Unicode identifiers), for writing to a file.
QByteArray ResourceFormToTextBytes(QByteArrayView fileBytes);
// The same handed to sink in pieces, for writing a large form to a file.
void ResourceFormToText(QByteArrayView fileBytes, const streaming::TextSink& sink);

// Form text as a binary form file whose resource is named after the root class, upper-cased
// (TFORM1), as Delphi names it. Raises EParserError "Line N: ..." on malformed text.
QByteArray TextToResourceForm(const QString& text);
// The same for the bytes of a text form file (UTF-8 with or without byte-order mark, UTF-16 or ANSI).
QByteArray TextFileToResourceForm(QByteArrayView fileBytes);
// The same written to out, which must be able to seek: the stream goes out in pieces and the size in
// the header is filled in at the end. Returns false when out fails to write.
bool WriteTextFileAsResourceForm(QByteArrayView fileBytes, QIODevice& out);

} // namespace classlib
