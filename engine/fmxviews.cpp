#include "engine/fmxviews.h"

#include "engine/formtext.h"
#include "engine/valuelines.h"
#include "support/texthelpers.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <iterator>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

struct PlatformWord {
    QLatin1StringView word; // what the view's platform part starts with
    QLatin1StringView platform;
};

// Tried in this order after the Android test; a later match overrides an earlier one.
constexpr std::array kPlatformWords = {
    PlatformWord{"Macintosh"_L1, "Mac"_L1},   PlatformWord{"Windows"_L1, "Windows"_L1},
    PlatformWord{"iPad"_L1, "iPad"_L1},       PlatformWord{"iPhone"_L1, "iPhone"_L1},
    PlatformWord{"Android"_L1, "Android"_L1}, // the view of every Android device at once
};

// The part of a file name between its last two dots: the view's platform part when the name
// before it is the master's unit name, dots and all ("Forms.Main.LgXhdpiPh.fmx").
QString PlatformPart(const QString& name) {
    const qsizetype last = name.lastIndexOf(u'.');
    const qsizetype before = last <= 0 ? -1 : name.lastIndexOf(u'.', last - 1);
    return before < 0 ? QString() : name.mid(before + 1, last - before - 1);
}

QString Field(const QString& line, int n) {
    return support::GetField(u'=', line, n).trimmed();
}

QString ViewHeader(const QString& line) {
    QString header = line;
    header.replace(header.indexOf("inherited"_L1), 9, u"object"_s);
    return header;
}

// The index of the end line of the object whose header is lines[first].
size_t ObjectEnd(const Lines& lines, size_t first) {
    const int depth = LeadingBlanks(lines[first].text);
    size_t i = first + 1;
    while (i < lines.size() && !(LeadingBlanks(lines[i].text) == depth && IsEndLine(lines[i].text)))
        ++i;
    return std::min(i, lines.size() - 1);
}

// The index of the last line of the value that starts at lines[first]: a one-line value ends where
// it starts.
size_t ValueEnd(const Lines& lines, size_t first) {
    return size_t(
               engine::ValueEnd(lines, int(lines.size()), int(first),
                                [](const Lines& l, int i) -> const QString& { return l[size_t(i)].text; })) -
           1;
}

// Inserts lines first..last of a view block at master[at], moved so that the first one stands at
// indent blanks.
void InsertReindented(Lines& master, size_t at, const Lines& block, size_t first, size_t last, int indent) {
    const int shift = indent - LeadingBlanks(block[first].text);
    Lines lines;
    for (size_t i = first; i <= last; ++i) {
        const QString& text = block[i].text;
        lines.push_back(
            {shift >= 0 ? QString(shift, u' ') + text : text.mid(std::min(-shift, LeadingBlanks(text))), 0});
    }
    master.insert(master.begin() + qsizetype(at), std::make_move_iterator(lines.begin()),
                  std::make_move_iterator(lines.end()));
}

// The view a file name (without folder) names, and its master: the name without its platform part
// ("Unit1.iPhone47in.fmx" names the master "Unit1.fmx", not "Unit147in.fmx").
PlatformChoice SelectPlatformOfName(const QString& fileName) {
    PlatformChoice choice{fileName, {}, u"Windows"_s};
    const QString part = PlatformPart(fileName);
    if (part.isEmpty())
        return choice;
    bool view = part.contains(u'X');
    if (view)
        choice.platform = u"Android"_s;
    for (const PlatformWord& row : kPlatformWords)
        if (part.startsWith(row.word)) {
            choice.platform = row.platform;
            view = true;
        }
    if (!view)
        return choice;
    choice.viewName = fileName;
    choice.masterName = fileName;
    choice.masterName.remove(fileName.lastIndexOf(u'.' + part), part.size() + 1);
    return choice;
}

} // namespace

PlatformChoice SelectPlatform(const QString& givenName) {
    // Only the file's own name says which view it is: a folder such as "tmp.XAb3" or
    // "Demo.Macintosh" names no platform and stays as it is.
    const qsizetype slash = givenName.lastIndexOf(u'/') + 1;
    const QString folder = givenName.left(slash);
    PlatformChoice choice = SelectPlatformOfName(givenName.mid(slash));
    // A dotted unit name can end in a part that looks like a platform ("Sample.Form.XE7.fmx"): such
    // a file is a view only when its master is there.
    if (!choice.viewName.isEmpty() && choice.masterName.count(u'.') > 1 &&
        !QFileInfo::exists(folder + choice.masterName))
        choice = PlatformChoice{givenName.mid(slash), {}, u"Windows"_s};
    choice.masterName.prepend(folder);
    if (!choice.viewName.isEmpty())
        choice.viewName.prepend(folder);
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
    // The object's own lines and its children's, each value taken whole: a key never matches a
    // line inside a string list, a collection or binary data.
    auto objectLineWith = [&](const QString& key) -> qsizetype {
        for (size_t m = size_t(h) + 1; m < master.size() && LeadingBlanks(master[m].text) > depth;
             m = ValueEnd(master, m) + 1)
            if (master[m].text.contains(key))
                return qsizetype(m);
        return -1;
    };
    auto objectEnd = [&] {
        size_t m = size_t(h) + 1;
        while (m < master.size() && LeadingBlanks(master[m].text) > depth)
            ++m;
        return m;
    };
    for (size_t j = 0; j < block.size(); ++j) {
        const QString& line = block[j].text;
        // A value over several lines, or an object, travels as one.
        const size_t last = IsObjectLine(line) ? ObjectEnd(block, j) : ValueEnd(block, j);
        if (IsObjectLine(line)) { // an object only the view has: the master object's last child
            InsertReindented(master, objectEnd(), block, j, last, depth + 2);
            j = last;
            continue;
        }
        const QString key = u' ' + Field(line, 1) + u' ';
        const qsizetype found = objectLineWith(key);
        if (found < 0) { // a property the master object does not set becomes its first line
            InsertReindented(master, size_t(h) + 1, block, j, last, depth + 2);
            j = last;
            continue;
        }
        const size_t foundLast = ValueEnd(master, size_t(found));
        if (last == j && foundLast == size_t(found)) { // "    Width = 100" -> "    Width = 120"
            QString& target = master[size_t(found)].text;
            const QString oldValue = Field(target, 2);
            const qsizetype at = oldValue.isEmpty() ? -1 : target.indexOf(oldValue);
            if (at >= 0)
                target.replace(at, oldValue.size(), Field(line, 2));
            continue;
        }
        // A list, collection, binary value or continued string replaces the master's whole value.
        const int indent = LeadingBlanks(master[size_t(found)].text);
        master.erase(master.begin() + found, master.begin() + qsizetype(foundLast) + 1);
        InsertReindented(master, size_t(found), block, j, last, indent);
        j = last;
    }
}

namespace {

// The root's own property lines, one line each: from line 1 up to its first child or its end.
size_t RootPropertiesEnd(const Lines& lines) {
    size_t i = 1;
    while (i < lines.size() && !IsComponentHeader(lines[i].text) && LeadingBlanks(lines[i].text) > 0)
        ++i;
    return i;
}

constexpr std::array kRootSizeKeys = {"ClientWidth"_L1, "ClientHeight"_L1, "Width"_L1, "Height"_L1};

} // namespace

void MergeViewRootSize(Lines& master, const Lines& view) {
    if (master.empty())
        return;
    const size_t viewEnd = RootPropertiesEnd(view);
    for (size_t v = 1; v < viewEnd; ++v) {
        const QString& line = view[v].text;
        if (LeadingBlanks(line) != 2 || !IsPropertyLine(line))
            continue;
        const QString key = PropertyKey(line);
        if (std::find(kRootSizeKeys.begin(), kRootSizeKeys.end(), key) == kRootSizeKeys.end())
            continue;
        const size_t masterEnd = RootPropertiesEnd(master);
        size_t m = 1;
        while (m < masterEnd && !(LeadingBlanks(master[m].text) == 2 && IsPropertyLine(master[m].text) &&
                                  PropertyKey(master[m].text) == key))
            ++m;
        if (m < masterEnd)
            master[m].text = u"  "_s + line.trimmed();
        else
            master.insert(master.begin() + 1, {u"  "_s + line.trimmed(), 0});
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
