#pragma once
// Two versions of a form compared as forms, not as lines: which objects were added, removed,
// moved (another parent, or another place among their siblings) or renamed, and which properties
// of each changed. What only the layout of the text changes is no change: a string cut into other
// chunks, a float written with other digits, properties in another order, a binary form against
// its text, the Explicit* sizes the IDE rewrites on every save.

#include "classlib/stringlist.h"
#include "engine/dialect.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

namespace engine {

struct PropertyChange {
    enum class Kind { Added, Removed, Changed } kind = Kind::Changed;
    QString name;     // "Caption", "Lines.Strings[2]", "Columns[1].Width"
    QString oldValue; // as the old text gives it; empty when added
    QString newValue; // as the new text gives it; empty when removed
};

struct ObjectChange {
    bool added = false, removed = false, renamed = false;
    bool moved = false;       // another parent
    bool reordered = false;   // the same parent, another place among the siblings both versions have
    QString oldName, newName; // the names in each version; empty where the object is not
    QString className;        // the new version's class, or the old one's for a removed object
    QString oldParent, newParent;
    int oldPlace = 0, newPlace = 0;     // the place among the parent's children, from 1
    int oldObject = -1, newObject = -1; // the object's index in each version's outline
    std::vector<PropertyChange> properties;

    // The name to show: the new one, or the old one for a removed object.
    const QString& Name() const { return removed ? oldName : newName; }
};

struct FormDiff {
    std::vector<ObjectChange> objects; // in the new version's order, the removed ones last
    bool Equal() const { return objects.empty(); }
};

// text: a form text as the engine reads it, its ancestors and frames merged or not.
FormDiff DiffFormTexts(const classlib::TStringList& oldText, const classlib::TStringList& newText);

// One line per object ("changed Button1: TButton"), its property changes under it, indented:
// "  Caption: 'OK' -> 'Übernehmen'", "  + OnClick = Button1Click", "  - Hint = 'x'".
QStringList FormatFormDiff(const FormDiff& diff);

// The form text a diff compares, as the viewer reads it: fileName's own bytes, or bytes when given
// (a version from a repository, fileName saying where its ancestors are looked for); with inherit,
// its ancestors and frames merged from their form files. Raises what reading a form raises.
classlib::TStringList ReadComparedForm(const Dialect& dialect, const QString& fileName, bool inherit,
                                       const QByteArray* bytes = nullptr);

} // namespace engine
