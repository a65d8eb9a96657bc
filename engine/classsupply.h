#pragma once
// The object block a plug-in receives for one placeholder.

#include "classlib/stringlist.h"
#include "engine/dialect.h"

#include <QString>

namespace engine {

// The object's lines of the text as read (org), from its declaration on line `first` to its
// closing line, moved left until the declaration has no indentation, without event assignments;
// the placeholder class in the declaration becomes className. Each line keeps its number in the
// text as read, so placeholders made inside the block still lead back to their object's line.
classlib::TStringList ObjectBlock(const classlib::TStringList& org, int first, const QString& className,
                                  const Dialect& dialect);

} // namespace engine
