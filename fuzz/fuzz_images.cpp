// Stored images: Picture.Data with its class name, Glyph.Data, Icon.Data, an image list's Bitmap.
// The first byte picks the decoder, so one corpus serves all of them.
#include "classlib/graphics/bitmapfile.h"
#include "classlib/graphics/imageliststream.h"
#include "classlib/graphics/picture.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    switch (data[0] % 5) {
    case 0:
        graphics::DecodePictureData(bytes);
        break;
    case 1:
        graphics::DecodeBitmapData(bytes);
        break;
    case 2:
        graphics::DecodeIconImages(bytes);
        break;
    case 3:
        graphics::DecodeImageListStream(bytes);
        break;
    default:
        graphics::ReadDib(bytes, true);
        break;
    }
    return 0;
}
