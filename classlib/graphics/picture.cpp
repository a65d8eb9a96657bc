/*
 * Turns stored picture bytes into images, going by the bytes more than by their label. A class
 * name and a size prefix are peeled off where present, a signature check picks the format, and the
 * BMP, Qt or icon decoder follows; metafiles are only measured and get a placeholder. The helpers
 * pass views into the caller's data, so that data must outlive them. Icon entries are sorted
 * before they are decoded, so the preferred image comes first. Two further functions derive the
 * glyph and disabled looks from images already decoded.
 */
#include "classlib/graphics/picture.h"

#include "classlib/graphics/bitmapfile.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <algorithm>

namespace graphics {

namespace {

enum class GraphicKind { Bitmap, Png, Jpeg, Gif, Icon, Metafile, Wic };

// Only the Metafile kind changes the path in DecodePictureData. Pictures of the other kinds, and
// of classes not listed here, are decoded by the signature of their bytes.
struct GraphicClass {
    const char* name;
    GraphicKind kind;
};

// The graphic classes whose streams we know, as Picture.Data names them.
constexpr GraphicClass kGraphicClasses[] = {
    {"TBitmap", GraphicKind::Bitmap},     {"TPngImage", GraphicKind::Png},
    {"TPNGObject", GraphicKind::Png},     {"TPNGGraphic", GraphicKind::Png},
    {"TJPEGImage", GraphicKind::Jpeg},    {"TGIFImage", GraphicKind::Gif},
    {"TGIFGraphic", GraphicKind::Gif},    {"TIcon", GraphicKind::Icon},
    {"TMetafile", GraphicKind::Metafile}, {"TEnhMetafile", GraphicKind::Metafile},
    {"TWICImage", GraphicKind::Wic},
};

enum class FileFormat { None, Bmp, Png, Jpeg, Gif, Icon };

FileFormat Sniff(QByteArrayView data) {
    if (data.startsWith("BM"))
        return FileFormat::Bmp;
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return FileFormat::Png;
    if (data.startsWith("\xFF\xD8\xFF"))
        return FileFormat::Jpeg;
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return FileFormat::Gif;
    // Type 1 is an icon and 2 a cursor, and the image count must not be zero. The view gets an
    // explicit length because one made from the bare literal would end at its first zero byte.
    if (data.size() >= 6 && data.startsWith(QByteArrayView("\0\0", 2)) && (data[2] == 1 || data[2] == 2) &&
        data[3] == 0 && (data[4] != 0 || data[5] != 0))
        return FileFormat::Icon;
    return FileFormat::None;
}

// Streams that begin with their 32-bit length: the bytes behind it, when the length fits.
QByteArrayView AfterSizePrefix(QByteArrayView data) {
    if (data.size() < 4)
        return {};
    const quint32 size = qFromLittleEndian<quint32>(data.data());
    // A size beyond the data takes all that is left, so a cut stream still reaches its decoder.
    // With 14 bytes in all, a size of 6 gives 6 bytes and a size of 100 gives 10.
    return size <= quint32(data.size() - 4) ? data.sliced(4, qsizetype(size)) : data.sliced(4);
}

// The file inside a graphic's stream, whether or not the class wrote a size before it. A size that
// matches the bytes behind it wins: its low bytes may well spell "BM".
QByteArrayView FileBytes(QByteArrayView data) {
    const QByteArrayView inner = AfterSizePrefix(data);
    const bool exactSize =
        data.size() >= 4 && qFromLittleEndian<quint32>(data.data()) == quint32(data.size() - 4);
    // Example: a stream of 19782 bytes starts with the size 19778, which is 0x4D42 and reads as
    // "BM". The exact match sends it to the bytes behind the size before the test of the bare data
    // can take it for a BMP.
    if (exactSize && Sniff(inner) != FileFormat::None)
        return inner;
    if (Sniff(data) != FileFormat::None)
        return data;
    return Sniff(inner) != FileFormat::None ? inner : QByteArrayView();
}

// PNG, JPEG and GIF through Qt's readers, refused before reading when the header claims too much.
QImage ReadWithQt(QByteArrayView data, const char* format) {
    QByteArray bytes = data.toByteArray();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Keeps the pixels as stored; an orientation noted in the file is not applied.
    reader.setAutoTransform(false);
    // The size comes from the header, so an oversized image is turned away before read() allocates
    // its pixels.
    const QSize size = reader.size();
    if (!size.isValid() || !BitmapSizeAllowed(size.width(), size.height()))
        return {};
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// One image of an icon file as its directory describes it.
struct IconEntry {
    int width = 0; // 0 in the directory means 256
    int bitCount = 0;
    QByteArrayView bytes;
};

// The entries hold views into data, not copies, and are valid only as long as data is. Sniff also
// guarantees the 6 header bytes that the count is read from.
std::vector<IconEntry> IconDirectory(QByteArrayView data) {
    std::vector<IconEntry> entries;
    if (Sniff(data) != FileFormat::Icon)
        return entries;
    const int count = qFromLittleEndian<quint16>(data.data() + 4);
    for (int i = 0; i < count; ++i) {
        // Directory records are 16 bytes each behind the 6-byte header, so record 2 starts at byte
        // 38. A cut directory ends the loop, while an offset past the end skips just that one
        // entry.
        const qsizetype at = 6 + qsizetype(i) * 16;
        if (at + 16 > data.size())
            break;
        const quint32 size = qFromLittleEndian<quint32>(data.data() + at + 8);
        const quint32 offset = qFromLittleEndian<quint32>(data.data() + at + 12);
        if (offset >= quint32(data.size()))
            continue;
        const int width = quint8(data[at]);
        entries.push_back({width == 0 ? 256 : width, qFromLittleEndian<quint16>(data.data() + at + 6),
                           data.sliced(offset, std::min<qsizetype>(size, data.size() - offset))});
    }
    return entries;
}

// An entry is either a whole PNG file or a bitmap without file header, followed by its mask rows.
// An entry that fails gives a null image, which both callers skip.
QImage DecodeIconEntry(const IconEntry& entry) {
    return entry.bytes.startsWith("\x89PNG") ? ReadWithQt(entry.bytes, "PNG")
                                             : ReadDib(entry.bytes, true).image;
}

// What a metafile stream says of its size in pixels at 96 dots per inch: a placeable Windows
// metafile (key 0x9AC6CDD7, bounds in units per inch) or an enhanced one (frame in 0.01 mm).
QSize MetafileSize(QByteArrayView data) {
    auto i16 = [&](qsizetype at) { return int(qFromLittleEndian<qint16>(data.data() + at)); };
    auto i32 = [&](qsizetype at) { return qint64(qFromLittleEndian<qint32>(data.data() + at)); };
    if (data.size() >= 22 && qFromLittleEndian<quint32>(data.data()) == 0x9AC6CDD7u) {
        const int inch = qFromLittleEndian<quint16>(data.data() + 14);
        if (inch == 0)
            return {};
        // Bounds 1440 units wide at 1440 units per inch give 96 pixels. Reversed bounds give a
        // negative size, which FramedPlaceholder turns into a null image.
        return QSize(int(qint64(i16(10) - i16(6)) * 96 / inch), int(qint64(i16(12) - i16(8)) * 96 / inch));
    }
    if (data.size() >= 44 && qFromLittleEndian<quint32>(data.data()) == 1 && data.sliced(40, 4) == " EMF") {
        // An inch is 2540 units of 0.01 mm, so a frame 5080 units wide gives 192 pixels. The
        // 64-bit arithmetic keeps the product from overflowing before the range check below.
        const qint64 w = (i32(32) - i32(24)) * 96 / 2540;
        const qint64 h = (i32(36) - i32(28)) * 96 / 2540;
        if (w > 0 && h > 0 && w <= kMaxBitmapSide && h <= kMaxBitmapSide)
            return QSize(int(w), int(h));
    }
    return {};
}

QImage FramedPlaceholder(QSize size) {
    if (!size.isValid() || !BitmapSizeAllowed(size.width(), size.height()))
        return {};
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // One less than the image each way, because a one-pixel pen draws the right and bottom lines
    // just outside the rectangle's size: for 96 pixels the right line falls on column 95.
    const QRect frame(0, 0, size.width() - 1, size.height() - 1);
    painter.drawRect(frame);
    painter.drawLine(frame.topLeft(), frame.bottomRight());
    painter.drawLine(frame.bottomLeft(), frame.topRight());
    return image;
}

// Picture.Data starts with the class name as a short string; data that does not is unnamed.
QString GraphicClassName(const QByteArray& data) {
    if (data.isEmpty())
        return {};
    // The first byte is the length: "TBitmap" is stored behind a 7, and its stream starts at byte
    // 8. A bare icon file starts with 0 and so counts as unnamed.
    const int length = quint8(data[0]);
    if (length == 0 || length >= data.size())
        return {};
    const QByteArrayView name(data.constData() + 1, length);
    const bool identifier = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    // Names hold only ASCII characters here, so the string has as many characters as the name had
    // bytes. DecodePictureData relies on that to find the stream behind it.
    return identifier && !(name[0] >= '0' && name[0] <= '9') ? QString::fromLatin1(name) : QString();
}

// When FileBytes recognises nothing, it hands on an empty view, which DecodeImageFile answers with
// a null image.
QImage ImageWithin(QByteArrayView data) {
    return DecodeImageFile(FileBytes(data).toByteArray());
}

} // namespace

QImage DecodeImageFile(const QByteArray& data) {
    switch (Sniff(data)) {
    case FileFormat::Bmp:
        return ReadBitmapFile(data).image;
    case FileFormat::Png:
        return ReadWithQt(data, "PNG");
    case FileFormat::Jpeg:
        return ReadWithQt(data, "JPEG");
    case FileFormat::Gif:
        return ReadWithQt(data, "GIF");
    case FileFormat::Icon:
        return DecodeIconData(data);
    case FileFormat::None:
        break;
    }
    return {};
}

DecodedPicture DecodePictureData(const QByteArray& data) {
    DecodedPicture picture;
    picture.graphicClass = GraphicClassName(data);
    if (picture.graphicClass.isEmpty()) {
        picture.image = ImageWithin(data);
        return picture;
    }
    const QByteArrayView stream = QByteArrayView(data).sliced(1 + picture.graphicClass.size());
    const auto* known =
        std::find_if(std::begin(kGraphicClasses), std::end(kGraphicClasses), [&](const GraphicClass& c) {
            return picture.graphicClass.compare(QLatin1StringView(c.name), Qt::CaseInsensitive) == 0;
        });
    if (known != std::end(kGraphicClasses) && known->kind == GraphicKind::Metafile) {
        picture.image = FramedPlaceholder(MetafileSize(AfterSizePrefix(stream)));
        // Set even when the image is null, so a caller can tell a metafile of unknown size from
        // bytes that failed to decode.
        picture.placeholder = true;
        return picture;
    }
    picture.image = ImageWithin(stream);
    return picture;
}

QImage DecodeBitmapData(const QByteArray& data) {
    const QByteArrayView file = FileBytes(data);
    // Stricter than ImageWithin: a PNG or JPEG found here gives a null image, since these
    // properties hold bitmaps.
    return Sniff(file) == FileFormat::Bmp ? ReadBitmapFile(file).image : QImage();
}

std::vector<QImage> DecodeIconImages(const QByteArray& data) {
    std::vector<IconEntry> entries = IconDirectory(FileBytes(data));
    // The stable sort keeps directory order among entries equal in width and colour depth.
    std::stable_sort(entries.begin(), entries.end(), [](const IconEntry& a, const IconEntry& b) {
        return a.width != b.width ? a.width > b.width : a.bitCount > b.bitCount;
    });
    // Entries may share their bytes: all of them together get the pixels of one large bitmap.
    std::vector<QImage> images;
    qint64 pixels = 0;
    for (const IconEntry& entry : entries) {
        QImage image = DecodeIconEntry(entry);
        // Counted from the decoded size, not from the directory. The cap of 16777216 pixels holds
        // exactly 256 images of 256 x 256; the image that passes it is dropped and ends the loop.
        // A null image adds nothing.
        pixels += qint64(image.width()) * image.height();
        if (pixels > kMaxBitmapPixels)
            break;
        if (!image.isNull())
            images.push_back(std::move(image));
    }
    return images;
}

QImage DecodeIconData(const QByteArray& data) {
    std::vector<IconEntry> entries = IconDirectory(FileBytes(data));
    // Forms and images show an icon at its standard size of 32 x 32, in its richest colours.
    std::stable_sort(entries.begin(), entries.end(), [](const IconEntry& a, const IconEntry& b) {
        // Distance from 32 decides before colour depth: a 32-pixel image with 4 bits beats a
        // 48-pixel one with 32 bits. Widths 16 and 48 are equally far, so there the deeper one
        // wins.
        const int da = std::abs(a.width - 32);
        const int db = std::abs(b.width - 32);
        return da != db ? da < db : a.bitCount > b.bitCount;
    });
    // A damaged favourite does not lose the icon: the next best entry is tried until one decodes.
    for (const IconEntry& entry : entries)
        if (QImage image = DecodeIconEntry(entry); !image.isNull())
            return image;
    return {};
}

QImage TransparentGlyph(const QImage& glyph) {
    if (glyph.isNull() || glyph.hasAlphaChannel())
        return glyph;
    QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to opaque on both sides of the comparison, so only the colour counts. Each
    // pixel of that colour is cleared, including those inside the drawing.
    const QRgb key = image.pixel(0, image.height() - 1) | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
    }
    return image;
}

QImage DisabledImage(const QImage& image, DisabledLook look) {
    if (image.isNull())
        return image;
    // The look is read from an unchanged copy and drawn into a second image, so a highlight
    // already set is not mistaken for a pixel of the source. The fixed format lets rows be read as
    // QRgb.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    const QRgb highlight = qRgb(0xFF, 0xFF, 0xFF);
    const QRgb shadow = qRgb(0xA0, 0xA0, 0xA0);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = in[x];
            if (look == DisabledLook::Grayscale) {
                const int g = qGray(p);
                // Keeps the alpha, so soft edges stay soft.
                out[x] = qRgba(g, g, g, qAlpha(p));
                continue;
            }
            // Dark pixels: visible and not white. Each casts the highlight one pixel down-right.
            if (qAlpha(p) < 128 || (p & 0xFFFFFF) == 0xFFFFFF)
                continue;
            out[x] = shadow;
            // Pixels in the last row or column have no room for a highlight and get the shadow
            // only.
            if (x + 1 < source.width() && y + 1 < source.height()) {
                auto* below = reinterpret_cast<QRgb*>(result.scanLine(y + 1));
                below[x + 1] = highlight; // the shadow of row y + 1, drawn later, covers it
            }
        }
    }
    return result;
}

} // namespace graphics
