#pragma once
// Device-independent bitmaps as Windows stores them: a BMP file (file header, info header,
// palette or colour masks, pixel rows bottom-up) or, inside icons, the same without the file header.
// Our own decoder, because image lists and icons need the alpha channel, the byte length a bitmap
// takes inside a larger stream, and a hard cap on the size a header may claim.

#include "classlib/limits.h"

#include <QByteArrayView>
#include <QImage>

namespace graphics {

// Larger bitmaps are refused before any pixel memory is taken.
using classlib::kMaxBitmapPixels;
using classlib::kMaxBitmapSide;

struct DecodedBitmap {
    QImage image;          // ARGB32 when the bitmap carries alpha, else RGB32; null on failure
    qsizetype size = 0;    // bytes the bitmap takes, from its first byte to the end of its pixels
    bool hasAlpha = false; // 32-bit pixels whose alpha bytes are not all zero
};

// A BMP file ("BM" header first).
DecodedBitmap ReadBitmapFile(QByteArrayView data);

// A bitmap without file header, as icons hold it: the info header comes first. With iconMask the
// stored height counts the colour rows and the 1-bit AND mask rows that follow them; the mask
// makes its pixels transparent unless the colour rows carry alpha.
DecodedBitmap ReadDib(QByteArrayView data, bool iconMask = false);

// Whether a side pair is within the caps above.
bool BitmapSizeAllowed(qint64 width, qint64 height);

} // namespace graphics
