#include "viewer/window/proclist.h"

#include "engine/cppsource.h"
#include "support/texthelpers.h"

#include <algorithm>
#include <array>
#include <functional>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

void InsertSorted(std::vector<ProcEntry>& list, ProcEntry entry) {
    const auto at =
        std::lower_bound(list.begin(), list.end(), entry, [](const ProcEntry& a, const ProcEntry& b) {
            return QString::compare(a.heading, b.heading, Qt::CaseInsensitive) < 0;
        });
    list.insert(at, std::move(entry));
}

// A block comment goes on over line ends; strings and "//" comments end with their line.
enum class OpenComment { None, Brace, ParenStar };

// The line with its comments and strings blanked out, so that positions stay where they were.
// Double quotes delimit strings as single quotes do, as the source view's highlighting has it.
QString CodeOf(const QString& line, OpenComment& open) {
    QString code = line;
    const qsizetype n = line.size();
    const auto blank = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k)
            code[k] = u' ';
    };
    qsizetype i = 0;
    while (i < n) {
        if (open != OpenComment::None) {
            const bool brace = open == OpenComment::Brace;
            const qsizetype end = brace ? line.indexOf(u'}', i) : line.indexOf("*)"_L1, i);
            const qsizetype stop = end < 0 ? n : end + (brace ? 1 : 2);
            blank(i, stop);
            if (end >= 0)
                open = OpenComment::None;
            i = stop;
            continue;
        }
        const QChar c = line[i];
        const QChar next = i + 1 < n ? line[i + 1] : QChar();
        if (c == u'{') {
            open = OpenComment::Brace;
            blank(i, i + 1);
            ++i;
        } else if (c == u'(' && next == u'*') {
            open = OpenComment::ParenStar;
            blank(i, i + 2);
            i += 2;
        } else if (c == u'/' && next == u'/') {
            blank(i, n);
            i = n;
        } else if (c == u'\'' || c == u'"') {
            // 'it''s' is two strings side by side, blanked the same.
            const qsizetype end = line.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end + 1;
            blank(i, stop);
            i = stop;
        } else {
            ++i;
        }
    }
    return code;
}

bool IsIdentChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

void SkipBlanks(QStringView text, qsizetype& pos) {
    while (pos < text.size() && text[pos] <= u' ')
        ++pos;
}

QStringView WordAt(QStringView text, qsizetype& pos) {
    const qsizetype start = pos;
    while (pos < text.size() && IsIdentChar(text[pos]))
        ++pos;
    return text.mid(start, pos - start);
}

bool Is(QStringView word, QLatin1StringView keyword) {
    return word.compare(keyword, Qt::CaseInsensitive) == 0;
}

struct HeadingKeyword {
    QLatin1StringView word;
    bool afterClassOnly; // "class operator"; a plain "operator" is an identifier
};

constexpr std::array kHeadingKeywords = {
    HeadingKeyword{"procedure"_L1, false},   HeadingKeyword{"function"_L1, false},
    HeadingKeyword{"constructor"_L1, false}, HeadingKeyword{"destructor"_L1, false},
    HeadingKeyword{"operator"_L1, true},
};

// Moves pos past the heading's keywords ("class function"); false when text does not begin with
// them as whole words.
bool SkipHeadingKeywords(QStringView text, qsizetype& pos) {
    SkipBlanks(text, pos);
    QStringView word = WordAt(text, pos);
    const bool afterClass = Is(word, "class"_L1);
    if (afterClass) {
        SkipBlanks(text, pos);
        word = WordAt(text, pos);
    }
    return std::any_of(kHeadingKeywords.begin(), kHeadingKeywords.end(), [&](const HeadingKeyword& k) {
        return (afterClass || !k.afterClassOnly) && Is(word, k.word);
    });
}

// A heading names its routine after the keywords; "procedure" alone or before "(" begins an
// anonymous method or a procedure type.
bool IsHeading(QStringView code) {
    qsizetype pos = 0;
    if (!SkipHeadingKeywords(code, pos))
        return false;
    SkipBlanks(code, pos);
    return pos < code.size() && ((IsIdentChar(code[pos]) && !code[pos].isDigit()) || code[pos] == u'&');
}

bool HasWord(QStringView code, QLatin1StringView keyword) {
    qsizetype pos = 0;
    while (pos < code.size()) {
        if (!IsIdentChar(code[pos])) {
            ++pos;
            continue;
        }
        if (Is(WordAt(code, pos), keyword))
            return true;
    }
    return false;
}

// "end." ends the unit; the compiler reads nothing after it.
bool IsUnitEnd(QStringView code) {
    qsizetype pos = 0;
    SkipBlanks(code, pos);
    if (!Is(WordAt(code, pos), "end"_L1))
        return false;
    SkipBlanks(code, pos);
    if (pos >= code.size() || code[pos] != u'.')
        return false;
    ++pos;
    SkipBlanks(code, pos);
    return pos == code.size();
}

qsizetype FirstNonBlank(const QString& line) {
    qsizetype pos = 0;
    SkipBlanks(line, pos);
    return pos;
}

// "TForm1" and "Button1Click" of "TForm1.Button1Click" or "TForm1::Button1Click".
struct NameParts {
    QStringView owner, method;
};
NameParts SplitName(QStringView name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype colons = name.lastIndexOf(u"::"_s);
    if (colons > dot)
        return {name.left(colons), name.mid(colons + 2)};
    if (dot >= 0)
        return {name.left(dot), name.mid(dot + 1)};
    return {{}, name};
}

std::vector<ProcEntry> BuildCppProcList(const QStringList& lines) {
    std::vector<ProcEntry> list;
    for (engine::CppDefinition& definition : engine::CppDefinitions(lines))
        InsertSorted(list, {std::move(definition.heading), definition.line, std::move(definition.name)});
    return list;
}

} // namespace

QString TrimControls(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] <= u' ')
        ++first;
    while (last > first && text[last - 1] <= u' ')
        --last;
    return text.mid(first, last - first);
}

std::vector<ProcEntry> BuildProcList(const QStringList& lines, engine::UnitLanguage language) {
    if (language == engine::UnitLanguage::Cpp)
        return BuildCppProcList(lines);
    std::vector<ProcEntry> list;
    OpenComment open = OpenComment::None;
    bool seen = false; // the implementation part has begun
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QString code = CodeOf(line, open);
        if (!seen) {
            seen = HasWord(code, "implementation"_L1);
            continue;
        }
        if (IsUnitEnd(code))
            break;
        // The line itself begins with the heading, not with a comment before it.
        const qsizetype start = FirstNonBlank(line);
        if (start == line.size() || code[start] != line[start] || !IsHeading(QStringView(code).mid(start)))
            continue;
        QString entry = TrimControls(line);
        if (const qsizetype paren = entry.indexOf(u'('); paren >= 0)
            entry.truncate(paren);
        const QString name = HeadingName(entry);
        InsertSorted(list, {entry, int(i), name});
    }
    return list;
}

std::vector<ProcEntry> FilterProcList(const std::vector<ProcEntry>& list, const QString& filter) {
    if (filter.isEmpty())
        return list;
    const QString sought = support::AsciiLower(filter);
    std::vector<ProcEntry> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept),
                 [&](const ProcEntry& e) { return support::AsciiLower(e.heading).contains(sought); });
    return kept;
}

QString HeadingName(const QString& heading) {
    qsizetype pos = 0;
    if (!SkipHeadingKeywords(heading, pos))
        return {};
    QString name = heading.mid(pos);
    // The name ends where its parameters, result type, end mark or a comment begin.
    for (const QLatin1StringView end : {"("_L1, ":"_L1, ";"_L1, "//"_L1, "{"_L1})
        if (const qsizetype at = name.indexOf(end); at >= 0)
            name.truncate(at);
    name.removeIf([](QChar c) { return c <= u' '; });
    return name;
}

QString HandlerOfItem(const QString& itemText) {
    const qsizetype equals = itemText.indexOf(u'=');
    return TrimControls(equals < 0 ? itemText : itemText.mid(equals + 1));
}

const ProcEntry* FindHandlerEntry(const std::vector<ProcEntry>& list, const QString& itemText,
                                  const QString& formClass) {
    const QString handler = HandlerOfItem(itemText);
    if (handler.isEmpty())
        return nullptr;
    // Strictest first: a plain substring also finds CallButton1Click for Button1Click, so it is
    // asked only when no method has the handler's name.
    const std::array<std::function<bool(const ProcEntry&)>, 3> rules = {
        [&](const ProcEntry& e) {
            const NameParts parts = SplitName(e.name);
            return !formClass.isEmpty() && parts.owner.compare(formClass, Qt::CaseInsensitive) == 0 &&
                   parts.method.compare(handler, Qt::CaseInsensitive) == 0;
        },
        [&](const ProcEntry& e) {
            return SplitName(e.name).method.compare(handler, Qt::CaseInsensitive) == 0;
        },
        [&](const ProcEntry& e) { return e.heading.contains(handler); },
    };
    const auto handlerLike = [](const ProcEntry& e) { return e.heading.contains("__fastcall"_L1); };
    for (const auto& rule : rules) {
        const auto found = std::find_if(list.begin(), list.end(), rule);
        if (found == list.end())
            continue;
        const auto fastcall =
            std::find_if(found, list.end(), [&](const ProcEntry& e) { return handlerLike(e) && rule(e); });
        return fastcall != list.end() ? &*fastcall : &*found;
    }
    return nullptr;
}

} // namespace viewer
