#include "classlib/streaming/resourceheader.h"

#include "classlib/streaming/binaryreader.h"

#include <QString>

namespace classlib::streaming {

ResourceHeader ReadResHeader(QByteArrayView bytes) {
    BinaryReader in(bytes);
    ResourceHeader header;
    if (in.AtEnd() || in.ReadByte() != 0xFF)
        in.FailAt(0, QStringLiteral("no resource header"));
    if (in.ReadUInt16() != kRtRcData)
        in.FailAt(1, QStringLiteral("resource type is not RCDATA"));
    if (in.PeekByte() == 0xFF) { // FF FF, then the ordinal
        if (in.ReadUInt16() != 0xFFFF)
            in.FailAt(3, QStringLiteral("resource name is neither text nor an ordinal"));
        header.ordinal = in.ReadUInt16();
    } else {
        const qsizetype start = in.Offset();
        const qsizetype zero = bytes.indexOf('\0', start);
        if (zero < 0)
            in.FailAt(start, QStringLiteral("unterminated resource name"));
        header.name = in.ReadBytes(zero - start).toByteArray();
        in.ReadByte();
    }
    header.memoryFlags = in.ReadUInt16();
    header.dataSize = in.ReadUInt32();
    header.headerSize = in.Offset();
    return header;
}

QByteArray ResourceHeaderBytes(QByteArrayView name, std::uint32_t dataSize) {
    QByteArray out;
    out.reserve(name.size() + 10);
    auto word = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    out.append('\xFF');
    word(kRtRcData, 2);
    out.append(name);
    out.append('\0');
    word(kDefaultMemoryFlags, 2);
    word(dataSize, 4);
    return out;
}

} // namespace classlib::streaming
