/*
 * Builds bitmaps, icon files and image list streams byte by byte in memory. U16 and U32 write the
 * low byte first, and the builders append their fields through them in stream order. Dib joins
 * header, palette and pixels, and BmpFile puts a file header before its result. Sizes and offsets
 * are computed from the bytes passed in, while dimensions and bit counts are written as given,
 * without a check against the pixels.
 */
#include "tests/classlib/vcl/imagefixtures.h"

#include <QBuffer>
#include <QtEndian>

namespace fixtures {

namespace {

void U16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xFF)).append(char(v >> 8));
}

void U32(QByteArray& out, quint32 v) {
    U16(out, quint16(v & 0xFFFF));
    U16(out, quint16(v >> 16));
}

} // namespace

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

QByteArray Dib(const Bmp& bmp) {
    QByteArray out;
    if (bmp.coreHeader) {
        U32(out, 12);
        U16(out, quint16(bmp.width));
        U16(out, quint16(bmp.height));
        U16(out, 1);
        U16(out, quint16(bmp.bitCount));
    } else {
        U32(out, 40);
        U32(out, quint32(bmp.width));
        U32(out, quint32(bmp.height));
        U16(out, 1);
        U16(out, quint16(bmp.bitCount));
        U32(out, bmp.compression);
        U32(out, quint32(bmp.pixels.size()));
        U32(out, 2835);
        U32(out, 2835);
        U32(out, quint32(bmp.palette.size()));
        U32(out, 0);
        // The masks lie outside the 40 bytes stated as the header size.
        for (quint32 mask : bmp.masks)
            U32(out, mask);
    }
    for (QRgb c : bmp.palette) {
        out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        // Palette entries take four bytes after the 40-byte header but three after the 12-byte
        // one.
        if (!bmp.coreHeader)
            out.append('\0');
    }
    return out + bmp.pixels;
}

QByteArray BmpFile(const Bmp& bmp) {
    const QByteArray dib = Dib(bmp);
    QByteArray out("BM");
    U32(out, quint32(14 + dib.size()));
    U32(out, 0);
    // Pixels come last, so their offset is everything before them: with a 40-byte header and two
    // colors, 14 + 40 + 8 = 62.
    U32(out, quint32(14 + dib.size() - bmp.pixels.size()));
    return out + dib;
}

QByteArray SizePrefixed(const QByteArray& bytes) {
    QByteArray out;
    U32(out, quint32(bytes.size()));
    return out + bytes;
}

QByteArray ShortString(const char* text) {
    const QByteArray bytes(text);
    // The length has one byte, so the text may have at most 255.
    return char(bytes.size()) + bytes;
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray IconFile(const std::vector<IconImage>& images) {
    QByteArray out;
    U16(out, 0);
    U16(out, 1);
    U16(out, quint16(images.size()));
    // Image data starts after the 6-byte header and 16 bytes per entry: at 38 for two images.
    quint32 offset = quint32(6 + 16 * images.size());
    for (const IconImage& image : images) {
        // A size of 256 becomes 0 in one byte, which is how icon files express it.
        out.append(char(image.width)).append(char(image.height)).append('\0').append('\0');
        U16(out, 1);
        U16(out, quint16(image.bitCount));
        U32(out, quint32(image.bytes.size()));
        U32(out, offset);
        offset += quint32(image.bytes.size());
    }
    for (const IconImage& image : images)
        out += image.bytes;
    return out;
}

QByteArray ImageListStream(int count, int cx, int cy, quint32 bkColor, quint16 flags, const QByteArray& strip,
                           const QByteArray& mask) {
    QByteArray out("IL");
    U16(out, 0x0101);
    U16(out, quint16(count));
    U16(out, quint16(count));
    U16(out, 4);
    U16(out, quint16(cx));
    U16(out, quint16(cy));
    U32(out, bkColor);
    U16(out, flags);
    for (int i = 0; i < 4; ++i)
        U16(out, 0xFFFF);
    return out + strip + mask;
}

} // namespace fixtures
