#include "classlib/streaming/formstream.h"

#include "classlib/streaming/binaryreader.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "classlib/streaming/resourceheader.h"
#include "classlib/streaming/valuetype.h"
#include "classlib/textencoding.h"

#include <algorithm>
#include <cstring>

namespace classlib {

using namespace streaming;

namespace {

// The root's class name, read back from a stream we have just written.
QByteArray RootClassName(QByteArrayView stream) {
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

// The stream converted from text, behind the resource header that names its root class. The stream
// is written after room for the largest header; the header then goes right in front of it and the
// room left over is dropped from the front, which moves no bytes.
QByteArray ConvertWithResourceHeader(QByteArrayView text) {
    constexpr qsizetype kRoom = 265; // a header with a name of 255 characters
    QByteArray out(kRoom, '\0');
    ObjectTextToBinary(text, out);
    const QByteArrayView stream = QByteArrayView(out).sliced(kRoom);
    const QByteArray header =
        ResourceHeaderBytes(RootClassName(stream).toUpper(), static_cast<std::uint32_t>(stream.size()));
    std::memcpy(out.data() + kRoom - header.size(), header.constData(),
                static_cast<std::size_t>(header.size()));
    out.remove(0, kRoom - header.size());
    return out;
}

// Word by word: large forms are mostly hex rows.
bool IsAscii(QByteArrayView bytes) {
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080u)
            return false;
    }
    return std::all_of(p, end, [](char c) { return (c & 0x80) == 0; });
}

} // namespace

QByteArray ResourceFormToTextBytes(QByteArrayView fileBytes) {
    const ResourceHeader header = ReadResHeader(fileBytes);
    return ObjectBinaryToText(fileBytes.sliced(header.headerSize), header.headerSize);
}

void ResourceFormToText(QByteArrayView fileBytes, const TextSink& sink) {
    const ResourceHeader header = ReadResHeader(fileBytes);
    ObjectBinaryToText(fileBytes.sliced(header.headerSize), header.headerSize, sink);
}

bool IsBinaryForm(QByteArrayView fileBytes) {
    unsigned char head[4] = {0, 0, 0, 0};
    std::copy_n(fileBytes.data(), std::min<qsizetype>(4, fileBytes.size()), head);
    if (head[0] == 0xFF)
        return head[1] != 0xFE;
    return QByteArrayView(head, 4) == "TPF0" ||
           (head[0] == 0 && head[1] == 0 && head[2] == 0 && head[3] == 0);
}

QString ResourceFormToText(const QByteArray& fileBytes) {
    return QString::fromUtf8(ResourceFormToTextBytes(fileBytes));
}

bool WriteTextFileAsResourceForm(QByteArrayView fileBytes, QIODevice& out) {
    if (!IsAscii(fileBytes)) { // decoded first; such files are small
        const QByteArray form = TextFileToResourceForm(fileBytes);
        return out.write(form) == form.size();
    }
    bool ok = true;
    qint64 sizeField = -1;
    qint64 streamSize = 0;
    ObjectTextToBinary(fileBytes, [&](QByteArrayView piece) {
        if (sizeField < 0) { // the first piece names the root class
            const QByteArray header = ResourceHeaderBytes(RootClassName(piece).toUpper(), 0);
            ok = ok && out.write(header) == header.size();
            sizeField = out.pos() - 4;
        }
        ok = ok && out.write(piece.data(), piece.size()) == piece.size();
        streamSize += piece.size();
    });
    const qint64 end = out.pos();
    char size[4];
    for (int i = 0; i < 4; ++i)
        size[i] = static_cast<char>((static_cast<quint64>(streamSize) >> (8 * i)) & 0xFF);
    return ok && out.seek(sizeField) && out.write(size, 4) == 4 && out.seek(end);
}

QByteArray TextToResourceForm(const QString& text) {
    return ConvertWithResourceHeader(text.toUtf8());
}

QByteArray TextFileToResourceForm(QByteArrayView fileBytes) {
    if (IsAscii(fileBytes)) // the common case: no decoding needed
        return ConvertWithResourceHeader(fileBytes);
    return TextToResourceForm(DecodeText(fileBytes.toByteArray()));
}

} // namespace classlib
