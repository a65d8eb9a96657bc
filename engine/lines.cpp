#include "engine/lines.h"

#include "engine/formtext.h"
#include "engine/textsearch.h"
#include "engine/valuelines.h"

#include <algorithm>

namespace engine {

Lines ToLines(const classlib::TStringList& list) {
    Lines lines;
    lines.reserve(size_t(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        lines.push_back({list[i], list.Objects(i)});
    return lines;
}

void AssignLines(classlib::TStringList& list, const Lines& lines) {
    list.Clear();
    list.Reserve(int(lines.size()));
    for (const TextLine& line : lines)
        list.AddObject(line.text, line.value);
}

void AssignLines(classlib::TStringList& list, Lines&& lines) {
    list.Clear();
    list.Reserve(int(lines.size()));
    for (TextLine& line : lines)
        list.AddObject(std::move(line.text), line.value);
    lines.clear();
}

QString FindPropertyLine(const Lines& lines, QLatin1StringView key, int start) {
    const int count = int(lines.size());
    for (int i = std::max(start, 0); i < count;) {
        const QString& line = lines[size_t(i)].text;
        if (ContainsLiteral(line, key))
            return line;
        if (IsEndLine(line) || IsObjectLine(line))
            return {};
        // A collection's items, a string list or data: not the object's own properties.
        i = ValueEnd(lines, count, i,
                     [](const Lines& l, int k) -> const QString& { return l[size_t(k)].text; });
    }
    return {};
}

void LineCursor::Advance() {
    if (gapBegin_ != gapEnd_)
        lines_[gapBegin_] = std::move(lines_[gapEnd_]);
    ++gapBegin_;
    ++gapEnd_;
}

void LineCursor::DeleteCurrent() {
    lines_[gapEnd_++] = {};
}

void LineCursor::DeleteDeeperThan(int depth) {
    size_t end = gapEnd_ + 1;
    // A blank line inside a string list is part of the object too.
    while (end < lines_.size() && ContinuesValue(lines_[end].text, depth))
        lines_[end++] = {};
    // The current line moves up to stand right before the first line kept.
    if (end - 1 != gapEnd_)
        lines_[end - 1] = std::move(lines_[gapEnd_]);
    gapEnd_ = end - 1;
}

void LineCursor::InsertAfterCurrent(Lines lines) {
    const size_t count = lines.size();
    if (count == 0)
        return;
    if (gapEnd_ - gapBegin_ < count) {
        // Widen the gap by more than needed, so that a run of insertions moves the lines ahead
        // only now and then.
        const size_t widen = std::max(count, lines_.size() / 8 + 16);
        lines_.insert(lines_.begin() + qsizetype(gapEnd_), widen, TextLine{});
        gapEnd_ += widen;
    }
    const size_t current = gapEnd_ - count;
    lines_[current] = std::move(lines_[gapEnd_]);
    for (size_t i = 0; i < count; ++i)
        lines_[current + 1 + i] = std::move(lines[i]);
    gapEnd_ = current;
}

void LineCursor::RewindTo(int index) {
    while (gapBegin_ > size_t(index)) {
        --gapBegin_;
        --gapEnd_;
        if (gapBegin_ != gapEnd_)
            lines_[gapEnd_] = std::move(lines_[gapBegin_]);
    }
}

Lines LineCursor::Finish() && {
    lines_.erase(lines_.begin() + qsizetype(gapBegin_), lines_.begin() + qsizetype(gapEnd_));
    return std::move(lines_);
}

} // namespace engine
