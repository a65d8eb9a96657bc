#pragma once
// The text half of a load: from a form file to the rewritten text that the reader receives.

#include "classlib/stringlist.h"
#include "engine/rewrite.h"

#include <QString>

namespace engine {

struct FormLists;

struct PreparedForm {
    classlib::TStringList text{classlib::dupAccept, false}; // the rewritten lines
    RewriteResult result;
};

// Empties the lists, reads the file (FMX: the master of a platform view, with the view merged and
// APlatform set), and rewrites it. File and conversion errors pass to the caller.
PreparedForm PrepareFormText(FormLists& lists, const QString& fileName, const RewriteOptions& options);

// The form text as read, before rewriting, into emptied lists (FormLists::ClearLoad): the FMX
// dialect reads the master and merges a view.
void ReadDialectFormText(FormLists& lists, const QString& fileName, classlib::TStringList& text);

} // namespace engine
