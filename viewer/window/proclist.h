#pragma once
// The procedure list of a unit: the headings of its implementation part, each with its line, in
// the order the source pane's combo box offers them.

#include "engine/sourceunit.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace viewer {

struct ProcEntry {
    QString heading; // "procedure TForm1.Button1Click", or the whole line when it has no "("
    int line;        // 0-based
    QString name;    // the routine's name: "TForm1.Button1Click", "TForm1::Button1Click"
};

// Headings after the line that holds the keyword "implementation", up to the unit's "end.": lines
// that begin with "procedure", "function", "constructor" or "destructor" (any case, as a whole word,
// "class" before them allowed, also before "operator") followed by a name. Comments ({ }, (* *),
// //) and strings are skipped, also where a comment spans lines. Each entry is the trimmed line
// cut before its first "(". Sorted without regard to case; an entry equal to an earlier one goes
// before it.
// A C++ unit's list holds the functions its text defines at file level (engine/cppsource.h): member
// functions, constructors and free functions; each entry is the line of the name, cut before "(".
std::vector<ProcEntry> BuildProcList(const QStringList& lines,
                                     engine::UnitLanguage language = engine::UnitLanguage::Pascal);

// The entries whose heading contains filter, ASCII letters compared without case, in list order;
// all entries for an empty filter.
std::vector<ProcEntry> FilterProcList(const std::vector<ProcEntry>& list, const QString& filter);

// "TForm1.Button1Click" of "procedure TForm1.Button1Click"; the heading's name without keywords.
QString HeadingName(const QString& heading);

// The entry an events popup item ("OnClick = Button1Click") jumps to, formClass being the class of
// the form that assigns the handler. In this order, each time the first in list order: the method
// formClass.Handler (C++ formClass::Handler); a method whose own name (after the last "." or "::")
// is the handler; an entry whose heading contains the handler. Names compare as Pascal compares
// them, without case; the last resort compares exactly. Of C++ overloads, the one declared
// __fastcall, as every handler is, goes first. Null when nothing matches.
const ProcEntry* FindHandlerEntry(const std::vector<ProcEntry>& list, const QString& itemText,
                                  const QString& formClass);

// The handler an events popup item names: the text after its first "=", trimmed.
QString HandlerOfItem(const QString& itemText);

// Delphi's Trim: blanks and control characters (every character up to the blank) off both ends.
QString TrimControls(const QString& text);

} // namespace viewer
