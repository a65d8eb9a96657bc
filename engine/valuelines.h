#pragma once
// Values that continue over lines. The platform writes a value that does not fit on its property's
// line (a string list "(", binary data "{", a collection "<", a string cut into chunks after "=" or
// joined by "+") on the lines after it, indented deeper; a blank line inside a string list belongs
// to the value as well. A step that removes a property takes these lines with it, and a search
// among an object's own properties passes over them: an item's "end" or a string that reads
// " Left " is not the object's.

#include "engine/formtext.h"

#include <QString>
#include <QStringView>

namespace engine {

// "    SQL.Strings = (", "    Data = {", "    Items = <", "    Caption = ", "    Hint = 'a' +" open a
// value that continues; "    Items = <>", "    Left = 8" do not. A line without "=" opens nothing.
inline bool OpensMultiLineValue(QStringView line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return false;
    const QStringView value = line.sliced(equals + 1).trimmed();
    if (value.isEmpty() || value.endsWith(u'+'))
        return true;
    const QChar first = value.front();
    const QChar last = value.back();
    return (first == u'(' && last != u')') || (first == u'{' && last != u'}') ||
           (first == u'<' && last != u'>');
}

inline bool IsBlankLine(QStringView line) {
    return line.trimmed().isEmpty();
}

// Whether line continues the value of a property line indented by propertyIndent.
inline bool ContinuesValue(const QString& line, int propertyIndent) {
    return IsBlankLine(line) || LeadingBlanks(line) > propertyIndent;
}

// The index after the last line of the value that the property line at index opens (index + 1
// for a value on one line). Lines is any indexable list of texts; text(lines, i) reads line i.
template <typename LinesT, typename TextAt>
int ValueEnd(const LinesT& lines, int count, int index, TextAt text) {
    const QString& line = text(lines, index);
    int end = index + 1;
    if (!OpensMultiLineValue(line))
        return end;
    const int indent = LeadingBlanks(line);
    while (end < count && ContinuesValue(text(lines, end), indent))
        ++end;
    return end;
}

} // namespace engine
