#pragma once
// The stream an image list keeps in its Bitmap property: the common-controls image list format.
// A 28-byte header ("IL", version, count, grow, image width and height, background colour, flags,
// overlay indexes), a BMP file holding the images as a strip of cells (four cells wide as written),
// and, for masked lists, a monochrome BMP of the same layout whose white pixels are transparent.

#include <QByteArrayView>
#include <QImage>
#include <optional>
#include <vector>

namespace graphics {

// The colour reference meaning "no background colour": masked pixels stay transparent.
inline constexpr quint32 kClrNone = 0xFFFFFFFF;

struct ImageListData {
    int width = 0;
    int height = 0;
    quint32 bkColor = kClrNone; // as stored: 0x00BBGGRR or kClrNone
    quint16 flags = 0;          // ILC_ flags: bit 0 masked, bits 1-7 the colour depth
    bool masked = false;
    bool colour32 = false;      // a 32-bit list, whose images may carry alpha
    std::vector<QImage> images; // ARGB32, transparent where masked or where their alpha says so
};

// Nothing when the bytes are not an image list stream or are cut short.
std::optional<ImageListData> DecodeImageListStream(QByteArrayView data);

// Fills the transparent parts of each image with colour (a list with a background colour draws
// it where the mask is set).
void FillImageBackground(std::vector<QImage>& images, QRgb colour);

} // namespace graphics
