#pragma once
// --check over many forms: the forms a command line names, the summary of their lines, and the
// worker processes that check them side by side. Each worker is the program file itself, started
// with --check-worker; it receives one form's path at a time and answers with the form's line, so
// that a form that crashes its worker costs that form alone: it is reported FAILED, a new worker
// takes over, and the lines come out in the order of the forms.

#include "engine/dialect.h"
#include "viewer/cli/commandline.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

namespace viewer {

// How one form loaded; the order is that of the worker's answers (a digit each).
enum class CheckOutcome { Clean, Missing, Failed, Skipped, Inherited, Damaged };

struct FormCheckSummary {
    int forms = 0, clean = 0, missing = 0, failed = 0;
    int skipped = 0; // lenient: loaded with items left out ("SKIPPED" lines)
    // Loaded, but an inherited or frame part stays a placeholder ("INHERIT" lines): never clean.
    int inherited = 0;
    // A binary form whose stream is damaged, shown with what could be read around the damage
    // ("DAMAGED" lines): never clean, and --check's exit code says so as for a failed one.
    int damaged = 0;

    void Count(CheckOutcome outcome);
    // Whether --check ends with exit code 1: a form failed or is damaged.
    bool Failing() const { return failed > 0 || damaged > 0; }
};

// "12 forms, 9 loaded cleanly, ..., 1 failed", the last line of --check.
void PrintCheckSummary(const FormCheckSummary& summary, bool lenient, QTextStream& out);

// One form of a --check run; index and count: its place among the forms of the folder it was found
// in ("[3/40] "), count 0 for a file named alone.
struct FormToCheck {
    QString file;
    qsizetype index = 0, count = 0;
};
// The forms of paths, in order: a file as it is, a folder's forms recursively, sorted by path.
QList<FormToCheck> FormsToCheck(const QStringList& paths, const engine::Dialect& dialect);
// "[3/40] Forms/Unit3.dfm", the progress line of a form found in a folder; empty for one named alone.
QString ProgressLine(const FormToCheck& form);

// The number of worker processes for commandLine: -j N, else the settings' [Befehle] Prozesse=,
// else one per core.
int CheckWorkerCount(const CommandLine& commandLine);

// --check of forms by worker processes; prints each form's line in order as its turn comes, then the
// summary. Needs a Qt application object and nothing of the window library.
FormCheckSummary CheckFormsInWorkers(const CommandLine& commandLine, const QList<FormToCheck>& forms,
                                     QTextStream& out, QTextStream& progress);

// One form's line, and the project it was read in ("App (Debug, Win32): /x/App.dproj"; empty: none).
struct CheckedLine {
    QString project;
    QString line;
};
// The lines grouped by the project each form was read in, the projects in the order they first come,
// each after its "PROJECT" line; the forms of none last, under "PROJECT (none)" when there are others.
void PrintByProject(const std::vector<CheckedLine>& lines, QTextStream& out);

// What a worker sends back: a kind, then its text (UTF-8); kind kNoteRecord is a line for standard
// error (what the plug-ins said at start), kProjectRecord the project of the form whose line follows,
// a digit '0' + CheckOutcome a form's line.
inline constexpr char kNoteRecord = 'N';
inline constexpr char kProjectRecord = 'P';
QByteArray WorkerRecord(char kind, const QString& text);

} // namespace viewer
