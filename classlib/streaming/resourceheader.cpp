/*
 * Converts between the bytes of a resource header and its fields. ReadResHeader moves one reader
 * through them, so its offset after the last field is the header size; ResourceHeaderBytes writes
 * the same order of fields, always with a text name.
 */
#include "classlib/streaming/resourceheader.h"

#include "classlib/streaming/binaryreader.h"

namespace classlib::streaming {

ResourceHeader ReadResHeader(std::string_view bytes) {
    BinaryReader in(bytes);
    ResourceHeader header;
    if (in.AtEnd() || in.ReadByte() != 0xFF)
        in.FailAt(0, "no resource header");
    if (in.ReadUInt16() != kRtRcData)
        in.FailAt(1, "resource type is not RCDATA");
    // Peeking leaves the byte unread, as it may be the first letter of a text name.
    if (in.PeekByte() == 0xFF) { // FF FF, then the ordinal
        if (in.ReadUInt16() != 0xFFFF)
            in.FailAt(3, "resource name is neither text nor an ordinal");
        header.ordinal = in.ReadUInt16();
    } else {
        const std::ptrdiff_t start = in.Offset();
        const std::size_t zero = bytes.find('\0', static_cast<std::size_t>(start));
        if (zero == std::string_view::npos)
            in.FailAt(start, "unterminated resource name");
        header.name = in.ReadBytes(static_cast<std::ptrdiff_t>(zero) - start);
        // Steps over the terminating zero, so that the flags are read from the right offset.
        in.ReadByte();
    }
    header.memoryFlags = in.ReadUInt16();
    header.dataSize = in.ReadUInt32();
    header.headerSize = in.Offset();
    return header;
}

std::string ResourceHeaderBytes(std::string_view name, std::uint32_t dataSize) {
    std::string out;
    // Ten bytes besides the name, 1 + 2 + 1 + 2 + 4: a name of 6 letters gives 16.
    out.reserve(name.size() + 10);
    // Low byte first: 0x1030 goes out as 30 10.
    auto word = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    out.push_back('\xFF');
    word(kRtRcData, 2);
    out.append(name);
    out.push_back('\0');
    word(kDefaultMemoryFlags, 2);
    word(dataSize, 4);
    return out;
}

} // namespace classlib::streaming
