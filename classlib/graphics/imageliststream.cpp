/*
 * Decodes an image list stream into one ARGB32 image per cell. The decoder checks the fixed
 * header, reads the strip as a BMP file and finds the mask by the number of bytes the strip took,
 * so the strip has to be read first. It then cuts the strip cell by cell; a cell takes its
 * transparency from its own alpha if it has some, else from the mask. A separate step can paint
 * finished images onto a solid colour.
 */
#include "classlib/graphics/imageliststream.h"

#include "classlib/graphics/bitmapfile.h"

#include <QPainter>
#include <QtEndian>
#include <algorithm>

namespace graphics {

namespace {

constexpr qsizetype kHeaderSize = 28;
constexpr quint16 kMagic = 0x4C49; // "IL"
constexpr quint16 kVersions[] = {0x0101, 0x0600};
constexpr quint16 kIlcMask = 0x0001;
constexpr quint16 kIlcColorBits = 0x00FE;
constexpr quint16 kIlcColor32 = 0x0020;

quint16 U16(QByteArrayView data, qsizetype pos) {
    return qFromLittleEndian<quint16>(data.data() + pos);
}

// 32-bit cells carry alpha when any pixel has some; the lists store it premultiplied, but a cell
// whose colour exceeds its alpha cannot be, so that one is taken as straight alpha.
QImage CellWithAlpha(const QImage& cell) {
    // One pixel settles it for the whole cell: 0x80FF0000 has red 255 above alpha 128, so the cell
    // keeps its values.
    bool premultiplied = true;
    for (int y = 0; y < cell.height() && premultiplied; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
        for (int x = 0; x < cell.width(); ++x) {
            const QRgb p = line[x];
            if (qRed(p) > qAlpha(p) || qGreen(p) > qAlpha(p) || qBlue(p) > qAlpha(p)) {
                premultiplied = false;
                break;
            }
        }
    }
    QImage image = cell;
    if (premultiplied) {
        // Relabels the bytes without changing them, so that the conversion below divides colour by
        // alpha: 0x80400000 goes from red 64 to about 128.
        image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        image.convertTo(QImage::Format_ARGB32);
    }
    return image;
}

bool AnyAlpha(const QImage& cell) {
    for (int y = 0; y < cell.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
        for (int x = 0; x < cell.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return true;
    }
    return false;
}

// Opaque colour, transparent where the mask cell is white.
QImage CellWithMask(const QImage& cell, const QImage& maskCell) {
    QImage image = cell.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* mask =
            maskCell.isNull() ? nullptr : reinterpret_cast<const QRgb*>(maskCell.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = mask && qGray(mask[x]) >= 128 ? 0 : line[x] | 0xFF000000u;
    }
    return image;
}

} // namespace

std::optional<ImageListData> DecodeImageListStream(QByteArrayView data) {
    // The size is tested first, because the header reads go by fixed offsets with no check of
    // their own.
    if (data.size() < kHeaderSize || U16(data, 0) != kMagic ||
        std::find(std::begin(kVersions), std::end(kVersions), U16(data, 2)) == std::end(kVersions))
        return std::nullopt;
    ImageListData list;
    const int count = U16(data, 4);
    list.width = U16(data, 10);
    list.height = U16(data, 12);
    list.bkColor = qFromLittleEndian<quint32>(data.data() + 14);
    list.flags = U16(data, 18);
    list.masked = (list.flags & kIlcMask) != 0;
    list.colour32 = (list.flags & kIlcColorBits) == kIlcColor32;
    if (count == 0)
        return list;
    if (!BitmapSizeAllowed(list.width, list.height))
        return std::nullopt;

    const DecodedBitmap strip = ReadBitmapFile(data.sliced(kHeaderSize));
    if (strip.image.isNull())
        return std::nullopt;
    // Only whole cells count: a strip 70 pixels wide with 16-pixel cells has 4 columns, and the
    // last 6 pixels are ignored.
    const int columns = strip.image.width() / list.width;
    const int rows = strip.image.height() / list.height;
    if (columns == 0 || rows == 0)
        return std::nullopt;
    DecodedBitmap mask;
    if (list.masked) {
        mask = ReadBitmapFile(data.sliced(kHeaderSize + strip.size));
        if (mask.image.size() != strip.image.size())
            mask = {}; // a mask that does not fit the strip is no mask
    }

    // A header that counts more images than the strip has cells is cut: 10 images in 4 columns and
    // 2 rows give 8.
    const int stored = std::min(count, columns * rows);
    list.images.reserve(size_t(stored));
    for (int i = 0; i < stored; ++i) {
        // Cells run left to right, then down: with 4 columns of 16 x 16 cells, image 5 starts at
        // (16, 16).
        const QRect cellRect(i % columns * list.width, i / columns * list.height, list.width, list.height);
        const QImage cell = strip.image.copy(cellRect);
        if (strip.hasAlpha && AnyAlpha(cell))
            list.images.push_back(CellWithAlpha(cell));
        else
            list.images.push_back(
                CellWithMask(cell, mask.image.isNull() ? QImage() : mask.image.copy(cellRect)));
    }
    return list;
}

void FillImageBackground(std::vector<QImage>& images, QRgb colour) {
    for (QImage& image : images) {
        QImage filled(image.size(), QImage::Format_ARGB32);
        // The colour is a QRgb with red in the high byte, while bkColor holds red in the low byte
        // and must be reordered first.
        filled.fill(qRgb(qRed(colour), qGreen(colour), qBlue(colour)));
        QPainter painter(&filled);
        painter.drawImage(0, 0, image);
        painter.end();
        image = std::move(filled);
    }
}

} // namespace graphics
