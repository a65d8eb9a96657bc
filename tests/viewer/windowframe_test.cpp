// A rendered form inside its window: title bar and border from the form's own settings.
#include "viewer/cli/windowframe.h"

#include <QImage>
#include <gtest/gtest.h>

using viewer::DrawWindowFrame;
using viewer::FrameOfForm;

namespace {

classlib::TStringList Text(const char* text) {
    classlib::TStringList lines;
    for (const QString& line : QString::fromLatin1(text).split(u'\n'))
        lines.Add(line);
    return lines;
}

// The columns of the title bar's row y that are not white, counted from the right edge: where
// the caption buttons' glyphs lie.
int GlyphColumnsFromRight(const QImage& image, int y, int within) {
    int n = 0;
    for (int x = image.width() - within; x < image.width() - 1; ++x)
        for (int dy = -5; dy <= 5; ++dy)
            if (QColor(image.pixel(x, y + dy)) != QColor(Qt::white)) {
                ++n;
                break;
            }
    return n;
}

} // namespace

TEST(WindowFrame, BorderStyleAndIconsGiveTheTitleBar) {
    const struct {
        const char* what;
        const char* text;
        bool border, minimize, maximize, close, help;
    } cases[] = {
        {"sizeable", "object Form1: TForm1\n  Caption = 'Main'\n  ClientWidth = 200\nend", true, true, true,
         true, false},
        {"dialog with help",
         "object Form1: TForm1\n  BorderStyle = bsDialog\n  BorderIcons = [biSystemMenu, biHelp]\nend", true,
         false, false, true, true},
        {"no system menu", "object Form1: TForm1\n  BorderIcons = []\nend", true, false, false, false, false},
        {"none (VCL)", "object Form1: TForm1\n  BorderStyle = bsNone\nend", false, true, true, true, false},
        {"none (FMX)", "object Form1: TForm1\n  BorderStyle = None\nend", false, true, true, true, false},
        {"tool window", "object Form1: TForm1\n  BorderStyle = bsToolWindow\nend", true, false, false, true,
         false},
    };
    for (const auto& c : cases) {
        const viewer::WindowFrame frame = FrameOfForm(Text(c.text));
        EXPECT_EQ(frame.border, c.border) << c.what;
        if (!c.border)
            continue;
        EXPECT_EQ(frame.minimize, c.minimize) << c.what;
        EXPECT_EQ(frame.maximize, c.maximize) << c.what;
        EXPECT_EQ(frame.close, c.close) << c.what;
        EXPECT_EQ(frame.help, c.help) << c.what;
    }
    // An FMX view's platform: a window frame on Windows only; a phone's or a tablet's view is the
    // client area alone.
    const struct {
        const char* platform;
        bool border;
    } platforms[] = {{"", true},         {"Windows", true}, {"Mac", false},
                     {"Android", false}, {"iPhone", false}, {"iPad", false}};
    for (const auto& p : platforms)
        EXPECT_EQ(FrameOfForm(Text("object Form1: TForm1\nend"), QString::fromLatin1(p.platform)).border,
                  p.border)
            << p.platform;
    EXPECT_EQ(FrameOfForm(Text("object Form1: TForm1\n  Caption = 'It''s'#13' mine'\nend")).caption,
              QStringLiteral("It's\r mine"));
}

TEST(WindowFrame, ClientAreaUnchangedInsideTheFrame) {
    QImage client(300, 80, QImage::Format_RGB32);
    client.fill(Qt::blue);
    const viewer::WindowFrame sizeable = FrameOfForm(Text("object Form1: TForm1\n  Caption = 'Main'\nend"));
    const QImage window = DrawWindowFrame(client, sizeable);
    ASSERT_EQ(window.size(), QSize(302, 80 + 30 + 2));
    EXPECT_EQ(window.copy(1, 31, 300, 80), client.convertToFormat(window.format()));
    EXPECT_NE(QColor(window.pixel(0, 50)), QColor(Qt::white)); // the border
    // three caption buttons of 46 pixels each, each with its glyph
    EXPECT_GE(GlyphColumnsFromRight(window, 16, 3 * 46), 3 * 9);
    const QImage dialog =
        DrawWindowFrame(client, FrameOfForm(Text("object Form1: TForm1\n  BorderStyle = bsDialog\nend")));
    EXPECT_EQ(GlyphColumnsFromRight(dialog, 16, 3 * 46), GlyphColumnsFromRight(dialog, 16, 46)); // close only
    // no frame: the client area alone
    EXPECT_EQ(DrawWindowFrame(client, FrameOfForm(Text("object Form1: TForm1\n  BorderStyle = bsNone\nend"))),
              client);
}
