/*
 * Checks how AddDesigntimeTiles extends a form's lines with a small tile and a name label for
 * components such as timers and menus. The lines are changed in place, and the tests compare the
 * resulting texts. Text width comes in as a function, so a test can fix it and the label's
 * position and width no longer depend on a font. The numbers at the end of the generated names are
 * the line count at the time each line is added, so they shift whenever a tile gains or loses a
 * line.
 */
#include "engine/tiles.h"
#include "tests/engine/lines_helper.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace engine;
using namespace enginetest;

namespace {

// The same width for any name: with the margin of 12 each label is 52 wide.
double Forty(const QString&) {
    return 40.0;
}

QStringList Texts(const Lines& lines) {
    QStringList out;
    for (const TextLine& line : lines)
        out.append(line.text);
    return out;
}

// Six lines with a position on the timer, so the first generated name ends in 6.
Lines TimerForm() {
    return ToLines(Text({"object frmDynaForm: TfrmDynaForm", "  object Timer1: TTimer", "    Left = 100",
                         "    Top = 50", "  end", "end"}));
}

} // namespace

TEST(Tiles, VclTimerTileAndLabel) {
    Lines lines = TimerForm();
    // The tile takes 11 lines, hence 6 + 11 = 17 for the label. Its Left is 100 + 17 - 52 / 2 = 91
    // and its Top 50 + 34 = 84.
    AddDesigntimeTiles(lines, VclDialect(), Forty);
    EXPECT_EQ(Texts(lines), Strings({"object frmDynaForm: TfrmDynaForm",
                                     "  object Timer1: TTimer",
                                     "    Left = 100",
                                     "    Top = 50",
                                     "  end",
                                     "  Object Du_TTimer_6: TPanel",
                                     "    Left = 100",
                                     "    Top = 50",
                                     "    Caption = 'TIM'",
                                     "    Hint = 'Timer1: TTimer'",
                                     "    ShowHint = True",
                                     "    Width = 32",
                                     "    Height = 32",
                                     "    Color = clGray",
                                     "    ParentBackground = False",
                                     "  end",
                                     "  Object HL_Label17: TPanel",
                                     "    Left = 91",
                                     "    Top = 84",
                                     "    Width = 52",
                                     "    Height = 16",
                                     "    Font.Height = -10",
                                     "    BevelOuter = bvNone",
                                     "    Caption = 'Timer1'",
                                     "  end",
                                     "end"}));
}

TEST(Tiles, FmxTimerTileUsesPositionAndRoundsHalfToEven) {
    Lines lines = TimerForm();
    // Rounded up, 40.5 would show as a Width of 53; Left would stay 91, as 53 / 2 is 26 too. The
    // inner label is the eighth tile line, so it is numbered 13, and the 13 tile lines put the
    // outer label at 19.
    AddDesigntimeTiles(lines, FmxDialect(), [](const QString&) { return 40.5; }); // rounds to 40
    EXPECT_EQ(Texts(lines), Strings({"object frmDynaForm: TfrmDynaForm",
                                     "  object Timer1: TTimer",
                                     "    Left = 100",
                                     "    Top = 50",
                                     "  end",
                                     "  Object Du_TTimer_6: TRectangle",
                                     "    Position.X = 100",
                                     "    Position.Y = 50",
                                     "    HitTest = True",
                                     "    Width = 32",
                                     "    Height = 32",
                                     "    Fill.Color = clGray",
                                     "    Object Du_TTimer_13: TLabel",
                                     "      Align = Client",
                                     "      Text = ' TIM'",
                                     "      HelpKeyword = 'Timer1: TTimer'",
                                     "    end",
                                     "  end",
                                     "  Object HL_Label19: TLabel",
                                     "    Position.X = 91",
                                     "    Position.Y = 84",
                                     "    Width = 52",
                                     "    Height = 16",
                                     "    Text = 'Timer1'",
                                     "  end",
                                     "end"}));
}

TEST(Tiles, TableOrderNumbersAndPopupMenuLine) {
    Lines lines = ToLines(Text({"object F: TF", "  object PM1: TPopupMenu", "  end",
                                "  object MM1: TMainMenu", "  end", "  object AL1: TActionList", "  end",
                                "  object P1: TPanel", "    Caption = '@TX'", "  end", "end"}));
    // Copied before the first call, which changes its argument, so both dialects start from the
    // same form.
    Lines fmx = lines;
    AddDesigntimeTiles(lines, VclDialect(), FixedWidthText);
    const QStringList vcl = Texts(lines);
    EXPECT_TRUE(vcl.contains(u"  Object Du_TPopupMenu_11: TPanel"_s));
    EXPECT_TRUE(vcl.contains(u"    PopupMenu = PM1"_s));
    // Eleven lines come in. The popup menu's tile takes 12, one more than usual for its PopupMenu
    // line, which puts its label at 23; that label takes 9, so the main menu starts at 32.
    EXPECT_TRUE(vcl.contains(u"  Object Du_TMainMenu_32: TPanel"_s));
    // The action list and the panel get no tile.
    EXPECT_EQ(vcl.filter(QStringLiteral("Du_")).size(), 2);
    EXPECT_EQ(vcl.last(), u"end"_s);
    EXPECT_TRUE(vcl.contains(u"  Object HL_Label23: TPanel"_s)); // no position: empty lines in their place
    // The tiles start at index 10, in front of the final "end"; the first label follows at 22, and
    // its empty Left and Top are at 23 and 24.
    EXPECT_EQ(vcl[24], QString());
    AddDesigntimeTiles(fmx, FmxDialect(), FixedWidthText);
    EXPECT_EQ(Texts(fmx).filter(QStringLiteral("Du_TMainMenu")).size(), 0);
}

TEST(Tiles, PositionThatIsNoWholeNumberRaises) {
    Lines lines = ToLines(Text({"object F: TF", "  object T: TTimer", "    Left = 1.5", "  end", "end"}));
    EXPECT_THROW(AddDesigntimeTiles(lines, VclDialect(), FixedWidthText), EConvertError);
    EXPECT_EQ(StrToInt(u" -12 "_s), -12);
    // A dollar sign marks hexadecimal: 1 * 16 + 15 = 31.
    EXPECT_EQ(StrToInt(u"$1F"_s), 31);
}

// Lines put in front of the last one would push this header down with each insertion. They have to
// follow it instead, so the header stays at index 1 and the tile starts at 2.
TEST(Tiles, TextEndingWithATiledHeaderDoesNotLoop) {
    Lines lines = ToLines(Text({"object F: TF", "  object T: TTimer"}));
    AddDesigntimeTiles(lines, VclDialect(), FixedWidthText);
    EXPECT_EQ(lines[1].text, u"  object T: TTimer"_s);
    EXPECT_EQ(lines[2].text, u"  Object Du_TTimer_2: TPanel"_s);
}
