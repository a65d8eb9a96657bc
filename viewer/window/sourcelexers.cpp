/*
 * Colours Pascal, C++ and ini text in a QScintilla editor. Each lexer takes its colours and fonts
 * from a table of rows, applied in its constructor. The C++ lexer leaves the splitting of the text
 * to QsciLexerCPP and adds keywords; the Pascal and ini lexers get a range through styleText, move
 * its start back to the start of the line and paint the bytes from left to right. No lexer keeps
 * state between calls: an open Pascal comment is recognised by the style already given to the
 * character before the line.
 */
#include "viewer/window/sourcelexers.h"

#include <QColor>
#include <QFont>
#include <QSet>
#include <Qsci/qsciscintilla.h>
#include <array>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// The styler's font: Courier New 11 px, given in points as Scintilla expects them (96 dpi).
QFont SourceFont(bool bold = false, bool italic = false) {
    QFont font(u"Courier New"_s);
    font.setStyleHint(QFont::TypeWriter);
    // This gives 8.25 points, a fraction that setPointSize, which takes whole numbers, could not
    // hold.
    font.setPointSizeF(11.0 * 72.0 / 96.0);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The look of one style number. The row holds only a pointer to its description, so that text must
// live as long as the table, as a literal does.
struct StyleRow {
    int style;
    QColor colour;
    bool bold;
    bool italic;
    const char* description;
};

// Only styles with a row get their colours here, so a style added to a lexer needs a row in its
// table too.
void ApplyStyles(QsciLexer& lexer, const StyleRow* rows, size_t count) {
    lexer.setDefaultFont(SourceFont());
    lexer.setDefaultPaper(Qt::white);
    lexer.setDefaultColor(Qt::black);
    for (size_t i = 0; i < count; ++i) {
        lexer.setColor(rows[i].colour, rows[i].style);
        lexer.setPaper(Qt::white, rows[i].style);
        lexer.setFont(SourceFont(rows[i].bold, rows[i].italic), rows[i].style);
    }
}

// An empty text for a number without a row is QScintilla's sign that the style does not exist.
QString Describe(const StyleRow* rows, size_t count, int style) {
    for (size_t i = 0; i < count; ++i)
        if (rows[i].style == style)
            return QString::fromLatin1(rows[i].description);
    return {};
}

// The colours must stand before the tables, which copy them: objects of one file are initialised
// in the order of their definition.
const QColor kNavy(0, 0, 0x80);
const QColor kGreen(0, 0x80, 0);
const QColor kFuchsia(0xFF, 0, 0xFF);

// The two block comments need separate style numbers for more than their look: styleText learns
// from the number which closing mark a comment begun above is waiting for.
const std::array kPascalStyles = {
    StyleRow{PascalLexer::Default, Qt::black, false, false, "Default"},
    StyleRow{PascalLexer::Keyword, kGreen, true, false, "Keyword"},
    StyleRow{PascalLexer::String, Qt::blue, false, false, "String"},
    StyleRow{PascalLexer::Symbol, Qt::red, false, false, "Symbol"},
    StyleRow{PascalLexer::BraceComment, kNavy, false, true, "Comment { }"},
    StyleRow{PascalLexer::ParenComment, Qt::black, false, false, "Comment (* *)"},
    StyleRow{PascalLexer::LineComment, kNavy, false, true, "Comment //"},
    StyleRow{PascalLexer::Number, kFuchsia, true, false, "Number"},
};

const std::array kIniStyles = {
    StyleRow{IniLexer::Default, Qt::black, false, false, "Default"},
    StyleRow{IniLexer::Section, Qt::black, false, false, "Section"},
    StyleRow{IniLexer::Assignment, Qt::red, true, false, "Assignment"},
    StyleRow{IniLexer::Comment, Qt::blue, true, false, "Comment"},
    StyleRow{IniLexer::Number, kGreen, false, true, "Number"},
};

const std::array kCppStyles = {
    StyleRow{QsciLexerCPP::Default, Qt::black, false, false, "Default"},
    StyleRow{QsciLexerCPP::Identifier, Qt::black, false, false, "Identifier"},
    StyleRow{QsciLexerCPP::Keyword, kGreen, true, false, "Keyword"},
    StyleRow{QsciLexerCPP::KeywordSet2, kGreen, true, false, "Keyword"},
    StyleRow{QsciLexerCPP::DoubleQuotedString, Qt::blue, false, false, "String"},
    StyleRow{QsciLexerCPP::SingleQuotedString, Qt::blue, false, false, "Character"},
    StyleRow{QsciLexerCPP::RawString, Qt::blue, false, false, "String"},
    StyleRow{QsciLexerCPP::Operator, Qt::red, false, false, "Symbol"},
    StyleRow{QsciLexerCPP::Comment, kNavy, false, true, "Comment"},
    StyleRow{QsciLexerCPP::CommentLine, kNavy, false, true, "Comment //"},
    StyleRow{QsciLexerCPP::CommentDoc, kNavy, false, true, "Comment /** */"},
    StyleRow{QsciLexerCPP::CommentLineDoc, kNavy, false, true, "Comment ///"},
    StyleRow{QsciLexerCPP::Number, kFuchsia, true, false, "Number"},
    StyleRow{QsciLexerCPP::PreProcessor, Qt::darkGray, false, false, "Preprocessor"},
    StyleRow{QsciLexerCPP::UnclosedString, Qt::blue, false, false, "String"},
};

// The words must be in lower case, because the lookup is made with a lowered word.
constexpr std::array kKeywords = {
    "absolute",    "abstract",    "and",       "array",          "as",         "asm",       "assembler",
    "automated",   "begin",       "break",     "case",           "cdecl",      "class",     "const",
    "constructor", "continue",    "default",   "deprecated",     "destructor", "dispid",    "dispinterface",
    "div",         "do",          "downto",    "dynamic",        "else",       "end",       "except",
    "exports",     "external",    "far",       "file",           "finalise",   "finally",   "for",
    "forward",     "function",    "if",        "implementation", "in",         "inherited", "initialise",
    "inline",      "interface",   "is",        "label",          "library",    "message",   "mod",
    "near",        "nil",         "not",       "object",         "of",         "or",        "out",
    "overload",    "override",    "packed",    "pascal",         "platform",   "private",   "procedure",
    "program",     "property",    "protected", "public",         "published",  "raise",     "record",
    "register",    "reintroduce", "repeat",    "resourcestring", "safecall",   "set",       "shl",
    "shr",         "stdcall",     "stored",    "string",         "then",       "threadvar", "to",
    "try",         "type",        "unit",      "until",          "uses",       "var",       "virtual",
    "while",       "with",        "xor",
};
// Catches a word lost or added by accident; a forgotten comma would join two literals into one and
// change the count.
static_assert(kKeywords.size() == 94);

// Blanks and line ends count as symbols as well. That the line end gets this style matters: it
// tells the next line that no comment is open.
bool IsSymbol(char c) {
    return c == '\r' || c == '\n' || QByteArrayView(" ,;:.(){}[]=+-*/^%<>#").contains(c);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// ASCII only: the bytes of a multi-byte UTF-8 character are no letters here, and outside comments
// and strings styleText paints them one by one as Default.
bool IsIdentStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsIdentPart(char c) {
    return IsIdentStart(c) || IsDigit(c);
}

// The text between two positions of the editor, as Scintilla stores it (UTF-8).
QByteArray TextRange(QsciScintilla* editor, int start, int end) {
    // Scintilla writes a NUL after the text, so the buffer needs one byte more, which chop takes
    // off again. Positions are byte offsets, not characters.
    QByteArray bytes(end - start + 1, '\0');
    editor->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, start, end, bytes.data());
    bytes.chop(1);
    return bytes;
}

// Styling starts at the beginning of a line, so that a comment begun above is known.
int LineStart(QsciScintilla* editor, int position) {
    const long line = editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
    return int(editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
}

} // namespace

bool PascalLexer::IsKeyword(const QByteArray& lowerWord) {
    // Built once, at the first call. The set holds QByteArrays so that words compare by content
    // and not by pointer.
    static const QSet<QByteArray> keywords = [] {
        QSet<QByteArray> set;
        for (const char* word : kKeywords)
            set.insert(QByteArray(word));
        return set;
    }();
    return keywords.contains(lowerWord);
}

PascalLexer::PascalLexer(QObject* parent) : QsciLexerCustom(parent) {
    ApplyStyles(*this, kPascalStyles.data(), kPascalStyles.size());
}

QString PascalLexer::description(int style) const {
    return Describe(kPascalStyles.data(), kPascalStyles.size(), style);
}

// For auto-indentation: QScintilla looks for these words, separated by blanks, in the style
// returned, so a "begin" inside a comment or string does not indent.
const char* PascalLexer::blockStart(int* style) const {
    if (style)
        *style = Keyword;
    return "begin try case class record interface";
}

const char* PascalLexer::blockEnd(int* style) const {
    if (style)
        *style = Keyword;
    return "end";
}

// Paints from the start of the line that holds start up to end. The order of the branches matters:
// comments are tested before symbols, or "//" and "(*" would be painted as single symbols. Each
// pass takes at least one byte, so the loop ends.
void PascalLexer::styleText(int start, int end) {
    QsciScintilla* ed = editor();
    if (!ed || end <= start)
        return;
    start = LineStart(ed, start);
    // A block comment still open at the end of the line above goes on here.
    int state = Default;
    if (start > 0) {
        // The character before the line is normally a line end. An open comment has painted it
        // too, while after a closed one it has the style Symbol, so its style tells whether the
        // comment goes on. The line above must have been styled before.
        const int before = int(ed->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, start - 1));
        const char last = char(ed->SendScintilla(QsciScintillaBase::SCI_GETCHARAT, start - 1));
        if (before == BraceComment && last != '}')
            state = BraceComment;
        else if (before == ParenComment)
            state = ParenComment;
    }
    // The closing mark has the comment's style as well, so when the comment ends right before
    // start only the last two characters show that it is closed.
    if (state == ParenComment && start >= 2) {
        const QByteArray tail = TextRange(ed, start - 2, start);
        if (tail == "*)")
            state = Default;
    }
    const QByteArray text = TextRange(ed, start, end);
    const qsizetype n = text.size();
    startStyling(start);
    qsizetype i = 0;
    // Moves Scintilla's styling position and i by the same length; if they parted, all later
    // styles would be shifted.
    auto paint = [&](qsizetype length, int style) {
        setStyling(int(length), style);
        i += length;
    };
    while (i < n) {
        const char c = text[i];
        const char next = i + 1 < n ? text[i + 1] : '\0';
        qsizetype j = i + 1;
        if (state == BraceComment || c == '{') {
            // In a comment begun above, the first byte may already be the closing brace, so the
            // search starts at i itself. Without a closing brace the rest of the range is painted,
            // and the next call picks the comment up from that style.
            const qsizetype close = text.indexOf('}', state == BraceComment ? i : i + 1);
            state = close < 0 ? BraceComment : Default;
            paint((close < 0 ? n : close + 1) - i, BraceComment);
            continue;
        }
        if (state == ParenComment || (c == '(' && next == '*')) {
            // A comment that opens here is searched from behind both its characters, so that the
            // star in "(*)" does not serve as part of the closing mark too.
            const qsizetype close = text.indexOf("*)", state == ParenComment ? i : i + 2);
            state = close < 0 ? ParenComment : Default;
            paint((close < 0 ? n : close + 2) - i, ParenComment);
            continue;
        }
        if (c == '/' && next == '/') {
            // Stops before the line end, which is painted as a symbol in the next pass.
            while (j < n && text[j] != '\n' && text[j] != '\r')
                ++j;
            paint(j - i, LineComment);
        } else if (c == '\'' || c == '"') {
            // A string also ends at the line end, so a missing quote affects one line only. A
            // doubled quote needs no case of its own: 'it''s' is painted as two strings that
            // touch.
            while (j < n && text[j] != c && text[j] != '\n' && text[j] != '\r')
                ++j;
            paint((j < n && text[j] == c ? j + 1 : j) - i, String);
        } else if (c == '$' && IsHexDigit(next)) {
            // "$1F" gives a length of 3. A "$" without a hex digit behind it does not get here and
            // is painted Default.
            while (j < n && IsHexDigit(text[j]))
                ++j;
            paint(j - i, Number);
        } else if (IsDigit(c)) {
            // Dots and exponent letters are taken along, so "1.5e3" is one number.
            while (j < n && (IsDigit(text[j]) || text[j] == '.' || text[j] == 'e' || text[j] == 'E'))
                ++j;
            paint(j - i, Number);
        } else if (IsIdentStart(c)) {
            while (j < n && IsIdentPart(text[j]))
                ++j;
            // Lowered for the lookup only, so "Begin" and "BEGIN" are coloured alike.
            paint(j - i, IsKeyword(text.mid(i, j - i).toLower()) ? Keyword : Default);
        } else {
            paint(1, IsSymbol(c) ? Symbol : Default);
        }
    }
}

CppLexer::CppLexer(QObject* parent) : QsciLexerCPP(parent) {
    // Comments get no fold of their own, and with compact folding off the blank lines after a
    // block stay visible when it is folded.
    setFoldComments(false);
    setFoldCompact(false);
    ApplyStyles(*this, kCppStyles.data(), kCppStyles.size());
}

const char* CppLexer::keywords(int set) const {
    // QScintilla numbers the sets from 1, and the first is the one painted as Keyword; the other
    // sets stay as the base class has them.
    if (set != 1)
        return QsciLexerCPP::keywords(set);
    // Static because the caller gets a bare pointer that must outlive the call. The blank before
    // the first added word keeps it apart from the last word of the base class, whose function is
    // called by its qualified name so that this one does not call itself.
    static const QByteArray words = QByteArray(QsciLexerCPP::keywords(1)) +
                                    " __fastcall __published __property __closure __classid __declspec "
                                    "__int64 __try __finally __except __automated __rtti _fastcall";
    return words.constData();
}

IniLexer::IniLexer(QObject* parent) : QsciLexerCustom(parent) {
    ApplyStyles(*this, kIniStyles.data(), kIniStyles.size());
}

QString IniLexer::description(int style) const {
    return Describe(kIniStyles.data(), kIniStyles.size(), style);
}

// Nothing carries over from one line to the next, so the start of the line is enough to begin
// from. In "Left=10" the four letters are painted one by one as Default, then "=" as Assignment
// and "10" as Number.
void IniLexer::styleText(int start, int end) {
    QsciScintilla* ed = editor();
    if (!ed || end <= start)
        return;
    start = LineStart(ed, start);
    const QByteArray text = TextRange(ed, start, end);
    const qsizetype n = text.size();
    startStyling(start);
    qsizetype i = 0;
    bool lineStart = true;
    while (i < n) {
        const char c = text[i];
        qsizetype j = i + 1;
        int style = Default;
        if (lineStart && (c == ';' || c == '#')) {
            while (j < n && text[j] != '\n' && text[j] != '\r')
                ++j;
            style = Comment;
        } else if (lineStart && c == '[') {
            // Looks at the character before j so that the bracket itself is included: "[View]"
            // ends with j at 6. Without a closing bracket the section runs to the line end.
            while (j < n && text[j - 1] != ']' && text[j] != '\n' && text[j] != '\r')
                ++j;
            style = Section;
        } else if (c == '=') {
            // Applies to each "=" outside comments and section headings, also to one within a
            // value.
            style = Assignment;
        } else if (IsDigit(c)) {
            while (j < n && IsDigit(text[j]))
                ++j;
            style = Number;
        }
        // Blanks leave the flag as it is, so an indented ";" or "[" still counts as the first in
        // its line; after any other character the flag stays off until the next line end.
        if (c != ' ' && c != '\t')
            lineStart = c == '\n' || c == '\r';
        setStyling(int(j - i), style);
        i = j;
    }
}

} // namespace viewer
