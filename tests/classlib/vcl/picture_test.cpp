// Decoding of the pictures forms store: bitmaps of every depth, the graphic classes of
// Picture.Data, icons, glyph transparency and the disabled look; bad bytes give null images.
#include "classlib/graphics/bitmapfile.h"
#include "classlib/graphics/picture.h"
#include "tests/classlib/vcl/imagefixtures.h"

#include <QRegularExpression>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace fixtures;
using graphics::DecodedBitmap;

namespace {

// Test names from the case names: letters and digits only.
template <class Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    // GoogleTest accepts letters, digits and underscores in these names and wants them unique in a
    // suite. "16-bit 5-5-5" becomes "16bit555", so two cases must differ in more than punctuation
    // or spaces.
    QString name = QString::fromLatin1(info.param.name);
    name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    return name.toStdString();
}

// Fully opaque values, the form in which QImage::pixel returns the pixels of an image without
// alpha, so results can be compared directly.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Counted from the top left as QImage does, whatever order the file stores its rows in.
struct PixelAt {
    int x, y;
    QRgb colour;
};

struct BitmapCase {
    const char* name;
    // Filled by position: width, height, bits per pixel, compression, palette, colour masks and
    // pixel bytes. A negative height means rows stored from the top down. The last two members,
    // left out in most cases, select the core header and the header size.
    Bmp bmp;
    // In the first case the bytes 0000FF 00FF00 are red and green in blue-green-red order, then
    // two bytes pad the row to a multiple of four. That row is stored first and so lies at y = 1.
    std::vector<PixelAt> pixels;
    // Expected both of the decoder's own flag and of the image format.
    bool alpha = false;
};

// Some cases worked through: in 1-bit, 80 has its top bit set, so the pixels are palette entries 1
// and 0, white and black. In 5-5-5, the bytes 007C read as 0x7C00, all five red bits. With the
// alpha mask 0xFF, the bytes 40FF0000 read as 0x0000FF40, giving red FF and alpha 40. In the 4-bit
// run-length case, 0212 gives two pixels alternating 1 and 2, and 0003 2120 gives three literal
// ones, 2, 1 and 2, the last nibble being filler.
const BitmapCase kBitmapCases[] = {
    {"24-bit, rows bottom-up",
     {2,
      2,
      24,
      0,
      {},
      {},
      Hex("0000FF00FF000000"
          "FF0000FFFFFF0000")},
     {{0, 0, kBlue}, {1, 0, kWhite}, {0, 1, kRed}, {1, 1, kGreen}}},
    {"24-bit, rows top-down",
     {1,
      -2,
      24,
      0,
      {},
      {},
      Hex("0000FF00"
          "FF000000")},
     {{0, 0, kRed}, {0, 1, kBlue}}},
    {"1-bit palette",
     {2,
      2,
      1,
      0,
      {kBlack, kWhite},
      {},
      Hex("80000000"
          "40000000")},
     {{0, 1, kWhite}, {1, 1, kBlack}, {0, 0, kBlack}, {1, 0, kWhite}}},
    {"4-bit palette of three colours",
     {2,
      2,
      4,
      0,
      {kRed, kGreen, kBlue},
      {},
      Hex("12000000"
          "20000000")},
     {{0, 1, kGreen}, {1, 1, kBlue}, {0, 0, kBlue}, {1, 0, kRed}}},
    {"8-bit palette",
     {2,
      2,
      8,
      0,
      {0xFF808080, 0xFFFFFF00},
      {},
      Hex("00010000"
          "01000000")},
     {{0, 1, 0xFF808080}, {1, 1, 0xFFFFFF00}, {0, 0, 0xFFFFFF00}}},
    {"16-bit 5-5-5", {2, 1, 16, 0, {}, {}, Hex("007C1F00")}, {{0, 0, kRed}, {1, 0, kBlue}}},
    {"16-bit bit fields 5-6-5",
     {2, 1, 16, 3, {}, {0xF800, 0x07E0, 0x001F}, Hex("E007FFFF")},
     {{0, 0, kGreen}, {1, 0, kWhite}}},
    {"32-bit with alpha",
     {2,
      1,
      32,
      0,
      {},
      {},
      Hex("0000FF80"
          "FF0000FF")},
     {{0, 0, 0x80FF0000}, {1, 0, kBlue}},
     true},
    {"32-bit with zero alpha is opaque",
     {2,
      1,
      32,
      0,
      {},
      {},
      Hex("0000FF00"
          "FF000000")},
     {{0, 0, kRed}, {1, 0, kBlue}}},
    {"32-bit bit fields with alpha mask",
     {1, 1, 32, 6, {}, {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF}, Hex("40FF0000")},
     {{0, 0, 0x40FF0000}},
     true},
    {"version 5 header with alpha mask inside",
     {1, 1, 32, 3, {}, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}, Hex("FF000080"), false, 124},
     {{0, 0, 0x800000FF}},
     true},
    {"core header with 3-byte palette",
     {2, 1, 1, 0, {kRed, kBlue}, {}, Hex("40000000"), true},
     {{0, 0, kRed}, {1, 0, kBlue}}},
    {"8-bit run-length",
     {2,
      2,
      8,
      1,
      {kBlack, kRed, kGreen},
      {},
      Hex("02010000"
          "01020100"
          "0001")},
     {{0, 1, kRed}, {1, 1, kRed}, {0, 0, kGreen}, {1, 0, kBlack}}},
    {"4-bit run-length with a literal run",
     {5,
      1,
      4,
      2,
      {kBlack, kRed, kGreen},
      {},
      Hex("0212"
          "00032120"
          "0001")},
     {{0, 0, kRed}, {1, 0, kGreen}, {2, 0, kGreen}, {3, 0, kRed}, {4, 0, kGreen}}},
};

// The instantiated tests run under the name Depths/BitmapDecoding, so the plain TEST further down
// can use the same suite name without a clash.
class BitmapDecoding : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapDecoding, PixelsAndAlpha) {
    const BitmapCase& c = GetParam();
    const DecodedBitmap fromFile = graphics::ReadBitmapFile(BmpFile(c.bmp));
    // An assertion and not an expectation, since reading pixels from a null image would only add
    // noise to the failure.
    ASSERT_FALSE(fromFile.image.isNull());
    // The sign of the height gives the row order and must not reach the image, hence abs().
    EXPECT_EQ(fromFile.image.size(), QSize(c.bmp.width, std::abs(c.bmp.height)));
    EXPECT_EQ(fromFile.hasAlpha, c.alpha);
    EXPECT_EQ(fromFile.image.hasAlphaChannel(), c.alpha);
    // The decoder reports how many bytes the bitmap takes, which here is the whole file.
    EXPECT_EQ(fromFile.size, BmpFile(c.bmp).size());
    for (const PixelAt& p : c.pixels)
        EXPECT_EQ(fromFile.image.pixel(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
    // Glyph.Data and Bitmap properties: the same file behind its size
    EXPECT_EQ(graphics::DecodeBitmapData(SizePrefixed(BmpFile(c.bmp))), fromFile.image);
}

INSTANTIATE_TEST_SUITE_P(Depths, BitmapDecoding, ::testing::ValuesIn(kBitmapCases), CaseName<BitmapCase>);

// A QRgb passed to fill() is taken as the raw pixel value, so this suits 32-bit formats; in an
// indexed format it would be read as a palette index.
QImage Filled(int w, int h, QRgb colour, QImage::Format format = QImage::Format_ARGB32) {
    QImage image(w, h, format);
    image.fill(colour);
    return image;
}

// Bitmaps as Qt's own writer makes them: 24-bit, 8-bit palette and 1-bit.
TEST(BitmapDecoding, FilesWrittenByQt) {
    // One blue pixel in the bottom right corner makes the image asymmetric, so swapped rows or
    // columns would be noticed.
    QImage colour = Filled(5, 3, kRed, QImage::Format_RGB32);
    colour.setPixel(4, 2, kBlue);
    const QImage indexed = colour.convertToFormat(QImage::Format_Indexed8);
    // Threshold conversion turns each pixel black or white by itself, without a dither pattern.
    const QImage mono = colour.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    for (const QImage& source : {colour, indexed, mono}) {
        const QImage decoded = graphics::ReadBitmapFile(Encoded(source, "BMP")).image;
        // Compared with the source after its own loss of colours, so the decoder answers for the
        // file and not for the conversion to fewer colours.
        EXPECT_EQ(decoded, source.convertToFormat(QImage::Format_RGB32)) << "format " << int(source.format());
    }
}

// Builds the start of a placeable metafile with its left and top at 0, so right and bottom are the
// extent. The three numbers are written low byte first and must fit 16 bits: 1440 is 0x05A0 and
// becomes A0 05. The size in pixels is extent / inch * 96, so 1440 x 720 at 1440 units per inch
// gives 96 x 48.
QByteArray Wmf(int right, int bottom, int inch) {
    QByteArray header = Hex("D7CDC69A"
                            "0000"
                            "00000000");
    header += char(right & 0xFF);
    header += char(right >> 8);
    header += char(bottom & 0xFF);
    header += char(bottom >> 8);
    header += char(inch & 0xFF);
    header += char(inch >> 8);
    return header +
           Hex("00000000"
               "0000") +
           Hex("010009000003");
}

// Builds just the 88-byte header record, zero but for the fields set here. The frame is measured
// in hundredths of a millimetre from a left and top of 0: 2540 is 25.4 mm, one inch or 96 pixels,
// and 1270 is half of that.
QByteArray Emf(int frameRight, int frameBottom) {
    QByteArray record(88, '\0');
    auto put = [&](int at, qint32 v) { qToLittleEndian(v, record.data() + at); };
    put(0, 1);
    put(4, 88);
    put(32, frameRight);
    put(36, frameBottom);
    // Four bytes replace four, so the record keeps the length written at offset 4.
    record.replace(40, 4, " EMF");
    return record;
}

QByteArray Png(const QImage& image) {
    return Encoded(image, "PNG");
}

// Width and height differ so that a mix-up of the two shows in the size checks.
QImage HalfTransparentRed() {
    return Filled(3, 2, qRgba(255, 0, 0, 128));
}

QByteArray SmallIcon() {
    // 2x2 24-bit with its AND mask: the top-left pixel is masked.
    const Bmp colours{2,
                      4,
                      24,
                      0,
                      {},
                      {},
                      Hex("0000FF0000FF0000"
                          "0000FF0000FF0000")};
    // One bit per pixel, rows padded to four bytes and stored from the bottom up: the first row is
    // the bottom one and masks nothing, and 80 in the second marks the leftmost pixel of the top
    // row.
    const QByteArray mask = Hex("00000000"
                                "80000000");
    return IconFile({{2, 2, 24, Dib(colours) + mask}});
}

// A 24-bit bitmap file of 19778 bytes: its size prefix starts with the bytes "BM".
Bmp BmpOf19778Bytes() {
    // 6574 pixels of 3 bytes are 19722, two bytes of padding make 19724, and the 14 + 40 bytes of
    // headers bring it to 19778. That is 0x4D42, stored as 42 4D, which spells "BM". A decoder
    // that looks for the signature before allowing for the length would start four bytes too
    // early.
    QByteArray row;
    for (int i = 0; i < 6574; ++i)
        row += Hex("0000FF");
    return {6574, 1, 24, 0, {}, {}, row + Hex("0000")};
}

const QByteArray kGif = Hex("47494638396101000100800000000000FFFFFF2C00000000010001000002024401003B");

struct PictureCase {
    const char* name;
    QByteArray data;
    // The class name the decoder must report, empty when the data begins with the image itself.
    const char* graphicClass;
    // A default QSize is invalid and so counts as empty.
    QSize size;   // empty: a null image
    QRgb topLeft; // checked when the size is not empty
    // Set for metafiles, which come back as a grey image of the right size instead of their
    // drawing. It stays set even where no size can be read and the image is null.
    bool placeholder = false;
};

// The class name comes first as a short string. What follows depends on the class: bitmaps, JPEGs
// and metafiles have a four-byte length before their data, PNGs and icons start at once, and GIFs
// are accepted both ways. Unknown classes are judged by their content, so a PNG under a foreign
// name still decodes while eight arbitrary bytes do not.
std::vector<PictureCase> PictureCases() {
    const QByteArray bmp = BmpFile({2,
                                    2,
                                    24,
                                    0,
                                    {},
                                    {},
                                    Hex("0000FF00FF000000"
                                        "FF0000FFFFFF0000")});
    const QByteArray png = Png(HalfTransparentRed());
    // Plain white survives the lossy compression exactly, which lets the test compare the pixel
    // without a tolerance.
    const QByteArray jpeg = Encoded(Filled(8, 8, kWhite, QImage::Format_RGB32), "JPEG");
    return {
        {"TBitmap", ShortString("TBitmap") + SizePrefixed(bmp), "TBitmap", {2, 2}, kBlue},
        {"TBitmap whose size reads as BM",
         ShortString("TBitmap") + SizePrefixed(BmpFile(BmpOf19778Bytes())),
         "TBitmap",
         {6574, 1},
         kRed},
        {"TPngImage", ShortString("TPngImage") + png, "TPngImage", {3, 2}, qRgba(255, 0, 0, 128)},
        {"TPNGObject", ShortString("TPNGObject") + png, "TPNGObject", {3, 2}, qRgba(255, 0, 0, 128)},
        {"TPNGGraphic", ShortString("TPNGGraphic") + png, "TPNGGraphic", {3, 2}, qRgba(255, 0, 0, 128)},
        {"TJPEGImage", ShortString("TJPEGImage") + SizePrefixed(jpeg), "TJPEGImage", {8, 8}, kWhite},
        {"TIcon", ShortString("TIcon") + SmallIcon(), "TIcon", {2, 2}, 0},
        {"TGIFImage", ShortString("TGIFImage") + kGif, "TGIFImage", {1, 1}, kBlack},
        {"TGIFImage with size", ShortString("TGIFImage") + SizePrefixed(kGif), "TGIFImage", {1, 1}, kBlack},
        {"TWICImage", ShortString("TWICImage") + png, "TWICImage", {3, 2}, qRgba(255, 0, 0, 128)},
        {"TMetafile placeable",
         ShortString("TMetafile") + SizePrefixed(Wmf(1440, 720, 1440)),
         "TMetafile",
         {96, 48},
         0xFF808080,
         true},
        {"TMetafile enhanced",
         ShortString("TMetafile") + SizePrefixed(Emf(2540, 1270)),
         "TMetafile",
         {96, 48},
         0xFF808080,
         true},
        {"TMetafile without size",
         ShortString("TMetafile") + SizePrefixed(Hex("0102")),
         "TMetafile",
         {},
         0,
         true},
        {"unknown class", ShortString("TdxSmartImage") + Hex("0102030405060708"), "TdxSmartImage", {}, 0},
        {"unknown class holding a PNG",
         ShortString("TdxPNGImage") + png,
         "TdxPNGImage",
         {3, 2},
         qRgba(255, 0, 0, 128)},
        {"unnamed PNG of an image collection", png, "", {3, 2}, qRgba(255, 0, 0, 128)},
    };
}

class PictureData : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureData, ClassAndImage) {
    const PictureCase& c = GetParam();
    const graphics::DecodedPicture picture = graphics::DecodePictureData(c.data);
    // Checked before the image, since the class has to be reported even when nothing could be
    // decoded.
    EXPECT_EQ(picture.graphicClass, QLatin1StringView(c.graphicClass));
    EXPECT_EQ(picture.placeholder, c.placeholder);
    if (c.size.isEmpty()) {
        EXPECT_TRUE(picture.image.isNull());
        // A null image has no pixel to compare, so the case is finished here.
        return;
    }
    ASSERT_EQ(picture.image.size(), c.size);
    // For the icon the expected value is 0: its top-left pixel is masked and must lose its colour
    // as well as its alpha.
    EXPECT_EQ(picture.image.pixel(0, 0), c.topLeft);
}

INSTANTIATE_TEST_SUITE_P(GraphicClasses, PictureData, ::testing::ValuesIn(PictureCases()),
                         CaseName<PictureCase>);

TEST(IconData, MaskMakesPixelsTransparent) {
    const QImage icon = graphics::DecodeIconData(SmallIcon());
    ASSERT_EQ(icon.size(), QSize(2, 2));
    // Just one corner is masked, so a mask applied upside down or mirrored would make one of the
    // two pixels below transparent instead.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(icon.pixel(1, 0), kRed);
    EXPECT_EQ(icon.pixel(0, 1), kRed);
}

TEST(IconData, PicksTheImageNearest32AndListsAllLargestFirst) {
    const QByteArray png48 = Png(Filled(48, 48, kGreen));
    const QByteArray png32 = Png(Filled(32, 32, kBlue));
    // Skipping 22 bytes, the 6-byte directory head and one 16-byte entry, leaves the bare image of
    // the small icon. The entries stand in the order 48, 2, 32, so neither the choice of 32 nor
    // the sorted list can come from the file order.
    const QByteArray file =
        IconFile({{48, 48, 32, png48}, {2, 2, 24, SmallIcon().mid(22)}, {32, 32, 32, png32}});
    EXPECT_EQ(graphics::DecodeIconData(file).pixel(0, 0), kBlue);
    const std::vector<QImage> all = graphics::DecodeIconImages(file);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].width(), 48);
    EXPECT_EQ(all[1].width(), 32);
    EXPECT_EQ(all[2].width(), 2);
}

TEST(IconData, EntriesSharingLargeBytesGetOneBudget) {
    // eight directory entries, one 2048 x 2048 PNG: together they may take 16 M pixels, not 32 M
    const QByteArray png = Png(Filled(2048, 2048, kGreen));
    // A directory entry has one byte for each side, too small for 2048, so 0 is written and the
    // real size has to come from the PNG.
    QByteArray file = IconFile(std::vector<IconImage>(8, {0, 0, 32, png}));
    for (int i = 0; i < 8; ++i)
        qToLittleEndian<quint32>(6 + 8 * 16, file.data() + 6 + i * 16 + 12);
    // Cuts off the seven copies that no entry refers to any longer.
    file.truncate(6 + 8 * 16 + png.size());
    // One image takes 2048 * 2048 = 4 M pixels, so the budget of 16 M is used up after four of the
    // eight entries.
    EXPECT_EQ(graphics::DecodeIconImages(file).size(), 4u);
    EXPECT_EQ(graphics::DecodeIconData(file).size(), QSize(2048, 2048));
}

TEST(ImageFile, FormatsBySignature) {
    // No class name or length is given, so the bytes alone must tell the format. The three images
    // differ in size, which shows that the right one was read.
    EXPECT_EQ(graphics::DecodeImageFile(Png(HalfTransparentRed())).size(), QSize(3, 2));
    EXPECT_EQ(graphics::DecodeImageFile(kGif).size(), QSize(1, 1));
    EXPECT_EQ(graphics::DecodeImageFile(SmallIcon()).size(), QSize(2, 2));
    EXPECT_TRUE(graphics::DecodeImageFile(Hex("00112233")).isNull());
}

TEST(Glyph, BottomLeftColourIsTransparent) {
    // 2x2: bottom row olive (the key) and red, top row olive and blue
    const QImage glyph = graphics::DecodeBitmapData(SizePrefixed(BmpFile({2,
                                                                          2,
                                                                          24,
                                                                          0,
                                                                          {},
                                                                          {},
                                                                          Hex("0080800000FF0000"
                                                                              "008080FF00000000")})));
    ASSERT_EQ(glyph.size(), QSize(2, 2));
    // The key colour is read from the pixel at (0, 1), but it clears matching pixels anywhere, the
    // top-left one included.
    const QImage transparent = graphics::TransparentGlyph(glyph);
    EXPECT_EQ(qAlpha(transparent.pixel(0, 1)), 0);
    EXPECT_EQ(qAlpha(transparent.pixel(0, 0)), 0);
    EXPECT_EQ(transparent.pixel(1, 1), kRed);
    EXPECT_EQ(transparent.pixel(1, 0), kBlue);
    // a glyph that carries its own alpha keeps it
    const QImage withAlpha = HalfTransparentRed();
    // This image is one colour throughout, so treating its bottom-left pixel as the key would have
    // wiped all of it.
    EXPECT_EQ(graphics::TransparentGlyph(withAlpha), withAlpha);
}

TEST(DisabledLook, EmbossedAndGrayscale) {
    QImage image = Filled(3, 3, kWhite);
    image.setPixel(0, 0, kBlack);
    image.setPixel(2, 2, 0);
    const QImage embossed = graphics::DisabledImage(image);
    EXPECT_EQ(embossed.pixel(0, 0), 0xFFA0A0A0u); // the dark pixel in the shadow colour
    // The source pixel here is white and would vanish like the one at (1, 0), so the white found
    // can only be the highlight of the black pixel at (0, 0).
    EXPECT_EQ(embossed.pixel(1, 1), kWhite);      // its highlight, one pixel down-right
    EXPECT_EQ(qAlpha(embossed.pixel(1, 0)), 0);   // white pixels vanish
    const QImage grey =
        graphics::DisabledImage(Filled(1, 1, qRgba(255, 0, 0, 200)), graphics::DisabledLook::Grayscale);
    const QRgb p = grey.pixel(0, 0);
    // The look changes the colour and leaves the transparency as it was.
    EXPECT_EQ(qAlpha(p), 200);
    EXPECT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
}

// Bytes that must give a null image, quickly and without taking memory for the size they claim.
struct BadCase {
    const char* name;
    QByteArray data;
};

// Four bytes of pixels stand against a claim of 10,000,000,000, a count that does not fit 32 bits
// either, so a product taken in int would overflow before any comparison.
QByteArray Huge(int bitCount, quint32 compression) {
    Bmp bmp{100000, 100000, bitCount, compression, {}, {}, Hex("00000000")};
    // Depths up to 8 bits get a palette, so that the size is what the decoder must object to and
    // not missing colours.
    if (bitCount <= 8)
        bmp.palette = {kBlack, kWhite};
    return BmpFile(bmp);
}

std::vector<BadCase> BadCases() {
    const QByteArray good = BmpFile({2,
                                     2,
                                     24,
                                     0,
                                     {},
                                     {},
                                     Hex("0000FF00FF000000"
                                         "FF0000FFFFFF0000")});
    QByteArray manyColours = BmpFile({2, 1, 8, 0, {kBlack}, {}, Hex("00000000")});
    // Overwrites the colour count, 32 bytes into the info header that follows the 14-byte file
    // header. At four bytes a colour, 0x40000000 entries make 2^32 bytes, which wraps to 0 in
    // 32-bit arithmetic.
    qToLittleEndian<quint32>(0x40000000, manyColours.data() + 14 + 32);
    // 16384 * 1024 is exactly 16 M pixels. The data is a single line end, so the refusal has to
    // come from the run-length decoder and not from the size check.
    QByteArray wideOk = BmpFile({16384, 1024, 8, 1, {kBlack}, {}, Hex("0000")}); // within caps, no end mark
    // The pixel data is complete, 49155 bytes and one of padding, so the width, one past 16384, is
    // the sole reason to refuse it.
    Bmp sixteenK{16385, 1, 24, 0, {}, {}, QByteArray(16385 * 3 + 1, '\0')};
    QByteArray icon = SmallIcon();
    // So near the largest int that adding the length of the image in 32-bit signed arithmetic
    // would overflow and could slip past a bounds check.
    qToLittleEndian<quint32>(0x7FFFFFF0, icon.data() + 6 + 12); // entry offset past the end
    // The bitmap with truncated pixels lacks just its last byte, which is padding, and must still
    // be refused. The truncated icon keeps its 22 directory bytes and 8 bytes of the image. The
    // overlong class name claims 0x40 = 64 characters where 7 follow.
    return {
        {"empty", {}},
        {"signature only", "BM"},
        {"truncated pixels", good.left(good.size() - 1)},
        {"truncated header", good.left(20)},
        {"header claims 100000 x 100000 at 24 bits", Huge(24, 0)},
        {"header claims 100000 x 100000 run-length", Huge(8, 1)},
        {"side beyond the cap", BmpFile(sixteenK)},
        {"palette of a billion colours", manyColours},
        {"run-length without end mark", wideOk},
        {"depth 7", BmpFile({2, 1, 7, 0, {}, {}, Hex("00000000")})},
        {"zero width", BmpFile({0, 1, 24, 0, {}, {}, Hex("00000000")})},
        {"garbage", QByteArray(300, '\xA5')},
        {"icon entry past the end", icon},
        {"icon truncated", SmallIcon().left(30)},
        {"class name longer than the data", Hex("40") + "TBitmap"},
        {"TBitmap with garbage", ShortString("TBitmap") + Hex("FFFFFFFF424D")},
        {"TPngImage truncated", ShortString("TPngImage") + Png(HalfTransparentRed()).left(40)},
        {"TJPEGImage truncated", ShortString("TJPEGImage") + SizePrefixed(Hex("FFD8FFE000104A464946"))},
    };
}

class BadBytes : public ::testing::TestWithParam<BadCase> {};

// Each input goes to all five decoders, including those of other formats: an icon handed to the
// bitmap reader must also come back null and not be misread.
TEST_P(BadBytes, GiveNullImages) {
    const QByteArray& data = GetParam().data;
    EXPECT_TRUE(graphics::ReadBitmapFile(data).image.isNull());
    EXPECT_TRUE(graphics::DecodeBitmapData(data).isNull());
    EXPECT_TRUE(graphics::DecodeIconData(data).isNull());
    // Just the image has to be null; a class name that could be read may still be reported.
    EXPECT_TRUE(graphics::DecodePictureData(data).image.isNull());
    EXPECT_TRUE(graphics::DecodeImageFile(data).isNull());
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadBytes, ::testing::ValuesIn(BadCases()), CaseName<BadCase>);

} // namespace
