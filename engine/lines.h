#pragma once
// The working text while it is rewritten: plain lines with their values, and a cursor that walks
// them front to back. Lines behind the cursor are final; every change happens at the cursor or
// ahead of it, so each edit costs only the lines it touches.

#include "classlib/stringlist.h"

#include <QLatin1StringView>
#include <QString>
#include <vector>

namespace engine {

struct TextLine {
    QString text;
    qintptr value = 0; // the line's number in the text as read; 0 for lines the engine inserts
};
using Lines = std::vector<TextLine>;

Lines ToLines(const classlib::TStringList& list);
// Replaces the contents of list (an unsorted list) by lines.
void AssignLines(classlib::TStringList& list, const Lines& lines);

// A line whose text after its indentation holds no blank ("      0A0B0C0D", "      end>"): no
// pattern with a blank inside or at its end can occur in it, which lets the scans skip the long
// data lines of a form with one search.
inline bool IsPlainLine(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && line[i] == u' ')
        ++i;
    return line.indexOf(u' ', i) < 0;
}

// FindPropertyLine over plain lines: from start on, the first line with key; empty as soon as a
// line with " end" or " object " comes first.
QString FindPropertyLine(const Lines& lines, QLatin1StringView key, int start);

class LineCursor {
public:
    explicit LineCursor(Lines lines);

    bool AtEnd() const { return ahead_.empty(); }
    int Index() const { return int(behind_.size()); }     // the current line's index in the text
    int CountAhead() const { return int(ahead_.size()); } // the current line and those after it
    const TextLine& Current() const { return ahead_.back(); }
    TextLine& Current() { return ahead_.back(); }
    // Ahead(0) is the current line, Ahead(1) the next one.
    const TextLine& Ahead(int k) const { return ahead_[ahead_.size() - 1 - size_t(k)]; }
    const TextLine& Behind(int index) const { return behind_[size_t(index)]; }

    void Advance();
    void DeleteCurrent() { ahead_.pop_back(); }
    // Deletes the lines after the current one while they are indented deeper than depth: an
    // object's properties and children, up to its end line.
    void DeleteDeeperThan(int depth);
    // Inserts lines, in their order, right after the current line.
    void InsertAfterCurrent(Lines lines);
    // Makes the line at index current again; the lines from there on are ahead once more.
    void RewindTo(int index);

    Lines Finish() &&;

private:
    Lines behind_;
    Lines ahead_; // reversed: back() is the current line
};

} // namespace engine
