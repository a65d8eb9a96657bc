#pragma once
// Pictures as form files store them: Picture.Data names the graphic class (TBitmap, TPngImage,
// TJPEGImage, TIcon, TGIFImage, TMetafile, ...) before its bytes; Glyph.Data and Icon.Data hold
// the bytes of one known class. Decoding needs no widgets; bad bytes give a null image, never more
// memory than the caps of bitmapfile.h allow.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace graphics {

struct DecodedPicture {
    QString graphicClass; // as the data names it; empty for Glyph.Data, Icon.Data and unnamed data
    QImage image;         // null when the bytes could not be decoded
    // The image stands in for content nothing here draws (metafiles): a framed, crossed rectangle
    // of the picture's stored size. Null when even the size is unknown.
    bool placeholder = false;
};

// Picture.Data: the class name as a short string, then the graphic's own stream. A bitmap, JPEG or
// metafile stream starts with its 32-bit size; PNG, GIF and icon streams are the bare files.
// Unknown classes decode when their bytes are one of the formats below; else the image is null.
DecodedPicture DecodePictureData(const QByteArray& data);
QImage DecodeBitmapData(const QByteArray& data); // Glyph.Data, Bitmap properties: size + BMP file
QImage DecodeIconData(const QByteArray& data);   // Icon.Data: an icon file; its image nearest 32 x 32
// Every image of an icon file, largest first, for window icons.
std::vector<QImage> DecodeIconImages(const QByteArray& data);
// Bytes of a BMP, PNG, JPEG, GIF or icon file, recognised by their signature.
QImage DecodeImageFile(const QByteArray& data);

// A button glyph as Delphi draws it (and a TImage's bitmap with Transparent set): the colour of its
// bottom-left pixel is transparent. Images that already carry transparency keep it.
QImage TransparentGlyph(const QImage& glyph);

// How a disabled image looks: Embossed is the classic look of glyphs and of image lists below
// 32 bits (dark pixels drawn in the shadow colour over a highlight offset by one pixel); Grayscale
// is how 32-bit image lists grey their images.
enum class DisabledLook { Embossed, Grayscale };
QImage DisabledImage(const QImage& image, DisabledLook look = DisabledLook::Embossed);

} // namespace graphics
