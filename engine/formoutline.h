#pragma once
// The outline of a form text: its objects as the text declares them, nested, each with the lines
// it spans and its own properties. The structure pane of the viewer shows it; it reads the text
// only and knows nothing of the created form.

#include "classlib/stringlist.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace engine {

struct OutlineProperty {
    QString name;     // "Font.Name"
    QString value;    // the text after "=", trimmed; a value over lines: its first line's part
    QStringList more; // the lines a value continues on, trimmed ("'a'", "'b')")
    int line = 0;     // index of the property's line in the text
    // What kind of value it is, for showing it folded.
    enum class Kind { Plain, Strings, Binary, Collection, Joined } kind = Kind::Plain;
};

struct OutlineObject {
    QString name;      // empty for an unnamed object
    QString className; // "TButton"
    QString keyword;   // "object", "inherited" or "inline"
    int parent = -1;   // index in the outline; -1 for the root
    int depth = 0;     // 0 for the root
    int firstLine = 0; // the header line
    int lastLine = 0;  // its "end" line (the text's last line when the text ends early)
    std::vector<OutlineProperty> properties;
};

// The objects of text, the root first, each after its parent, in text order. A text without an
// object header on its first line gives none.
std::vector<OutlineObject> BuildFormOutline(const QStringList& text);
std::vector<OutlineObject> BuildFormOutline(const classlib::TStringList& text);

// The index of the innermost object whose lines hold line; -1 when none does.
int OutlineObjectAt(const std::vector<OutlineObject>& outline, int line);

} // namespace engine
