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
};

// lenient: each form is read leniently (engine::TDFMView::Lenient); a form whose only errors name
// what was left out is reported "SKIPPED" with them, not "FAILED".
FormCheckSummary CheckForms(const QStringList& paths, bool designtime, const engine::Dialect& dialect,
                            QTextStream& out, QTextStream& progress, bool lenient = false);

} // namespace viewer
