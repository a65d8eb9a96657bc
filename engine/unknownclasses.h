#pragma once
// Unknown-class detection: an object whose class the viewer cannot create becomes a
// missing-class placeholder, and its class is recorded in slMissing.

#include "engine/dialect.h"
#include "engine/formlists.h"
#include "engine/lines.h"
#include "engine/placeholders.h"

#include <QLatin1StringView>
#include <QString>

namespace engine {

// An object line whose class text is empty ("  object Button1:" or "  object Button1: [2]")
// cannot be rewritten, since the rewrite replaces the class text inside the line. Such a line counts
// as known: it stays as written and the reader reports it.
template <typename KnownTest> bool IsUnknownClass(const QString& classText, KnownTest&& known) {
    return !classText.isEmpty() && !known(classText);
}

// FindPropertyLine from the line after the cursor's current one.
QString FindPropertyLineAhead(const LineCursor& cursor, QLatin1StringView key);

// Rewrites the object whose header is the cursor's current line into the missing-class placeholder:
//   "  object Grid1: TSampleGrid" / "    Left = 8" / "    Options = [goEditing]" / "    object ..." / "  end"
// -> "  object Grid1: TPanel" / "    Left = 8" / "    Caption = '@TSampleGrid'" / "    Tag = 40" / "  end"
// The header keeps its value, so the Tag leads back to the object's line in the text as read.
void ReplaceByMissingPlaceholder(LineCursor& cursor, const ObjectClass& objectClass, const Dialect& dialect);

// Adds an unknown class to slMissing and, with the object's line number, to slUnknownClassesOffset.
void RecordUnknownClass(FormLists& lists, const QString& classText, qintptr line);

// Rewrites every object of sl whose class neither slExportedClasses nor the known-class list has
// into a missing-class placeholder, records it, and tells whether there was one.
void CheckForUnknownComponents(FormLists& lists, classlib::TStringList& sl,
                               const classlib::TStringList& slExportedClasses, bool& HasUnknownClasses);

} // namespace engine
