#include "viewer/programentry.h"

#include "viewer/commandline.h"
#include "viewer/console.h"

#include <QCoreApplication>
#include <QStringList>

namespace viewer {

int RunProgram(int argc, char** argv, const engine::Dialect& dialect) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    CommandLine commandLine = ParseCommandLine(args);
    QCoreApplication app(argc, argv);
    if (commandLine.command == Command::Window && commandLine.error.isEmpty()) {
        // The viewer window is not built yet: show what the engine reads.
        if (commandLine.file.isEmpty()) {
            commandLine.command = Command::Help;
        } else {
            commandLine.command = Command::Text;
        }
    }
    return RunConsoleCommand(commandLine, dialect);
}

} // namespace viewer
