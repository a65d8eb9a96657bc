#pragma once
// Loads forms headless as the viewer loads them and reports each: loaded cleanly, its missing
// classes, or its errors. Folders are searched recursively for the dialect's form files.

#include "engine/dialect.h"

#include <QStringList>
#include <QTextStream>

namespace viewer {

struct FormCheckSummary {
    int forms = 0, clean = 0, missing = 0, failed = 0;
};

FormCheckSummary CheckForms(const QStringList& paths, bool designtime, const engine::Dialect& dialect,
                            QTextStream& out, QTextStream& progress);

} // namespace viewer
