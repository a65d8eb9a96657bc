// FMX drawing objects read from form text and painted: fills, gradients, strokes, corners, sides,
// the shape classes, path data, multi-resolution bitmaps, image lists and charts.

#include "classlib/classes.h"
#include "classlib/fmx/fmxschema.h"
#include "classlib/fmx/pathdata.h"
#include "classlib/fmx/shapes.h"
#include "classlib/reader.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "tests/classlib/fmx/fmxreading.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <memory>

using namespace classlib;

namespace {

using fmxtest::ReadForm;

// The text is first turned into the binary stream format, so each form built here passes through
// the converter and the reader before anything is painted. Property lines can therefore be written
// just as a form file has them.
std::unique_ptr<TComponent> ReadText(const QString& text) {
    return ReadForm(streaming::ObjectTextToBinary(text.toStdString()), false);
}

// One object inside a form.
std::unique_ptr<TComponent> ReadObject(const QString& objectText) {
    // objectText brings its own "object" line and closing "end" but no final line break. The "end"
    // added here closes only the form, so an object text without its own would leave the nesting
    // one level short.
    return ReadText(QStringLiteral("object Form1: TForm\n") + objectText + QStringLiteral("\nend\n"));
}

// The reference points into the form, so the form has to be held in a variable for as long as the
// object is used. It also expects at least one component, since the index is not checked.
const TComponent& First(const std::unique_ptr<TComponent>& form) {
    return *form->Components(0);
}

// Paints one shape over a white canvas, so a pixel that is still white means nothing was drawn
// there. The result of PaintShape goes to painted when the caller asks for it; a null pointer
// skips that.
QImage PaintOn(const TComponent& shape, QSize size, bool* painted = nullptr) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // The rectangle covers the whole image from (0, 0). Edge pixels such as x = 0 or x = width - 1
    // are thus the outermost pixels of the shape's own bounds, which the stroke and corner cases
    // rely on.
    const bool done = fmx::PaintShape(p, QRectF(QPointF(0, 0), size), shape);
    if (painted)
        *painted = done;
    return image;
}

// Compares channel by channel and ignores alpha. The default tolerance leaves room for
// antialiasing and for sampling a gradient just inside its end: in row 1 of 30 the pixel centre
// lies at 1.5 / 30 = 0.05, so a blue to red gradient has about 13 of red there, well within 48.
bool Near(QRgb a, QRgb b, int tolerance = 48) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Gives the picture as the hex digits that a form text holds between braces. PNG is lossless, so
// pixels read back from the form can be compared with the colours painted here.
QString Hex(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toHex().toUpper());
}

QImage Filled(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Uses a tolerance of 8 instead of the default 48, so blended edge pixels mostly drop out and the
// count stands for solidly coloured area.
int CountNear(const QImage& image, QRgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += Near(image.pixel(x, y), color, 8) ? 1 : 0;
    return n;
}

// QRgb is laid out as alpha, red, green, blue from the top byte down, and all four values are
// fully opaque.
constexpr QRgb kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

// The colour expected at one position of a painted image, counted from the top left corner.
struct Pixel {
    int x, y;
    QRgb color;
};

} // namespace

// Each row is the property lines of a TRectangle and a few telling pixels. The signed fill -65536
// is 0xFFFF0000 in 32 bits, hence opaque red. The dash pixels follow from an outline inset by half
// its thickness: at thickness 2 it starts at x = 1, so the custom dash (1, 3) covers 1 to 3,
// leaves 3 to 9 open and covers 9 to 11. That makes pixels 2 and 10 black and pixel 5 white.
TEST(FmxShapes, PaintTheirStoredValues) {
    const struct {
        const char* name;
        const char* text;
        QSize size;
        std::vector<Pixel> pixels;
    } cases[] = {
        {"red fill", "Fill.Color = claRed\nStroke.Kind = None", {40, 30}, {{0, 0, kRed}, {20, 15, kRed}}},
        {"fill as hex", "Fill.Color = xFF0000FF\nStroke.Kind = None", {40, 30}, {{20, 15, kBlue}}},
        {"fill as a signed integer", "Fill.Color = -65536\nStroke.Kind = None", {40, 30}, {{20, 15, kRed}}},
        {"no fill", "Fill.Kind = None\nStroke.Kind = None", {40, 30}, {{20, 15, kWhite}, {0, 0, kWhite}}},
        {"default fill and stroke", "", {40, 30}, {{20, 15, 0xFFE0E0E0}, {0, 15, kBlack}}},
        {"gradient top to bottom",
         "Fill.Kind = Gradient\nFill.Gradient.Points = <\n item\n Color = claBlue\n end\n item\n Color = "
         "claRed\n Offset = 1.0\n end>\nStroke.Kind = None",
         {40, 30},
         {{20, 1, kBlue}, {20, 28, kRed}}},
        {"radial gradient: the centre's colour first",
         "Fill.Kind = Gradient\nFill.Gradient.Style = Radial\nFill.Gradient.Points = <\n item\n Color = "
         "claBlue\n"
         " end\n item\n Color = claRed\n Offset = 1.0\n end>\nStroke.Kind = None",
         {40, 30},
         {{20, 15, kBlue}, {0, 0, kRed}}},
        {"stroke inside the bounds",
         "Fill.Kind = None\nStroke.Thickness = 4.0",
         {40, 30},
         {{0, 15, kBlack}, {3, 15, kBlack}, {6, 15, kWhite}, {39, 15, kBlack}}},
        {"dashed stroke",
         "Fill.Kind = None\nStroke.Thickness = 2.0\nStroke.Dash = Dash",
         {40, 30},
         {{3, 0, kBlack}, {7, 0, kWhite}, {11, 0, kBlack}}},
        // One thickness of dash, three of gap: (1, 3) as Singles, then the offset 0.
        {"custom dash",
         "Fill.Kind = None\nStroke.Thickness = 2.0\nStroke.Dash = Custom\n"
         "Stroke.CustomDash = {020000000000803F0000404000000000}",
         {40, 30},
         {{2, 0, kBlack}, {5, 0, kWhite}, {10, 0, kBlack}}},
        {"only the listed sides",
         "Fill.Kind = None\nStroke.Thickness = 2.0\nSides = [Top]",
         {40, 30},
         {{20, 0, kBlack}, {0, 15, kWhite}, {20, 29, kWhite}, {39, 15, kWhite}}},
        {"older sides names",
         "Fill.Kind = None\nStroke.Thickness = 2.0\nSides = [sdLeft]",
         {40, 30},
         {{0, 15, kBlack}, {20, 0, kWhite}}},
        {"rounded corners",
         "Fill.Color = claRed\nStroke.Kind = None\nXRadius = 10.0\nYRadius = 10.0",
         {40, 30},
         {{0, 0, kWhite}, {39, 29, kWhite}, {20, 15, kRed}, {20, 0, kRed}}},
        {"only the listed corners",
         "Fill.Color = claRed\nStroke.Kind = None\nXRadius = 10.0\nYRadius = 10.0\nCorners = [TopLeft]",
         {40, 30},
         {{0, 0, kWhite}, {39, 0, kRed}, {0, 29, kRed}}},
        {"bevelled corners",
         "Fill.Color = claRed\nStroke.Kind = None\nXRadius = 10.0\nYRadius = 10.0\nCornerType = Bevel",
         {40, 30},
         {{1, 1, kWhite}, {6, 6, kRed}}},
        {"no stroke of thickness 0",
         "Fill.Kind = None\nStroke.Thickness = 0.0",
         {40, 30},
         {{0, 15, kWhite}, {0, 0, kWhite}}},
        {"stroke written on the shape",
         "Fill.Kind = None\nStrokeThickness = 6.0",
         {40, 30},
         {{4, 15, kBlack}}},
    };
    for (const auto& c : cases) {
        const auto form = ReadObject(QStringLiteral("object R: TRectangle\n") + QString::fromLatin1(c.text) +
                                     QStringLiteral("\nend"));
        // Starts as the opposite of what is expected, so the check below passes only if PaintShape
        // really reported that it drew.
        bool painted = false;
        const QImage image = PaintOn(First(form), c.size, &painted);
        EXPECT_TRUE(painted) << c.name;
        // The checks do not stop at the first mismatch, so one run lists each wrong pixel with its
        // case name, position and actual colour in hex.
        for (const Pixel& px : c.pixels)
            EXPECT_TRUE(Near(image.pixel(px.x, px.y), px.color))
                << c.name << " at " << px.x << "," << px.y << ": " << std::hex << image.pixel(px.x, px.y);
    }
}

// The pixels tell stretching from fitting. A circle in 60 x 20 has diameter 20 and spans x = 20 to
// 40, so 22 is red and 5 is white; the fitted square path lands on the same span. The triangle is
// stretched instead: its 10 x 10 box becomes 40 x 30, with the apex at (20, 0) and the base along
// the bottom. In the hole case the inner square of 10 to 20 out of 30 becomes x = 13.3 to 26.7,
// around the white pixel (20, 15).
TEST(FmxShapes, EachShapeClassDrawsItsOutline) {
    const struct {
        const char* name;
        const char* text;
        QSize size;
        std::vector<Pixel> pixels;
    } cases[] = {
        {"ellipse",
         "object E: TEllipse\nFill.Color = claRed\nStroke.Kind = None\nend",
         {40, 30},
         {{0, 0, kWhite}, {20, 15, kRed}, {1, 15, kRed}}},
        {"circle in a wide rectangle",
         "object C: TCircle\nFill.Color = claRed\nStroke.Kind = None\nend",
         {60, 20},
         {{30, 10, kRed}, {5, 10, kWhite}, {55, 10, kWhite}, {22, 10, kRed}}},
        {"round rectangle",
         "object R: TRoundRect\nFill.Color = claRed\nStroke.Kind = None\nend",
         {60, 20},
         {{1, 1, kWhite}, {30, 10, kRed}, {30, 1, kRed}}},
        {"pie: three o'clock up to twelve",
         "object P: TPie\nFill.Color = claRed\nStroke.Kind = None\nend",
         {40, 40},
         {{30, 10, kRed}, {10, 30, kWhite}, {10, 10, kWhite}}},
        {"line at the top",
         "object L: TLine\nLineType = Top\nLineLocation = Inner\nStroke.Thickness = 4.0\nend",
         {40, 30},
         {{20, 1, kBlack}, {20, 15, kWhite}}},
        {"diagonal line",
         "object L: TLine\nStroke.Thickness = 2.0\nend",
         {40, 40},
         {{20, 20, kBlack}, {35, 5, kWhite}}},
        {"path: a triangle stretched",
         "object P: TPath\nData.Data = 'M 0 10 L 10 10 L 5 0 Z'\nFill.Color = claRed\nStroke.Kind = "
         "None\nend",
         {40, 30},
         {{20, 28, kRed}, {2, 28, kRed}, {2, 2, kWhite}, {37, 2, kWhite}, {20, 3, kRed}}},
        {"path: relative commands",
         "object P: TPath\nData.Data = 'm0,10 h10 l-5,-10 z'\nFill.Color = claRed\nStroke.Kind = None\nend",
         {40, 30},
         {{20, 28, kRed}, {2, 2, kWhite}}},
        {"path: fitted keeps proportions",
         "object P: TPath\nData.Data = 'M0 0 H10 V10 H0 Z'\nWrapMode = Fit\nFill.Color = claRed\n"
         "Stroke.Kind = None\nend",
         {60, 20},
         {{30, 10, kRed}, {5, 10, kWhite}}},
        {"path: an inner contour cuts a hole",
         "object P: TPath\nData.Data = 'M0 0 H30 V30 H0 Z M10 10 H20 V20 H10 Z'\nFill.Color = claRed\n"
         "Stroke.Kind = None\nend",
         {40, 30},
         {{20, 15, kWhite}, {5, 15, kRed}}},
        {"callout rectangle",
         "object C: TCalloutRectangle\nCalloutLength = 10.0\nFill.Color = claRed\nStroke.Kind = None\nend",
         {40, 30},
         {{2, 2, kWhite}, {20, 3, kRed}, {2, 20, kRed}}},
    };
    for (const auto& c : cases) {
        // Unlike the rectangle cases, these rows carry the whole object, because the class itself
        // is what varies.
        const auto form = ReadObject(QString::fromLatin1(c.text));
        bool painted = false;
        const QImage image = PaintOn(First(form), c.size, &painted);
        EXPECT_TRUE(painted) << c.name;
        for (const Pixel& px : c.pixels)
            EXPECT_TRUE(Near(image.pixel(px.x, px.y), px.color))
                << c.name << " at " << px.x << "," << px.y << ": " << std::hex << image.pixel(px.x, px.y);
    }
    // A class that is not a shape must be refused, and the canvas must stay as it was. The flag
    // starts as true here, so the false has to come from PaintShape.
    const auto button = ReadObject(QStringLiteral("object B: TButton\nend"));
    bool painted = true;
    const QImage untouched = PaintOn(First(button), {10, 10}, &painted);
    EXPECT_FALSE(painted);
    EXPECT_EQ(untouched.pixel(5, 5), kWhite);
}

TEST(FmxPathData, ReadsTextAndPointStreams) {
    QString error;
    // The end points are 20 apart and both radii are 10, so the chord is a diameter and the arc is
    // half a circle, 10 high. The tolerance allows for the curve being approximated.
    const QPainterPath arc = fmx::PathFromText(QStringLiteral("M0,0 A10,10 0 0 1 20,0"), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_NEAR(arc.boundingRect().height(), 10, 0.5); // half a circle bulging one way
    // Covers text without separators, where a minus sign starts the next number, and a mix of
    // absolute and relative commands. The end points run x = 10 (C), 10 + 20 = 30 (s), 30 (Q,
    // absolute) and 30 + 10 = 40 (t), so a relative command measured from the wrong point shows in
    // the final x.
    const QPainterPath curves =
        fmx::PathFromText(QStringLiteral("M0 0C0 10 10 10 10 0s10-10 20 0Q25 5 30 0t10 0"), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_NEAR(curves.currentPosition().x(), 40, 1e-9);
    // The line command has an x but no y, which has to be reported through error.
    fmx::PathFromText(QStringLiteral("M 0 0 L 5"), &error);
    EXPECT_FALSE(error.isEmpty());
    // Two points of the stream: move to (1,2), line to (3,4).
    const QByteArray points = QByteArray::fromHex("02000000"
                                                  "00"
                                                  "0000803F00000040"
                                                  "01"
                                                  "0000404000008040");
    // The failed parse above left its message in error; without clearing it, the next check could
    // fail on that old text.
    error.clear();
    // The stream is a four byte little-endian count, then nine bytes a point: one for the kind and
    // two Singles. The points (1, 2) and (3, 4) span a box at (1, 2) that is 2 wide and 2 high.
    const QPainterPath line = fmx::PathFromPoints(points, &error);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(line.boundingRect(), QRectF(1, 2, 2, 2));
    // The count reads as 2147483647 while a single byte follows. The count has to be held against
    // the bytes present, and the mismatch reported as an error.
    fmx::PathFromPoints(QByteArray::fromHex("FFFFFF7F00"), &error);
    EXPECT_FALSE(error.isEmpty());
}

// The first item stores no Scale and is expected to serve as scale 1. Between items the smaller
// distance decides: 1.4 is 0.4 away from 1 and 0.6 away from 2, so it gives red. Requests outside
// the stored range, 0.5 and 3, get the item at the near end.
TEST(FmxBitmaps, MultiResBitmapGivesTheItemOfTheScaleElseTheNearest) {
    // The two pictures differ in colour, so a single pixel tells which item was chosen.
    const QString red = Hex(Filled({2, 2}, Qt::red)), blue = Hex(Filled({4, 4}, Qt::blue));
    const auto form =
        ReadObject(QStringLiteral("object I: TImage\nMultiResBitmap = <\n item\n PNG = {%1}\n end\n"
                                  " item\n Scale = 2.0\n PNG = {%2}\n end>\nend")
                       .arg(red, blue));
    // First hands out a const reference, while SubObject is called on a non-const component, hence
    // the cast.
    const TPersistent* bitmaps =
        const_cast<TComponent&>(First(form)).SubObject(QStringLiteral("MultiResBitmap"));
    const struct {
        qreal scale;
        QRgb color;
    } cases[] = {{1, kRed}, {2, kBlue}, {1.4, kRed}, {3, kBlue}, {0.5, kRed}};
    for (const auto& c : cases) {
        const QImage image = fmx::MultiResBitmapImage(bitmaps, c.scale);
        ASSERT_FALSE(image.isNull()) << c.scale;
        // Compared exactly, without a tolerance: the picture comes back through lossless PNG and
        // one flat colour leaves nothing to blend.
        EXPECT_EQ(image.pixel(0, 0), c.color) << c.scale;
    }
    // A missing bitmap collection is allowed and gives a null image.
    EXPECT_TRUE(fmx::MultiResBitmapImage(nullptr, 1).isNull());
}

// Each destination names a source in its layer and may cut a rectangle from it. SourceRect counts
// in units of scale 1, not in stored pixels: the 16 x 8 picture stored at Scale 2.0 measures 8 x
// 4, so 4 to 8 across means stored pixels 8 to 16, the blue half.
TEST(FmxBitmaps, ImageListDestinationPicksItsSource) {
    QImage halves = Filled({16, 8}, Qt::red);
    // The painter is a temporary and ends with this statement, so the image is no longer being
    // painted on when it is encoded further down.
    QPainter(&halves).fillRect(8, 0, 8, 8, Qt::blue);
    const auto form = ReadObject(
        QStringLiteral(
            "object IL: TImageList\nSource = <\n item\n Name = 'red'\n MultiResBitmap = <\n item\n"
            " PNG = {%1}\n end>\n end\n item\n Name = 'halves'\n MultiResBitmap = <\n item\n"
            " Scale = 2.0\n PNG = {%2}\n end>\n end>\n"
            "Destination = <\n item\n Layers = <\n item\n Name = 'halves'\n SourceRect.Left = 4.0\n"
            " SourceRect.Right = 8.0\n SourceRect.Bottom = 4.0\n end>\n end\n"
            " item\n Layers = <\n item\n Name = 'red'\n end>\n end\n"
            " item\n Layers = <\n item\n Name = 'missing'\n end>\n end\n"
            " item\n Layers = <\n item\n Name = 'halves'\n SourceRect.Right = 4.0\n end>\n end>\nend")
            .arg(Hex(Filled({4, 4}, Qt::red)), Hex(halves)));
    const TComponent& list = First(form);
    const QImage blue = fmx::ImageListImage(list, 0, {16, 16});
    ASSERT_FALSE(blue.isNull());
    // The part cut out is 8 x 8 stored pixels; the result is enlarged to the size asked for.
    EXPECT_EQ(blue.size(), QSize(16, 16));
    EXPECT_TRUE(Near(blue.pixel(8, 8), kBlue));
    // Together with the centre, this corner shows that the cut is blue throughout. Had SourceRect
    // been taken as stored pixels, columns 4 to 8 would lie in the red half.
    EXPECT_TRUE(Near(blue.pixel(1, 1), kBlue));
    // This layer stores no SourceRect at all, which stands for the whole source picture.
    const QImage red = fmx::ImageListImage(list, 1, {16, 16});
    ASSERT_FALSE(red.isNull());
    EXPECT_TRUE(Near(red.pixel(8, 8), kRed));
    // A layer that names a source not in the list yields a null image, so callers must check for
    // that before drawing.
    EXPECT_TRUE(fmx::ImageListImage(list, 2, {16, 16}).isNull());
    const QImage leftHalf = fmx::ImageListImage(list, 3, {16, 16}); // the bottom is the picture's own
    ASSERT_FALSE(leftHalf.isNull());
    // Sampled near the bottom right, where a wrong default for the unstored bottom or a cut
    // reaching into the blue half would show.
    EXPECT_TRUE(Near(leftHalf.pixel(14, 14), kRed));
    // The list has four destinations, 0 to 3, so 4 is the first index past the end.
    EXPECT_TRUE(fmx::ImageListImage(list, 4, {16, 16}).isNull());
}

// The picture has a red column and a blue column. Tiled over 40 pixels, even columns are red and
// odd ones blue. Stretched, each colour takes about 20 columns, and the samples keep away from the
// middle, where scaling may blend the two. TileOriginal draws the picture once at the top left, so
// (20, 15) stays white.
TEST(FmxBitmaps, BitmapBrushTilesOrStretchesItsPicture) {
    QImage halves = Filled({2, 2}, Qt::red);
    QPainter(&halves).fillRect(1, 0, 1, 2, Qt::blue);
    const struct {
        const char* wrap;
        std::vector<Pixel> pixels;
    } cases[] = {
        {"Tile", {{0, 0, kRed}, {1, 0, kBlue}, {2, 5, kRed}, {39, 5, kBlue}}},
        {"TileStretch", {{2, 5, kRed}, {5, 5, kRed}, {34, 5, kBlue}, {38, 5, kBlue}}},
        {"TileOriginal", {{0, 0, kRed}, {1, 1, kBlue}, {20, 15, kWhite}}},
    };
    for (const auto& c : cases) {
        const auto form =
            ReadObject(QStringLiteral("object R: TRectangle\nFill.Kind = Bitmap\nFill.Bitmap.Bitmap.PNG = "
                                      "{%1}\nFill.Bitmap.WrapMode = %2\nStroke.Kind = None\nend")
                           .arg(Hex(halves), QLatin1String(c.wrap)));
        // The painted flag is not asked for here; the pixels alone decide, with a tolerance of 8
        // because neighbouring columns have to stay distinct.
        const QImage image = PaintOn(First(form), {40, 30});
        for (const Pixel& px : c.pixels)
            EXPECT_TRUE(Near(image.pixel(px.x, px.y), px.color, 8))
                << c.wrap << " at " << px.x << "," << px.y << ": " << std::hex << image.pixel(px.x, px.y);
    }
}

// Damaged stored values draw nothing (or what was readable) and never end the program.
TEST(FmxBitmaps, DamagedDataDrawsNothing) {
    // Each object is damaged in its own way: a PNG that breaks off just after its signature, a
    // point count of 2147483647 with hardly any data behind it, a coordinate of 1e999 that is
    // beyond the range of a double, a picture of one byte, an image source without a bitmap, and
    // series data with another huge count. All sit in one form, so reading the form must survive
    // them too.
    const auto form = ReadText(QStringLiteral(
        "object Form1: TForm\n"
        "object I: TImage\nMultiResBitmap = <\n item\n PNG = {89504E470D0A1A0A0000}\n end>\nend\n"
        "object P: TPath\nData.Path = {FFFFFF7F0000}\nFill.Color = claRed\nend\n"
        "object Q: TPath\nData.Data = 'M 0 0 L 1e999 5 Z'\nFill.Color = claRed\nend\n"
        "object R: TRectangle\nFill.Kind = Bitmap\nFill.Bitmap.Bitmap.PNG = {00}\nStroke.Kind = None\nend\n"
        "object IL: TImageList\nSource = <\n item\n Name = 'a'\n end>\n"
        "Destination = <\n item\n Layers = <\n item\n Name = 'a'\n end>\n end>\nend\n"
        "object C: TChart\nend\nobject S: TBarSeries\nData = {04FFFFFF7F0000}\nend\n"
        "end\n"));
    // Objects are looked up by name because the form holds several; the pointers stay valid only
    // while form lives.
    const auto component = [&](const char* name) { return form->FindComponent(QString::fromLatin1(name)); };
    EXPECT_TRUE(
        fmx::MultiResBitmapImage(component("I")->SubObject(QStringLiteral("MultiResBitmap")), 1).isNull());
    // P and Q have a red fill, so red would appear if an area had been built from their damaged
    // data. Counting red rather than comparing with a blank canvas leaves room for whatever else a
    // shape may still draw, such as its default stroke.
    for (const char* shape : {"P", "Q", "R"}) {
        const QImage image = PaintOn(*component(shape), {20, 20});
        EXPECT_EQ(CountNear(image, kRed), 0) << shape;
    }
    EXPECT_TRUE(fmx::ImageListImage(*component("IL"), 0, {16, 16}).isNull());
    // A size of 1e9 by 1e9 is far more than a QImage can hold; the answer is again a null image.
    EXPECT_TRUE(fmx::ImageListImage(*component("IL"), 0, {1e9, 1e9}).isNull());
    QImage image(100, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const TComponent* series[] = {component("S")};
    // Unreadable series data does not make the chart itself fail: PaintChart still reports that it
    // drew.
    EXPECT_TRUE(fmx::PaintChart(p, QRectF(0, 0, 100, 60), *component("C"), series));
}

namespace {

// Sorts the form's own components into series and chart, then paints them together. The form must
// contain at least one component that is not a series, as chart is dereferenced unchecked, and
// painted must not be null, unlike in PaintOn.
QImage PaintChartOf(const TComponent& form, bool* painted) {
    std::vector<const TComponent*> series;
    const TComponent* chart = nullptr;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        const TComponent* c = form.Components(i);
        // Testing the ancestor covers bar, line and pie series alike. Series keep their order in
        // the form, and the first component that is not one is taken as the chart.
        if (c->ClassInfo()->InheritsFrom(QStringLiteral("TChartSeries")))
            series.push_back(c);
        else if (!chart)
            chart = c;
    }
    QImage image(200, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    *painted = fmx::PaintChart(p, QRectF(0, 0, 200, 120), *chart, series);
    return image;
}

// Three points, 1, 2 and 3, without x values, colours or labels.
constexpr const char* kThreePoints = "Data = {0003000000000000000000F03F00000000000000400000000000000840}";

} // namespace

// The number of pixels in the series colour stands for the drawing, so the cases do not depend on
// exact bar or axis positions. Series that store no SeriesColor are expected in red. The line has
// a far lower minimum than the bars because it is only 2 wide, and its pointers are hidden so that
// they cannot make up the count.
TEST(FmxCharts, SeriesDrawTheirStoredPoints) {
    const struct {
        const char* name;
        const char* series;
        QRgb color;
        int minPixels;
    } cases[] = {
        {"bars", "object S1: TBarSeries\n%1\nend", kRed, 600},
        {"bars in their own colour", "object S1: TBarSeries\nSeriesColor = claBlue\n%1\nend", kBlue, 600},
        {"horizontal bars", "object S1: THorizBarSeries\n%1\nend", kRed, 600},
        {"pie", "object S1: TPieSeries\n%1\nend", kRed, 200},
        {"line",
         "object S1: TLineSeries\nSeriesColor = claBlue\nLinePen.Width = 2\nPointer.Visible = False\n%1\nend",
         kBlue, 40},
        {"no stored points: a stand-in", "object S1: TBarSeries\nend", kRed, 0},
        // Two labelled points, the second in a colour of its own written without alpha (blue).
        {"a point's own colour",
         "object S1: TBarSeries\nData = "
         "{0602000000000000000000F03F00000020FF010000004100000000000000400000FF000142}"
         "\nend",
         kBlue, 600},
    };
    for (const auto& c : cases) {
        // The legend is switched off because its colour samples could add to the count. The point
        // data is put in with replace, which leaves rows without the %1 marker as they are, namely
        // the one with no data and the one with its own.
        const auto form = ReadText(
            QStringLiteral("object Form1: TForm\nobject Chart1: TChart\n"
                           "Legend.Visible = False\nTitle.Text.Strings = (\n'Sales')\nend\n") +
            QString::fromLatin1(c.series).replace(QStringLiteral("%1"), QLatin1String(kThreePoints)) +
            QStringLiteral("\nend\n"));
        bool painted = false;
        const QImage image = PaintChartOf(*form, &painted);
        EXPECT_TRUE(painted) << c.name;
        const int pixels = CountNear(image, c.color);
        if (c.minPixels > 0)
            EXPECT_GE(pixels, c.minPixels) << c.name;
        else
            EXPECT_EQ(pixels, 0) << c.name;
    }
    // A component that is not a chart is refused, even with an empty series list. The image is not
    // filled first, since only the return value is looked at.
    const auto other = ReadObject(QStringLiteral("object B: TButton\nend"));
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter p(&image);
    EXPECT_FALSE(fmx::PaintChart(p, QRectF(0, 0, 10, 10), First(other), {}));
}
