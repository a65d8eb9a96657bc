#include "engine/lines.h"

#include "engine/formtext.h"
#include "engine/textsearch.h"

#include <algorithm>
#include <iterator>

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
    for (const TextLine& line : lines)
        list.AddObject(line.text, line.value);
}

QString FindPropertyLine(const Lines& lines, QLatin1StringView key, int start) {
    for (size_t i = size_t(std::max(start, 0)); i < lines.size(); ++i) {
        const QString& line = lines[i].text;
        if (ContainsLiteral(line, key))
            return line;
        if (IsEndLine(line) || IsObjectLine(line))
            return {};
    }
    return {};
}

LineCursor::LineCursor(Lines lines)
    : ahead_(std::make_move_iterator(lines.rbegin()), std::make_move_iterator(lines.rend())) {
    behind_.reserve(ahead_.size());
}

void LineCursor::Advance() {
    behind_.push_back(std::move(ahead_.back()));
    ahead_.pop_back();
}

void LineCursor::DeleteDeeperThan(int depth) {
    TextLine current = std::move(ahead_.back());
    ahead_.pop_back();
    while (!ahead_.empty() && LeadingBlanks(ahead_.back().text) > depth)
        ahead_.pop_back();
    ahead_.push_back(std::move(current));
}

void LineCursor::InsertAfterCurrent(Lines lines) {
    TextLine current = std::move(ahead_.back());
    ahead_.pop_back();
    ahead_.insert(ahead_.end(), std::make_move_iterator(lines.rbegin()),
                  std::make_move_iterator(lines.rend()));
    ahead_.push_back(std::move(current));
}

void LineCursor::RewindTo(int index) {
    while (int(behind_.size()) > index) {
        ahead_.push_back(std::move(behind_.back()));
        behind_.pop_back();
    }
}

Lines LineCursor::Finish() && {
    behind_.insert(behind_.end(), std::make_move_iterator(ahead_.rbegin()),
                   std::make_move_iterator(ahead_.rend()));
    return std::move(behind_);
}

} // namespace engine
