// The FMX classes beyond the viewer's table of known classes, as a plug-in that supplies them shows
// them: layouts that place their children by rules of their own, list parts, colour controls,
// search and date edits, navigators and the stand-ins of live views, checked on the pixels of the
// grabbed form.
#include "classlib/classes.h"
#include "classlib/fmx/control.h"
#include "classlib/fmx/fmxlibrary.h"
#include "tests/testsupport/formreading.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Wraps size and children into the text of one form. Both arrive as complete lines ending in a
// line break, because nothing is inserted between them. The class name has to match the one Render
// hands to the reader. The solid white ground gives the white probes their meaning: at such a
// pixel no control has painted anything else.
QByteArray FormText(const QByteArray& size, const QByteArray& children) {
    return "object Form1: TF_FMXDummy\n" + size + "  Fill.Color = claWhite\n  Fill.Kind = Solid\n" +
           children + "end\n";
}

// Compares channel by channel, so one channel that is too far off is enough to fail. With the
// default tolerance of 12 the pale band colour 0xF0 (240) still differs from white (255), being 15
// away; a tolerance of 15 or more would let an unpainted form pass for it.
bool Near(QColor got, QColor want, int tolerance = 12) {
    return std::abs(got.red() - want.red()) <= tolerance &&
           std::abs(got.green() - want.green()) <= tolerance &&
           std::abs(got.blue() - want.blue()) <= tolerance;
}

// Render turns form text into a picture and DarkBox searches that picture for glyphs. The tests
// call Render once per table row, so a single fixture object goes through many forms in turn.
class FmxClassDraw : public ::testing::Test {
protected:
    // The form read from its text straight into the class library's controls, as a plug-in reads the
    // object it supplies, and grabbed.
    QImage Render(const QByteArray& size, const QByteArray& children) {
        // Called before every read, so that each test can also run on its own.
        fmx::InstallFmxLibrary();
        // The new form is read completely before the assignment destroys the previous one, so two
        // forms exist for a moment.
        form_ = testsupport::ReadFormText<fmx::TFmxControl>(QString::fromUtf8(FormText(size, children)),
                                                            QStringLiteral("TF_FMXDummy"));
        QWidget* form = form_->Widget();
        // The null image returned here is what the callers' ASSERT_FALSE(isNull()) catches, before
        // any pixel is read.
        if (!form)
            return {};
        // grab() paints the widget without it having to be shown on a screen. The conversion to a
        // format without alpha gives the pixel checks plain opaque colours, whatever format the
        // pixmap had.
        const QImage image = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // With LOUPE_SHOT_DIR set, each picture is also written there as 1.png, 2.png and so on,
        // for looking at by eye. The folder must exist already, since save() creates none, and the
        // result of the tests does not depend on it.
        if (const QByteArray dir = qgetenv("LOUPE_SHOT_DIR"); !dir.isEmpty())
            image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/%1.png").arg(++shots_));
        return image;
    }

    // The box around the pixels inside area darker than limit.
    static QRect DarkBox(const QImage& image, const QRect& area, int limit = 110) {
        // Starts as a null rectangle, which a union ignores: the first dark pixel becomes the box
        // and later ones widen it. With no dark pixel it stays null, and isValid() is then false,
        // which is what the tests ask for. Darkness is qGray, which weights green most: pure red
        // gives 87 and pure blue 39, both under 110, while lime gives 127 and yellow 215. An area
        // to be searched for glyphs therefore must not contain red or blue fills.
        QRect box;
        // bottom() and right() are the last row and column inside the area, hence <=. An area of
        // top 32 and height 17 covers rows 32 to 48. The area has to lie within the image.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < limit)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

private:
    // Owns the form last rendered, until the next Render or the end of the test.
    std::unique_ptr<fmx::TFmxControl> form_;
    inline static int shots_ = 0; // numbers the pictures of the whole run
};

// A coloured rectangle named name with the lines of extra (geometry, Align) inside it.
QByteArray Box(const char* name, const char* color, const char* extra) {
    // The fixed indentation is only for reading: nesting follows from object and end, so the same
    // text serves inside a layout and directly on the form. Without a stroke the fill reaches the
    // rectangle's edges, where some probes sit.
    return QByteArray("    object ") + name + ": TRectangle\n      Fill.Color = " + color +
           "\n      Stroke.Kind = None\n" + extra + "    end\n";
}

struct Probe {
    // Pixels of the grabbed form, counted from 0 at its top left corner.
    int x, y;
    QColor color;
};

struct PlaceCase {
    const char* title;
    QByteArray size; // the form's client size
    QByteArray children;
    // Checked independently of each other; usually some lie inside a child and others just outside
    // it.
    std::vector<Probe> probes;
};

// kGreen is claGreen with its green channel at 128; the full 255 of claLime is kLimeGreen further
// down.
const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 128, 0), kWhite(255, 255, 255);
const QByteArray k200 = "  ClientWidth = 200\n  ClientHeight = 200\n";
const QByteArray kWide = "  ClientWidth = 400\n  ClientHeight = 200\n";

// A 200 x 200 grid panel layout: a first column of 60, the second takes the rest; two rows of 50 %.
const QByteArray kGridPanel =
    "  object G: TGridPanelLayout\n    Size.Width = 200.0\n    Size.Height = 200.0\n"
    "    ColumnCollection = <\n      item\n        SizeStyle = Absolute\n        Value = 60.0\n      end\n"
    "      item\n        Value = 100.0\n      end>\n"
    "    RowCollection = <\n      item\n        Value = 50.0\n      end\n"
    "      item\n        Value = 50.0\n      end>\n"
    "    ControlCollection = <\n"
    "      item\n        Column = 1\n        Control = A\n        Row = 0\n      end\n"
    "      item\n        Column = 0\n        Control = B\n        Row = 1\n      end\n"
    "      item\n        Column = 1\n        Control = C\n        Row = 1\n      end>\n" +
    Box("A", "claRed", "      Align = Client\n") +
    Box("B", "claBlue", "      Size.Width = 20.0\n      Size.Height = 20.0\n") +
    Box("C", "claGreen", "      Align = Top\n      Size.Height = 30.0\n") + "  end\n";

// The red child fills the multi-view, so red in the picture shows how far the view reaches. The
// blue Detail that the cases put beside it takes the remaining space: as a panel of width 120, x =
// 116 is red and x = 125 blue, while a hidden drawer leaves blue even at x = 10.
QByteArray MultiView(const char* mode) {
    return QByteArray("  object MV: TMultiView\n    Mode = ") + mode +
           "\n    Size.Width = 120.0\n    Size.Height = 200.0\n" +
           Box("Inside", "claRed", "      Align = Client\n") + "  end\n";
}

// In the grid panel the second column runs from x = 60 to 199 and each row is 100 high. B, 20 x 20
// in the cell from (0, 100), is centred at (20, 140), so (30, 150) is blue and (30, 135) white. C
// covers y = 100 to 129 of its cell, so y = 114 is green and y = 135 white. The scaled layout
// doubles its child (200 / 100): 10 to 30 becomes 20 to 60, with probes at 22 and 58 inside, 18
// and 62 outside.
const PlaceCase kPlaceCases[] = {
    {"grid panel layout: Align inside the cell, an unaligned control centred in it",
     k200,
     kGridPanel,
     {{100, 50, kRed},
      {199, 99, kRed},
      {59, 50, kWhite},
      {30, 150, kBlue},
      {30, 135, kWhite},
      {100, 114, kGreen},
      {100, 135, kWhite}}},
    {"multi-view as a panel: docked at its width at the left, its children inside",
     kWide,
     MultiView("Panel") + Box("Detail", "claBlue", "    Align = Client\n"),
     {{10, 100, kRed}, {116, 100, kRed}, {125, 100, kBlue}, {390, 190, kBlue}}},
    {"multi-view by the platform on a wide form: a panel",
     kWide,
     MultiView("PlatformBehaviour") + Box("Detail", "claBlue", "    Align = Client\n"),
     {{10, 100, kRed}, {125, 100, kBlue}}},
    {"multi-view by the platform on an upright form on the desktop: still a panel",
     "  ClientWidth = 200\n  ClientHeight = 300\n",
     MultiView("PlatformBehaviour") + Box("Detail", "claBlue", "    Align = Client\n"),
     {{10, 100, kRed}, {125, 100, kBlue}}},
    {"multi-view as a navigation pane: collapsed",
     kWide,
     MultiView("NavigationPane") + Box("Detail", "claBlue", "    Align = Client\n"),
     {{10, 100, kRed}, {45, 100, kRed}, {55, 100, kBlue}}},
    {"multi-view as a drawer: hidden until shown",
     kWide,
     MultiView("Drawer") + Box("Detail", "claBlue", "    Align = Client\n"),
     {{10, 100, kBlue}, {116, 100, kBlue}}},
    {"scaled layout: its children scaled from the original size",
     k200,
     "  object S: TScaledLayout\n    Size.Width = 200.0\n    Size.Height = 200.0\n"
     "    OriginalWidth = 100.0\n    OriginalHeight = 100.0\n" +
         Box("R", "claRed",
             "      Position.X = 10.0\n      Position.Y = 10.0\n      Size.Width = 20.0\n      Size.Height = "
             "20.0\n") +
         "  end\n",
     {{22, 22, kRed}, {58, 58, kRed}, {62, 62, kWhite}, {18, 18, kWhite}}},
    {"grid layout: cells of ItemWidth by ItemHeight, row by row",
     k200,
     "  object L: TGridLayout\n    Size.Width = 200.0\n    Size.Height = 200.0\n"
     "    ItemWidth = 90.0\n    ItemHeight = 50.0\n" +
         Box("R1", "claRed", "") + Box("R2", "claBlue", "") + Box("R3", "claGreen", "") + "  end\n",
     {{45, 25, kRed}, {135, 25, kBlue}, {45, 75, kGreen}, {195, 25, kWhite}}},
    {"flow layout: its children one after the other, a new line where the width ends",
     k200,
     "  object F: TFlowLayout\n    Size.Width = 200.0\n    Size.Height = 200.0\n    HorizontalGap = 10.0\n" +
         Box("R1", "claRed", "      Size.Width = 80.0\n      Size.Height = 40.0\n") +
         Box("R2", "claBlue", "      Size.Width = 80.0\n      Size.Height = 40.0\n") +
         Box("R3", "claGreen", "      Size.Width = 80.0\n      Size.Height = 40.0\n") + "  end\n",
     {{40, 20, kRed}, {85, 20, kWhite}, {130, 20, kBlue}, {40, 60, kGreen}}},
    {"framed scroll box: a frame around its content, the children inside it",
     k200,
     "  object SB: TFramedScrollBox\n    Position.X = 20.0\n    Position.Y = 20.0\n"
     "    Size.Width = 100.0\n    Size.Height = 100.0\n" +
         Box("R", "claRed", "      Align = Client\n") + "  end\n",
     {{70, 70, kRed}, {20, 70, QColor(0xAB, 0xAD, 0xB3)}}},
};

TEST_F(FmxClassDraw, LayoutsPlaceTheirChildren) {
    for (const PlaceCase& c : kPlaceCases) {
        SCOPED_TRACE(c.title);
        const QImage image = Render(c.size, c.children);
        // Ends the whole test, so the remaining cases do not run; a wrong probe below is only
        // recorded and the loop goes on.
        ASSERT_FALSE(image.isNull());
        // Two wrapping examples: grid cells of 90 fit twice into 200, so the third box starts the
        // second row at y = 50; in the flow layout 80 + 10 + 80 = 170 fits, and a third box would
        // need 260, so it moves to a new line.
        for (const Probe& probe : c.probes)
            EXPECT_TRUE(Near(image.pixelColor(probe.x, probe.y), probe.color))
                << probe.x << "," << probe.y << ": "
                << image.pixelColor(probe.x, probe.y).name().toStdString();
    }
}

// Unlike PlaceCase this has no size of its own. Exact colours are probed, whereas text and glyphs
// are only looked for as dark pixels within an area, which does not tie the test to a font's exact
// shapes.
struct LookCase {
    const char* title;
    QByteArray children; // on a 200 x 200 form
    std::vector<Probe> probes;
    std::vector<QRect> marked;     // areas where the look draws dark glyphs or text
    // The default lets the rows that have no blank areas leave this out.
    std::vector<QRect> blank = {}; // areas where it draws none
};

// Puts a single control, named C, directly on the form. rect and extra are whole lines, each
// ending in a line break.
QByteArray At(const char* cls, const char* rect, const char* extra = "") {
    return QByteArray("  object C: ") + cls + "\n" + rect + extra + "  end\n";
}

constexpr const char* kWhole = "    Size.Width = 200.0\n    Size.Height = 200.0\n";
// Covers 20 to 179 both ways and leaves a margin in which the ground stays visible: (15, 15) is
// outside, (21, 21) just inside.
constexpr const char* kInset = "    Position.X = 20.0\n    Position.Y = 20.0\n"
                               "    Size.Width = 160.0\n    Size.Height = 160.0\n";
// Goes before the control in the text, so that the control lies on top of it. On the white form a
// white page could not be told from nothing drawn; on yellow it can. Yellow is also too light to
// count as dark in the blank areas.
const QByteArray kYellowGround =
    "  object Ground: TRectangle\n    Align = Client\n    Fill.Color = claYellow\n"
    "    Stroke.Kind = None\n  end\n";
constexpr const char* kField = "    Position.X = 20.0\n    Position.Y = 20.0\n"
                               "    Size.Width = 160.0\n    Size.Height = 30.0\n";

const QColor kYellow(255, 255, 0), kLimeGreen(0, 255, 0), kGrey(128, 128, 128), kBlack(0, 0, 0);

// Some positions follow from the geometry. The colour picker spreads 360 degrees of hue over 180
// pixels, 2 per pixel: y = 60 is 120 degrees, lime, and y = 120 is 240 degrees, blue. In the
// colour quad x = 1 has almost no saturation, so half-way down it is mid grey, and x = 198 is full
// red there. The vertical navigator shares its height of 200 between two buttons: their glyphs are
// sought around y = 50 and y = 150, and the border between them at y = 99.
const LookCase kLookCases[] = {
    {"list box: its header above the items, group header and footer as bands",
     "  object L: TListBox\n" + QByteArray(kWhole) +
         "    object H: TListBoxHeader\n      Size.Height = 30.0\n" +
         Box("Red", "claRed", "      Align = Client\n") +
         "    end\n"
         "    object GH: TListBoxGroupHeader\n      Text = 'Group'\n    end\n"
         "    object I: TListBoxItem\n      Text = 'One'\n    end\n"
         "    object GF: TListBoxGroupFooter\n      Text = 'Footer'\n    end\n  end\n",
     {{100, 15, kRed}, {150, 40, QColor(0xE6, 0xE6, 0xE6)}, {150, 78, QColor(0xF0, 0xF0, 0xF0)}},
     {QRect(2, 32, 60, 17), QRect(2, 51, 60, 17)}},
    {"search box: the magnifier before the text",
     At("TSearchBox", kField),
     {{150, 35, kWhite}},
     {QRect(22, 25, 16, 20)}},
    {"colour box: its colour", At("TColorBox", kWhole, "    Color = claRed\n"), {{100, 100, kRed}}, {}},
    {"colour quad: saturation across, luminance up, of its hue",
     At("TColorQuad", kWhole, "    Hue = 0.0\n    Sat = 0.2\n    Lum = 0.2\n"),
     {{198, 2, kWhite}, {198, 100, kRed}, {100, 198, kBlack}, {1, 100, kGrey}},
     {}},
    {"colour picker: the hues from top to bottom",
     At("TColorPicker", "    Size.Width = 20.0\n    Size.Height = 180.0\n"),
     {{10, 60, kLimeGreen}, {10, 120, kBlue}},
     {}},
    {"colour panel: the quad of its colour's hue, the hue bar beside it",
     At("TColorPanel", kWhole, "    Color = claBlue\n"),
     {{176, 2, kWhite}, {172, 88, kBlue}, {188, 60, kLimeGreen}},
     {}},
    {"combo colour box: its colour in the box",
     At("TComboColorBox", kField, "    Color = claLime\n"),
     {{60, 35, kLimeGreen}},
     {QRect(162, 25, 16, 20)}},
    {"colour list box: the named colours with their names",
     At("TColorListBox", kWhole),
     {{10, 10, QColor(0xF0, 0xF8, 0xFF)}},
     {QRect(40, 2, 100, 17)}},
    {"date edit: its date", At("TDateEdit", kField, "    Date = 45000\n"), {}, {QRect(22, 22, 120, 26)}},
    {"time edit: its time", At("TTimeEdit", kField, "    Time = 0.5\n"), {}, {QRect(22, 22, 120, 26)}},
    {"bind navigator: a bar of its buttons",
     At("TBindNavigator", "    Size.Width = 200.0\n    Size.Height = 25.0\n"),
     {{1, 12, QColor(0xE1, 0xE1, 0xE1)}},
     {QRect(4, 4, 12, 17), QRect(84, 4, 12, 17), QRect(184, 4, 12, 17)}},
    {"bind navigator: the buttons VisibleButtons names, one below the other when vertical",
     At("TBindNavigator", "    Size.Width = 30.0\n    Size.Height = 200.0\n",
        "    DataSource = BindSourceDB1\n    Orientation = Vertical\n    VisibleButtons = [nbFirst, "
        "nbLast]\n"),
     {{15, 99, QColor(0xAD, 0xAD, 0xAD)}, {40, 50, kWhite}},
     {QRect(5, 40, 20, 20), QRect(5, 140, 20, 20)}},
    {"map view: its zoom over a map's ground",
     At("TMapView", kWhole, "    Zoom = 12.0\n"),
     {{20, 190, QColor(0xE8, 0xF0, 0xE0)}},
     {QRect(4, 2, 190, 22)}},
    // live views that show nothing before they run: over a yellow ground, what shows is the page's
    // white (the URL loads only at run time) and, of a media player's video surface, the ground
    {"web browser: a white page without frame or address",
     kYellowGround + At("TWebBrowser", kInset, "    URL = 'https://example.org/'\n"),
     {{100, 100, kWhite}, {21, 21, kWhite}, {15, 15, kYellow}},
     {},
     {QRect(20, 20, 160, 160)}},
    {"media player control: nothing where no video plays",
     kYellowGround + "  object MP: TMediaPlayer\n    FileName = 'C:\\Clips\\intro.mp4'\n  end\n" +
         At("TMediaPlayerControl", kInset, "    MediaPlayer = MP\n"),
     {{100, 100, kYellow}, {21, 21, kYellow}},
     {},
     {QRect(20, 20, 160, 160)}},
};

TEST_F(FmxClassDraw, ClassesDrawTheirLook) {
    for (const LookCase& c : kLookCases) {
        SCOPED_TRACE(c.title);
        const QImage image = Render(k200, c.children);
        ASSERT_FALSE(image.isNull());
        for (const Probe& probe : c.probes)
            EXPECT_TRUE(Near(image.pixelColor(probe.x, probe.y), probe.color))
                << probe.x << "," << probe.y << ": "
                << image.pixelColor(probe.x, probe.y).name().toStdString();
        // One dark pixel in the area is enough, so this shows that something is drawn there, not
        // that it is the right glyph or text.
        for (const QRect& area : c.marked)
            EXPECT_TRUE(DarkBox(image, area).isValid()) << area.x() << "," << area.y();
        for (const QRect& area : c.blank)
            EXPECT_FALSE(DarkBox(image, area).isValid()) << area.x() << "," << area.y();
    }
}

} // namespace
