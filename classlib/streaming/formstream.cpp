#include "classlib/streaming/formstream.h"

#include "classlib/errors.h"
#include "classlib/limits.h"
#include "classlib/streaming/binaryreader.h"
#include "classlib/streaming/charsets.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "classlib/streaming/resourceheader.h"
#include "classlib/streaming/valuetype.h"

#include <algorithm>
#include <cstring>

namespace classlib {

using namespace streaming;

namespace {

// The root's class name, read back from a stream we have just written, upper-cased as the resource name.
std::string ResourceName(std::string_view stream) {
    BinaryReader in(stream);
    in.ReadBytes(4);
    if ((in.PeekByte() & 0xF0) == 0xF0 && (in.ReadByte() & ffChildPos)) {
        const auto type = static_cast<ValueType>(in.ReadByte());
        in.ReadBytes(type == ValueType::Int8    ? 1
                     : type == ValueType::Int16 ? 2
                     : type == ValueType::Int32 ? 4
                                                : 8);
    }
    std::string name(in.ReadShortString());
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return name;
}

// The stream converted from text, behind the resource header that names its root class. The stream
// is written after room for the largest header; the header then goes right in front of it and the
// room left over is dropped from the front.
std::string ConvertWithResourceHeader(std::string_view text) {
    constexpr std::size_t kRoom = 265; // a header with a name of 255 characters
    std::string out(kRoom, '\0');
    ObjectTextToBinary(text, out);
    const std::string_view stream = std::string_view(out).substr(kRoom);
    const std::string header =
        ResourceHeaderBytes(ResourceName(stream), static_cast<std::uint32_t>(stream.size()));
    std::memcpy(out.data() + kRoom - header.size(), header.data(), header.size());
    out.erase(0, kRoom - header.size());
    return out;
}

std::string TooLargeMessage() {
    return "The form's text is larger than " + std::to_string(kMaxFormMegabytes) +
           " MB, the limit for a form";
}

// The component stream of a binary form file and its offset in the file.
struct FileStream {
    std::string_view bytes;
    std::ptrdiff_t offset = 0;
};
FileStream StreamOfFile(std::string_view fileBytes) {
    if (fileBytes.empty())
        throw EReadError("The file is empty");
    // A bare stream, as Free Pascal writes a form and as a program holds one as its resource.
    if (fileBytes.substr(0, 4) == std::string_view(kFilerSignature, 4))
        return {fileBytes, 0};
    const ResourceHeader header = ReadResHeader(fileBytes);
    return {fileBytes.substr(static_cast<std::size_t>(header.headerSize)), header.headerSize};
}

} // namespace

bool IsBinaryForm(std::string_view fileBytes) {
    unsigned char head[4] = {0, 0, 0, 0};
    std::copy_n(fileBytes.data(), std::min<std::size_t>(4, fileBytes.size()), head);
    if (head[0] == 0xFF)
        return head[1] != 0xFE;
    return std::memcmp(head, "TPF0", 4) == 0 ||
           (head[0] == 0 && head[1] == 0 && head[2] == 0 && head[3] == 0);
}

std::string ResourceFormToText(std::string_view fileBytes, LineEnds ends) {
    // Binary values double as hex and short values grow into whole lines: the text is held to the
    // limit of a form's size, so a small hostile stream cannot expand without end.
    std::string text;
    // Room for the text as large forms need it (no copy on growth), in large pages.
    text.reserve(std::min<std::size_t>(fileBytes.size() * 3, std::size_t(kMaxFormBytes)));
    PreferLargePages(text);
    ResourceFormToText(
        fileBytes,
        [&](std::string_view piece) {
            if (static_cast<std::int64_t>(text.size() + piece.size()) > kMaxFormBytes)
                throw EReadError(TooLargeMessage());
            text += piece;
        },
        ends);
    return text;
}

void ResourceFormToText(std::string_view fileBytes, const TextSink& sink, LineEnds ends) {
    const FileStream stream = StreamOfFile(fileBytes);
    ObjectBinaryToText(stream.bytes, stream.offset, sink, ends);
}

std::string ResourceFormToText(std::string_view fileBytes, std::vector<StreamDamage>& damage, LineEnds ends) {
    const FileStream stream = StreamOfFile(fileBytes); // a damaged header leaves nothing to salvage
    // Always the careful reading: some damage (a name that is no name) the fast one passes on to the
    // text, whose parser would then refuse the whole form.
    try {
        return ObjectBinaryToTextSalvaging(stream.bytes, stream.offset, damage, ends, kMaxFormBytes,
                                           TooLargeMessage());
    } catch (const EReadError& e) {
        if (e.what() == TooLargeMessage())
            throw;
        ResourceFormToText(fileBytes, ends); // the root is damaged: the fast reading's word, if it has one
        throw;
    }
}

std::string TextFileToResourceForm(std::string_view fileBytes) {
    if (IsAscii(fileBytes)) // the common case: no decoding needed
        return ConvertWithResourceHeader(fileBytes);
    return ConvertWithResourceHeader(TextFileToUtf8(fileBytes));
}

ResourceSizeField TextFileToResourceForm(std::string_view fileBytes, const OutputSink& sink) {
    std::string decoded;
    if (!IsAscii(fileBytes)) { // such files are small
        decoded = TextFileToUtf8(fileBytes);
        fileBytes = decoded;
    }
    ResourceSizeField field{-1, 0};
    std::int64_t streamSize = 0;
    ObjectTextToBinary(fileBytes, [&](std::string_view piece) {
        if (field.offset < 0) { // the first piece names the root class
            const std::string header = ResourceHeaderBytes(ResourceName(piece), 0);
            sink(header);
            field.offset = static_cast<std::int64_t>(header.size()) - 4;
        }
        sink(piece);
        streamSize += static_cast<std::int64_t>(piece.size());
    });
    field.size = static_cast<std::uint32_t>(streamSize);
    return field;
}

} // namespace classlib
