#pragma once
// The procedure list of a unit: the headings of its implementation part, each with its line, in
// the order the source pane's combo box offers them.

#include <QString>
#include <QStringList>
#include <vector>

namespace viewer {

struct ProcEntry {
    QString heading; // "procedure TForm1.Button1Click", or the whole line when it has no "("
    int line;        // 0-based
};

// Headings after the first line that mentions "implementation": lines whose text before
// "procedure" or "function" (any case) has no blank, cut before their first "(". Sorted without
// regard to case; an entry equal to an earlier one goes before it.
std::vector<ProcEntry> BuildProcList(const QStringList& lines);

// The entries whose heading contains filter, ASCII letters compared without case, in list order;
// all entries for an empty filter.
std::vector<ProcEntry> FilterProcList(const std::vector<ProcEntry>& list, const QString& filter);

// The entry an events popup item ("OnClick = Button1Click") jumps to: the first whose heading
// contains the handler name (exact case); null when none does.
const ProcEntry* FindHandlerEntry(const std::vector<ProcEntry>& list, const QString& itemText);

// Delphi's Trim: blanks and control characters (every character up to the blank) off both ends.
QString TrimControls(const QString& text);

} // namespace viewer
