/*
 * Turns the lines of a source unit into HTML with spans for comments, directives, strings, numbers
 * and keywords. Lines are handled strictly in order, because a comment may run on: the highlighter
 * returns the kind of comment still open at a line's end, and that is passed in with the next
 * line. Within a line a scan goes from left to right, and the first rule that fits takes its
 * characters. Text from the source is escaped on its way out, whether it lands in a span or not.
 */
#include "viewer/gallery/unithtml.h"

#include <QSet>
#include <array>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// The words are in lower case because the scan lowers a Pascal word before it looks it up; a new
// entry must be in lower case too. The set is built on the first call and shared afterwards.
const QSet<QString>& PascalKeywords() {
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char* word : {"and",
                                 "array",
                                 "as",
                                 "asm",
                                 "begin",
                                 "case",
                                 "class",
                                 "const",
                                 "constructor",
                                 "destructor",
                                 "dispinterface",
                                 "div",
                                 "do",
                                 "downto",
                                 "else",
                                 "end",
                                 "except",
                                 "exports",
                                 "file",
                                 "finalization",
                                 "finally",
                                 "for",
                                 "function",
                                 "goto",
                                 "if",
                                 "implementation",
                                 "in",
                                 "inherited",
                                 "initialization",
                                 "inline",
                                 "interface",
                                 "is",
                                 "label",
                                 "library",
                                 "mod",
                                 "nil",
                                 "not",
                                 "object",
                                 "of",
                                 "or",
                                 "out",
                                 "packed",
                                 "procedure",
                                 "program",
                                 "property",
                                 "raise",
                                 "record",
                                 "repeat",
                                 "resourcestring",
                                 "set",
                                 "shl",
                                 "shr",
                                 "string",
                                 "then",
                                 "threadvar",
                                 "to",
                                 "try",
                                 "type",
                                 "unit",
                                 "until",
                                 "uses",
                                 "var",
                                 "while",
                                 "with",
                                 "xor",
                                 "private",
                                 "protected",
                                 "public",
                                 "published",
                                 "override",
                                 "virtual",
                                 "overload",
                                 "reintroduce",
                                 "abstract",
                                 "static",
                                 "strict",
                                 "operator"})
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    return words;
}

// Looked up with the case as written, since C++ tells cases apart: "class" is a keyword, "Class"
// is not.
const QSet<QString>& CppKeywords() {
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char* word :
             {"auto",      "bool",     "break",     "case",     "catch",      "char",        "class",
              "const",     "continue", "default",   "delete",   "do",         "double",      "else",
              "enum",      "explicit", "extern",    "false",    "float",      "for",         "friend",
              "if",        "inline",   "int",       "long",     "namespace",  "new",         "nullptr",
              "operator",  "private",  "protected", "public",   "return",     "short",       "signed",
              "sizeof",    "static",   "struct",    "switch",   "template",   "this",        "throw",
              "true",      "try",      "typedef",   "typename", "union",      "unsigned",    "using",
              "virtual",   "void",     "volatile",  "while",    "__fastcall", "__published", "__property",
              "__closure", "__classid"})
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    return words;
}

// Where a multi-line comment continues into the next line.
enum class Open { None, Brace, ParenStar, CStar };

// Only text is escaped; cls goes out as it is and must be a plain class name.
void Span(QString& out, const char* cls, const QString& text) {
    out += u"<span class=\""_s + QLatin1StringView(cls) + u"\">"_s + HtmlEscaped(text) + u"</span>"_s;
}

// One line, continuing a comment left open; returns the comment still open at its end.
Open HighlightLine(const QString& line, engine::UnitLanguage language, Open open, QString& out) {
    // A language other than Cpp is scanned by the Pascal rules.
    const bool cpp = language == engine::UnitLanguage::Cpp;
    const QSet<QString>& keywords = cpp ? CppKeywords() : PascalKeywords();
    qsizetype i = 0;
    const qsizetype n = line.size();
    // Writes the comment from i up to and including its end mark, or the rest of the line when
    // there is none, and moves i behind it. For "x } y" with an open brace comment, the mark is at
    // 2, so "x }" is written and the scan goes on at 3. Returns the kind while the comment stays
    // open, otherwise None.
    const auto closeComment = [&](Open kind) {
        const QString end = kind == Open::Brace ? u"}"_s : kind == Open::ParenStar ? u"*)"_s : u"*/"_s;
        const qsizetype at = line.indexOf(end, i);
        const qsizetype stop = at < 0 ? n : at + end.size();
        Span(out, "cm", line.mid(i, stop - i));
        i = stop;
        return at < 0 ? kind : Open::None;
    };
    // Comes before the other rules, because text inside an open comment must not be read as code.
    // If the comment ends on this line, the rest of the line is scanned as usual.
    if (open != Open::None && (open = closeComment(open)) != Open::None)
        return open;
    // Trimmed for the test only, so an indented directive counts and keeps its indentation. In
    // Pascal a # begins a character code instead, which the number rule below takes.
    if (cpp && line.trimmed().startsWith(u'#')) {
        Span(out, "pp", line);
        return Open::None;
    }
    while (i < n) {
        const QChar c = line[i];
        // A null character at the line's end, so the tests for two characters fail there without
        // reading past the line.
        const QChar next = i + 1 < n ? line[i + 1] : QChar();
        // Both languages have this comment. It never stays open, so the next line starts as code.
        if (c == u'/' && next == u'/') {
            Span(out, "cm", line.mid(i));
            return Open::None;
        }
        if (!cpp && c == u'{') {
            if (next == u'$') { // a compiler directive
                const qsizetype at = line.indexOf(u'}', i);
                const qsizetype stop = at < 0 ? n : at + 1;
                Span(out, "pp", line.mid(i, stop - i));
                i = stop;
                continue;
            }
            // The search may start at the opening brace itself, as that cannot match the closing
            // one.
            if ((open = closeComment(Open::Brace)) != Open::None)
                return open;
            continue;
        }
        if ((!cpp && c == u'(' && next == u'*') || (cpp && c == u'/' && next == u'*')) {
            const Open kind = cpp ? Open::CStar : Open::ParenStar;
            const qsizetype start = i;
            // Steps over both opening characters before the search, so that the star of the
            // opening is not taken for the start of the end mark: "(*)" stays open.
            i += 2;
            const QString end = cpp ? u"*/"_s : u"*)"_s;
            const qsizetype at = line.indexOf(end, i);
            const qsizetype stop = at < 0 ? n : at + 2;
            Span(out, "cm", line.mid(start, stop - start));
            i = stop;
            // Without an end mark the rest of the line has been written, and the next line
            // continues the comment.
            if (at < 0)
                return kind;
            continue;
        }
        // Single quotes delimit in both languages, double quotes in C++ only. A doubled Pascal
        // quote needs no rule of its own: 'It''s' comes out as two adjoining strings, 'It' and
        // 's'.
        if (c == u'\'' || (cpp && c == u'"')) {
            qsizetype j = i + 1;
            while (j < n && line[j] != c) {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the string.
                if (cpp && line[j] == u'\\')
                    ++j;
                ++j;
            }
            // Includes the closing quote. Without one, j is already at n, or at n + 1 after a
            // backslash at the line's end, so it is held to n.
            j = std::min(n, j + 1);
            Span(out, "st", line.mid(i, j - i));
            i = j;
            continue;
        }
        // Pascal's $FF and #13 count as numbers as well; a $ with no letter or digit after it is
        // plain text. Letters are taken along, so that 0x1F or $FF stays in one piece.
        if (c.isDigit() || (!cpp && c == u'$' && next.isLetterOrNumber()) || (!cpp && c == u'#')) {
            qsizetype j = i + 1;
            while (j < n && (line[j].isLetterOrNumber() || line[j] == u'.'))
                ++j;
            Span(out, "nu", line.mid(i, j - i));
            i = j;
            continue;
        }
        if (c.isLetter() || c == u'_') {
            qsizetype j = i + 1;
            while (j < n && (line[j].isLetterOrNumber() || line[j] == u'_'))
                ++j;
            const QString word = line.mid(i, j - i);
            // Only the lookup uses lower case; the word goes out as the source spells it.
            if (keywords.contains(cpp ? word : word.toLower()))
                Span(out, "kw", word);
            else
                out += HtmlEscaped(word);
            i = j;
            continue;
        }
        // Blanks, operators and other characters go out one at a time. Like each branch above that
        // continues, this moves i forward, so the loop ends.
        out += HtmlEscaped(QString(c));
        ++i;
    }
    return Open::None;
}

} // namespace

// Goes over the input once, so the ampersand of an entity just written is not escaped again. Both
// kinds of quotes are replaced too, which lets the result stand inside an attribute value.
QString HtmlEscaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += u"&amp;"_s;
            break;
        case '<':
            out += u"&lt;"_s;
            break;
        case '>':
            out += u"&gt;"_s;
            break;
        case '"':
            out += u"&quot;"_s;
            break;
        case '\'':
            out += u"&#39;"_s;
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString HighlightedUnit(const QStringList& lines, engine::UnitLanguage language) {
    QString out;
    Open open = Open::None;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The ids count from 1 (L1, L2), as do the handler lines in the gallery's JSON.
        out += u"<span class=\"line\" id=\"L"_s + QString::number(i + 1) + u"\">"_s;
        // open goes in as the state left by the line before and is replaced by the state after
        // this one.
        open = HighlightLine(lines[i], language, open, out);
        // Can close here even while a comment is open, because each inner span ends on its own
        // line and the next line opens a new one.
        out += u"</span>\n"_s;
    }
    return out;
}

} // namespace viewer
