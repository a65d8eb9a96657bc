#include "viewer/cli/formcheck.h"

#include "engine/dfmview.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// The form files below a folder, in a stable order.
QStringList FormFilesIn(const QString& folder, const engine::Dialect& dialect) {
    QStringList files;
    QDirIterator it(folder, {u"*"_s + dialect.formExtension}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

enum class Outcome { Clean, Missing, Failed, Skipped, Inherited };

// "OK      Unit1.dfm", "MISSING Unit1.dfm: TJvEdit, TAdvGrid", "FAILED  Unit1.dfm: Fehler: ...";
// classes the plug-ins supplied follow as " (supplied by plug-ins: TSampleGauge)".
// With --lenient: "SKIPPED Unit1.dfm: Fehler: Line 9: Error reading Edit1.Foo: ..." for a form
// loaded without what it could not read.
// "INHERIT Unit2.dfm: Vererbung: TForm1 (Vorfahr von TForm2) nicht gefunden, gesucht: ...; placeholders:
// TButton" for a form loaded with an inherited or frame part as a placeholder.
// A reference to another form's object that stays open follows as "; Verweis: DM.actX nicht
// gefunden". The project the form was read in goes to project ("App (Debug, Win32)", its file).
Outcome CheckForm(const QString& file, bool designtime, bool lenient, bool inherit,
                  const engine::Dialect& dialect, QTextStream& out, QString& project) {
    engine::TDFMView view(dialect);
    view.Lenient = lenient;
    view.Inherit = inherit;
    const engine::FormLoad load = view.LoadForm(file, !designtime);
    // Events the widgets posted while loading are delivered first, as the window's event loop does:
    // each widget freed with events still queued would search the whole queue for its own.
    QCoreApplication::sendPostedEvents();
    delete view.FormDyna;
    QCoreApplication::processEvents(); // the relayout the load queued finds its form gone
    QStringList errors = load.errors;
    if (!load.failure.isEmpty())
        errors.prepend(load.failure);
    if (!load.project.isEmpty())
        project = load.project + u": "_s + load.projectFile;
    QString supplied = load.supplied.isEmpty()
                           ? QString()
                           : u" (supplied by plug-ins: "_s + load.supplied.join(u", "_s) + u')';
    if (!load.openReferences.isEmpty())
        supplied += u"; "_s + load.openReferences.join(u"; "_s);
    const bool onlySkipped = load.created && errors.size() == load.skipped.size();
    if (!errors.isEmpty() && !onlySkipped) {
        out << "FAILED  " << file << ": " << errors.join(u"; "_s) << supplied << '\n';
        return Outcome::Failed;
    }
    if (!errors.isEmpty()) {
        out << "SKIPPED " << file << ": " << errors.join(u"; "_s);
        if (!load.missing.isEmpty())
            out << "; missing: " << load.missing.join(u", "_s);
        out << supplied << '\n';
        return Outcome::Skipped;
    }
    if (!load.inheritedPlaceholders.isEmpty() || !load.unresolved.isEmpty()) {
        out << "INHERIT " << file << ": ";
        if (!load.unresolved.isEmpty())
            out << load.unresolved.join(u"; "_s) << "; ";
        out << "placeholders: " << load.inheritedPlaceholders.join(u", "_s);
        if (!load.missing.isEmpty())
            out << "; missing: " << load.missing.join(u", "_s);
        out << supplied << '\n';
        return Outcome::Inherited;
    }
    if (!load.missing.isEmpty()) {
        out << "MISSING " << file << ": " << load.missing.join(u", "_s) << supplied << '\n';
        return Outcome::Missing;
    }
    out << "OK      " << file << supplied << '\n';
    return Outcome::Clean;
}

} // namespace

FormCheckSummary CheckForms(const QStringList& paths, bool designtime, const engine::Dialect& dialect,
                            QTextStream& out, QTextStream& progress, bool lenient, bool inherit) {
    FormCheckSummary summary;
    for (const QString& path : paths) {
        const bool folder = QFileInfo(path).isDir();
        const QStringList files = folder ? FormFilesIn(path, dialect) : QStringList{path};
        // The lines of each project the forms were read in, in the order the projects come first;
        // a project's lines follow its "PROJECT" line, the forms of none come last.
        QStringList projects;
        QHash<QString, QString> lines;
        for (qsizetype i = 0; i < files.size(); ++i) {
            if (folder)
                progress << '[' << (i + 1) << '/' << files.size() << "] " << files[i] << '\n' << Qt::flush;
            QString line, project;
            QTextStream lineOut(&line);
            const Outcome outcome =
                CheckForm(files[i], designtime, lenient, inherit, dialect, lineOut, project);
            lineOut.flush();
            if (!projects.contains(project))
                projects.append(project);
            lines[project] += line;
            switch (outcome) {
            case Outcome::Clean:
                ++summary.clean;
                break;
            case Outcome::Missing:
                ++summary.missing;
                break;
            case Outcome::Failed:
                ++summary.failed;
                break;
            case Outcome::Skipped:
                ++summary.skipped;
                break;
            case Outcome::Inherited:
                ++summary.inherited;
                break;
            }
            ++summary.forms;
        }
        if (projects.contains(QString())) { // the forms of no project last
            projects.removeAll(QString());
            projects.append(QString());
        }
        for (const QString& project : projects) {
            if (!project.isEmpty())
                out << "PROJECT " << project << '\n';
            else if (projects.size() > 1)
                out << "PROJECT (none)\n";
            out << lines.value(project);
        }
        out.flush();
    }
    out << summary.forms << " forms, " << summary.clean << " loaded cleanly, " << summary.missing
        << " with missing classes, " << summary.inherited << " with inherited parts as placeholders, ";
    if (lenient)
        out << summary.skipped << " with items left out, ";
    out << summary.failed << " failed\n";
    return summary;
}

} // namespace viewer
