#pragma once
// The findings of the form check written for people and for machines: one line per finding and a
// summary, a JSON document, or a SARIF 2.1.0 log for code-scanning services.

#include "engine/lint.h"

#include <QString>
#include <vector>

namespace engine {

enum class LintFormat { Text, Json, Sarif };

struct LintRun {
    int forms = 0;
    QStringList unreadable; // "file: why" of files that could not be read
    std::vector<LintFinding> findings;
};

// "MainForm.dfm:12: Fehler F104 ButtonOK: Ereignisbehandlung ..."
QString LintLine(const LintFinding& finding);
// "3 forms, 2 findings (1 error, 0 warnings, 1 hint), 0 unreadable"
QString LintSummary(const LintRun& run);
// The whole report in format; programName and version name the tool in SARIF.
QString LintReport(const LintRun& run, LintFormat format, const QString& programName, const QString& version);

} // namespace engine
