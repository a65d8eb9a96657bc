#pragma once
// Pictures as form files store them: Picture.Data names the graphic class (TBitmap, TPngImage,
// TJPEGImage, TIcon, TGIFImage, TMetafile, ...) before its bytes; Glyph.Data and Icon.Data hold
// the bytes of one known class.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vcl {

struct DecodedPicture {
    QString graphicClass; // as the data names it; empty for Glyph.Data and Icon.Data
    QImage image;         // null when the bytes could not be decoded
};

DecodedPicture DecodePictureData(const QByteArray& data);
QImage DecodeBitmapData(const QByteArray& data); // Glyph.Data, Bitmap properties
QImage DecodeIconData(const QByteArray& data);   // Icon.Data of forms

} // namespace vcl
