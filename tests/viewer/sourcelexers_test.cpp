// The source view's highlighting: which style each piece of Pascal, INI and C++ text gets.

#include "viewer/window/sourcelexers.h"

#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

using namespace viewer;
using namespace Qt::Literals::StringLiterals;

namespace {

// The style of the first character of each sought piece, after the whole text was styled.
template <typename Lexer> int StyleOf(const QString& text, const QString& piece, int occurrence = 0) {
    // Each call builds its own editor and styles the text from scratch, so no case depends on
    // another. The widget is never shown.
    QsciScintilla editor;
    editor.setUtf8(true);
    // The editor is the lexer's parent and deletes it on return; setLexer alone takes no
    // ownership.
    auto* lexer = new Lexer(&editor);
    editor.setLexer(lexer);
    editor.setText(text);
    // Scintilla styles text lazily, mostly when it paints. This forces the whole range (0 to -1,
    // the end) through the lexer, without which the style read below would still be the initial 0.
    editor.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
    // Starting at -1 makes the first search begin at index 0, and each further one begins just
    // past the previous hit. The piece must occur in the text, and the search is case-sensitive:
    // "BEGIN" passes over the "begin" inside a comment.
    qsizetype at = -1;
    for (int i = 0; i <= occurrence; ++i)
        at = text.indexOf(piece, at + 1);
    // Scintilla counts UTF-8 bytes, QString counts UTF-16 units. In the Pascal text below "{ a" is
    // at index 12 but at byte 13, because the Ü before it takes two bytes.
    const int position = int(text.left(at).toUtf8().size());
    return int(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, position));
}

} // namespace

TEST(PascalLexer, StylesOfThePieces) {
    // The Ü stands near the start, so the pieces after it also test the byte positions. The brace
    // comment holds a keyword on its second line, which must keep the comment's style.
    const QString unit = u"unit Ünit1;\n"
                         u"{ a comment\n  over two lines with begin }\n"
                         u"(* black\n comment *)\n"
                         u"procedure TForm1.Go; // line comment\n"
                         u"BEGIN\n"
                         u"  s := 'single' + \"double\";\n"
                         u"  n := $1F + 42;\n"
                         u"End;\n"_s;
    const struct {
        const char* piece;
        // Counted from 0.
        int occurrence;
        int style;
    } cases[] = {
        {"unit", 0, PascalLexer::Keyword},
        {"Ünit1", 0, PascalLexer::Default},
        {"{ a", 0, PascalLexer::BraceComment},
        {"over two", 0, PascalLexer::BraceComment},
        {"begin }", 0, PascalLexer::BraceComment},
        {"(* black", 0, PascalLexer::ParenComment},
        {"comment *)", 0, PascalLexer::ParenComment},
        {"procedure", 0, PascalLexer::Keyword},
        {"// line", 0, PascalLexer::LineComment},
        {"BEGIN", 0, PascalLexer::Keyword},
        {"'single'", 0, PascalLexer::String},
        {"\"double\"", 0, PascalLexer::String},
        {"$1F", 0, PascalLexer::Number},
        {"42", 0, PascalLexer::Number},
        {":=", 0, PascalLexer::Symbol},
        {";", 0, PascalLexer::Symbol},
        {"End", 0, PascalLexer::Keyword},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StyleOf<PascalLexer>(unit, QString::fromUtf8(c.piece), c.occurrence), c.style) << c.piece;
    EXPECT_TRUE(PascalLexer::IsKeyword("resourcestring"));
    // A routine of the run-time library, not a reserved word.
    EXPECT_FALSE(PascalLexer::IsKeyword("writeln"));
}

TEST(IniLexer, StylesOfThePieces) {
    const QString ini = u"[Window]\nWidth=640\n; comment\n"_s;
    EXPECT_EQ(StyleOf<IniLexer>(ini, u"[Window]"_s), IniLexer::Section);
    EXPECT_EQ(StyleOf<IniLexer>(ini, u"="_s), IniLexer::Assignment);
    EXPECT_EQ(StyleOf<IniLexer>(ini, u"640"_s), IniLexer::Number);
    EXPECT_EQ(StyleOf<IniLexer>(ini, u"; comment"_s), IniLexer::Comment);
    EXPECT_EQ(StyleOf<IniLexer>(ini, u"Width"_s), IniLexer::Default);
}

TEST(CppLexer, StylesOfThePiecesWithCppBuildersOwnWords) {
    // __fastcall and __published are no standard C++ keywords; a lexer without them in its word
    // list would style them as identifiers.
    const QString unit = u"#include \"Unit1.h\"\n/* block */\n"
                         u"void __fastcall TForm1::Button1Click(TObject *Sender) // line\n{\n"
                         u"  Caption = \"text\"; int n = 42; char c = 'x';\n}\n"
                         u"__published:\n"_s;
    const struct {
        const char* piece;
        int style;
    } cases[] = {
        {"#include", QsciLexerCPP::PreProcessor},
        {"/* block", QsciLexerCPP::Comment},
        {"void", QsciLexerCPP::Keyword},
        {"__fastcall", QsciLexerCPP::Keyword},
        {"TForm1", QsciLexerCPP::Identifier},
        {"// line", QsciLexerCPP::CommentLine},
        {"\"text\"", QsciLexerCPP::DoubleQuotedString},
        {"42", QsciLexerCPP::Number},
        {"'x'", QsciLexerCPP::SingleQuotedString},
        {"__published", QsciLexerCPP::Keyword},
        {"{", QsciLexerCPP::Operator},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StyleOf<CppLexer>(unit, QString::fromUtf8(c.piece)), c.style) << c.piece;
    // In the colours of the Pascal highlighting: keywords green and bold, strings blue.
    CppLexer lexer;
    PascalLexer pascal;
    // The two lexers number their styles separately, so colours are compared by role, each through
    // its own enum.
    EXPECT_EQ(lexer.color(QsciLexerCPP::Keyword), pascal.color(PascalLexer::Keyword));
    EXPECT_TRUE(lexer.font(QsciLexerCPP::Keyword).bold());
    EXPECT_EQ(lexer.color(QsciLexerCPP::DoubleQuotedString), pascal.color(PascalLexer::String));
}
