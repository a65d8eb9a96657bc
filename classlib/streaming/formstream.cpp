#include "classlib/streaming/formstream.h"

#include "classlib/streaming/binaryreader.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "classlib/streaming/resourceheader.h"
#include "classlib/streaming/valuetype.h"
#include "classlib/textencoding.h"

#include <algorithm>

namespace classlib {

using namespace streaming;

namespace {

// The root's class name, read back from a stream we have just written.
QByteArray RootClassName(const QByteArray& stream) {
    BinaryReader in(stream);
    in.ReadBytes(4);
    if ((in.PeekByte() & 0xF0) == 0xF0 && (in.ReadByte() & ffChildPos)) {
        const auto type = static_cast<ValueType>(in.ReadByte());
        in.ReadBytes(type == ValueType::Int8    ? 1
                     : type == ValueType::Int16 ? 2
                     : type == ValueType::Int32 ? 4
                                                : 8);
    }
    return in.ReadShortString().toByteArray();
}

QByteArray WithResourceHeader(const QByteArray& stream) {
    return ResourceHeaderBytes(RootClassName(stream).toUpper(), static_cast<std::uint32_t>(stream.size())) +
           stream;
}

bool IsAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
}

} // namespace

QString ResourceFormToText(const QByteArray& fileBytes) {
    const ResourceHeader header = ReadResHeader(fileBytes);
    const QByteArrayView stream = QByteArrayView(fileBytes).sliced(header.headerSize);
    return QString::fromUtf8(ObjectBinaryToText(stream, header.headerSize));
}

QByteArray TextToResourceForm(const QString& text) {
    return WithResourceHeader(ObjectTextToBinary(text.toUtf8()));
}

QByteArray TextFileToResourceForm(const QByteArray& fileBytes) {
    if (IsAscii(fileBytes)) // the common case: no decoding needed
        return WithResourceHeader(ObjectTextToBinary(fileBytes));
    return TextToResourceForm(DecodeText(fileBytes));
}

} // namespace classlib
