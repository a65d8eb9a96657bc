/*
 * Runs the commands that need no window and hands the others on to the window library.
 * RunConsoleLibrary parses the arguments, rewrites the parsed CommandLine in place so that units
 * become forms and programs become the forms they carry, and passes the result to RunConsoleStage.
 * That stage answers console commands itself through RunConsoleCommand, spreads a check of several
 * forms over worker processes, and calls the next stage for the rest. Console output goes through
 * RunGuarded, which owns the two UTF-8 streams and turns errors into exit codes: 2 for wrong
 * arguments, 1 for a failure, otherwise what the command returns.
 */
#include "viewer/cli/console.h"

#include "classlib/errors.h"
#include "engine/dfmview.h"
#include "engine/errorlines.h"
#include "engine/formcreation.h"
#include "engine/formtext.h"
#include "engine/pipeline.h"
#include "engine/programforms.h"
#include "engine/sourceunit.h"
#include "support/translation.h"
#include "viewer/cli/checkworkers.h"
#include "viewer/cli/formdiffcommand.h"
#include "viewer/cli/launcher.h"
#include "viewer/cli/streamcommands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

int PrintFormText(const QString& file, QTextStream& out) {
    classlib::TStringList text;
    engine::ReadFormText(file, text);
    engine::RefuseNonForm(text); // printed back, a non-form would pass for one
    for (int i = 0; i < text.Count(); ++i)
        out << text[i] << '\n';
    return 0;
}

// Names under designtime tiles are measured with a fixed width per character here; the viewer
// window measures with its font.
int PrintRewrittenText(const QString& file, bool designtime, bool inherit, const engine::Dialect& dialect,
                       QTextStream& out) {
    engine::TDFMView view(dialect);
    // Inherit has to be set before PrepareFormText, which works on these lists.
    view.Lists.Inherit = inherit;
    // The first option is the opposite of designtime: without --designtime it is true and the
    // runtime text results.
    const engine::PreparedForm form = engine::PrepareFormText(
        view.Lists, file, engine::RewriteOptions{!designtime, engine::FixedWidthText});
    for (int i = 0; i < form.text.Count(); ++i)
        out << form.text[i] << '\n';
    return 0;
}

} // namespace

// The project the form was read in comes first; then a form whose inherited or frame parts stay
// placeholders says so: it is not shown whole.
int PrintReport(const QString& file, bool inherit, const engine::Dialect& dialect, QTextStream& out,
                const PlugInOf& plugInOf) {
    engine::TDFMView view(dialect);
    view.Lists.Inherit = inherit;
    // The returned form is dropped on purpose: the call is made for what it leaves in view.Lists,
    // which the rest of the report prints. Nothing below may be read before it.
    engine::PrepareFormText(view.Lists, file, engine::RewriteOptions{});
    if (!view.Lists.ProjectTitle.isEmpty())
        out << "Project: " << view.Lists.ProjectTitle << ": " << view.Lists.ProjectFile << '\n';
    if (!view.Lists.PlaceholderParts.isEmpty()) {
        out << "Inherited parts shown as placeholders:\n";
        for (const QString& part : view.Lists.PlaceholderParts)
            out << "  " << part << '\n';
    }
    out << "Missing classes:\n";
    for (int i = 0; i < view.Lists.slMissing.Count(); ++i) {
        const QString& entry = view.Lists.slMissing[i];
        out << "  " << entry;
        // Error lines and other notes hold blanks; a class name holds none.
        if (plugInOf && !entry.contains(u' ')) {
            // With a plugInOf, an entry TFoo found in library bar prints as "TFoo  (plug-in bar)",
            // and an empty answer prints "(no plug-in)". With a null plugInOf the names stand
            // alone.
            const QString library = plugInOf(entry);
            out << (library.isEmpty() ? u"  (no plug-in)"_s : u"  (plug-in "_s + library + u')');
        }
        out << '\n';
    }
    out << "Event handlers:\n";
    for (int i = 0; i < view.Lists.slEventHandlers.Count(); ++i)
        out << "  " << view.Lists.slEventHandlers[i] << '\n';
    const engine::SourceUnit unit = engine::UnitOfForm(file, view.Lists.RootClass);
    QStringList unitFiles;
    // Either path may be empty. The source comes before the header, so Main.cpp and Main.h print
    // as "Main.cpp, Main.h" followed by the language; with both empty the line says "none".
    for (const QString& part : {unit.source, unit.header})
        if (!part.isEmpty())
            unitFiles.append(QFileInfo(part).fileName());
    out << "Unit: "
        << (unitFiles.isEmpty()
                ? u"none"_s
                : unitFiles.join(u", "_s) + u" ("_s + engine::LanguageName(unit.language) + u')')
        << '\n';
    return 0;
}

// Wrong arguments count as a console command whatever else was given, so the message and the usage
// appear without loading the window library.
bool IsConsoleCommand(const CommandLine& commandLine) {
    return !commandLine.error.isEmpty() ||
           (!commandLine.needsWidgets && commandLine.command != Command::Window);
}

int RunGuarded(const CommandLine& commandLine, const engine::Dialect& dialect, const CommandBody& body) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    const QString program = dialect.programName;
    // Tested before the files are looked at, since a command line that makes no sense may hold
    // anything in them. The message is translated only here, so the translations must be installed
    // before this call.
    if (!commandLine.error.isEmpty()) {
        err << program << ": " << support::TranslateMessage(commandLine.error) << "\n\n" << Usage(program);
        return 2;
    }
    // A program of the other class library is the other program's to show.
    for (const QString& file : commandLine.files)
        if (const QString other = engine::OtherFrameworkMessage(file, QString(dialect.programName));
            !other.isEmpty()) {
            // The first such file ends the run before body starts, so no other file of the list is
            // worked on.
            err << program << ": " << other << '\n';
            return 1;
        }
    try {
        return body(out, err);
    } catch (const classlib::Exception&) {
        // Both streams are buffered separately. Flushing out first puts what the command had
        // already printed ahead of the error line when both go to the same terminal.
        out.flush();
        err << program << ": " << commandLine.file << ": " << engine::ExceptionText(std::current_exception())
            << '\n';
        return 1;
    }
}

// Returns the exit code of whichever stage did the work. A check reaches the workers only with
// more than one form; with one or none it goes to next like any other command that needs widgets.
int RunConsoleStage(const CommandLine& commandLine, const engine::Dialect& dialect, const NextStage& next) {
    if (!IsConsoleCommand(commandLine)) {
        // Many forms are checked by worker processes, each of which loads the window library; this
        // one only hands out the forms and prints the lines.
        if (commandLine.command == Command::Check) {
            const QList<FormToCheck> forms = FormsToCheck(commandLine.files, dialect);
            if (forms.size() > 1)
                return RunGuarded(commandLine, dialect, [&](QTextStream& out, QTextStream& err) {
                    // QCoreApplication keeps references to argc and argv, so they and name are
                    // declared before app and outlive it. The QByteArray copy gives a writable,
                    // NUL-terminated name.
                    int argc = 1;
                    QByteArray name = QByteArray(dialect.programName.data(), dialect.programName.size());
                    char* argv[] = {name.data(), nullptr};
                    std::optional<QCoreApplication> app;
                    if (!QCoreApplication::instance())
                        app.emplace(argc, argv);
                    support::InstallTranslations(ConsoleLanguage(commandLine));
                    const FormCheckSummary summary = CheckFormsInWorkers(commandLine, forms, out, err);
                    PrintCheckSummary(summary, commandLine.lenient, out);
                    // One failing form is enough for exit code 1.
                    return summary.Failing() ? 1 : 0;
                });
        }
        return next(commandLine);
    }
    // The translations need an application object; the window stage makes its own.
    std::optional<QCoreApplication> app;
    static int argc = 1;
    static char name[] = "loupe";
    static char* argv[] = {name, nullptr};
    // Qt allows one application object per process, so an existing one is used as it is. A new one
    // lives until this function returns, which covers the whole command.
    if (!QCoreApplication::instance())
        app.emplace(argc, argv);
    support::InstallTranslations(ConsoleLanguage(commandLine));
    return RunConsoleCommand(commandLine, dialect);
}

// Without --lang the first entry of kLanguages decides, so the order of that table sets the
// default.
QString ConsoleLanguage(const CommandLine& commandLine) {
    return commandLine.language.isEmpty() ? QString::fromLatin1(support::kLanguages[0])
                                          : commandLine.language;
}

// Lets a source file stand for its form in the commands listed here; the operands of other
// commands, such as --diff or --list, stay as typed. It changes both file and files, because some
// commands read the one and some the other.
void FormsOfUnits(CommandLine& commandLine, const engine::Dialect& dialect) {
    static constexpr std::array kFormCommands = {Command::Text,  Command::Rewritten, Command::Report,
                                                 Command::Check, Command::Render,    Command::Thumbnail,
                                                 Command::Lint};
    if (std::find(kFormCommands.begin(), kFormCommands.end(), commandLine.command) == kFormCommands.end())
        return;
    const QString extension = dialect.formExtension;
    const auto formOf = [&](const QString& file) {
        // A directory can be named like a unit; it must stay a directory for --check and --lint.
        if (!engine::IsUnitFile(file) || QFileInfo(file).isDir())
            return file;
        const QString form = engine::FormOfUnit(file, extension);
        const QFileInfo unit(file);
        // When no form is found, the path it would have beside the unit is used, so a later
        // message names the form. With the extension ".dfm", /p/Shop.Main.pas becomes
        // /p/Shop.Main.dfm: completeBaseName cuts only the last suffix, and the extension brings
        // its own dot.
        return form.isEmpty() ? unit.path() + u'/' + unit.completeBaseName() + extension : form;
    };
    commandLine.file = formOf(commandLine.file);
    for (QString& file : commandLine.files)
        file = formOf(file);
}

void FormsOfPrograms(CommandLine& commandLine) {
    if (commandLine.command == Command::List || commandLine.command == Command::Window)
        return;
    // With --form each operand becomes FILE:NAME, so app.exe with --form MainForm is read as
    // app.exe:MainForm. The program is then not expanded, and --check looks at that one form
    // alone.
    if (!commandLine.form.isEmpty()) {
        commandLine.file += u':' + commandLine.form;
        for (QString& file : commandLine.files)
            file += u':' + commandLine.form;
        return;
    }
    if (commandLine.command != Command::Check)
        return;
    // --check of a program checks every form it carries.
    QStringList files;
    for (const QString& file : commandLine.files) {
        // A damaged program (no forms listed) stays itself: its check says what is wrong with it.
        const QStringList forms =
            engine::IsProgramFile(file) ? engine::ProgramFormPaths(file) : QStringList{};
        // The order of the operands is kept. For example, a.dfm followed by a program with two
        // forms gives three entries, enough for RunConsoleStage to use workers.
        files += forms.isEmpty() ? QStringList{file} : forms;
    }
    commandLine.files = files;
}

// Gives a start without a window something to print: the form text when a file was named, the
// usage otherwise. A command line with an error is left alone so that its message is shown.
void WithoutWindow(CommandLine& commandLine) {
    if (commandLine.command == Command::Window && commandLine.error.isEmpty())
        commandLine.command = commandLine.file.isEmpty() ? Command::Help : Command::Text;
}

int RunConsoleLibrary(int argc, char** argv, const engine::Dialect& dialect, const char* windowLibrary,
                      bool hasWindow) {
    CommandLine parsed = ParseArguments(argc, argv);
    if (!hasWindow)
        WithoutWindow(parsed);
    // The order of these steps matters. WithoutWindow comes first because Window is not among the
    // commands FormsOfUnits handles, but the Text it may turn into is. FormsOfUnits comes before
    // FormsOfPrograms because the latter may append ":NAME", after which the path no longer ends
    // in a file's own extension.
    FormsOfUnits(parsed, dialect);
    FormsOfPrograms(parsed);
    // Called only when RunConsoleStage does not do the work itself. The library gets a pointer to
    // the command line already rewritten, which stays alive in parsed for the whole call.
    return RunConsoleStage(parsed, dialect, [&](const CommandLine& commandLine) {
        // Global, as if linked: plug-ins loaded later share its symbols and type information.
        return RunLibrary(argc, argv, &commandLine, qPrintable(dialect.programName), windowLibrary,
                          kWindowLibraryEntry, true);
    });
}

int RunConsoleCommand(const CommandLine& commandLine, const engine::Dialect& dialect) {
    return RunGuarded(commandLine, dialect, [&](QTextStream& out, QTextStream& err) {
        // Every Command is listed and there is no default, so a compiler that checks enum switches
        // can report a newly added one that is not handled here.
        switch (commandLine.command) {
        case Command::Help:
            out << Usage(dialect.programName);
            return 0;
        case Command::Version:
            out << dialect.programName << ' ' << LOUPE_VERSION << '\n';
            return 0;
        case Command::Text:
            return PrintFormText(commandLine.file, out);
        case Command::Rewritten:
            return PrintRewrittenText(commandLine.file, commandLine.designtime, commandLine.inherit, dialect,
                                      out);
        case Command::Report:
            return PrintReport(commandLine.file, commandLine.inherit, dialect, out);
        case Command::ToBinary:
            WriteBinaryFormFile(commandLine.file.toLocal8Bit().toStdString(),
                                commandLine.output.toLocal8Bit().toStdString());
            return 0;
        case Command::ToText:
            WriteTextFormFile(commandLine.file.toLocal8Bit().toStdString(),
                              commandLine.output.toLocal8Bit().toStdString());
            return 0;
        // Unlike the commands around it, the comparison chooses its own exit code and also gets
        // the error stream.
        case Command::Diff:
            return RunFormDiff(commandLine, dialect, out, err);
        case Command::List:
            for (const QString& line : engine::ProgramFormList(commandLine.file))
                out << line << '\n';
            return 0;
        case Command::Check:
        case Command::CheckWorker:
        case Command::Render:
        case Command::Thumbnail:
        case Command::Gallery:
        case Command::GalleryWorker:
        case Command::Serve:
        case Command::Lint:
        case Command::Window:
            break; // they create forms: the window library runs them
        }
        return 0;
    });
}

} // namespace viewer
