/*
 * Scans a Pascal unit line by line for routine headings and keeps them sorted as it goes, without
 * parsing the language. BuildProcList makes the list once; filtering copies matching entries from
 * it, while the handler lookup returns a pointer into it, valid only as long as that list is
 * unchanged.
 */
#include "viewer/proclist.h"

#include <algorithm>
#include <array>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// Only A to Z change, so "ÄB" becomes "Äb": a filter typed with "ä" does not find a heading with
// "Ä".
QString AsciiLower(const QString& text) {
    QString lower = text;
    for (QChar& c : lower)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    return lower;
}

void InsertSorted(std::vector<ProcEntry>& list, ProcEntry entry) {
    const auto at =
        std::lower_bound(list.begin(), list.end(), entry, [](const ProcEntry& a, const ProcEntry& b) {
            return QString::compare(a.heading, b.heading, Qt::CaseInsensitive) < 0;
        });
    list.insert(at, std::move(entry));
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

std::vector<ProcEntry> BuildProcList(const QStringList& lines) {
    static constexpr std::array kKeywords = {"procedure"_L1, "function"_L1};
    std::vector<ProcEntry> list;
    bool seen = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QString lower = line.toLower();
        for (QLatin1StringView keyword : kKeywords) {
            if (!lower.contains(keyword))
                continue;
            const QString trimmed = TrimControls(lower);
            // Trimming comes first so that indentation does not count as a blank. "class function
            // Make" is passed over because "class " stands before the keyword; in "procedure
            // RunFunction" the second keyword fails the same way, so the line is entered once.
            if (trimmed.left(trimmed.indexOf(keyword)).contains(u' '))
                continue;
            QString entry = TrimControls(line);
            if (const qsizetype paren = entry.indexOf(u'('); paren >= 0)
                entry.truncate(paren);
            if (seen)
                InsertSorted(list, {entry, int(i)});
        }
        // Tested after the keywords, so the line that sets the flag is not listed itself.
        if (lower.contains("implementation"_L1))
            seen = true;
    }
    return list;
}

std::vector<ProcEntry> FilterProcList(const std::vector<ProcEntry>& list, const QString& filter) {
    if (filter.isEmpty())
        return list;
    const QString sought = AsciiLower(filter);
    std::vector<ProcEntry> kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept),
                 [&](const ProcEntry& e) { return AsciiLower(e.heading).contains(sought); });
    return kept;
}

const ProcEntry* FindHandlerEntry(const std::vector<ProcEntry>& list, const QString& itemText) {
    const qsizetype equals = itemText.indexOf(u'=');
    // Text without "=" is taken whole as the handler name.
    const QString handler = TrimControls(equals < 0 ? itemText : itemText.mid(equals + 1));
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const ProcEntry& e) { return e.heading.contains(handler); });
    return found == list.end() ? nullptr : &*found;
}

} // namespace viewer
