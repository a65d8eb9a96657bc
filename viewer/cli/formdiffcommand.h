#pragma once
// --diff OLD NEW: two versions of a form compared as forms (engine/formdiff.h). OLD and NEW are form
// files, or REV:path, a version that git keeps of a file of its repository.

#include "engine/dialect.h"
#include "engine/formdiff.h"
#include "viewer/cli/commandline.h"

#include <QByteArray>
#include <QString>
#include <QTextStream>
#include <vector>

namespace viewer {

// One side of a diff, read.
struct ComparedVersion {
    QString name; // as the command line gives it: "Unit1.dfm", "HEAD~1:Forms/Unit1.dfm"
    QString file; // the form file it is (from git: the file of the work tree, where the
                  // ancestors are looked for)
    bool fromGit = false;
    QByteArray bytes;           // from git: the version's bytes
    classlib::TStringList text; // as the viewer reads it
};

// arg a form file, or REV:path when no file of that name exists: "git show REV:path" run in the
// folder of path (the program started with its arguments, no shell; nothing written). Raises
// classlib::EFOpenError when git fails or the file cannot be read, and what reading a form raises.
ComparedVersion ReadComparedVersion(const QString& arg, const engine::Dialect& dialect, bool inherit);

// A commit that changed a file.
struct FileRevision {
    QString revision; // the abbreviated hash
    QString date;     // "2027-01-03"
    QString subject;
};
// The last count commits that changed file, the latest first; none outside a repository or without
// git.
std::vector<FileRevision> RecentRevisions(const QString& file, int count);

// The text diff: "--- OLD", "+++ NEW" and the changes when the forms differ; nothing when equal.
void PrintFormDiff(const engine::FormDiff& diff, const QString& oldName, const QString& newName,
                   QTextStream& out);

// --diff without -o: 0 when the forms are the same, 1 when they differ, 2 on errors (as diff(1)).
int RunFormDiff(const CommandLine& commandLine, const engine::Dialect& dialect, QTextStream& out,
                QTextStream& err);

} // namespace viewer
