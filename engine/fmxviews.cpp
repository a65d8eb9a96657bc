#include "engine/fmxviews.h"

#include "engine/formtext.h"
#include "support/texthelpers.h"

#include <array>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

struct PlatformWord {
    QLatin1StringView word; // as it stands in the view's name
    QLatin1StringView platform;
};

// Tried in this order after the Android test; a later match overrides an earlier one.
constexpr std::array kPlatformWords = {
    PlatformWord{".Macintosh"_L1, "Mac"_L1},
    PlatformWord{".Windows"_L1, "Windows"_L1},
    PlatformWord{".iPad"_L1, "iPad"_L1},
    PlatformWord{".iPhone"_L1, "iPhone"_L1},
};

// The text between the first and the second dot of the whole name, folder included.
QString MiddlePart(const QString& name) {
    const qsizetype first = name.indexOf(u'.');
    const qsizetype second = first < 0 ? -1 : name.indexOf(u'.', first + 1);
    return second < 0 ? QString() : name.mid(first + 1, second - first - 1);
}

QString Field(const QString& line, int n) {
    return support::GetField(u'=', line, n).trimmed();
}

QString ViewHeader(const QString& line) {
    QString header = line;
    header.replace(header.indexOf("inherited"_L1), 9, u"object"_s);
    return header;
}

} // namespace

PlatformChoice SelectPlatform(const QString& givenName) {
    PlatformChoice choice{givenName, {}, u"Windows"_s};
    const QString middle = MiddlePart(givenName);
    if (middle.contains(u'X')) {
        choice.viewName = choice.masterName;
        choice.masterName.remove(choice.masterName.indexOf(u'.' + middle), middle.size() + 1);
        choice.platform = u"Android"_s;
    }
    for (const PlatformWord& row : kPlatformWords) {
        const qsizetype at = choice.masterName.indexOf(row.word);
        if (at < 0)
            continue;
        // The whole dot part goes: "Unit1.iPhone47in.fmx" names the master "Unit1.fmx", not "Unit147in.fmx".
        qsizetype end = at + row.word.size();
        while (end < choice.masterName.size() && choice.masterName[end] != u'.' &&
               choice.masterName[end] != u'/')
            ++end;
        choice.viewName = choice.masterName;
        choice.masterName.remove(at, end - at);
        choice.platform = row.platform;
    }
    return choice;
}

void ApplyViewBlock(Lines& master, const QString& header, const Lines& block) {
    // The header stays at its index: everything below inserts or deletes after it.
    qsizetype h = 0;
    while (h < qsizetype(master.size()) && !master[size_t(h)].text.contains(header))
        ++h;
    if (h == qsizetype(master.size()))
        return;
    const int depth = LeadingBlanks(master[size_t(h)].text);
    auto objectLineWith = [&](const QString& key) -> qsizetype {
        for (qsizetype m = h + 1;
             m < qsizetype(master.size()) && LeadingBlanks(master[size_t(m)].text) > depth; ++m)
            if (master[size_t(m)].text.contains(key))
                return m;
        return -1;
    };
    for (size_t j = 0; j < block.size(); ++j) {
        const QString& line = block[j].text;
        const QString key = u' ' + Field(line, 1) + u' ';
        const qsizetype found = objectLineWith(key);
        if (found < 0) { // a property the master object does not set becomes its first line
            master.insert(master.begin() + h + 1, {QString(depth + 2, u' ') + line.trimmed(), 0});
            continue;
        }
        if (key != " MultiResBitmap "_L1) { // "    Width = 100" -> "    Width = 120"
            QString& target = master[size_t(found)].text;
            const QString oldValue = Field(target, 2);
            const qsizetype at = oldValue.isEmpty() ? -1 : target.indexOf(oldValue);
            if (at >= 0)
                target.replace(at, oldValue.size(), Field(line, 2));
            continue;
        }
        // A bitmap collection is replaced line for line, up to its closing ">".
        qsizetype last = found + 1;
        while (last < qsizetype(master.size()) && !master[size_t(last)].text.contains(u'>'))
            ++last;
        master.erase(master.begin() + found + 1,
                     master.begin() + std::min(last + 1, qsizetype(master.size())));
        size_t close = j + 1;
        while (close < block.size() && !block[close].text.contains(u'>'))
            ++close;
        const size_t copyEnd = std::min(close + 1, block.size());
        master.insert(master.begin() + found + 1, block.begin() + qsizetype(j + 1),
                      block.begin() + qsizetype(copyEnd));
        if (close < block.size())
            j = close; // the walk goes on after the closing line
    }
}

void MergeView(Lines& master, Lines view) {
    // Restarts at line 0 after an inner object was applied and cut out, so that the object around
    // it is collected again without it. A view holds a few dozen objects, so the walks stay short.
    bool restart = true;
    while (restart) {
        restart = false;
        bool collecting = false, nested = false;
        QString header;
        int depth = 0;
        size_t blockStart = 0;
        Lines block;
        for (size_t i = 0; i < view.size() && !restart; ++i) {
            const QString& line = view[i].text;
            const bool startsObject = IsInheritedLine(line);
            if (collecting && !startsObject && LeadingBlanks(line) == depth) {
                ApplyViewBlock(master, header, block);
                collecting = false;
                if (nested) {
                    view.erase(view.begin() + qsizetype(blockStart), view.begin() + qsizetype(i) + 1);
                    restart = true;
                }
            } else if (collecting && !startsObject) {
                block.push_back(view[i]);
            } else if (startsObject) {
                nested = collecting; // an object inside the one being collected
                collecting = true;
                header = ViewHeader(line);
                depth = LeadingBlanks(line);
                blockStart = i;
                block.clear();
            }
        }
    }
}

} // namespace engine
