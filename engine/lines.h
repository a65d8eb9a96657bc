#pragma once
// The working text while it is rewritten: plain lines with their values, and a cursor that walks
// them front to back. Lines behind the cursor are final; every change happens at the cursor or
// ahead of it, so each edit costs only the lines it touches.

#include "classlib/stringlist.h"
#include "support/texthelpers.h"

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
void AssignLines(classlib::TStringList& list, Lines&& lines); // takes the texts over

// A line whose text after its indentation holds no blank ("      0A0B0C0D", "      end>"): no
// pattern with a blank inside or at its end can occur in it, which lets the scans skip the long
// data lines of a form with one search.
inline bool IsPlainLine(const QString& line) {
    return line.indexOf(u' ', support::LeadingBlanks(line)) < 0;
}

// FindPropertyLine over plain lines: from start on, the first line with key; empty as soon as a
// line with " end" or " object " comes first.
QString FindPropertyLine(const Lines& lines, QLatin1StringView key, int start);

class LineCursor {
public:
    explicit LineCursor(Lines lines) : lines_(std::move(lines)) {}

    bool AtEnd() const { return gapEnd_ == lines_.size(); }
    int Index() const { return int(gapBegin_); }                    // the current line's index in the text
    int CountAhead() const { return int(lines_.size() - gapEnd_); } // the current line and those after it
    const TextLine& Current() const { return lines_[gapEnd_]; }
    TextLine& Current() { return lines_[gapEnd_]; }
    // Ahead(0) is the current line, Ahead(1) the next one.
    const TextLine& Ahead(int k) const { return lines_[gapEnd_ + size_t(k)]; }
    const TextLine& Behind(int index) const { return lines_[size_t(index)]; }

    void Advance();
    void DeleteCurrent();
    // Deletes the lines after the current one while they are indented deeper than depth: an
    // object's properties and children, up to its end line.
    void DeleteDeeperThan(int depth);
    // Inserts lines, in their order, right after the current line.
    void InsertAfterCurrent(Lines lines);
    // Makes the line at index current again; the lines from there on are ahead once more.
    void RewindTo(int index);

    Lines Finish() &&;

private:
    // One vector with a gap, so that walking and deleting move no line until a change makes the
    // gap: lines_[0, gapBegin_) are behind the cursor, lines_[gapEnd_, end) ahead of it, and
    // lines_[gapEnd_] is the current line.
    Lines lines_;
    size_t gapBegin_ = 0;
    size_t gapEnd_ = 0;
};

} // namespace engine
