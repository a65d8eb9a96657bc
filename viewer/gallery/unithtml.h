#pragma once
// A unit's source as a page of its own: highlighted as the source pane highlights it (keywords,
// comments, strings, numbers, directives), each line with an anchor "L12" (from 1) that the
// gallery's event links jump to. Widget-free: a keyword table and a scanner over the text.

#include "engine/sourceunit.h"

#include <QString>
#include <QStringList>

namespace viewer {

// text escaped for HTML text and attribute values.
QString HtmlEscaped(const QString& text);

// The lines of a unit as HTML: one <span class="line" id="L1">...</span> per line, the tokens
// inside in <span class="kw|cm|st|nu|pp">.
QString HighlightedUnit(const QStringList& lines, engine::UnitLanguage language);

} // namespace viewer
