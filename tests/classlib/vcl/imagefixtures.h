#pragma once
// Small image files built byte by byte for the decoder tests: bitmaps with every header, depth and
// compression, icons and image list streams. Pixel rows are spelled out by each test in hex.

#include <QByteArray>
#include <QImage>
#include <vector>

namespace fixtures {

struct Bmp {
    int width = 0;
    int height = 0; // negative: rows top-down
    int bitCount = 24;
    quint32 compression = 0;
    std::vector<QRgb> palette;  // written as stored; empty for true colour
    std::vector<quint32> masks; // bit-field masks, written behind a 40-byte header
    QByteArray pixels;          // rows as stored, padded to 4 bytes
    bool coreHeader = false;    // the 12-byte header with 3-byte palette entries
};

QByteArray Hex(const char* hex);
QByteArray Dib(const Bmp& bmp);     // info header, masks, palette, pixels
QByteArray BmpFile(const Bmp& bmp); // "BM" file header + Dib
QByteArray SizePrefixed(const QByteArray& bytes);
QByteArray ShortString(const char* text);
QByteArray Encoded(const QImage& image, const char* format); // through Qt's writer

struct IconImage {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    QByteArray bytes; // a Dib with doubled height and AND mask, or a PNG file
};
QByteArray IconFile(const std::vector<IconImage>& images);

// An image list stream: header fields, then the given strip and mask files.
QByteArray ImageListStream(int count, int cx, int cy, quint32 bkColor, quint16 flags, const QByteArray& strip,
                           const QByteArray& mask);

} // namespace fixtures
