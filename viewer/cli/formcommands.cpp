/*
 * Runs the commands that load forms or need the plug-ins, and passes the others on to
 * RunConsoleCommand. Everything runs inside RunGuarded, so an exception from a command ends as a
 * message and an exit code.
 */
#include "viewer/cli/formcommands.h"

#include "plugins/pluginlist.h"
#include "viewer/cli/console.h"
#include "viewer/cli/diffpicture.h"
#include "viewer/cli/formcheck.h"
#include "viewer/cli/lintcommand.h"
#include "viewer/cli/render.h"

namespace viewer {

using namespace Qt::Literals::StringLiterals;

int RunFormCommand(const CommandLine& commandLine, const engine::Dialect& dialect) {
    return RunGuarded(commandLine, dialect, [&](QTextStream& out, QTextStream& err) {
        // Once per run, before any form: a library beside the program that supplies nothing.
        QStringList notes;
        for (const QString& skipped : plugins::ProgramPlugIns().Skipped())
            notes.append(dialect.programName + u": "_s + skipped);
        // The worker must branch off before the notes are printed: it sends them itself, as
        // records to the process that started it.
        if (commandLine.command == Command::CheckWorker)
            return RunCheckWorker(commandLine, dialect, notes);
        for (const QString& note : notes)
            err << note << '\n';
        // Flushed so that the notes appear ahead of whatever the command prints.
        err.flush();
        switch (commandLine.command) {
        case Command::Check:
            return CheckForms(commandLine.files, commandLine.designtime, dialect, out, err,
                              commandLine.lenient, commandLine.inherit)
                           .Failing()
                       ? 1
                       : 0;
        case Command::Lint:
            return LintFiles(commandLine, dialect, out);
        case Command::Render:
        case Command::Thumbnail:
            return RenderForm(commandLine, dialect, err);
        case Command::Diff:
            return WriteFormDiff(commandLine, dialect, out, err);
        case Command::Report:
            // Names the library behind a missing class; without a plug-in the empty string makes
            // the report say so.
            return PrintReport(commandLine.file, commandLine.inherit, dialect, out, [](const QString& name) {
                const plugins::TDFMPlugin* plugIn = plugins::ProgramPlugIns().ForClass(name);
                return plugIn ? plugIn->ModuleName : QString();
            });
        default:
            return RunConsoleCommand(commandLine, dialect);
        }
    });
}

} // namespace viewer
