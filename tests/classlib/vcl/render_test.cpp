// Rendered forms show what their properties say: colours, fonts, glyphs, shapes, gauges.
#include "classlib/widgets/painting.h"
#include "tests/classlib/vcl/formreading.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

using testsupport::ControlOf;
using testsupport::ReadVclForm;

namespace {

// The text stays open on purpose: Rendered appends the children and the closing "end". The white
// form colour is what a control without a ground of its own shows, so several tests expect
// 0xFFFFFF. Children should lie within the 300 by 200 client area, because only that much is in
// the picture.
constexpr const char* kFormHead =
    "object Form1: TForm\n ClientWidth = 300\n ClientHeight = 200\n Color = clWhite\n"
    " Font.Color = clWindowText\n Font.Height = -11\n Font.Name = 'Tahoma'\n";

// Builds a form from the text of its children, paints it once into image_, and answers the tests'
// questions from that one picture. Changes to the widgets after construction would not show up in
// it.
class Rendered {
public:
    // The constructor does all the work: it reads the form, shows it without a window on the
    // screen, then grabs it. The order counts, since the grab needs a form that has been shown and
    // laid out.
    explicit Rendered(const QString& children)
        : form_(ReadVclForm(QString::fromLatin1(kFormHead) + children + QStringLiteral("end\n"))) {
        // Has to be set before show(), which would otherwise put a real window on the screen.
        form_->Widget()->setAttribute(Qt::WA_DontShowOnScreen);
        form_->Widget()->show();
        // One fixed pixel format, so that pixel() gives the same kind of value whatever format the
        // grab has.
        image_ = form_->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Where a control is on the form.
    QRect RectOf(const char* name) const {
        // A nested control's position is relative to its parent, so mapTo adds up the offsets as
        // far as the form: Inner at 10, 10 in Blue at 120, 0 gives 130, 10. Cutting the result to
        // the picture keeps pixel() in range for a control that sticks out. Widget coordinates
        // serve as pixel coordinates here, which assumes a device pixel ratio of 1.
        const QWidget* w = ControlOf(form_.get(), name)->Widget();
        return QRect(w->mapTo(form_->Widget(), QPoint(0, 0)), w->size()) & image_.rect();
    }
    // The colour in the middle of a control.
    QRgb Centre(const char* name) const { return image_.pixel(RectOf(name).center()) & 0xFFFFFF; }
    // How many pixels of a control's rectangle are close to rgb.
    int Count(const char* name, QRgb rgb) const {
        const QRect r = RectOf(name);
        int n = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=
        // in both loops.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = image_.pixel(x, y);
                // Each channel may differ by up to 39, which lets slightly blended pixels count.
                // For 0x00C800 that means green from 161 to 239, with red and blue below 40.
                if (std::abs(qRed(p) - qRed(rgb)) < 40 && std::abs(qGreen(p) - qGreen(rgb)) < 40 &&
                    std::abs(qBlue(p) - qBlue(rgb)) < 40)
                    ++n;
            }
        return n;
    }

private:
    // Kept after the grab because RectOf still asks the live widgets for their place and size.
    std::unique_ptr<vcl::TControl> form_;
    QImage image_;
};

// A bitmap as Delphi streams it into Glyph.Data: its size, then the BMP file, as form-text hex.
QString GlyphData(const QImage& image) {
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    // Four bytes are reserved for the size, which the next line writes over them.
    QByteArray data(4, '\0');
    // Little-endian whatever the host is: a size of 822 becomes the bytes 36 03 00 00.
    qToLittleEndian<quint32>(quint32(bmp.size()), data.data());
    return QString::fromLatin1((data + bmp).toHex().toUpper());
}

// Picture.Data of a bitmap: the graphic class's name, then the bitmap as Glyph.Data holds it.
QString PictureData(const QImage& image) {
    // The prefix is already hex text, so it is joined to GlyphData's hex and not to the raw bytes.
    return QStringLiteral("07544269746D6170") + GlyphData(image);
}

} // namespace

TEST(VclRender, ColoursShow) {
    const Rendered form(QStringLiteral(
        "object Red: TPanel\n Left = 0\n Top = 0\n Width = 50\n Height = 50\n Color = clRed\n "
        "ParentBackground = False\n end\n"
        "object Themed: TPanel\n Left = 60\n Top = 0\n Width = 50\n Height = 50\n Color = clRed\n end\n"
        "object Blue: TPanel\n Left = 120\n Top = 0\n Width = 100\n Height = 60\n Color = $00FF0000\n"
        " ParentBackground = False\n object Inner: TPanel\n Left = 10\n Top = 10\n Width = 40\n Height = 40\n"
        " ParentColor = True\n end\n end\n"
        "object Edit1: TEdit\n Left = 0\n Top = 70\n Width = 100\n Height = 21\n end\n"
        "object Edit2: TEdit\n Left = 110\n Top = 70\n Width = 100\n Height = 21\n Color = clYellow\n end\n"
        "object Shape1: TShape\n Left = 0\n Top = 100\n Width = 40\n Height = 40\n Brush.Color = clLime\n "
        "end\n"
        "object Gauge1: TGauge\n Left = 50\n Top = 100\n Width = 200\n Height = 20\n ForeColor = clNavy\n"
        " Progress = 50\n ShowText = False\n end\n"));
    EXPECT_EQ(form.Centre("Red"), 0xFF0000u);
    EXPECT_EQ(form.Centre("Themed"), 0xFFFFFFu) << "a themed panel shows its parent's background";
    // Delphi colours hold blue in the high byte, so Blue's $00FF0000 is 0x0000FF in the picture.
    // Inner has no colour of its own and must show that of the panel around it, not the form's
    // white.
    EXPECT_EQ(form.Centre("Inner"), 0x0000FFu);
    EXPECT_EQ(form.Centre("Edit1"), 0xFFFFFFu);
    EXPECT_EQ(form.Centre("Edit2"), 0xFFFF00u);
    EXPECT_EQ(form.Centre("Shape1"), 0x00FF00u);
    // Half of the gauge's 200 by 20 pixels is 2000. The limits of 1500 and 2500 leave room for a
    // border and rounding but rule out an empty or a full bar. ShowText is off so that no text
    // covers the fill.
    EXPECT_GT(form.Count("Gauge1", 0x000080), 1500);
    EXPECT_LT(form.Count("Gauge1", 0x000080), 2500);
}

TEST(VclRender, TextInTheFontColourFollowsParentFont) {
    const Rendered form(QStringLiteral(
        "object Label1: TLabel\n Left = 0\n Top = 0\n Caption = 'WWWWW'\n Font.Color = clRed\n Font.Height = "
        "-20\n"
        " Font.Style = [fsBold]\n ParentFont = False\n end\n"
        "object Panel1: TPanel\n Left = 0\n Top = 40\n Width = 200\n Height = 60\n Font.Color = clBlue\n"
        " Font.Height = -20\n ParentFont = False\n object Label2: TLabel\n Left = 5\n Top = 5\n Caption = "
        "'MMMMM'\n end\n end\n"));
    // Only a lower limit, since the exact number of pixels depends on the font the machine has.
    // Large letters give strokes wide enough to hold pixels of the full colour.
    EXPECT_GT(form.Count("Label1", 0xFF0000), 60);
    // Label2 names no font, so its blue can only come from Panel1.
    EXPECT_GT(form.Count("Label2", 0x0000FF), 60);
    EXPECT_EQ(form.Count("Label2", 0xFF0000), 0);
}

TEST(VclRender, GlyphPixelsAppearWithoutTheirTransparentColour) {
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(QColor(0, 200, 0));
    // The bottom line includes the bottom left pixel, from which Delphi's bitmaps take their
    // transparent colour by default.
    for (int x = 0; x < 16; ++x)
        glyph.setPixel(x, 15, qRgb(255, 0, 255)); // the bottom line in the transparent colour
    const QString data = GlyphData(glyph);
    // Both controls use %1, and a single arg() call fills in every occurrence of it.
    const Rendered form(
        QStringLiteral("object BitBtn1: TBitBtn\n Left = 0\n Top = 0\n Width = 100\n Height = 30\n"
                       " Caption = 'Go'\n Glyph.Data = {%1}\n end\n"
                       "object SpeedButton1: TSpeedButton\n Left = 0\n Top = 40\n Width = 60\n"
                       " Height = 30\n Flat = True\n Glyph.Data = {%1}\n NumGlyphs = 2\n end\n")
            .arg(data));
    // Of 16 lines, 15 are green, so 240 pixels should show; ten may be lost.
    EXPECT_GE(form.Count("BitBtn1", 0x00C800), 15 * 16 - 10);
    EXPECT_EQ(form.Count("BitBtn1", 0xFF00FF), 0);
    // NumGlyphs = 2 cuts the 16 pixel wide strip into two images of 8 by 16, of which one is
    // drawn: 15 * 8 = 120 green pixels. The upper limit of 130 on the next line catches a button
    // that draws the whole strip, which would give 240.
    EXPECT_GE(form.Count("SpeedButton1", 0x00C800), 15 * 8 - 10) << "two glyphs in the strip: half shows";
    EXPECT_LE(form.Count("SpeedButton1", 0x00C800), 15 * 8 + 10);
}

TEST(VclRender, PicturesFollowStretchAndCenter) {
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    const QString data = PictureData(picture);
    Rendered form(QStringLiteral("object Stretched: TImage\n Left = 0\n Top = 0\n Width = 40\n Height = 40\n"
                                 " Picture.Data = {%1}\n Stretch = True\n end\n"
                                 "object Centred: TImage\n Left = 50\n Top = 0\n Width = 40\n Height = 40\n"
                                 " Center = True\n Picture.Data = {%1}\n end\n"
                                 "object Plain: TImage\n Left = 100\n Top = 0\n Width = 40\n Height = 40\n"
                                 " Picture.Data = {%1}\n end\n")
                      .arg(data));
    // The picture is one solid colour, so scaling it cannot blend in another and the count can be
    // exact: all 1600 pixels.
    EXPECT_EQ(form.Count("Stretched", 0x0000FF), 40 * 40);
    EXPECT_EQ(form.Count("Centred", 0x0000FF), 10 * 10);
    // The 10 by 10 picture lies at 65, 15 when centred, (40 - 10) / 2 = 15 from each edge, so it
    // covers the control's middle at 69, 19. The count of 100 alone could not tell Centred from
    // Plain.
    EXPECT_EQ(form.Centre("Centred"), 0x0000FFu);
    EXPECT_EQ(form.Count("Plain", 0x0000FF), 10 * 10);
    EXPECT_EQ(form.Centre("Plain"), 0xFFFFFFu) << "without Center the picture stays in the top left corner";
}

// At a screen scale of 125 % a control's origin may fall on half a device pixel, and Qt clips its
// painting to the whole pixels inside: a frame line at its edge would fall outside. The frames of
// placeholders, single borders and bevels stay whole on all four sides.
TEST(VclRender, FramesStayWholeOnHalfPixelsAtAScaleOf125Percent) {
    // Scaled by 1.25 this is 50 by 30 device pixels. Moved by half a pixel it reaches from 0.5 to
    // 50.5 and from 0.5 to 30.5, so the whole pixels inside are 1 to 49 across and 1 to 29 down.
    const QRect r(0, 0, 40, 24);
    const struct {
        const char* title;
        std::function<void(QPainter&)> paint;
        QColor topLeft, bottomRight; // the frame's colours
    } cases[] = {
        {"placeholder",
         [&](QPainter& p) { widgets::DrawPlaceholder(p, r, QFont(), QStringLiteral("@TFoo"), {}); },
         QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)},
        {"single border", [&](QPainter& p) { widgets::FillFrame(p, r, Qt::black); }, Qt::black, Qt::black},
        {"bevel", [&](QPainter& p) { widgets::DrawBevel(p, r, true, 1); }, QColor(widgets::kBevelHighlight),
         QColor(widgets::kBevelShadow)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Larger than the scaled control, and green, which is none of the frame colours, so a
        // frame pixel that was not painted stands out.
        QImage image(56, 36, QImage::Format_RGB32);
        image.fill(Qt::green);
        {
            // The inner block ends the painter before the image is read.
            QPainter p(&image);
            // Set before the transformation, so that it counts in device pixels; after scale() the
            // rectangle would be scaled too.
            p.setClipRect(QRect(1, 1, 49, 29)); // the whole pixels inside the control's place
            // Before scale(), so that the shift is half a device pixel; the other way round it
            // would be 0.625.
            p.translate(0.5, 0.5);
            p.scale(1.25, 1.25);
            c.paint(p);
        }
        // Starts and ends short of the corners, where the bevel's two colours meet. Rows 1 and 29,
        // and columns 1 and 49 below, are the outermost ones the clip lets through. The colours
        // must match exactly, so a line that is only half covered and blended with the green fails
        // as well.
        for (int x = 4; x < 46; x += 4) {
            EXPECT_EQ(image.pixelColor(x, 1), c.topLeft) << "top at " << x;
            EXPECT_EQ(image.pixelColor(x, 29), c.bottomRight) << "bottom at " << x;
        }
        for (int y = 4; y < 28; y += 4) {
            EXPECT_EQ(image.pixelColor(1, y), c.topLeft) << "left at " << y;
            EXPECT_EQ(image.pixelColor(49, y), c.bottomRight) << "right at " << y;
        }
    }
}
