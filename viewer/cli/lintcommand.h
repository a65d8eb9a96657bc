#pragma once
// --lint: the form check over forms, folders and projects, printed as lines, JSON or SARIF.

#include "engine/dialect.h"
#include "engine/lintreport.h"
#include "viewer/cli/commandline.h"

#include <QStringList>
#include <QTextStream>

namespace viewer {

// The forms of the dialect that paths name: a form itself, every form below a folder, every form a
// project names (a group's projects included); in a stable order, each once.
QStringList LintFormFiles(const QStringList& paths, const engine::Dialect& dialect, QStringList& unreadable);

// Checks every form of paths, drops what each form's .loupelint ignores.
engine::LintRun LintPaths(const QStringList& paths, const QString& target, const engine::Dialect& dialect);

// The command: 0 without findings, 1 with findings, 2 when a file could not be read.
int LintFiles(const CommandLine& commandLine, const engine::Dialect& dialect, QTextStream& out);

} // namespace viewer
