/*
 * Checks the functions that read a form file line by line: what kind of line it is, which name,
 * class or property key it carries, and where a search through an object's lines stops. The first
 * tests pass single lines, the later ones whole forms as string lists, where the index in the list
 * is the line a search starts from. Indentation carries meaning throughout: a header or an end in
 * column zero belongs to the root, an indented one to a child.
 */
#include "engine/formtext.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TStringList Lines(std::initializer_list<const char*> lines) {
    TStringList text;
    for (const char* line : lines)
        text.Add(QString::fromUtf8(line));
    return text;
}

using namespace Qt::Literals::StringLiterals;

} // namespace

TEST(FormText, LineVocabulary) {
    EXPECT_FALSE(IsObjectLine(u"object Form1: TForm1"_s)); // the root
    EXPECT_TRUE(IsObjectLine(u"  object Button1: TButton"_s));
    EXPECT_FALSE(IsObjectLine(u"  Object Du_TTimer_1: TPanel"_s)); // the engine's own tiles
    EXPECT_FALSE(IsObjectLine(u"  inherited Button1: TButton [0]"_s));
    EXPECT_TRUE(IsInheritedLine(u"  inherited Button1: TButton [0]"_s));
    EXPECT_FALSE(IsInheritedLine(u"inherited Form2: TForm2"_s));
    EXPECT_TRUE(IsInlineLine(u"  inline Frame11: TFrame1"_s));
    // Values that mention the keywords are no headers: rewriting them would break the form.
    EXPECT_FALSE(IsObjectLine(u"        'it, under Section 2) in object code or executable form'"_s));
    EXPECT_FALSE(IsObjectLine(u"    Caption = 'Select an object to inspect'"_s));
    EXPECT_FALSE(IsInheritedLine(u"    Hint = 'inherited from the base form'"_s));
    // The keyword alone, with no blank and name after it, is not a header either.
    EXPECT_FALSE(IsObjectLine(u"      object"_s));
    EXPECT_TRUE(IsEndLine(u"  end"_s));
    // The end test does not look at quotes, so a caption holding the word end after a blank counts
    // as an end line. The property search further down stops early for the same reason.
    EXPECT_TRUE(IsEndLine(u"    Caption = 'the end'"_s));
    EXPECT_FALSE(IsEndLine(u"end"_s));
    EXPECT_TRUE(IsPropertyLine(u"    Left = 8"_s));
    EXPECT_FALSE(IsPropertyLine(u"      'a line of a list'"_s));
    EXPECT_EQ(PropertyKey(u"    Font.Name = 'Tahoma'"_s), u"Font.Name"_s);
    // Without an equals sign the whole line comes back, trimmed of its blanks.
    EXPECT_EQ(PropertyKey(u"  end"_s), u"end"_s);
}

TEST(FormText, HeaderParsing) {
    const struct {
        const char* line;
        const char* classText;
    } cases[] = {
        {"  object Button1: TButton", "TButton"},
        {"  inherited Button1: TButton [0]", "TButton"},
        {"  inline Frame1: TFrame1 [2]", "TFrame1"},
        {"  object Button1 :  TButton  ", "TButton"},
        {"      object TTabPage", "TTabPage"},
        {"      object TPage extra", "TPage"},
        {"  object Name:", ""},
        {"object", ""},
    };
    // With a colon the class is the word after it, without the position in brackets; without a
    // colon it is the word after the keyword, so "object TPage extra" gives TPage.
    for (const auto& c : cases)
        EXPECT_EQ(HeaderClassText(QString::fromUtf8(c.line)), QString::fromUtf8(c.classText)) << c.line;

    // The leading T is dropped and the number appended, so TTabPage with 30 becomes TabPage30.
    EXPECT_EQ(UnnamedObjectName(u"TTabPage"_s, 30), u"TabPage30"_s);
    EXPECT_EQ(UnnamedObjectName(u"TPage"_s, 12), u"Page12"_s);
    EXPECT_EQ(ObjectLineName(u"    object PopupMenu1: TPopupMenu"_s), u"PopupMenu1"_s);
    EXPECT_EQ(ObjectLineName(u"      object TPage"_s), u""_s);
    EXPECT_EQ(InheritedLineName(u"  inherited Button1: TButton [2]"_s), u"Button1"_s);
    EXPECT_EQ(RootClassText(Lines({"object Form1: TForm1", "end"})), u"TForm1"_s);
    // Unlike HeaderClassText, this keeps the position in brackets as part of the result.
    EXPECT_EQ(RootClassText(Lines({"inherited Form2: TForm2 [0]", "end"})), u"TForm2 [0]"_s);
    EXPECT_EQ(RootClassText(TStringList()), u""_s);
}

TEST(FormText, HeaderClassTextIsCutAfter1255Characters) {
    // The text after the colon is one blank and 2000 letters. Cut to 1255 characters and then
    // trimmed, 1254 letters are left.
    const QString longClass(2000, QLatin1Char('T'));
    EXPECT_EQ(HeaderClassText(u"  object X: "_s + longClass).size(), 1254); // the blank counts
}

TEST(FormText, FindPropertyLineStopsAtTheObjectsEnd) {
    const TStringList text = Lines({
        "object Form1: TForm1",     // 0
        "  object Label1: TLabel",  // 1
        "    Caption = 'the end'",  // 2
        "    Left = 8",             // 3
        "  end",                    // 4
        "  object Panel1: TPanel",  // 5
        "    Margins.Left = 3",     // 6
        "    Left = 16",            // 7
        "    object Edit1: TEdit",  // 8
        "      Top = 4",            // 9
        "    end",                  // 10
        "    Caption = 'Left end'", // 11
        "  end",                    // 12
        "end",                      // 13
    });
    EXPECT_EQ(FindPropertyLine(text, u" Left "_s, 2), u""_s); // the caption line stops it
    EXPECT_EQ(FindPropertyLine(text, u" Left "_s, 3), u"    Left = 8"_s);
    EXPECT_EQ(FindPropertyLine(text, u" Left "_s, 6), u"    Left = 16"_s); // not the dotted margin
    EXPECT_EQ(FindPropertyLine(text, u" Top "_s, 6), u""_s);               // the child's header stops it
    // This line is both a match and an end line; it is found because the match is tested before
    // the stop.
    EXPECT_EQ(FindPropertyLine(text, u"Left end"_s, 11), u"    Caption = 'Left end'"_s);
    EXPECT_EQ(FindPropertyLine(text, u" Width "_s, 13), u""_s);
    EXPECT_EQ(FindPropertyLine(text, u" Width "_s, 99), u""_s);
}

TEST(FormText, RootHasCaption) {
    EXPECT_TRUE(RootHasCaption(Lines({"object Form1: TForm1", "  Left = 0", "  Caption = 'Main'",
                                      "  object Button1: TButton", "  end", "end"})));
    // The caption here belongs to the label, so the walk has to stop at the first child's header.
    EXPECT_FALSE(RootHasCaption(Lines({"object Frame1: TFrame1", "  Left = 0", "  object Label1: TLabel",
                                       "    Caption = 'Name'", "  end", "end"})));
    EXPECT_FALSE(RootHasCaption(Lines({"object Form1: TForm1"})));
    // Any "object " stops the walk, even the engine's own capitalised tiles do not.
    EXPECT_FALSE(
        RootHasCaption(Lines({"object F: TForm", "  inline X: TFrame1", "  object ", "  Caption = 'x'"})));
}
