// Image list streams: cells of the strip, the mask, alpha, the background colour, and TImageList
// decoding its Bitmap property when loaded.
#include "classlib/classes.h"
#include "classlib/graphics/imageliststream.h"
#include "classlib/vcl/imagelist.h"
#include "classlib/vcl/vcllibrary.h"
#include "engine/dfmview.h"
#include "engine/knownclasses.h"
#include "tests/classlib/vcl/imagefixtures.h"
#include "tests/testsupport/tempfiles.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

using namespace fixtures;

namespace {

// Builds image list streams from hand-written bitmaps and checks the images decoded from them,
// first with the decoder alone and then through TImageList. Most tests share one strip and one
// mask, so the expected pixels are the same throughout: image 0 is red with a blue corner and a
// masked one, image 1 is green. The component tests set the stream as the Bitmap property and call
// Loaded(), after which the images can be asked for. The last test takes the same bytes through
// form text and the engine.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr quint16 kMaskedDdb = 0x10FF; // as Delphi writes most lists: masked, device colours

// Two 2x2 images in a strip four cells wide (8x2, 24-bit): image 0 red with a blue bottom-right
// pixel, image 1 green; the mask hides image 0's top-left pixel.
QByteArray Strip24() {
    // A positive height stores rows bottom-up, so the lower row comes first, and pixels are blue,
    // green, red: 0000FF is red, FF0000 blue. The 12 zero bytes are the four pixels of the two
    // unused cells. A row is 8 x 3 = 24 bytes and needs no padding.
    QByteArray bottom = Hex("0000FFFF0000"
                            "00FF0000FF00") +
                        QByteArray(12, '\0');
    QByteArray top = Hex("0000FF0000FF"
                         "00FF0000FF00") +
                     QByteArray(12, '\0');
    return BmpFile({8, 2, 24, 0, {}, {}, bottom + top});
}

// One bit per pixel, where a set bit (white) means transparent. The top row, stored second, starts
// with 0x80, which is its leftmost pixel: (0, 0) of image 0. Eight pixels fill one byte, and three
// more pad the row to four.
QByteArray Mask() {
    return BmpFile({8,
                    2,
                    1,
                    0,
                    {0xFF000000, 0xFFFFFFFF},
                    {},
                    Hex("00000000"
                        "80000000")});
}

TEST(ImageListStream, CellsAndMask) {
    const auto list = graphics::DecodeImageListStream(
        ImageListStream(2, 2, 2, graphics::kClrNone, kMaskedDdb, Strip24(), Mask()));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->width, 2);
    EXPECT_EQ(list->height, 2);
    EXPECT_TRUE(list->masked);
    // The strip has room for four cells, but the stream announces two images, and only those are
    // returned.
    ASSERT_EQ(list->images.size(), 2u);
    const QImage& first = list->images[0];
    EXPECT_EQ(first.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0);
    EXPECT_EQ(first.pixel(1, 0), kRed);
    // Blue in the lower right corner also shows that the bottom-up rows were turned the right way
    // round.
    EXPECT_EQ(first.pixel(1, 1), kBlue);
    EXPECT_EQ(list->images[1].pixel(0, 0), kGreen);
}

TEST(ImageListStream, StripNarrowerThanFourCells) {
    // a strip of one column: the cells run downwards
    QByteArray rows;
    // Listed bottom-up again: two green rows, then two red ones, so red is on top and becomes
    // image 0. Two pixels take 6 bytes, and the last two bytes of each row are padding.
    for (const char* row : {"00FF0000FF000000", "00FF0000FF000000", "0000FF0000FF0000", "0000FF0000FF0000"})
        rows += Hex(row);
    // No mask is passed here, so both images are expected opaque.
    const auto list = graphics::DecodeImageListStream(
        ImageListStream(2, 2, 2, graphics::kClrNone, 0x0018, BmpFile({2, 4, 24, 0, {}, {}, rows}), {}));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->images.size(), 2u);
    EXPECT_EQ(list->images[0].pixel(0, 0), kRed);
    EXPECT_EQ(list->images[1].pixel(0, 0), kGreen);
}

TEST(ImageListStream, BackgroundColourFillsMaskedPixels) {
    auto list =
        graphics::DecodeImageListStream(ImageListStream(2, 2, 2, 0x00FF0000, kMaskedDdb, Strip24(), Mask()));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->bkColor, 0x00FF0000u); // $00BBGGRR: blue
    // The stream keeps its colour as $00BBGGRR, while this call gets a QRgb. That is why kBlue is
    // passed and not bkColor, whose bytes run the other way.
    graphics::FillImageBackground(list->images, kBlue);
    EXPECT_EQ(list->images[0].pixel(0, 0), kBlue);
    // The fill reaches only transparent pixels; the opaque red one keeps its colour.
    EXPECT_EQ(list->images[0].pixel(1, 0), kRed);
}

TEST(ImageListStream, ThirtyTwoBitCellsUseTheirAlpha) {
    // image 0: premultiplied half-transparent red; image 1: alpha all zero, so its mask counts
    QByteArray row = Hex("000080800000808000FF000000FF0000") + QByteArray(16, '\0');
    const QByteArray strip = BmpFile({8, 2, 32, 0, {}, {}, row + row});
    // 0x20 sets the third pixel of the first stored row, the bottom one. That is x = 2 of the
    // strip, so pixel (0, 1) of image 1.
    const QByteArray mask = BmpFile({8,
                                     2,
                                     1,
                                     0,
                                     {0xFF000000, 0xFFFFFFFF},
                                     {},
                                     Hex("20000000"
                                         "00000000")});
    const auto list =
        graphics::DecodeImageListStream(ImageListStream(2, 2, 2, graphics::kClrNone, 0x1021, strip, mask));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->colour32);
    EXPECT_EQ(list->images[0].pixel(0, 0), qRgba(255, 0, 0, 128));
    // Taken literally, an alpha of zero would make this pixel invisible. As the whole image has
    // none, it is opaque wherever the mask doesn't hide it.
    EXPECT_EQ(list->images[1].pixel(0, 0), kGreen);
    EXPECT_EQ(qAlpha(list->images[1].pixel(0, 1)), 0); // masked
}

TEST(ImageListStream, BadStreamsAreRefused) {
    const QByteArray good = ImageListStream(2, 2, 2, graphics::kClrNone, kMaskedDdb, Strip24(), Mask());
    QByteArray version = good;
    // Changes one byte of the version, so the stream is refused although the rest of it is intact.
    version[2] = 0x02;
    // In order: nothing at all, two streams cut short, a valid mark followed by nonsense, the
    // changed version, and cells with a width of 0 and of 20000.
    for (const QByteArray& bad :
         {QByteArray(), good.left(27), good.left(40), QByteArray("IL") + QByteArray(40, '\xFF'), version,
          ImageListStream(2, 0, 2, graphics::kClrNone, kMaskedDdb, Strip24(), Mask()),
          ImageListStream(2, 20000, 2, graphics::kClrNone, kMaskedDdb, Strip24(), Mask())})
        EXPECT_FALSE(graphics::DecodeImageListStream(bad)) << bad.toHex().left(64).toStdString();
    // more images announced than the strip holds: the stored ones; a mask cut short: none
    const auto many = graphics::DecodeImageListStream(
        ImageListStream(50, 2, 2, graphics::kClrNone, kMaskedDdb, Strip24(), Mask()));
    // The strip is 8 x 2, which holds four cells of 2 x 2, so 50 announced images come down to 4.
    ASSERT_TRUE(many);
    EXPECT_EQ(many->images.size(), 4u);
    // The mask is last in the stream, so losing three bytes damages it alone. The images are still
    // decoded, and pixel (0, 0), otherwise hidden, shows red.
    const auto cut = graphics::DecodeImageListStream(good.left(good.size() - 3));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->images[0].pixel(0, 0), kRed);
}

class ImageListComponent : public ::testing::Test {
protected:
    // Runs once before the suite's first test. The class must be registered before CreateComponent
    // can make it by name.
    static void SetUpTestSuite() {
        vcl::InstallVclLibrary();
        classlib::RegisterClass(QStringLiteral("TImageList"));
    }

    // Follows the order of a form reader: name, properties, then Loaded(), which decodes the
    // bitmap. The name comes first because a load error quotes it. The caller owns the list.
    std::unique_ptr<vcl::TImageList> Loaded(const QByteArray& bitmap) {
        auto* list =
            dynamic_cast<vcl::TImageList*>(classlib::CreateComponent(QStringLiteral("TImageList"), nullptr));
        EXPECT_NE(list, nullptr);
        list->SetName(QStringLiteral("ImageList1"));
        list->SetValue(QStringLiteral("Bitmap"), classlib::TValue::Bin(bitmap));
        list->Loaded();
        return std::unique_ptr<vcl::TImageList>(list);
    }
};

TEST_F(ImageListComponent, LoadedDecodesTheBitmap) {
    const auto list = Loaded(ImageListStream(2, 2, 2, graphics::kClrNone, kMaskedDdb, Strip24(), Mask()));
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->ImageWidth(), 2);
    EXPECT_EQ(list->ImageHeight(), 2);
    EXPECT_EQ(list->Image(0).pixel(1, 0), kRed);
    // Valid indexes are 0 and 1; one past the end gives a null image instead of failing.
    EXPECT_TRUE(list->Image(2).isNull());
    EXPECT_TRUE(list->LoadError().isEmpty());
}

TEST_F(ImageListComponent, BkColorPropertyFillsAListStoredWithout) {
    auto* raw =
        dynamic_cast<vcl::TImageList*>(classlib::CreateComponent(QStringLiteral("TImageList"), nullptr));
    std::unique_ptr<vcl::TImageList> list(raw);
    // The stream itself has no background colour, so the property decides, and the masked pixel
    // (0, 0) turns green. It is set before Loaded(), where the images are made.
    list->SetValue(QStringLiteral("BkColor"), classlib::TValue::Int(0x0000FF00)); // $00BBGGRR: green
    list->SetValue(
        QStringLiteral("Bitmap"),
        classlib::TValue::Bin(ImageListStream(2, 2, 2, graphics::kClrNone, kMaskedDdb, Strip24(), Mask())));
    list->Loaded();
    EXPECT_EQ(list->Image(0).pixel(0, 0), kGreen);
}

TEST_F(ImageListComponent, DrawsEnabledAndGreyed) {
    const auto list = Loaded(ImageListStream(2, 2, 2, graphics::kClrNone, kMaskedDdb, Strip24(), Mask()));
    // Room for two images side by side. The transparent start shows whether a masked pixel was
    // left undrawn.
    QImage canvas(4, 2, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    list->Draw(painter, 0, 0, 0);
    list->Draw(painter, 2, 0, 0, false);
    // Painting must be finished before the canvas is read back.
    painter.end();
    EXPECT_EQ(canvas.pixel(1, 0), kRed);
    EXPECT_EQ(qAlpha(canvas.pixel(0, 0)), 0);
    // The disabled copy starts at x = 2, so image pixel (1, 0) lands at x = 3.
    EXPECT_EQ(canvas.pixel(3, 0), 0xFFA0A0A0u); // the red pixel, greyed as a shadow
}

TEST_F(ImageListComponent, BrokenBitmapLeavesAnEmptyListAndSaysWhy) {
    // Mark and version are right, but the few bytes after them are too short for a header. The
    // escape ends before the "g", which is no hex digit.
    const auto list = Loaded(QByteArray("IL\x01\x01garbage"));
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->LoadError(), QStringLiteral("ImageList1.Bitmap: Failed to read ImageList data"));
}

// The whole way: form text with the Bitmap block, read as the viewer reads forms.
TEST_F(ImageListComponent, FormTextToDecodedImages) {
    const QByteArray hex =
        ImageListStream(2, 2, 2, graphics::kClrNone, kMaskedDdb, Strip24(), Mask()).toHex().toUpper();
    QByteArray text = "object Form1: TForm1\n  Caption = 'x'\n  object ImageList1: TImageList\n    Height = "
                      "2\n    Width = 2\n"
                      "    Bitmap = {";
    // Form text writes binary data as hex; 64 digits a line are 32 bytes.
    for (qsizetype at = 0; at < hex.size(); at += 64)
        text += "\n      " + hex.mid(at, 64);
    text += "}\n  end\nend\n";
    testsupport::TempFiles files;
    engine::TDFMView view{engine::VclDialect()};
    ASSERT_TRUE(view.GetDynaForm(files.Write(QStringLiteral("Unit1.dfm"), text), true))
        << view.Lists.slMissing.Text().toStdString();
    // The test takes the loaded form over and deletes it. Declared after the view, it is destroyed
    // before it.
    std::unique_ptr<classlib::TComponent> form(view.FormDyna);
    auto* list = dynamic_cast<vcl::TImageList*>(form->FindComponent(QStringLiteral("ImageList1")));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->Image(0).pixel(1, 1), kBlue);
    EXPECT_EQ(list->Image(1).pixel(0, 0), kGreen);
}

} // namespace
