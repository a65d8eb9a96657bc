#include "viewer/programentry.h"

#include "viewer/commandline.h"
#include "viewer/console.h"
#include "viewer/formcommands.h"

#include <QApplication>
#include <QStringList>

namespace viewer {

int RunProgram(int argc, char** argv, const engine::Dialect& dialect, void (*installLibrary)(),
               WindowRunner runWindow) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    CommandLine commandLine = ParseCommandLine(args);
    if (commandLine.command == Command::Window && !runWindow) // a program without a window yet
        commandLine.command = commandLine.file.isEmpty() ? Command::Help : Command::Text;
    if (IsConsoleCommand(commandLine))
        return RunConsoleCommand(commandLine, dialect);
    // Commands that create forms need widgets, never a display: they run on the offscreen platform.
    if (commandLine.needsWidgets && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installLibrary(); // only what creates forms pays for reading the class schema
    if (commandLine.command == Command::Window)
        return runWindow(commandLine.file);
    return RunFormCommand(commandLine, dialect);
}

} // namespace viewer
