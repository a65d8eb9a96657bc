/*
 * Decodes stored bitmap and icon bytes with Qt's image readers; bytes that don't decode give a
 * null image.
 */
#include "classlib/vcl/picture.h"

namespace vcl {

DecodedPicture DecodePictureData(const QByteArray& data) {
    Q_UNUSED(data);
    return {};
}

QImage DecodeBitmapData(const QByteArray& data) {
    return QImage::fromData(data, "BMP");
}

QImage DecodeIconData(const QByteArray& data) {
    return QImage::fromData(data, "ICO");
}

} // namespace vcl
