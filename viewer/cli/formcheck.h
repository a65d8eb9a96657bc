#pragma once
// Loads forms headless as the viewer loads them and reports each: loaded cleanly, its missing
// classes, or its errors. Folders are searched recursively for the dialect's form files.

#include "engine/dialect.h"

#include <QStringList>
#include <QTextStream>

namespace viewer {

struct FormCheckSummary {
    int forms = 0, clean = 0, missing = 0, failed = 0;
    int skipped = 0; // lenient: loaded with items left out ("SKIPPED" lines)
    // Loaded, but an inherited or frame part stays a placeholder ("INHERIT" lines): never clean.
    int inherited = 0;
};

// lenient: each form is read leniently (engine::TDFMView::Lenient); a form whose only errors name
// what was left out is reported "SKIPPED" with them, not "FAILED". inherit: the forms' ancestors and
// frames are merged from their form files (engine::FormLists::Inherit); a form whose inherited or
// frame part stays a placeholder either way is reported "INHERIT" with the ancestor or frame; the
// lines of each path come grouped by the project each form was read in, each group after a line
// "PROJECT App (Debug, Win32): /path/App.dproj" ("PROJECT (none)" before the forms of none, when
// some have one), and a reference to another form's object that stays open ends its form's line.
FormCheckSummary CheckForms(const QStringList& paths, bool designtime, const engine::Dialect& dialect,
                            QTextStream& out, QTextStream& progress, bool lenient = false,
                            bool inherit = false);

} // namespace viewer
