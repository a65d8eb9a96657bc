#pragma once
// The inheritance step of a load: the form text with its ancestors' and frames' form files merged
// in (formmerge.h), found as ancestorfiles.h says, and the record of where each line came from, so
// that a handler the ancestor assigns leads to the ancestor's unit.

#include "classlib/stringlist.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

namespace engine {

struct FormLists;

// The missing list's line for an ancestor or frame whose form file was not found.
inline constexpr QLatin1StringView kUnresolvedPartPrefix{"Vererbung: "};
bool IsUnresolvedPartLine(const QString& entry);
// The missing list's line for a reference to another form's object that stays open (references.h).
bool IsOpenReferenceLine(const QString& entry);
// The missing list's line that names the project in which what it lists as not found was sought
// ("Projekt: Orders (Debug, Win32): C:\Orders\Orders.dproj"), as the header names it; only with
// such lines.
inline constexpr QLatin1StringView kProjectLinePrefix{"Projekt: "};
bool IsProjectLine(const QString& entry);
// The project file such a line names; empty for any other line.
QString ProjectFileOfLine(const QString& entry);

// Fills FormSources (the loaded file first) and PlaceholderParts; with lists.Inherit set, reads the
// form in its project's context (ProjectTitle): merges the ancestors and frames into text, imports
// the objects of other forms it refers to (references.h), records LineOrigins, UnresolvedParts and
// the references, and adds what stays open to slMissing. Off, text stays exactly as read.
void ResolveInheritance(FormLists& lists, const QString& fileName, classlib::TStringList& text);

// The form files whose units may hold the handler of an events popup item ("OnClick =
// Button1Click"), in the order to look: the files whose lines assign it, then the loaded file, then
// the other ancestors and frames. Each with the class its root declares. Without inheritance: the
// loaded file alone.
struct HandlerSource {
    QString formFile;
    QString rootClass;
};
std::vector<HandlerSource> HandlerSources(const FormLists& lists, const QString& itemText);

// "Line 12" of the text as read, for the user: "Line 12" of the loaded file, or "Line 4 of
// Base.dfm" for a line an ancestor or frame gave; line counts from 1.
QString LineInFile(const FormLists& lists, int line);
// A message that begins "Line 12: " with that line named so; any other message as it is.
QString LinesInFiles(const FormLists& lists, const QString& message);

} // namespace engine
