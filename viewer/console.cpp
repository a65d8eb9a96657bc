#include "viewer/console.h"

#include "classlib/errors.h"
#include "classlib/streaming/formstream.h"
#include "engine/dfmview.h"
#include "engine/formtext.h"
#include "engine/pipeline.h"
#include "viewer/formcheck.h"
#include "viewer/render.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

int PrintFormText(const QString& file, QTextStream& out) {
    classlib::TStringList text;
    engine::ReadFormText(file, text);
    for (int i = 0; i < text.Count(); ++i)
        out << text[i] << '\n';
    return 0;
}

// Names under designtime tiles are measured with a fixed width per character here; the viewer
// window measures with its font.
int PrintRewrittenText(const QString& file, bool designtime, const engine::Dialect& dialect,
                       QTextStream& out) {
    engine::TDFMView view(dialect);
    const engine::PreparedForm form =
        engine::PrepareFormText(view, file, engine::RewriteOptions{!designtime, engine::FixedWidthText});
    for (int i = 0; i < form.text.Count(); ++i)
        out << form.text[i] << '\n';
    return 0;
}

// "Missing classes:" with one class per line, then "Event handlers:" with the index entries.
int PrintReport(const QString& file, const engine::Dialect& dialect, QTextStream& out) {
    engine::TDFMView view(dialect);
    engine::PrepareFormText(view, file, engine::RewriteOptions{});
    out << "Missing classes:\n";
    for (int i = 0; i < view.slMissing.Count(); ++i)
        out << "  " << view.slMissing[i] << '\n';
    out << "Event handlers:\n";
    for (int i = 0; i < view.slEventHandlers.Count(); ++i)
        out << "  " << view.slEventHandlers[i] << '\n';
    return 0;
}

// Text or binary IN, written as a binary form with resource header. A text file goes to the converter
// as it is (large forms convert without a detour through lines); a binary one is read as the engine
// reads it. OUT is written whole or not at all, and never over IN.
int WriteBinaryForm(const QString& in, const QString& out) {
    if (QFileInfo(in).absoluteFilePath() == QFileInfo(out).absoluteFilePath() ||
        (QFileInfo::exists(out) && QFileInfo(in).canonicalFilePath() == QFileInfo(out).canonicalFilePath()))
        throw classlib::Exception(u"the output file must not be the input file"_s);
    QFile input(in);
    if (!input.open(QIODevice::ReadOnly))
        throw classlib::EFOpenError(
            u"Cannot open file \"%1\". %2"_s.arg(QDir::toNativeSeparators(in), input.errorString()));
    // Mapped, not read: a large form is converted straight from the page cache.
    const uchar* mapped = input.size() > 0 ? input.map(0, input.size()) : nullptr;
    const QByteArray bytes =
        mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), input.size())
               : input.readAll();
    QSaveFile file(out);
    bool written = file.open(QIODevice::WriteOnly);
    if (written && classlib::IsBinaryForm(bytes)) {
        classlib::TStringList text;
        engine::ReadFormText(in, text);
        QString joined;
        for (int i = 0; i < text.Count(); ++i)
            joined += text[i] + u"\r\n"_s;
        const QByteArray binary = classlib::TextToResourceForm(joined);
        written = file.write(binary) == binary.size();
    } else if (written) {
        written = classlib::WriteTextFileAsResourceForm(bytes, file);
    }
    if (!written || !file.commit())
        throw classlib::EFOpenError(
            u"Cannot write file \"%1\". %2"_s.arg(QDir::toNativeSeparators(out), file.errorString()));
    return 0;
}

} // namespace

int RunConsoleCommand(const CommandLine& commandLine, const engine::Dialect& dialect) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    const QString program = dialect.programName;
    if (!commandLine.error.isEmpty()) {
        err << program << ": " << commandLine.error << "\n\n" << Usage(program);
        return 2;
    }
    try {
        switch (commandLine.command) {
        case Command::Help:
            out << Usage(program);
            return 0;
        case Command::Version:
            out << program << ' ' << LOUPE_VERSION << '\n';
            return 0;
        case Command::Text:
            return PrintFormText(commandLine.file, out);
        case Command::Rewritten:
            return PrintRewrittenText(commandLine.file, commandLine.designtime, dialect, out);
        case Command::Report:
            return PrintReport(commandLine.file, dialect, out);
        case Command::Check:
            return CheckForms(commandLine.files, commandLine.designtime, dialect, out, err).failed > 0 ? 1
                                                                                                       : 0;
        case Command::Render:
            return RenderForm(commandLine, dialect, err);
        case Command::ToBinary:
            return WriteBinaryForm(commandLine.file, commandLine.output);
        case Command::Window:
            break;
        }
    } catch (const classlib::Exception& e) {
        out.flush();
        err << program << ": " << commandLine.file << ": " << e.message() << '\n';
        return 1;
    }
    return 0;
}

} // namespace viewer
