// The look of forms as Windows draws them: font styles, the bitmap font's sizes, button styles,
// compressed glyphs, accelerator cues, placeholders and the client area.
#include "classlib/uihooks.h"
#include "classlib/widgets/painting.h"
#include "tests/classlib/vcl/formreading.h"
#include "tests/classlib/vcl/imagefixtures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QtEndian>
#include <gtest/gtest.h>

using testsupport::ControlOf;
using testsupport::ReadVclForm;

namespace {

// A form read from its text and shown offscreen; Grab draws it again as it looks now.
class Shown {
public:
    // Takes the text of a whole form. The attribute has to be set before show(), or a real window
    // would open; with it the widgets still go through showing and layout as in a visible window.
    explicit Shown(const QString& text) : form_(ReadVclForm(text)) {
        form_->Widget()->setAttribute(Qt::WA_DontShowOnScreen);
        form_->Widget()->show();
    }
    // Takes the text of the children alone and wraps it in a white 400 x 300 form, so each child
    // must close with its own "end". A string literal picks this overload and a QString the one
    // above.
    explicit Shown(const char* children)
        : Shown(QStringLiteral(
                    "object Form1: TForm\n ClientWidth = 400\n ClientHeight = 300\n Color = clWhite\n") +
                QString::fromLatin1(children) + QStringLiteral("end\n")) {}
    // The search starts at the form, so the form's own name and nested controls such as a label in
    // a panel can be asked for. Widget() uses the result unchecked, so the name must be in the
    // text.
    vcl::TControl* Control(const char* name) const { return ControlOf(form_.get(), name); }
    QWidget* Widget(const char* name) const { return Control(name)->Widget(); }
    // The fixed format drops transparency, so the pixel tests below compare plain red, green and
    // blue.
    QImage Grab(const char* name) const {
        return Widget(name)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private:
    // Owns the form. Pointers handed out by Control and Widget are borrowed and must not outlive
    // this object.
    std::unique_ptr<vcl::TControl> form_;
};

// The limit is strict and holds per channel: with 60, black matches greys up to 59. Alpha is
// ignored, so a plain 0xRRGGBB value works as rgb.
bool Near(QRgb p, QRgb rgb, int tolerance = 60) {
    return std::abs(qRed(p) - qRed(rgb)) < tolerance && std::abs(qGreen(p) - qGreen(rgb)) < tolerance &&
           std::abs(qBlue(p) - qBlue(rgb)) < tolerance;
}

int Count(const QImage& image, QRgb rgb, QRect r = QRect()) {
    // A null rectangle means the whole image. Others are clipped to it, so pixel() is not asked
    // for a point outside; a rectangle wholly outside becomes empty and counts 0.
    r = r.isNull() ? image.rect() : r & image.rect();
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <= here.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += Near(image.pixel(x, y), rgb) ? 1 : 0;
    return n;
}

// The rows that hold ink (dark pixels): their number.
int InkRows(const QImage& image) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ++rows;
                // Leaves the x loop alone, so a row counts once however many dark pixels it has.
                break;
            }
    return rows;
}

// Gives no Width or Height, so the label's size comes from its caption and font. The last arg()
// call fills %4 and %5 in one pass, so neither text is searched for markers.
QString LabelText(const char* name, const char* font, int height, const char* style, int top) {
    return QStringLiteral("object %1: TLabel\n Left = 8\n Top = %2\n Caption = 'Mmwq Hello'\n"
                          " Font.Color = clBlack\n Font.Height = %3\n Font.Name = '%4'\n Font.Style = [%5]\n"
                          " ParentFont = False\n end\n")
        .arg(QLatin1String(name))
        .arg(top)
        .arg(height)
        .arg(QLatin1String(font), QLatin1String(style));
}

} // namespace

TEST(VclLook, BoldFacesAreBolderAndBitmapSizesFollowTheHeight) {
    const struct {
        const char* font;
        int height;      // of both labels
        int otherHeight; // of the regular one
    } cases[] = {
        {"Tahoma", -21, -21},
        {"MS Sans Serif", -13, -11}, // 10 point bold beside 8 point regular
        {"MS Sans Serif", -11, -11},
    };
    for (const auto& c : cases) {
        const Shown form(
            (QStringLiteral(
                 "object Form1: TForm\n ClientWidth = 400\n ClientHeight = 200\n Color = clWhite\n") +
             LabelText("Regular", c.font, c.otherHeight, "", 10) +
             LabelText("Bold", c.font, c.height, "fsBold", 80) + QStringLiteral("end\n")));
        const QImage regular = form.Grab("Regular"), bold = form.Grab("Bold");
        const int regularInk = Count(regular, qRgb(0, 0, 0)), boldInk = Count(bold, qRgb(0, 0, 0));
        // Multiplies before dividing: 100 regular pixels ask for more than 130 bold ones, while 13
        // / 10 on its own would be 1 in integers.
        EXPECT_GT(boldInk, regularInk * 13 / 10) << c.font << " " << c.height;
        // Heights are negative, so the smaller number is the larger font: -13 < -11 holds for the
        // second case, and the equal heights of the others skip this.
        if (c.height < c.otherHeight) {
            EXPECT_GT(bold.width(), regular.width()) << c.font << ": the larger size is wider";
            EXPECT_GT(InkRows(bold), InkRows(regular)) << c.font << ": and higher";
        }
    }
}

TEST(VclLook, CompressedGlyphsAreDecoded) {
    // 4 x 2 pixels: the bottom row in the transparent colour (index 0, magenta), the top row green.
    const struct {
        const char* name;
        int bitCount;
        quint32 compression;
        // Rows are stored bottom first, so the first run fills the transparent row and the second
        // the green one.
        const char* pixels;
    } cases[] = {
        {"RLE8", 8, 1,
         "0400"
         "0000"
         "0401"
         "0001"}, // runs of 4, line ends, end
        {"RLE8 literal", 8, 1,
         "0400"
         "0000"
         "0004 01010101"
         "0001"}, // an absolute run
        {"RLE4", 4, 2,
         "0400"
         "0000"
         "0411"
         "0001"}, // nibble runs
        {"RLE4 literal", 4, 2,
         "0400"
         "0000"
         "0004 1111"
         "0001"}, // an absolute run
    };
    for (const auto& c : cases) {
        fixtures::Bmp bmp;
        bmp.width = 4;
        bmp.height = 2;
        bmp.bitCount = c.bitCount;
        bmp.compression = c.compression;
        // The pixel data refers to these two entries alone, so the palette needs no more, whatever
        // the bit count.
        bmp.palette = {qRgb(255, 0, 255), qRgb(0, 200, 0)};
        bmp.pixels = fixtures::Hex(c.pixels);
        const QByteArray file = fixtures::BmpFile(bmp);
        // Glyph.Data holds a four-byte little-endian length and then the bitmap file. The length
        // counts the file without these four bytes.
        QByteArray data(4, '\0');
        qToLittleEndian<quint32>(quint32(file.size()), data.data());
        const QString glyph = QString::fromLatin1((data + file).toHex().toUpper());
        // c_str() selects the constructor that adds the form around the button. The temporary
        // string lives until that constructor has returned.
        const Shown form(
            (QStringLiteral("object BitBtn1: TBitBtn\n Left = 0\n Top = 0\n Width = 60\n Height = 30\n"
                            " Glyph.Data = {%1}\n end\n")
                 .arg(glyph))
                .toStdString()
                .c_str());
        const QImage image = form.Grab("BitBtn1");
        // Exactly the 4 x 1 green row must appear, unscaled. Were the rows swapped, green would be
        // the transparent colour and four magenta pixels would show instead.
        EXPECT_EQ(Count(image, qRgb(0, 200, 0), image.rect()), 4) << c.name;
        EXPECT_EQ(Count(image, qRgb(255, 0, 255), image.rect()), 0) << c.name;
    }
}

TEST(VclLook, ClientAreaAsTheFormSays) {
    const struct {
        // Width and Height measure the whole window: 214 - 14 and 137 - 37 give 200 x 100 for the
        // dialog and the tool window, and bsNone takes nothing off. Where both kinds are given,
        // the client size wins over the 999s.
        const char* size;
        QSize client;
    } cases[] = {
        {" ClientWidth = 200\n ClientHeight = 100\n", QSize(200, 100)},
        {" Width = 216\n Height = 139\n", QSize(200, 100)}, // sizeable: 16 x 39 of frame and caption
        {" BorderStyle = bsDialog\n Width = 214\n Height = 137\n", QSize(200, 100)},
        {" BorderStyle = bsToolWindow\n Width = 214\n Height = 137\n", QSize(200, 100)},
        {" BorderStyle = bsNone\n Width = 200\n Height = 100\n", QSize(200, 100)},
        {" BorderStyle = bsSingle\n ClientWidth = 200\n ClientHeight = 100\n Width = 999\n Height = 999\n",
         QSize(200, 100)},
    };
    for (const auto& c : cases) {
        const Shown form(
            QStringLiteral("object Form1: TForm\n") + QString::fromLatin1(c.size) +
            QStringLiteral("object Corner: TPanel\n Left = 150\n Top = 60\n Width = 40\n Height = 30\n"
                           " Anchors = [akRight, akBottom]\n end\nend\n"));
        EXPECT_EQ(form.Widget("Form1")->size(), c.client) << c.size;
        // The panel is anchored right and bottom, 10 pixels from both edges (200 - 150 - 40 and
        // 100 - 60 - 30). Sizing the form while loading must not count as a resize, or the anchors
        // would shift it from its stated place.
        EXPECT_EQ(form.Widget("Corner")->geometry(), QRect(150, 60, 40, 30)) << c.size;
    }
    // A larger window moves the anchored panel along; its client is the window less frame and caption.
    const Shown form(
        QStringLiteral("object Form1: TForm\n ClientWidth = 200\n ClientHeight = 100\n"
                       "object Corner: TPanel\n Left = 150\n Top = 60\n Width = 40\n Height = 30\n"
                       " Anchors = [akRight, akBottom]\n end\nend\n"));
    // No Width was in the text, so it is worked out from the client: 200 + 16 for the sizeable
    // frame.
    EXPECT_EQ(form.Control("Form1")->IntValue(QStringLiteral("Width")), 216);
    // 236 - 16 leaves a client of 220, 20 more than before. The panel keeps its 10 pixels to the
    // right edge, so its Left goes from 150 to 170.
    form.Control("Form1")->SetValue(QStringLiteral("Width"), classlib::TValue::Int(236));
    EXPECT_EQ(form.Widget("Form1")->width(), 220);
    EXPECT_EQ(form.Widget("Corner")->x(), 170);
}

// Labels that take colour and font from their panel show the panel's, also once it changes; labels
// with their own keep them, even where they were the panel's to begin with (the panel has its look
// before its labels). Also with as many labels as a parent groups into bands of child widgets.
TEST(VclLook, ParentColourAndFontFollowTheFormOwnOnesStay) {
    const struct {
        const char* name;
        const char* values;
        int loadedSize;    // the font's pixels as loaded, colours then the panel's white and red
        // Written as red, green, blue, the way the palette is read below, whereas the Color
        // properties set further down take blue first: 0x800000 there is 0x000080 here.
        QRgb window, text; // after the panel turns yellow with a navy font of 20 pixels
        int pixelSize;
    } cases[] = {
        {"Inherits", "", 11, 0xFFFF00, 0x000080, 20},
        {"OwnColour", " Color = clWhite\n", 11, 0xFFFFFF, 0x000080, 20},
        {"OwnFont", " Font.Color = clRed\n Font.Height = -13\n ParentFont = False\n", 13, 0xFFFF00, 0xFF0000,
         13},
        {"OwnFontAsTheForm", " Font.Color = clRed\n Font.Height = -11\n ParentFont = False\n", 11, 0xFFFF00,
         0xFF0000, 11},
    };
    // The fillers come before the labels under test. With 0 the labels are the panel's few
    // children; with 3000 the panel has enough of them to be grouped, and inheritance must reach
    // through the bands.
    for (const int fillers : {0, 3000}) {
        QString text = QStringLiteral("object Form1: TForm\n ClientWidth = 400\n ClientHeight = 300\n"
                                      "object Panel1: TPanel\n Width = 300\n Height = 200\n Color = clWhite\n"
                                      " Font.Color = clRed\n Font.Height = -11\n ParentFont = False\n");
        for (int i = 0; i < fillers; ++i)
            text += QStringLiteral("object Filler%1: TLabel\n Caption = 'x'\n end\n").arg(i);
        for (const auto& c : cases)
            text += QStringLiteral("object %1: TLabel\n Caption = 'Text'\n%2 end\n")
                        .arg(QLatin1String(c.name), QLatin1String(c.values));
        const Shown form(text + QStringLiteral("end\nend\n"));
        for (const auto& c : cases) {
            const QWidget* label = form.Widget(c.name);
            // rgb() carries an opaque alpha in its top byte; the mask removes it so that the value
            // compares with a plain colour.
            EXPECT_EQ(label->palette().color(QPalette::Window).rgb() & 0xFFFFFF, 0xFFFFFFu) << c.name;
            EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, 0xFF0000u) << c.name;
            EXPECT_EQ(label->font().pixelSize(), c.loadedSize) << c.name;
        }
        // Despite its name this is the panel, not the form: the labels' direct parent in the form
        // text.
        vcl::TControl* root = form.Control("Panel1");
        root->SetValue(QStringLiteral("Color"), classlib::TValue::Int(0x00FFFF)); // BGR: yellow
        classlib::TPersistent* font = root->SubObject(QStringLiteral("Font"));
        // ASSERT rather than EXPECT, as the next lines use the pointer and the test has to stop if
        // it is null.
        ASSERT_NE(font, nullptr);
        font->SetValue(QStringLiteral("Color"), classlib::TValue::Int(0x800000)); // navy
        font->SetValue(QStringLiteral("Height"), classlib::TValue::Int(-20));
        root->SetValue(QStringLiteral("ParentFont"), classlib::TValue::Bool(false)); // the panel shows them
        // OwnFontAsTheForm loaded with the same red and 11 pixels as the panel, and OwnColour with
        // the same white, yet both must keep them. Comparing values with the parent therefore
        // cannot tell an own setting from an inherited one.
        for (const auto& c : cases) {
            const QWidget* label = form.Widget(c.name);
            EXPECT_EQ(label->palette().color(QPalette::Window).rgb() & 0xFFFFFF, c.window)
                << c.name << fillers;
            EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, c.text)
                << c.name << fillers;
            EXPECT_EQ(label->font().pixelSize(), c.pixelSize) << c.name << fillers;
        }
    }
}

TEST(VclLook, PlaceholderShowsItsClassAndName) {
    const struct {
        int width, height;
        // Whether the height has room for a second line, the name, below the class.
        bool nameShown;
    } cases[] = {{200, 40, true}, {50, 40, true}, {50, 14, false}};
    for (const auto& c : cases) {
        const Shown form(QStringLiteral("object Form1: TForm\n ClientWidth = 300\n ClientHeight = 100\n"
                                        " Color = clRed\n object Gauge1: TPanel\n Left = 0\n Top = 0\n"
                                        " Width = %1\n Height = %2\n Caption = '@TGaugeMeterWithALongName'\n"
                                        " end\nend\n")
                             .arg(c.width)
                             .arg(c.height));
        classlib::MarkPlaceholder(form.Control("Gauge1"), QStringLiteral("TGaugeMeterWithALongName"));
        const QImage image = form.Grab("Gauge1");
        // Leaves out the outermost pixels, so a frame is not taken for text.
        const QRect inner = image.rect().adjusted(1, 1, -1, -1);
        // The form behind is red, so a red pixel would mean that the placeholder lets it through.
        EXPECT_EQ(Count(image, qRgb(255, 0, 0)), 0) << "opaque: " << c.width;
        EXPECT_GT(Count(image, qRgb(0, 0, 0), inner), 20) << c.width;
        // The text starts at the left when elided, never cut at both sides.
        int firstInk = image.width();
        // Stops after the first column with ink. If there is none, firstInk stays at the image
        // width and the check for narrow panels fails. The wider tolerance also catches softened
        // edges of letters.
        for (int x = 1; x < image.width() - 1 && firstInk == image.width(); ++x)
            for (int y = 1; y < image.height() - 1; ++y)
                if (Near(image.pixel(x, y), qRgb(0, 0, 0), 100))
                    firstInk = std::min(firstInk, x);
        if (c.width < 150) {
            EXPECT_LE(firstInk, 4) << c.width;
        }
        // Two lines of text ink more than 14 rows, while the panel that is 14 high has no more
        // rows than that.
        EXPECT_EQ(InkRows(image) > 14, c.nameShown) << c.width << " x " << c.height << ": the name beneath";
        EXPECT_EQ(form.Widget("Gauge1")->toolTip(), QStringLiteral("Gauge1: TGaugeMeterWithALongName"));
    }
    // A panel whose caption merely begins with "@" keeps the look of a panel.
    const Shown plain(
        "object At: TPanel\n Left = 0\n Top = 0\n Width = 100\n Height = 40\n Caption = '@Home'\n"
        " Color = clRed\n ParentBackground = False\n end\n");
    // MarkPlaceholder is not called here, so the panel's own red has to fill a good part of its
    // 100 x 40 = 4000 pixels.
    EXPECT_GT(Count(plain.Grab("At"), qRgb(255, 0, 0)), 1000);
}

TEST(VclLook, AcceleratorUnderlinesShowWhileAltIsHeld) {
    const Shown form("object Label1: TLabel\n Left = 8\n Top = 8\n Caption = '&Save'\n Font.Color = clBlack\n"
                     " Font.Height = -16\n end\n"
                     "object Check1: TCheckBox\n Left = 8\n Top = 40\n Width = 100\n Height = 20\n"
                     " Caption = '&Save'\n end\n");
    // Draws the control anew at each call, so the same name gives the count before, during and
    // after Alt.
    const auto ink = [&](const char* name) { return Count(form.Grab(name), qRgb(0, 0, 0)); };
    const int label = ink("Label1"), check = ink("Check1");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    // The key goes to the label, but the check box must change as well: the cue is a state shared
    // by the widgets, not one of the receiver.
    QApplication::sendEvent(form.Widget("Label1"), &press);
    EXPECT_TRUE(widgets::AcceleratorsShown());
    EXPECT_GT(ink("Label1"), label + 3) << "the S is underlined";
    EXPECT_GT(ink("Check1"), check + 3);
    // Needed beyond this check too: the shared state would otherwise stay on for tests that run
    // later in the process.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(form.Widget("Label1"), &release);
    EXPECT_FALSE(widgets::AcceleratorsShown());
    // Exact equality, since the label must look just as it did before Alt.
    EXPECT_EQ(ink("Label1"), label);
}

TEST(VclLook, SplitButtonAndCommandLinkDrawTheirParts) {
    const Shown form(
        "object Push: TButton\n Left = 0\n Top = 0\n Width = 100\n Height = 25\n Caption = 'Go'\n end\n"
        "object Split: TButton\n Left = 0\n Top = 30\n Width = 100\n Height = 25\n Caption = 'Go'\n"
        " Style = bsSplitButton\n end\n"
        "object Link: TButton\n Left = 0\n Top = 60\n Width = 200\n Height = 60\n Caption = 'Go'\n"
        " CommandLinkHint = 'Hint text beneath'\n Style = bsCommandLink\n end\n");
    const QImage push = form.Grab("Push"), split = form.Grab("Split"), link = form.Grab("Link");
    // Covers x 84 to 97 and y 3 to 21 of the 100 x 25 button, clear of its border. The push button
    // with the same size and caption gives the count to beat.
    const QRect arrowPart(84, 3, 14, 19);
    // Unlike Count this does not clip, so the rectangle must lie inside the image. The limit of
    // 170 lets mid greys count as well as black.
    const auto dark = [](const QImage& image, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(image.pixel(x, y)) < 170 ? 1 : 0;
        return n;
    };
    EXPECT_GT(dark(split, arrowPart), dark(push, arrowPart) + 8) << "the arrow part and its line";
    EXPECT_GT(Count(link, 0x2E8B24), 10) << "the green arrow";
    // Starts at x = 30 to leave out the arrow. The caption's rows 8 to 23 and the hint's 28 to 47
    // do not overlap, so neither text can pass for the other.
    EXPECT_GT(dark(link, QRect(30, 8, 100, 16)), 10) << "the caption";
    EXPECT_GT(dark(link, QRect(30, 28, 160, 20)), 10) << "the hint beneath";
}
