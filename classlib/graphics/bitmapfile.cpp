/*
 * Decodes Windows bitmaps held in memory, either a whole file or a bare DIB as icons store it,
 * into 32-bit QImages. Both entry points lead to Decode, which has the info header parsed, refuses
 * sizes over the limit, loads the palette and then hands the pixels to the run-length or the
 * plain-row decoder. The decoders share one bounds-aware view of the input and the parsed header.
 * Range checks come before the raw reads, so a new read needs its own check first. Failure is
 * reported as a default-constructed result.
 */
#include "classlib/graphics/bitmapfile.h"

#include <QtEndian>
#include <array>
#include <bit>
#include <optional>

namespace graphics {

namespace {

enum : quint32 { BiRgb = 0, BiRle8 = 1, BiRle4 = 2, BiBitfields = 3, BiAlphaBitfields = 6 };

constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kCoreHeaderSize = 12; // the old OS/2 header: 16-bit sides, 3-byte palette entries
constexpr qsizetype kInfoHeaderSize = 40;

// Little-endian fields of a byte range; every read is checked against its end first.
class Bytes {
public:
    // Keeps a view and not a copy, so the caller's buffer must outlive this object.
    explicit Bytes(QByteArrayView data) : data_(data) {}
    qsizetype Size() const { return data_.size(); }
    // Compares count with what is left after pos instead of adding the two, so huge values taken
    // from a header can't overflow the test.
    bool Has(qint64 pos, qint64 count) const {
        return pos >= 0 && count >= 0 && pos <= data_.size() && count <= data_.size() - pos;
    }
    // At and the U8, U16 and U32 readers on top of it do no check themselves; call Has for the
    // whole range beforehand.
    const uchar* At(qsizetype pos) const { return reinterpret_cast<const uchar*>(data_.data()) + pos; }
    quint8 U8(qsizetype pos) const { return *At(pos); }
    quint16 U16(qsizetype pos) const { return qFromLittleEndian<quint16>(At(pos)); }
    quint32 U32(qsizetype pos) const { return qFromLittleEndian<quint32>(At(pos)); }

private:
    QByteArrayView data_;
};

// One colour channel of a 16- or 32-bit pixel, widened or narrowed to 8 bits.
struct Channel {
    quint32 mask = 0;
    int shift = 0;
    int bits = 0;

    // The shift is the position of the lowest set bit and the width is the number of set bits:
    // 0x7C00 gives shift 10 and 5 bits. A zero mask leaves both at 0, and From then returns 0.
    explicit Channel(quint32 m = 0) : mask(m) {
        if (mask) {
            shift = std::countr_zero(mask);
            bits = std::popcount(mask);
        }
    }
    int From(quint32 pixel) const {
        if (!bits)
            return 0;
        const quint32 v = (pixel & mask) >> shift;
        // Wide channels keep their top 8 bits, so a 10-bit 1023 becomes 255.
        if (bits >= 8)
            return int(v >> (bits - 8));
        // Scales so that the largest value reaches exactly 255: with 5 bits, 31 gives 255 and 16
        // gives 16 * 255 / 31 = 131.
        return int(v * 255 / ((1u << bits) - 1));
    }
};

struct InfoHeader {
    qsizetype headerSize = 0;
    qint64 width = 0;
    qint64 height = 0;
    bool topDown = false;
    int bitCount = 0;
    quint32 compression = BiRgb;
    qint64 colorsUsed = 0;
    std::array<quint32, 4> masks{}; // red, green, blue, alpha
    qsizetype masksAfterHeader = 0; // an info header of 40 bytes keeps bit-field masks behind it
};

std::optional<InfoHeader> ReadInfoHeader(const Bytes& b, qsizetype pos) {
    if (!b.Has(pos, 4))
        return std::nullopt;
    InfoHeader h;
    h.headerSize = qsizetype(b.U32(pos));
    if (h.headerSize == kCoreHeaderSize) {
        if (!b.Has(pos, kCoreHeaderSize))
            return std::nullopt;
        // Sides are unsigned here, so such a bitmap is never top-down; compression and colour
        // count keep their defaults, BiRgb and 0.
        h.width = b.U16(pos + 4);
        h.height = b.U16(pos + 6);
        h.bitCount = b.U16(pos + 10);
    } else {
        // Has covers the full declared header, which is at least 40 bytes, so the fixed fields
        // below need no checks of their own.
        if (h.headerSize < kInfoHeaderSize || h.headerSize > 1024 || !b.Has(pos, h.headerSize))
            return std::nullopt;
        h.width = qint32(b.U32(pos + 4));
        // Read as signed because a negative height marks rows stored from the top down.
        h.height = qint32(b.U32(pos + 8));
        h.bitCount = b.U16(pos + 14);
        h.compression = b.U32(pos + 16);
        h.colorsUsed = b.U32(pos + 32);
        const bool bitfields = h.compression == BiBitfields || h.compression == BiAlphaBitfields;
        if (bitfields) {
            // Masks follow the fields above: behind a 40-byte header, inside the longer ones,
            // whose fourth mask (alpha) is there even for three-mask compression.
            const int maskCount = h.compression == BiAlphaBitfields || h.headerSize >= 56 ? 4 : 3;
            // With a 40-byte header the masks push the palette back: three masks take 12 bytes, so
            // it starts 52 bytes after pos. Longer headers already count the masks in their own
            // size.
            if (h.headerSize == kInfoHeaderSize)
                h.masksAfterHeader = maskCount * 4;
            else if (h.headerSize < kInfoHeaderSize + maskCount * 4)
                return std::nullopt;
            if (!b.Has(pos + kInfoHeaderSize, maskCount * 4))
                return std::nullopt;
            for (int i = 0; i < maskCount; ++i)
                h.masks[size_t(i)] = b.U32(pos + kInfoHeaderSize + i * 4);
        }
    }
    if (h.height < 0) {
        h.topDown = true;
        // The field is 64 bits wide, so negating even the lowest 32-bit value doesn't overflow.
        h.height = -h.height;
    }
    if (h.width <= 0 || h.height <= 0)
        return std::nullopt;
    switch (h.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return std::nullopt;
    }
    // Uncompressed 16-bit pixels are 5-5-5 without alpha. For 32-bit ones the top byte is taken as
    // alpha; if it is zero throughout the image, Decode makes the image opaque.
    if (h.compression == BiRgb) {
        if (h.bitCount == 16)
            h.masks = {0x7C00, 0x03E0, 0x001F, 0};
        else if (h.bitCount == 32)
            h.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    } else if (h.compression == BiRle8   ? h.bitCount != 8
               : h.compression == BiRle4 ? h.bitCount != 4
                                         : h.bitCount != 16 && h.bitCount != 32) {
        return std::nullopt; // RLE of the wrong depth, or a compression we do not know
    }
    return h;
}

qint64 Stride(qint64 width, int bitCount) {
    // Rounds a row up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, so 16 bytes.
    return (width * bitCount + 31) / 32 * 4;
}

// Run-length compressed pixels (8- or 4-bit indexes): runs, literal runs, line ends, jumps.
// Returns the bytes read, or -1 when the data ends before the end-of-bitmap mark.
qsizetype DecodeRle(const Bytes& b, qsizetype pos, const InfoHeader& h, const std::array<QRgb, 256>& palette,
                    QImage& image) {
    const bool four = h.compression == BiRle4;
    const int w = int(h.width);
    const int hgt = int(h.height);
    int x = 0;
    int y = 0;
    // Pixels outside the image are dropped but still advance x, so bad run lengths can't write out
    // of bounds. Here y counts from the bottom row up.
    auto put = [&](int index) {
        if (x < w && y < hgt)
            reinterpret_cast<QRgb*>(image.scanLine(hgt - 1 - y))[x] = palette[size_t(index)];
        ++x;
    };
    const qsizetype start = pos;
    while (b.Has(pos, 2)) {
        const int count = b.U8(pos);
        const int value = b.U8(pos + 1);
        pos += 2;
        if (count > 0) {
            // A 4-bit run alternates the two halves of its byte, high half first: count 5 with
            // value 0x12 gives 1, 2, 1, 2, 1.
            for (int i = 0; i < count; ++i)
                put(four ? (i % 2 ? value & 0x0F : value >> 4) : value);
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            return pos - start;
        } else if (value == 2) { // jump
            if (!b.Has(pos, 2))
                return -1;
            // The jump is relative to the current position; pixels passed over keep the colour the
            // caller filled the image with.
            x += b.U8(pos);
            y += b.U8(pos + 1);
            pos += 2;
        } else { // literal run, padded to a word
            const qsizetype bytes = four ? (value + 1) / 2 : value;
            if (!b.Has(pos, bytes))
                return -1;
            for (int i = 0; i < value; ++i) {
                const int byte = b.U8(pos + (four ? i / 2 : i));
                put(four ? (i % 2 ? byte & 0x0F : byte >> 4) : byte);
            }
            // Five 4-bit literals take 3 bytes plus 1 of padding; without skipping it, the next
            // pair would be read one byte off.
            pos += bytes + (bytes % 2);
        }
    }
    return -1;
}

// Pixels of uncompressed rows into image; returns whether any alpha byte was set.
bool DecodeRows(const Bytes& b, qsizetype pos, const InfoHeader& h, const std::array<QRgb, 256>& palette,
                QImage& image) {
    const qint64 stride = Stride(h.width, h.bitCount);
    const int w = int(h.width);
    const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]), alpha(h.masks[3]);
    bool anyAlpha = false;
    for (int row = 0; row < int(h.height); ++row) {
        // Relies on Decode having checked stride * height bytes from pos.
        const uchar* src = b.At(pos + qsizetype(row * stride));
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(h.topDown ? row : int(h.height) - 1 - row));
        for (int x = 0; x < w; ++x) {
            switch (h.bitCount) {
            case 1:
                // The leftmost pixel is in the highest bit: x = 10 reads byte 1 shifted right by
                // 5.
                dst[x] = palette[(src[x / 8] >> (7 - x % 8)) & 1];
                break;
            case 4:
                dst[x] = palette[(src[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F];
                break;
            case 8:
                dst[x] = palette[src[x]];
                break;
            case 24:
                // Bytes are stored blue, green, red.
                dst[x] = qRgb(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]);
                break;
            default: {
                const quint32 p = h.bitCount == 16 ? qFromLittleEndian<quint16>(src + x * 2)
                                                   : qFromLittleEndian<quint32>(src + x * 4);
                const int a = alpha.From(p);
                anyAlpha = anyAlpha || a != 0;
                dst[x] = qRgba(red.From(p), green.From(p), blue.From(p), a);
            }
            }
        }
    }
    return anyAlpha;
}

void MakeOpaque(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] |= 0xFF000000u;
    }
}

// The AND mask of an icon: a set bit leaves the screen as it is, so the pixel is transparent.
void ApplyIconMask(const Bytes& b, qsizetype pos, QImage& image) {
    // Mask rows are one bit per pixel whatever the depth of the colours, with the same padding,
    // and run bottom-up. The caller has checked their range.
    const qint64 stride = Stride(image.width(), 1);
    for (int row = 0; row < image.height(); ++row) {
        const uchar* src = b.At(pos + qsizetype(row * stride));
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(image.height() - 1 - row));
        for (int x = 0; x < image.width(); ++x)
            if ((src[x / 8] >> (7 - x % 8)) & 1)
                dst[x] = 0;
    }
}

// infoPos: where the info header starts; pixelPos: where the file header says the pixels start
// (-1: right behind the palette).
DecodedBitmap Decode(const Bytes& b, qsizetype infoPos, qsizetype pixelPos, bool iconMask) {
    std::optional<InfoHeader> header = ReadInfoHeader(b, infoPos);
    if (!header)
        return {};
    InfoHeader& h = *header;
    if (iconMask) {
        if (h.topDown || h.compression != BiRgb)
            return {};
        // An icon's height counts the colour rows and the mask rows together, so 64 means a 32-row
        // picture.
        h.height /= 2;
        if (h.height == 0)
            return {};
    }
    // Must precede the casts to int and the image allocation, since the sides come straight from
    // the input.
    if (!BitmapSizeAllowed(h.width, h.height))
        return {};

    std::array<QRgb, 256> palette;
    // Indexes beyond a short palette then give black instead of an uninitialised value.
    palette.fill(qRgb(0, 0, 0));
    // A zero count means a full palette for indexed depths, for example 16 entries at 4 bits.
    // Deeper images may carry a palette too; it isn't loaded, but its size still counts in finding
    // the pixels.
    const qint64 entries = h.bitCount <= 8 && h.colorsUsed == 0 ? qint64(1) << h.bitCount : h.colorsUsed;
    if (entries > 256)
        return {};
    const int entrySize = h.headerSize == kCoreHeaderSize ? 3 : 4;
    const qsizetype paletteAt = infoPos + h.headerSize + h.masksAfterHeader;
    if (!b.Has(paletteAt, entries * entrySize))
        return {};
    if (h.bitCount <= 8)
        for (qint64 i = 0; i < entries; ++i) {
            const qsizetype at = paletteAt + qsizetype(i) * entrySize;
            palette[size_t(i)] = qRgb(b.U8(at + 2), b.U8(at + 1), b.U8(at));
        }
    const qsizetype afterPalette = paletteAt + qsizetype(entries) * entrySize;
    // Catches the -1 from ReadDib as well as file offsets that point into the headers or past the
    // end.
    if (pixelPos < afterPalette || pixelPos >= b.Size())
        pixelPos = afterPalette;

    DecodedBitmap result;
    const bool rle = h.compression == BiRle8 || h.compression == BiRle4;
    qint64 pixelBytes = Stride(h.width, h.bitCount) * h.height;
    if (!rle && !b.Has(pixelPos, pixelBytes))
        return {}; // checked before the image takes its memory
    QImage image(int(h.width), int(h.height), QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    if (rle) {
        // Run-length data may leave pixels unset through jumps or early line ends; they show
        // palette entry 0.
        image.fill(palette[0]);
        pixelBytes = DecodeRle(b, pixelPos, h, palette, image);
        if (pixelBytes < 0)
            return {};
    } else {
        result.hasAlpha = DecodeRows(b, pixelPos, h, palette, image);
    }
    // Has to come before the icon mask, whose cleared pixels would otherwise be made opaque again.
    if (!result.hasAlpha)
        MakeOpaque(image);
    result.size = pixelPos + qsizetype(pixelBytes);

    bool transparent = result.hasAlpha;
    if (iconMask) {
        const qint64 maskBytes = Stride(h.width, 1) * h.height;
        // A missing mask isn't an error; the icon just stays without one. When the pixels carry
        // alpha, the mask is ignored but its bytes still count in size.
        if (b.Has(result.size, maskBytes)) {
            if (!result.hasAlpha) {
                ApplyIconMask(b, result.size, image);
                transparent = true;
            }
            result.size += qsizetype(maskBytes);
        }
    }
    // The alpha bytes are all 0xFF by now, as RGB32 expects, so only the format label changes and
    // no pixel is converted.
    if (!transparent)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    result.image = std::move(image);
    return result;
}

} // namespace

bool BitmapSizeAllowed(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           width * height <= kMaxBitmapPixels;
}

DecodedBitmap ReadBitmapFile(QByteArrayView data) {
    const Bytes b(data);
    if (!b.Has(0, kFileHeaderSize) || b.U8(0) != 'B' || b.U8(1) != 'M')
        return {};
    // The offset at byte 10 counts from the start of the file, as do the positions Decode uses.
    return Decode(b, kFileHeaderSize, qsizetype(b.U32(10)), false);
}

DecodedBitmap ReadDib(QByteArrayView data, bool iconMask) {
    return Decode(Bytes(data), 0, -1, iconMask);
}

} // namespace graphics
