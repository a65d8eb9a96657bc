/*
 * Pins down how single lines of a form text are classed and taken apart, and how searches over a
 * whole text use that. The first tests feed one line at a time to the predicates and header
 * parsers; the later ones build a numbered text with Lines and look for properties in it. The two
 * belong together: a caption that finishes with the word end counts as an end line, and the search
 * tests rely on exactly that.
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

QString S(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

TEST(FormText, LineVocabulary) {
    // Indentation decides here: a header at column 0 is the root and is not reported as an object
    // line. The same holds for inherited and for end below.
    EXPECT_FALSE(IsObjectLine(S("object Form1: TForm1"))); // the root
    EXPECT_TRUE(IsObjectLine(S("  object Button1: TButton")));
    // The keyword is compared with its case, so a capital O is enough to keep a line out.
    EXPECT_FALSE(IsObjectLine(S("  Object Du_TTimer_1: TPanel"))); // the engine's own tiles
    EXPECT_FALSE(IsObjectLine(S("  inherited Button1: TButton [0]")));
    EXPECT_TRUE(IsInheritedLine(S("  inherited Button1: TButton [0]")));
    EXPECT_FALSE(IsInheritedLine(S("inherited Form2: TForm2")));
    EXPECT_TRUE(IsInlineLine(S("  inline Frame11: TFrame1")));
    // Values that mention the keywords are no headers: rewriting them would break the form.
    EXPECT_FALSE(IsObjectLine(S("        'it, under Section 2) in object code or executable form'")));
    EXPECT_FALSE(IsObjectLine(S("    Caption = 'Select an object to inspect'")));
    EXPECT_FALSE(IsInheritedLine(S("    Hint = 'inherited from the base form'")));
    EXPECT_FALSE(IsObjectLine(S("      object")));
    EXPECT_TRUE(IsEndLine(S("  end")));
    // A text value whose last word is end passes as an end line too. FindPropertyLine stops at
    // such a caption for this reason.
    EXPECT_TRUE(IsEndLine(S("    Caption = 'the end'")));
    EXPECT_FALSE(IsEndLine(S("end")));
    EXPECT_TRUE(IsPropertyLine(S("    Left = 8")));
    EXPECT_FALSE(IsPropertyLine(S("      'a line of a list'")));
    EXPECT_EQ(PropertyKey(S("    Font.Name = 'Tahoma'")), S("Font.Name"));
    // A line without an equals sign gives its trimmed text as the key.
    EXPECT_EQ(PropertyKey(S("  end")), S("end"));
}

TEST(FormText, HeaderParsing) {
    // The class is the text after the colon, without blanks around it or a bracketed position.
    // Without a colon the first word after the keyword is the class, so "object TPage extra" gives
    // TPage, while a colon with nothing after it gives an empty text.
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
    for (const auto& c : cases)
        EXPECT_EQ(HeaderClassText(S(c.line)), S(c.classText)) << c.line;

    // The leading T of the class is dropped and the number appended: TTabPage with 30 becomes
    // TabPage30.
    EXPECT_EQ(UnnamedObjectName(S("TTabPage"), 30), S("TabPage30"));
    EXPECT_EQ(UnnamedObjectName(S("TPage"), 12), S("Page12"));
    EXPECT_EQ(ObjectLineName(S("    object PopupMenu1: TPopupMenu")), S("PopupMenu1"));
    EXPECT_EQ(ObjectLineName(S("      object TPage")), S(""));
    EXPECT_EQ(InheritedLineName(S("  inherited Button1: TButton [2]")), S("Button1"));
    EXPECT_EQ(RootClassText(Lines({"object Form1: TForm1", "end"})), S("TForm1"));
    // Unlike HeaderClassText, the root's class text keeps the bracketed position.
    EXPECT_EQ(RootClassText(Lines({"inherited Form2: TForm2 [0]", "end"})), S("TForm2 [0]"));
    EXPECT_EQ(RootClassText(TStringList()), S(""));
}

TEST(FormText, HeaderClassTextIsCutAfter1255Characters) {
    const QString longClass(2000, QLatin1Char('T'));
    // The cut falls before trimming: 1255 characters after the colon are one blank and 1254
    // letters, and the blank is then removed.
    EXPECT_EQ(HeaderClassText(S("  object X: ") + longClass).size(), 1254); // the blank counts
}

TEST(FormText, FindPropertyLineStopsAtTheObjectsEnd) {
    // The third argument of FindPropertyLine is an index into this list, as numbered at the right.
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
    EXPECT_EQ(FindPropertyLine(text, S(" Left "), 2), S("")); // the caption line stops it
    EXPECT_EQ(FindPropertyLine(text, S(" Left "), 3), S("    Left = 8"));
    EXPECT_EQ(FindPropertyLine(text, S(" Left "), 6), S("    Left = 16")); // not the dotted margin
    EXPECT_EQ(FindPropertyLine(text, S(" Top "), 6), S(""));               // the child's header stops it
    // The line is compared with the key before it is tested as an end line, otherwise this caption
    // would stop the search instead of being found.
    EXPECT_EQ(FindPropertyLine(text, S("Left end"), 11), S("    Caption = 'Left end'"));
    EXPECT_EQ(FindPropertyLine(text, S(" Width "), 13), S(""));
    // A start beyond the last line gives an empty result, just as a search that runs off the end
    // does.
    EXPECT_EQ(FindPropertyLine(text, S(" Width "), 99), S(""));
}

TEST(FormText, RootHasCaption) {
    EXPECT_TRUE(RootHasCaption(Lines({"object Form1: TForm1", "  Left = 0", "  Caption = 'Main'",
                                      "  object Button1: TButton", "  end", "end"})));
    // The caption belongs to the label; the walk must stop at the child's header before it gets
    // there.
    EXPECT_FALSE(RootHasCaption(Lines({"object Frame1: TFrame1", "  Left = 0", "  object Label1: TLabel",
                                       "    Caption = 'Name'", "  end", "end"})));
    EXPECT_FALSE(RootHasCaption(Lines({"object Form1: TForm1"})));
    // Any "object " stops the walk, even the engine's own capitalised tiles do not.
    EXPECT_FALSE(
        RootHasCaption(Lines({"object F: TForm", "  inline X: TFrame1", "  object ", "  Caption = 'x'"})));
}
