/*
 * Finds function definitions, base classes, class declarations and quoted includes in C++ source
 * held as text, by blanking and scanning rather than parsing. Apart from the include search, the
 * text first goes through CppCodeLines, which puts spaces in place of comments, literals and
 * preprocessor lines. Brackets inside those then cannot upset the counting, and a position in the
 * result is the same position in the source. CppDefinitions walks the joined result, cuts out the
 * declaration before a file-level brace, lets FunctionName look for a name in it and jumps over
 * the body.
 */
#include "engine/cppsource.h"

#include <QRegularExpression>
#include <array>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

bool IsIdentChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// Trailing blanks and a carriage return are passed over, so a line with a CRLF end that was split
// at "\n" still counts as continued.
bool EndsWithBackslash(const QString& line) {
    qsizetype end = line.size();
    while (end > 0 && (line[end - 1] == u'\r' || line[end - 1] == u' ' || line[end - 1] == u'\t'))
        --end;
    return end > 0 && line[end - 1] == u'\\';
}

// The text as one string of code, lines joined by "\n", and where each line begins in it.
struct Code {
    QString text;
    std::vector<qsizetype> lineStarts;

    int LineAt(qsizetype pos) const {
        const auto after = std::upper_bound(lineStarts.begin(), lineStarts.end(), pos);
        return int(after - lineStarts.begin()) - 1;
    }
};

Code JoinedCode(const QStringList& lines) {
    Code code;
    const QStringList blanked = CppCodeLines(lines);
    for (const QString& line : blanked) {
        code.lineStarts.push_back(code.text.size());
        code.text += line;
        code.text += u'\n';
    }
    return code;
}

// Blanks before end are skipped, so "Click (" gives "Click". The result is empty when a symbol or
// nothing stands there, which FunctionName takes as a hint of an operator such as "==".
QString WordBefore(QStringView text, qsizetype end) {
    qsizetype k = end;
    while (k > 0 && text[k - 1].isSpace())
        --k;
    const qsizetype stop = k;
    while (k > 0 && IsIdentChar(text[k - 1]))
        --k;
    return text.mid(k, stop - k).toString();
}

// open must be the index of an opening bracket. The result is the index after its partner, or the
// text's length when it is not closed; callers whose loop steps on afterwards subtract one.
qsizetype SkipBalanced(QStringView text, qsizetype open, QChar opening, QChar closing) {
    int depth = 0;
    for (qsizetype k = open; k < text.size(); ++k) {
        if (text[k] == opening)
            ++depth;
        else if (text[k] == closing && --depth == 0)
            return k + 1;
    }
    return text.size();
}

// Words before "(" that are no function's name: what a declaration's attributes and a statement
// open with.
constexpr std::array kAttributeWords = {"__declspec"_L1, "__attribute__"_L1, "alignas"_L1, "decltype"_L1};
// Attribute words are skipped together with their parentheses and the search goes on; one of these
// ends it with no name.
constexpr std::array kNoFunctionWords = {"if"_L1,        "for"_L1,        "while"_L1, "switch"_L1,
                                         "return"_L1,    "sizeof"_L1,     "catch"_L1, "static_assert"_L1,
                                         "__classid"_L1, "__property"_L1, "throw"_L1, "new"_L1};
constexpr std::array kNoFunctionStarts = {"class"_L1,   "struct"_L1, "union"_L1,    "enum"_L1,
                                          "typedef"_L1, "using"_L1,  "namespace"_L1};

template <size_t N> bool IsOneOf(const QString& word, const std::array<QLatin1StringView, N>& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The name of the function a declaration before a body names, as positions in text: "void
// __fastcall TForm1::Button1Click(TObject *Sender)". Empty when the declaration is none of a
// function (a class, an initialised variable, a lambda).
struct NameSpan {
    qsizetype start = -1, end = -1;
};

NameSpan FunctionName(QStringView text) {
    qsizetype pos = 0;
    while (pos < text.size() && text[pos].isSpace())
        ++pos;
    if (pos == text.size() || text[pos] == u',' || text[pos] == u':')
        return {}; // the rest of a constructor's initialisers
    qsizetype wordEnd = pos;
    while (wordEnd < text.size() && IsIdentChar(text[wordEnd]))
        ++wordEnd;
    QString first = text.mid(pos, wordEnd - pos).toString();
    // The scan restarts behind the template's parameter list, because a default in it, "template
    // <class T = int>", would otherwise meet the "=" test below and pass for a variable.
    if (first == "template"_L1) {
        qsizetype open = wordEnd;
        while (open < text.size() && text[open].isSpace())
            ++open;
        if (open < text.size() && text[open] == u'<')
            pos = SkipBalanced(text, open, u'<', u'>');
    } else if (IsOneOf(first, kNoFunctionStarts)) {
        return {};
    }
    for (qsizetype k = pos; k < text.size(); ++k) {
        const QChar c = text[k];
        if (c == u'=' && !text.mid(pos, k - pos).contains("operator"_L1))
            return {}; // an initialised variable or a lambda
        if (c != u'(')
            continue;
        const QString word = WordBefore(text, k);
        if (IsOneOf(word, kAttributeWords)) {
            k = SkipBalanced(text, k, u'(', u')') - 1;
            continue;
        }
        if (IsOneOf(word, kNoFunctionWords))
            return {};
        // Walk back over the name: "A<T>::~B", or an operator's symbols after "operator".
        qsizetype end = k;
        while (end > pos && text[end - 1].isSpace())
            --end;
        qsizetype start = end;
        if (word.isEmpty()) {
            while (start > pos && !IsIdentChar(text[start - 1]) && !text[start - 1].isSpace())
                --start;
            if (WordBefore(text, start) != "operator"_L1)
                return {};
            while (start > pos && text[start - 1].isSpace())
                --start;
            // Steps back over the 8 letters of "operator": in "bool operator==(" start has come
            // back over "==" to index 13 and now becomes 5, where the word begins.
            start -= 8;
        } else if (word == "operator"_L1) {
            // "operator()(...)": the first pair is the name's.
            qsizetype close = k + 1;
            while (close < text.size() && text[close].isSpace())
                ++close;
            if (close >= text.size() || text[close] != u')')
                return {};
            start = end - word.size();
            end = close + 1;
        } else {
            while (start > pos) {
                if (IsIdentChar(text[start - 1])) {
                    --start;
                } else if (text[start - 1] == u'~') {
                    --start;
                } else if (start - 2 >= pos && text[start - 1] == u':' && text[start - 2] == u':') {
                    start -= 2;
                } else if (text[start - 1] == u'>') {
                    // Jumps to the matching "<", counting nested pairs: for "TList<T>::Add(" the
                    // walk takes "Add", "::", the whole "<T>" and then "TList". Without a partner
                    // the name begins after the ">".
                    int depth = 0;
                    qsizetype b = start - 1;
                    for (; b >= pos; --b) {
                        if (text[b] == u'>')
                            ++depth;
                        else if (text[b] == u'<' && --depth == 0)
                            break;
                    }
                    if (b < pos)
                        break;
                    start = b;
                } else {
                    break;
                }
            }
        }
        if (start >= end || text[start].isDigit())
            return {};
        return {start, end};
    }
    return {};
}

// A block whose contents are declarations of the file's level: "namespace Foo {", "extern "C" {".
bool OpensFileLevel(QStringView declaration) {
    // Literals are blanked by now, so "extern "C"" arrives as "extern" and spaces, and trimming
    // leaves the bare word. "extern int f()" is not equal to it and goes on to FunctionName.
    const QString trimmed = declaration.trimmed().toString();
    return trimmed == "extern"_L1 || trimmed.startsWith("namespace"_L1) ||
           trimmed.startsWith("inline namespace"_L1);
}

QString CodeText(const QString& text) {
    return CppCodeLines(text.split(u'\n')).join(u'\n');
}

} // namespace

QStringList CppCodeLines(const QStringList& lines) {
    QStringList out;
    out.reserve(lines.size());
    bool inComment = false;   // a block comment goes on over line ends
    bool inDirective = false; // a preprocessor line that ends in "\" goes on
    for (const QString& line : lines) {
        QString code = line;
        const qsizetype n = line.size();
        // Writes to the copy while the scan reads the untouched line; an end beyond the line is
        // cut off.
        const auto blank = [&](qsizetype from, qsizetype to) {
            for (qsizetype k = from; k < to && k < n; ++k)
                code[k] = u' ';
        };
        qsizetype i = 0;
        if (inDirective) {
            blank(0, n);
            inDirective = EndsWithBackslash(line);
            out.append(code);
            continue;
        }
        // A "#" at the start of a line inside a block comment opens no directive, so the test is
        // made only outside one.
        if (!inComment) {
            qsizetype first = 0;
            while (first < n && line[first].isSpace())
                ++first;
            if (first < n && line[first] == u'#') {
                blank(0, n);
                inDirective = EndsWithBackslash(line);
                out.append(code);
                continue;
            }
        }
        while (i < n) {
            if (inComment) {
                const qsizetype end = line.indexOf("*/"_L1, i);
                const qsizetype stop = end < 0 ? n : end + 2;
                blank(i, stop);
                inComment = end < 0;
                i = stop;
                continue;
            }
            const QChar c = line[i];
            const QChar next = i + 1 < n ? line[i + 1] : QChar();
            if (c == u'/' && next == u'*') {
                inComment = true;
                blank(i, i + 2);
                i += 2;
            } else if (c == u'/' && next == u'/') {
                blank(i, n);
                i = n;
            } else if (c == u'"' || (c == u'\'' && !(i > 0 && line[i - 1].isLetterOrNumber()))) {
                // A digit separator (1'000) is no character literal.
                qsizetype k = i + 1;
                while (k < n && line[k] != c)
                    k += line[k] == u'\\' ? 2 : 1;
                // An escaped character is skipped along with its backslash, which can carry k past
                // the end, hence the min. An unclosed literal is blanked up to the end of its line
                // and does not go on into the next.
                const qsizetype stop = std::min(n, k + 1);
                blank(i, stop);
                i = stop;
            } else {
                ++i;
            }
        }
        out.append(code);
    }
    return out;
}

QString CppBaseClassIn(const QString& text, const QString& className) {
    // Words between the keyword and the name, such as a PACKAGE macro, are allowed, and access
    // words before the base are skipped. Only the first base is captured, with its qualification,
    // which the return below cuts to the last part.
    const QRegularExpression declaration(
        u"\\b(?:class|struct)\\s+(?:__declspec\\s*\\([^)]*\\)\\s*)?(?:[A-Za-z_]\\w*\\s+)*"_s +
            QRegularExpression::escape(className) +
            u"\\s*(?:final\\s*)?:\\s*(?:(?:public|protected|private|virtual)\\s+)*([A-Za-z_][\\w:]*)"_s,
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = declaration.match(CodeText(text));
    return match.hasMatch() ? match.captured(1).section(u"::"_s, -1) : QString();
}

bool CppDeclaresClass(const QString& text, const QString& className) {
    // The name must be followed by ":" or "{", with "final" allowed between; that is what keeps
    // out "class TX;" and "class TX *p".
    const QRegularExpression declaration(u"\\b(?:class|struct)\\s+(?:__declspec\\s*\\([^)]*\\)\\s*)?"
                                         "(?:[A-Za-z_]\\w*\\s+)*"_s +
                                             QRegularExpression::escape(className) +
                                             u"\\s*(?:final\\s*)?[:{]"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    return declaration.match(CodeText(text)).hasMatch();
}

QStringList CppQuotedIncludes(const QString& text) {
    // CodeText cannot be used here, since it blanks directives and literals, the very things
    // sought. Removing block comments is enough: an include behind "//" fails the pattern, which
    // wants "#" first on its line.
    static const QRegularExpression blockComments(u"/\\*.*?\\*/"_s,
                                                  QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression include(u"^[ \\t]*#[ \\t]*include[ \\t]*\"([^\"\\n]+)\""_s,
                                            QRegularExpression::MultilineOption);
    QString code = text;
    code.replace(blockComments, u" "_s);
    QStringList files;
    for (auto it = include.globalMatch(code); it.hasNext();) {
        const QString file = it.next().captured(1).trimmed().replace(u'\\', u'/');
        // Compared after the slashes are unified, so "inc\a.h" and "inc/a.h" are listed once, at
        // the place of the first.
        if (!files.contains(file))
            files.append(file);
    }
    return files;
}

std::vector<CppDefinition> CppDefinitions(const QStringList& lines) {
    std::vector<CppDefinition> found;
    const Code code = JoinedCode(lines);
    const QStringView text = code.text;
    qsizetype declarationStart = 0;
    int parens = 0;
    for (qsizetype pos = 0; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c == u'(') {
            ++parens;
        } else if (c == u')') {
            // Held at zero, because after a stray ")" the next "(" would otherwise only bring the
            // count back to zero and its contents would be read as file level.
            parens = std::max(0, parens - 1);
        } else if (parens > 0) {
            // Braces and semicolons within parentheses, as in a default argument "= {}", end no
            // declaration.
            continue;
        } else if (c == u';' || c == u'}') {
            declarationStart = pos + 1; // "}" closes a namespace: the file's level goes on
        } else if (c == u'{') {
            const QStringView declaration = text.mid(declarationStart, pos - declarationStart);
            declarationStart = pos + 1;
            // The brace is entered rather than skipped, so the definitions inside the block are
            // found by this same loop.
            if (OpensFileLevel(declaration))
                continue;
            // For "A::A() : x{1}, y{2} { }" the first brace already yields "A::A". Before the
            // later braces stand ", y" and a blank, which FunctionName turns down, so the
            // constructor is listed once.
            if (const NameSpan name = FunctionName(declaration); name.start >= 0) {
                // declarationStart has already moved on, so the declaration's beginning is worked
                // out from pos and its length; name.start counts from there.
                const int line = code.LineAt(pos - declaration.size() + name.start);
                // Taken from the source line, not the blanked text; this works because blanking
                // keeps the number of lines.
                QString heading = lines[line].trimmed();
                if (const qsizetype paren = heading.indexOf(u'('); paren >= 0)
                    heading.truncate(paren);
                QString qualified = declaration.mid(name.start, name.end - name.start).toString();
                // Drops blanks inside the name, so "TMap<K, V>::Add" is recorded as
                // "TMap<K,V>::Add".
                qualified.removeIf([](QChar ch) { return ch.isSpace(); });
                found.push_back({qualified, heading.trimmed(), line});
            }
            // What a function, class or initialiser body holds is not of the file's level.
            pos = SkipBalanced(text, pos, u'{', u'}') - 1;
            // pos is now on the closing brace, and the loop steps past it. If the body is not
            // closed, pos is the last index and the scan ends.
            declarationStart = pos + 1;
        }
    }
    return found;
}

} // namespace engine
