#include "viewer/console.h"

#include "classlib/errors.h"
#include "engine/formtext.h"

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
