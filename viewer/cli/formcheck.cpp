#include "viewer/cli/formcheck.h"

#include "engine/dfmview.h"
#include "support/platform.h"

#include <QCoreApplication>
#include <QFile>
#include <iostream>
#include <string>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// "OK      Unit1.dfm", "MISSING Unit1.dfm: TJvEdit, TAdvGrid", "FAILED  Unit1.dfm: Fehler: ...";
// classes the plug-ins supplied follow as " (supplied by plug-ins: TSampleGauge)".
// With --lenient: "SKIPPED Unit1.dfm: Fehler: Line 9: Error reading Edit1.Foo: ..." for a form
// loaded without what it could not read.
// "DAMAGED Unit1.dfm: Fehler: Line 17: The stream is damaged in Form1 after Font.Name: ...; read on at
// offset 267" for a binary form whose bytes are damaged, loaded with what could be read around it.
// "INHERIT Unit2.dfm: Vererbung: TForm1 (Vorfahr von TForm2) nicht gefunden, gesucht: ...; placeholders:
// TButton" for a form loaded with an inherited or frame part as a placeholder.
// A reference to another form's object that stays open follows as "; Verweis: DM.actX nicht
// gefunden", a class of objects the form's style uses and nothing draws as "; Stil: TFancyGlow
// (StyleBook1) nicht gezeichnet". The project the form was read in goes to project ("App (Debug, Win32)", its
// file).
CheckOutcome CheckForm(const QString& file, bool designtime, bool lenient, bool inherit,
                       const engine::Dialect& dialect, QTextStream& out, QString& project) {
    engine::TDFMView view(dialect);
    view.Lenient = lenient;
    view.Lists.Inherit = inherit;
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
    for (const QStringList* notes : {&load.openReferences, &load.undrawn})
        if (!notes->isEmpty())
            supplied += u"; "_s + notes->join(u"; "_s);
    // What a lenient load left out and where a damaged stream was read past, and nothing else.
    const bool onlyLeftOut = load.created && errors.size() == load.skipped.size() + load.damage.size();
    if (!errors.isEmpty() && !onlyLeftOut) {
        out << "FAILED  " << file << ": " << errors.join(u"; "_s) << supplied << '\n';
        return CheckOutcome::Failed;
    }
    if (!load.damage.isEmpty()) {
        out << "DAMAGED " << file << ": " << errors.join(u"; "_s);
        if (!load.missing.isEmpty())
            out << "; missing: " << load.missing.join(u", "_s);
        out << supplied << '\n';
        return CheckOutcome::Damaged;
    }
    if (!errors.isEmpty()) {
        out << "SKIPPED " << file << ": " << errors.join(u"; "_s);
        if (!load.missing.isEmpty())
            out << "; missing: " << load.missing.join(u", "_s);
        out << supplied << '\n';
        return CheckOutcome::Skipped;
    }
    if (!load.inheritedPlaceholders.isEmpty() || !load.unresolved.isEmpty()) {
        out << "INHERIT " << file << ": ";
        if (!load.unresolved.isEmpty())
            out << load.unresolved.join(u"; "_s) << "; ";
        out << "placeholders: " << load.inheritedPlaceholders.join(u", "_s);
        if (!load.missing.isEmpty())
            out << "; missing: " << load.missing.join(u", "_s);
        out << supplied << '\n';
        return CheckOutcome::Inherited;
    }
    if (!load.missing.isEmpty()) {
        out << "MISSING " << file << ": " << load.missing.join(u", "_s) << supplied << '\n';
        return CheckOutcome::Missing;
    }
    out << "OK      " << file << supplied << '\n';
    return CheckOutcome::Clean;
}

} // namespace

FormCheckSummary CheckForms(const QStringList& paths, bool designtime, const engine::Dialect& dialect,
                            QTextStream& out, QTextStream& progress, bool lenient, bool inherit) {
    FormCheckSummary summary;
    std::vector<CheckedLine> lines;
    for (const FormToCheck& form : FormsToCheck(paths, dialect)) {
        if (const QString line = ProgressLine(form); !line.isEmpty())
            progress << line << '\n' << Qt::flush;
        CheckedLine checked;
        QTextStream lineOut(&checked.line);
        summary.Count(CheckForm(form.file, designtime, lenient, inherit, dialect, lineOut, checked.project));
        lineOut.flush();
        lines.push_back(std::move(checked));
    }
    PrintByProject(lines, out);
    PrintCheckSummary(summary, lenient, out);
    return summary;
}

int RunCheckWorker(const CommandLine& commandLine, const engine::Dialect& dialect, const QStringList& notes) {
    // The records go where standard output went; what else prints (plug-ins) reaches standard error.
    const int records = support::platform::TakeStandardOutput();
    const auto send = [records](char kind, const QString& text) {
        const QByteArray record = WorkerRecord(kind, text);
        return support::platform::WriteAll(records, record.constData(), size_t(record.size()));
    };
    for (const QString& note : notes)
        send(kNoteRecord, note);
    std::string path;
    while (std::getline(std::cin, path, '\0')) {
        QString line, project;
        QTextStream out(&line);
        const CheckOutcome outcome =
            CheckForm(QFile::decodeName(QByteArray::fromStdString(path)), commandLine.designtime,
                      commandLine.lenient, commandLine.inherit, dialect, out, project);
        out.flush();
        if (!send(kProjectRecord, project) || !send(char('0' + int(outcome)), line))
            return 1; // the one who asked is gone
    }
    return 0;
}

} // namespace viewer
