// What a FireMonkey form looks like once read into live controls and painted: fills, opacity over
// what lies beneath, rotation, pictures, label colours and button captions, checked on the pixels
// of the grabbed form.
#include "classlib/fmx/control.h"
#include "classlib/fmx/menus.h"
#include "classlib/fmx/stylebook.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "tests/testsupport/formfixture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr const char* kFormHead = "object Form1: TForm1\n"
                                  "  ClientWidth = 200\n  ClientHeight = 200\n"
                                  "  Fill.Color = claWhite\n  Fill.Kind = Solid\n";

QByteArray FormText(const QByteArray& children) {
    return QByteArray(kFormHead) + children + "end\n";
}

QByteArray Rectangle(const char* name, const char* rect, const char* color, const char* extra = "") {
    return QByteArray("  object ") + name + ": TRectangle\n" + rect + "    Fill.Color = " + color +
           "\n    Stroke.Kind = None\n" + extra + "  end\n";
}

bool Near(QColor got, QColor want, int tolerance = 12) {
    return std::abs(got.red() - want.red()) <= tolerance &&
           std::abs(got.green() - want.green()) <= tolerance &&
           std::abs(got.blue() - want.blue()) <= tolerance;
}

// A small picture as the text writes it: the PNG stream in hex digits.
QByteArray PngHex(QColor color) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex().toUpper();
}

class FmxLook : public testsupport::FormFixture {
protected:
    FmxLook() : FormFixture(testsupport::FmxLibrary()) {}

    QImage Render(const QByteArray& children) {
        EXPECT_TRUE(LoadForm(FormText(children))) << Missing();
        QWidget* form = FormWidget();
        if (!form)
            return {};
        return form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The box around the pixels inside area darker than limit (text on a light ground).
    static QRect DarkBox(const QImage& image, const QRect& area, int limit = 110) {
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < limit)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
};

constexpr const char* kAt20 = "    Position.X = 20.0\n    Position.Y = 20.0\n"
                              "    Size.Width = 60.0\n    Size.Height = 60.0\n";

TEST_F(FmxLook, RedFillIsRed) {
    const QImage image = Render(Rectangle("R", kAt20, "claRed"));
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(Near(image.pixelColor(50, 50), Qt::red)) << image.pixelColor(50, 50).name().toStdString();
    EXPECT_TRUE(Near(image.pixelColor(120, 120), Qt::white));
}

TEST_F(FmxLook, HalfOpacityBlendsWithWhatLiesBeneath) {
    const QImage image = Render(Rectangle("Below", kAt20, "claBlue") +
                                Rectangle("Above", kAt20, "claRed", "    Opacity = 0.5\n"));
    ASSERT_FALSE(image.isNull());
    const QColor got = image.pixelColor(50, 50);
    EXPECT_TRUE(Near(got, QColor(128, 0, 127), 16)) << got.name().toStdString();
}

TEST_F(FmxLook, RotatedRectangleIsRotated) {
    // A 100 x 100 square at (50, 50) turned by 45 degrees about its centre: a diamond.
    const QImage image = Render(Rectangle("R",
                                          "    Position.X = 50.0\n    Position.Y = 50.0\n"
                                          "    Size.Width = 100.0\n    Size.Height = 100.0\n",
                                          "claRed", "    RotationAngle = 45.0\n"));
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(Near(image.pixelColor(100, 100), Qt::red));
    for (QPoint corner : {QPoint(53, 53), QPoint(146, 53), QPoint(53, 146), QPoint(146, 146)})
        EXPECT_TRUE(Near(image.pixelColor(corner), Qt::white)) << corner.x() << "," << corner.y();
    for (QPoint beyond : {QPoint(100, 35), QPoint(100, 165), QPoint(35, 100), QPoint(165, 100)})
        EXPECT_TRUE(Near(image.pixelColor(beyond), Qt::red)) << beyond.x() << "," << beyond.y();
}

// A TImage holds a MultiResBitmap collection, an image control a single TBitmap.
TEST_F(FmxLook, PicturesShowInImagesAndImageControls) {
    const QByteArray png = PngHex(QColor(0, 160, 0));
    const QByteArray pictures[] = {
        "  object Picture: TImage\n    MultiResBitmap = <\n      item\n        PNG = {" + png +
            "}\n      end>\n    WrapMode = Stretch\n" + kAt20 + "  end\n",
        "  object Picture: TImageControl\n    Bitmap.PNG = {" + png + "}\n" + kAt20 + "  end\n",
    };
    for (const QByteArray& picture : pictures) {
        SCOPED_TRACE(picture.left(40).toStdString());
        const QImage image = Render(picture);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(Near(image.pixelColor(50, 50), QColor(0, 160, 0)));
        EXPECT_TRUE(Near(image.pixelColor(30, 70), QColor(0, 160, 0)));
    }
}

TEST_F(FmxLook, LabelTextShowsInItsFontColor) {
    const QImage image = Render("  object Label1: TLabel\n"
                                "    StyledSettings = [Family, Size, Style]\n"
                                "    TextSettings.FontColor = claRed\n"
                                "    TextSettings.Font.Size = 20.0\n"
                                "    Position.X = 10.0\n    Position.Y = 10.0\n"
                                "    Size.Width = 180.0\n    Size.Height = 40.0\n"
                                "    Text = 'HHHH'\n  end\n");
    ASSERT_FALSE(image.isNull());
    int red = 0, dark = 0;
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 190; ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            dark += c.red() < 60 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_GT(red, 40);
    EXPECT_EQ(dark, 0);
}

TEST_F(FmxLook, ButtonTextIsCentred) {
    const QImage image = Render("  object Button1: TButton\n"
                                "    Position.X = 20.0\n    Position.Y = 40.0\n"
                                "    Size.Width = 160.0\n    Size.Height = 40.0\n"
                                "    Text = 'OK'\n  end\n");
    ASSERT_FALSE(image.isNull());
    // Inside the button's frame, the caption's dark pixels.
    const QRect text = DarkBox(image, QRect(24, 44, 152, 32));
    ASSERT_TRUE(text.isValid());
    EXPECT_LT(text.width(), 60);
    EXPECT_NEAR(text.center().x(), 100, 3);
    EXPECT_NEAR(text.center().y(), 60, 3);
}

// A grid's header shows its columns' headers, each column as wide as it says.
TEST_F(FmxLook, GridHeadersStandOverTheirColumns) {
    const QImage image = Render("  object Grid1: TStringGrid\n"
                                "    Position.X = 10.0\n    Position.Y = 10.0\n"
                                "    Size.Width = 180.0\n    Size.Height = 100.0\n"
                                "    object Wide: TStringColumn\n      Size.Width = 100.0\n    end\n"
                                "    object Named: TStringColumn\n      Header = 'MM'\n    end\n  end\n");
    ASSERT_FALSE(image.isNull());
    const QRect text = DarkBox(image, QRect(12, 12, 176, 20));
    ASSERT_TRUE(text.isValid());
    EXPECT_GE(text.left(), 111);
    EXPECT_LT(text.right(), 111 + 64);
}

// A list box that stores only its lines shows them as items, one row each, the one at ItemIndex
// selected.
TEST_F(FmxLook, ListBoxShowsItsStoredLines) {
    const QImage image = Render("  object ListBox1: TListBox\n"
                                "    Position.X = 10.0\n    Position.Y = 10.0\n"
                                "    Size.Width = 180.0\n    Size.Height = 100.0\n"
                                "    Items.Strings = (\n      'HH'\n      'HH'\n      'HH')\n"
                                "    ItemIndex = 1\n  end\n");
    ASSERT_FALSE(image.isNull());
    // Three rows of text, 19 px apart, inside the frame; nothing below them.
    QList<int> tops;
    for (int row = 0; row < 4; ++row) {
        const QRect text = DarkBox(image, QRect(12, 12 + row * 19, 100, 17));
        if (text.isValid())
            tops << text.top();
    }
    ASSERT_EQ(tops.size(), 3);
    EXPECT_EQ(tops[1] - tops[0], 19);
    EXPECT_EQ(tops[2] - tops[1], 19);
    EXPECT_TRUE(Near(image.pixelColor(150, 11 + 19 + 9), QColor(0xCC, 0xE8, 0xFF)));
    EXPECT_FALSE(Near(image.pixelColor(150, 11 + 9), QColor(0xCC, 0xE8, 0xFF)));
}

// A path label fills its path, fitted into the control, in the text colour.
TEST_F(FmxLook, PathLabelFillsItsPath) {
    const QImage image = Render(QByteArray("  object Star: TPathLabel\n"
                                           "    Data.Data = 'M0,0 L10,0 L10,10 L0,10 Z'\n") +
                                kAt20 + "  end\n");
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(Near(image.pixelColor(50, 50), Qt::black));
    EXPECT_TRUE(Near(image.pixelColor(22, 22), Qt::black));
    EXPECT_TRUE(Near(image.pixelColor(85, 85), Qt::white));
}

// A StyleLookup naming a tool button draws its glyph: alone for an arrow button (the text stays
// unshown), before the text for a back button.
TEST_F(FmxLook, ToolButtonLookupsDrawTheirGlyphs) {
    const auto button = [](const char* lookup) {
        return QByteArray("  object B: TSpeedButton\n"
                          "    Position.X = 20.0\n    Position.Y = 40.0\n"
                          "    Size.Width = 160.0\n    Size.Height = 40.0\n"
                          "    Text = 'Back'\n    StyleLookup = '") +
               lookup + "'\n  end\n";
    };
    const QRect inside(21, 41, 158, 38);
    const QRect arrow = DarkBox(Render(button("arrowlefttoolbutton")), inside);
    ASSERT_TRUE(arrow.isValid());
    EXPECT_LT(arrow.width(), 16);
    EXPECT_NEAR(arrow.center().x(), 100, 3);
    const QRect back = DarkBox(Render(button("backtoolbutton")), inside);
    const QRect plain = DarkBox(Render(button("")), inside);
    ASSERT_TRUE(back.isValid() && plain.isValid());
    EXPECT_GT(back.width(), plain.width() + 6); // the chevron before the text
}

// A button linked to an action shows the action's text, as if the button held it; a standard
// action's CustomText replaces the text it makes itself. A menu item linked to the action takes the
// same text.
TEST_F(FmxLook, ButtonAndMenuItemShowTheirActionsText) {
    constexpr const char* kButton = "  object Button1: TButton\n"
                                    "    Position.X = 20.0\n    Position.Y = 40.0\n"
                                    "    Size.Width = 160.0\n    Size.Height = 40.0\n";
    const QImage own = Render(QByteArray(kButton) + "    Text = 'Play'\n  end\n");
    ASSERT_FALSE(own.isNull());
    const struct {
        const char* title;
        const char* action;
    } cases[] = {
        {"an action's Text", "    object Action1: TAction\n      Text = 'Play'\n    end\n"},
        {"a standard action's CustomText",
         "    object Action1: TFileExit\n      CustomText = 'Play'\n    end\n"},
        {"CustomText over the text the action stores",
         "    object Action1: TFileExit\n      CustomText = 'Play'\n      Text = 'Quit'\n    end\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const QImage linked =
            Render(QByteArray(kButton) +
                   "    Action = Action1\n  end\n"
                   "  object ActionList1: TActionList\n" +
                   c.action +
                   "  end\n  object PopupMenu1: TPopupMenu\n"
                   "    object MenuItem1: TMenuItem\n      Action = Action1\n    end\n  end\n");
        EXPECT_TRUE(DarkBox(linked, QRect(24, 44, 152, 32)).isValid());
        EXPECT_EQ(own, linked);
        const classlib::TComponent* popup = Find("PopupMenu1");
        ASSERT_NE(popup, nullptr);
        std::unique_ptr<QMenu> menu(fmx::CreateMenu(*popup, nullptr));
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Play"));
    }
}

} // namespace

// A placeholder of a class the viewer lacks is a framed box with its class, as in VCL, and names
// its object and class in its tooltip.
TEST_F(FmxLook, PlaceholderIsAFramedBoxNamingItsObject) {
    const QImage image = Render("  object Gauge1: TGaugeMeter\n    Position.X = 40.0\n    Position.Y = 40.0\n"
                                "    Size.Width = 100.0\n    Size.Height = 40.0\n  end\n");
    ASSERT_FALSE(image.isNull());
    QWidget* placeholder = WidgetOf("Gauge1");
    ASSERT_NE(placeholder, nullptr);
    const QRect box(placeholder->mapTo(FormWidget(), QPoint(0, 0)), placeholder->size());
    // a frame along its left edge, the class's text inside
    int frame = 0;
    for (int y = box.top() + 2; y < box.bottom() - 2; ++y)
        frame += image.pixelColor(box.left(), y).lightness() < 200;
    EXPECT_GT(frame, box.height() / 2);
    EXPECT_FALSE(DarkBox(image, box.adjusted(2, 2, -2, -2)).isEmpty());
    EXPECT_TRUE(placeholder->toolTip().contains(QStringLiteral("TGaugeMeter")));
    EXPECT_TRUE(placeholder->toolTip().contains(QStringLiteral("Gauge1")));
}

// The root of a 3D form is read into the same form as any other: what TForm3D adds is read, and
// its Color is the background.
TEST_F(FmxLook, ThreeDimensionalFormRootReadsAndShowsItsColor) {
    ASSERT_TRUE(LoadForm("object Form3D1: TForm3D\n  ClientWidth = 200\n  ClientHeight = 200\n"
                         "  Color = claNavy\n  Camera = Camera1\n  UsingDesignCamera = False\n"
                         "  Multisample = FourSamples\nend\n"))
        << Missing();
    const QImage image = FormWidget()->grab().toImage();
    EXPECT_TRUE(Near(image.pixelColor(100, 100), QColor(0, 0, 128)));
}

// The root's own background and padding stay, and the picture is as large as the client size.
TEST_F(FmxLook, RootFillAndPaddingShowAtTheClientSize) {
    ASSERT_TRUE(LoadForm("object Form1: TForm1\n  ClientWidth = 120\n  ClientHeight = 80\n"
                         "  Fill.Color = claBlue\n  Fill.Kind = Solid\n"
                         "  Padding.Left = 10.0\n  Padding.Top = 10.0\n"
                         "  Padding.Right = 10.0\n  Padding.Bottom = 10.0\n"
                         "  object R: TRectangle\n    Align = Client\n    Fill.Color = claRed\n"
                         "    Stroke.Kind = None\n  end\nend\n"))
        << Missing();
    const QImage image = FormWidget()->grab().toImage();
    EXPECT_EQ(image.size(), QSize(120, 80));
    EXPECT_TRUE(Near(image.pixelColor(4, 4), Qt::blue)) << image.pixelColor(4, 4).name().toStdString();
    EXPECT_TRUE(Near(image.pixelColor(115, 75), Qt::blue));
    EXPECT_TRUE(Near(image.pixelColor(12, 12), Qt::red));
    EXPECT_TRUE(Near(image.pixelColor(107, 67), Qt::red));
}

// A label wraps its text into the lines its width holds unless the text says it does not.
TEST_F(FmxLook, LabelWrapsUnlessItsTextSaysNot) {
    const char* label = "  object Label1: TLabel\n"
                        "    Position.X = 10.0\n    Position.Y = 10.0\n"
                        "    Size.Width = 90.0\n    Size.Height = 80.0\n%1"
                        "    Text = 'HHHH HHHH HHHH HHHH'\n  end\n";
    const struct {
        const char* settings;
        bool wraps;
    } cases[] = {{"", true}, {"    TextSettings.WordWrap = False\n", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        const QImage image = Render(QString::fromLatin1(label).arg(QLatin1String(c.settings)).toLatin1());
        ASSERT_FALSE(image.isNull());
        const QRect text = DarkBox(image, QRect(10, 10, 90, 80));
        ASSERT_TRUE(text.isValid());
        if (c.wraps) {
            EXPECT_GT(text.height(), 20); // two lines or more of 12 px letters
            EXPECT_LE(text.right(), 100);
        } else {
            EXPECT_LT(text.height(), 16);
        }
    }
}

// A control anchored to its page's right edge keeps its designed place: the page is the tab
// control's content, not the tab's own small size.
TEST_F(FmxLook, AnchorsInATabItemKeepToThePage) {
    const QImage image = Render("  object Tabs: TTabControl\n"
                                "    Position.X = 0.0\n    Position.Y = 0.0\n"
                                "    Size.Width = 200.0\n    Size.Height = 200.0\n"
                                "    TabIndex = 0\n"
                                "    object Page: TTabItem\n      IsSelected = True\n"
                                "      Size.Width = 50.0\n      Size.Height = 26.0\n"
                                "      Text = 'Page'\n"
                                "      object Box: TRectangle\n        Anchors = [akTop, akRight]\n"
                                "        Position.X = 120.0\n        Position.Y = 40.0\n"
                                "        Size.Width = 40.0\n        Size.Height = 40.0\n"
                                "        Fill.Color = claRed\n        Stroke.Kind = None\n      end\n"
                                "    end\n  end\n");
    ASSERT_FALSE(image.isNull());
    QRect red;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Near(image.pixelColor(x, y), Qt::red))
                red |= QRect(x, y, 1, 1);
    ASSERT_TRUE(red.isValid());
    EXPECT_NEAR(red.left(), 120, 2);
    EXPECT_EQ(red.width(), 40);
}

// A platform view is drawn at the size it gives its root, in its platform's style: the form's
// background is the style's, the master at its own size in the Windows style.
TEST_F(FmxLook, PlatformViewShowsAtItsSizeInItsStyle) {
    const QByteArray master = "object Form1: TForm1\n  ClientWidth = 300\n  ClientHeight = 200\n"
                              "  object Button1: TButton\n    Text = 'OK'\n  end\nend\n";
    files.Write(QStringLiteral("Unit1.fmx"), master);
    const struct {
        const char* view; // null: the master
        QSize size;
        const fmx::StyleSet& set;
    } cases[] = {
        {"Unit1.iPhone55in", {150, 260}, fmx::IOSStyle()},
        {"Unit1.LgXhdpiPh", {180, 280}, fmx::AndroidStyle()},
        {nullptr, {300, 200}, fmx::WindowsStyle()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view ? c.view : "master");
        const QByteArray viewText = QStringLiteral("inherited Form1_View: TForm1_View\n  ClientHeight = %1\n"
                                                   "  ClientWidth = %2\n  inherited Button1: TButton\n"
                                                   "    Position.X = 20.0\n  end\nend\n")
                                        .arg(c.size.height())
                                        .arg(c.size.width())
                                        .toLatin1();
        ASSERT_TRUE(c.view ? LoadForm(viewText, true, QLatin1String(c.view)) : LoadForm(master)) << Missing();
        const QImage image = FormWidget()->grab().toImage();
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(&fmx::CurrentStyleSet(), &c.set);
        EXPECT_TRUE(Near(image.pixelColor(c.size.width() - 3, c.size.height() - 3), c.set.formFill, 2));
    }
}

// On a phone view a tool bar's speed button (a tool-button StyleLookup) is its glyph on the bar,
// as in the Windows set; a plain speed button keeps the platform's button face.
TEST_F(FmxLook, ToolButtonsOfAPhoneViewAreGlyphsWithoutAFace) {
    const QByteArray master = "object Form1: TForm1\n  ClientWidth = 300\n  ClientHeight = 200\n"
                              "  Fill.Color = claRed\n  Fill.Kind = Solid\n"
                              "  object Tool1: TSpeedButton\n    Position.X = 20.0\n    Position.Y = 20.0\n"
                              "    Size.Width = 44.0\n    Size.Height = 44.0\n"
                              "    StyleLookup = 'arrowuptoolbutton'\n  end\n"
                              "  object Plain1: TSpeedButton\n    Position.X = 100.0\n    Position.Y = 20.0\n"
                              "    Size.Width = 44.0\n    Size.Height = 44.0\n  end\nend\n";
    files.Write(QStringLiteral("Unit1.fmx"), master);
    ASSERT_TRUE(
        LoadForm("inherited Form1_View: TForm1_View\n  ClientHeight = 260\n  ClientWidth = 150\nend\n", true,
                 QStringLiteral("Unit1.iPhone55in")))
        << Missing();
    ASSERT_EQ(&fmx::CurrentStyleSet(), &fmx::IOSStyle());
    const QImage image = FormWidget()->grab().toImage();
    // Inside the tool button's corner the form shows through; the glyph at its middle is dark.
    EXPECT_TRUE(Near(image.pixelColor(24, 24), Qt::red)) << image.pixelColor(24, 24).name().toStdString();
    EXPECT_FALSE(Near(image.pixelColor(104, 30), Qt::red)) << image.pixelColor(104, 30).name().toStdString();
}

// The form's style book styles what it names: a button drawn from a tree of two objects (a red
// rectangle and the text object where the button's own text goes), given as text (XE2 to XE4) or
// as the binary resource of later versions; a control the book does not style keeps its look.
TEST_F(FmxLook, ButtonDrawnFromItsFormsStyleBook) {
    const QByteArray tree =
        "object TRectangle\n  StyleName = 'buttonstyle'\n  Fill.Color = claRed\n"
        "  Stroke.Kind = None\n"
        "  object TText\n    StyleName = 'text'\n    Align = Client\n"
        "    TextSettings.FontColor = claWhite\n    TextSettings.Font.Size = 20.0\n  end\n"
        "  object TFancyGlow\n  end\nend\n";
    QByteArray resourceText = "    Resource.Strings = (\n";
    for (const QByteArray& line : tree.trimmed().split('\n'))
        resourceText += "      '" + QByteArray(line).replace("'", "''") + "'\n";
    resourceText.chop(1);
    resourceText += ")\n";
    // FMX_STYLE 2.5: the parts' names and sizes, then the parts.
    const std::string part = classlib::streaming::ObjectTextToBinary(tree.toStdString());
    QByteArray container = QByteArray("FMX_STYLE 2.5\x01\x06\x0b", 16) + "buttonstyle" + '\x03' +
                           char(part.size() & 0xFF) + char(part.size() >> 8) + '\x00' +
                           QByteArray::fromStdString(part);
    const QByteArray books[] = {
        resourceText,
        "    Styles = <\n      item\n      end\n      item\n        Platform = 'Windows 10 Desktop'\n"
        "        ResourcesBin = {" +
            container.toHex().toUpper() + "}\n      end>\n",
    };
    for (const QByteArray& book : books) {
        SCOPED_TRACE(book.left(30).toStdString());
        ASSERT_TRUE(LoadForm("object Form1: TForm1\n  ClientWidth = 200\n  ClientHeight = 200\n"
                             "  StyleBook = StyleBook1\n"
                             "  object Button1: TButton\n    Position.X = 20.0\n    Position.Y = 20.0\n"
                             "    Size.Width = 160.0\n    Size.Height = 60.0\n    Text = 'HH'\n  end\n"
                             "  object Edit1: TEdit\n    Position.X = 20.0\n    Position.Y = 120.0\n"
                             "    Size.Width = 160.0\n    Size.Height = 30.0\n  end\n"
                             "  object StyleBook1: TStyleBook\n" +
                             book + "  end\nend\n"))
            << Missing();
        const QImage image = FormWidget()->grab().toImage();
        EXPECT_TRUE(Near(image.pixelColor(25, 25), Qt::red)) << image.pixelColor(25, 25).name().toStdString();
        EXPECT_TRUE(Near(image.pixelColor(175, 75), Qt::red));
        // The white letters, centred where the text object stands.
        QRect white;
        for (int y = 20; y < 80; ++y)
            for (int x = 20; x < 180; ++x)
                if (const QColor c = image.pixelColor(x, y); c.green() > 200 && c.red() > 200)
                    white |= QRect(x, y, 1, 1);
        ASSERT_TRUE(white.isValid());
        EXPECT_NEAR(white.center().x(), 100, 3);
        EXPECT_NEAR(white.center().y(), 50, 3);
        EXPECT_GT(white.height(), 10);
        // The edit keeps the Windows look: no red.
        EXPECT_FALSE(Near(image.pixelColor(100, 135), Qt::red));
        // What the tree holds beyond what is drawn is named.
        const auto* styleBook = dynamic_cast<const fmx::TFmxStyleBook*>(Find("StyleBook1"));
        ASSERT_NE(styleBook, nullptr);
        EXPECT_EQ(styleBook->Undrawn(), QStringList{QStringLiteral("TFancyGlow")});
    }
}

// Parts of a style tree that follow the control: a progress bar's "hindicator" and a track's
// "highlight" reach as far as its Value, its thumb stands there, only the parts of its Orientation
// show; a group box's caption (a text object with AutoSize) is as wide as its text, and with
// ClipParent keeps its place free of the frame behind it.
TEST_F(FmxLook, StyleTreePartsFollowTheControlsValueAndText) {
    const auto line = [](const char* text) { return QByteArray("      '") + text + "'\n"; };
    const QByteArray book =
        QByteArray("  object StyleBook1: TStyleBook\n    Resource.Strings = (\n") + line("object TLayout") +
        line("  StyleName = ''progressbarstyle''") + line("  object TRectangle") +
        line("    StyleName = ''hindicator''") + line("    Align = Left") + line("    Size.Width = 190.0") +
        line("    Fill.Color = claRed") + line("    Stroke.Kind = None") + line("  end") + line("end") +
        line("object TLayout") + line("  StyleName = ''groupboxstyle''") + line("  object TRectangle") +
        line("    Align = Client") + line("    Fill.Color = claBlue") + line("    Stroke.Kind = None") +
        line("    object TText") + line("      StyleName = ''text''") + line("      AutoSize = True") +
        line("      ClipParent = True") + line("      Position.X = 10.0") + line("      Size.Width = 10.0") +
        line("      Size.Height = 20.0") + line("    end") + line("  end") + line("end") +
        line("object TLayout") + line("  StyleName = ''trackbarstyle''") + line("  object TRectangle") +
        line("    StyleName = ''htrack''") + line("    Align = Client") + line("    Fill.Color = claBlue") +
        line("    Stroke.Kind = None") + line("    object TRectangle") +
        line("      StyleName = ''highlight''") + line("      Align = Left") +
        line("      Size.Width = 10.0") + line("      Fill.Color = claLime") +
        line("      Stroke.Kind = None") + line("    end") + line("  end") + line("  object TRectangle") +
        line("    StyleName = ''vtrack''") + line("    Align = Contents") + line("    Fill.Color = claRed") +
        line("    Stroke.Kind = None") + line("  end") + line("  object TStyleTag") +
        line("    StyleName = ''ThumbSize''") + line("    Tag = 20") + line("  end") +
        line("  object TThumb") + line("    StyleName = ''hthumb''") +
        line("    StyleLookup = ''thumbstyle1''") + line("  end") + line("end") + line("object TRectangle") +
        line("  StyleName = ''thumbstyle1''") + line("  Fill.Color = claYellow") +
        line("  Stroke.Kind = None") + "      'end')\n  end\n";
    ASSERT_TRUE(LoadForm(QByteArray(kFormHead) + "  StyleBook = StyleBook1\n" +
                         "  object ProgressBar1: TProgressBar\n    Position.X = 0.0\n    Position.Y = 0.0\n"
                         "    Size.Width = 200.0\n    Size.Height = 20.0\n    Value = 25.0\n  end\n"
                         "  object GroupBox1: TGroupBox\n    Position.X = 0.0\n    Position.Y = 100.0\n"
                         "    Size.Width = 200.0\n    Size.Height = 80.0\n    Text = 'HHHHHHHH'\n  end\n"
                         "  object TrackBar1: TTrackBar\n    Orientation = Horizontal\n    Position.X = 0.0\n"
                         "    Position.Y = 40.0\n    Size.Width = 200.0\n    Size.Height = 20.0\n"
                         "    Value = 50.0\n  end\n" +
                         book + "end\n"))
        << Missing();
    const QImage image = FormWidget()->grab().toImage();
    const auto black = [&](const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixelColor(x, y).blue() < 90 && image.pixelColor(x, y).red() < 90;
        return n;
    };
    EXPECT_TRUE(Near(image.pixelColor(40, 10), Qt::red)) << image.pixelColor(40, 10).name().toStdString();
    EXPECT_FALSE(Near(image.pixelColor(60, 10), Qt::red)) << image.pixelColor(60, 10).name().toStdString();
    // A horizontal track bar: its track's highlight as far as the Value, nothing of the vertical parts.
    // Its thumb, as long as the ThumbSize tag says, where the Value puts it.
    EXPECT_TRUE(Near(image.pixelColor(70, 50), Qt::green)) << image.pixelColor(70, 50).name().toStdString();
    EXPECT_TRUE(Near(image.pixelColor(130, 50), Qt::blue)) << image.pixelColor(130, 50).name().toStdString();
    EXPECT_TRUE(Near(image.pixelColor(100, 50), Qt::yellow))
        << image.pixelColor(100, 50).name().toStdString();
    EXPECT_FALSE(Near(image.pixelColor(85, 50), Qt::yellow)) << image.pixelColor(85, 50).name().toStdString();
    // The caption's letters reach past its stored width; between them the frame is not drawn.
    EXPECT_GT(black(QRect(30, 100, 60, 20)), 10);
    EXPECT_FALSE(Near(image.pixelColor(11, 101), Qt::blue)) << image.pixelColor(11, 101).name().toStdString();
    EXPECT_TRUE(Near(image.pixelColor(150, 150), Qt::blue))
        << image.pixelColor(150, 150).name().toStdString();
}

// A class of objects that the form's style books use and nothing here draws is named once in the
// missing list, with the first book that uses it.
TEST_F(FmxLook, UndrawnStyleObjectIsNamedOnceInTheMissingList) {
    const auto book = [](const char* name, const char* style) {
        return QByteArray("  object ") + name + ": TStyleBook\n    Resource.Strings = (\n" +
               "      'object TRectangle'\n      '  StyleName = ''" + style + "'''\n" +
               "      '  object TFancyGlow'\n      '  end'\n      'end')\n  end\n";
    };
    const QByteArray form = "object Form1: TForm1\n  ClientWidth = 200\n  ClientHeight = 100\n"
                            "  StyleBook = StyleBook1\n" +
                            book("StyleBook1", "buttonstyle") + book("StyleBook2", "editstyle") + "end\n";
    const QString file = files.Write(QStringLiteral("Styled.fmx"), form);
    delete view.FormDyna;
    view.FormDyna = nullptr;
    const engine::FormLoad load = view.LoadForm(file, true);
    ASSERT_TRUE(load.created) << Missing();
    const QString line = QStringLiteral("Stil: TFancyGlow (StyleBook1) nicht gezeichnet");
    EXPECT_EQ(load.undrawn, QStringList{line});
    EXPECT_TRUE(load.missing.isEmpty()) << Missing();
    EXPECT_TRUE(load.errors.isEmpty()) << Missing();
    EXPECT_EQ(view.Lists.slMissing.ToStringList(), QStringList{line});
    // The next form, without a book, has none.
    ASSERT_TRUE(LoadForm(FormText(""))) << Missing();
    EXPECT_TRUE(view.Lists.UndrawnParts.isEmpty());
    EXPECT_EQ(view.Lists.slMissing.Count(), 0) << Missing();
}

// A style whose pictures lie in the platform's own style, which the form does not carry, leaves
// the control its built-in look (and its text).
TEST_F(FmxLook, StyleWithoutItsPicturesKeepsTheBuiltInLook) {
    ASSERT_TRUE(LoadForm("object Form1: TForm1\n  ClientWidth = 200\n  ClientHeight = 100\n"
                         "  StyleBook = StyleBook1\n"
                         "  object Edit1: TEdit\n    Position.X = 20.0\n    Position.Y = 20.0\n"
                         "    Size.Width = 160.0\n    Size.Height = 30.0\n    Text = 'HHHH'\n  end\n"
                         "  object StyleBook1: TStyleBook\n    Resource.Strings = (\n"
                         "      'object TLayout'\n      '  StyleName = ''editstyle'''\n"
                         "      '  object TActiveStyleObject'\n      '    StyleName = ''background'''\n"
                         "      '    Align = Contents'\n      '    SourceLookup = ''Platformstyle.png'''\n"
                         "      '  end'\n      'end')\n  end\nend\n"))
        << Missing();
    const QImage image = FormWidget()->grab().toImage();
    EXPECT_TRUE(Near(image.pixelColor(100, 22), Qt::white)) << image.pixelColor(100, 22).name().toStdString();
    EXPECT_TRUE(DarkBox(image.convertToFormat(QImage::Format_RGB32), QRect(22, 22, 156, 26)).isValid());
}
