#include "viewer/programentry.h"

#include "viewer/commandline.h"
#include "viewer/console.h"

#include <QApplication>
#include <QStringList>
#include <memory>

namespace viewer {

int RunProgram(int argc, char** argv, const engine::Dialect& dialect, void (*installLibrary)(),
               WindowRunner runWindow) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    CommandLine commandLine = ParseCommandLine(args);
    // Commands that create forms need widgets, never a display: they run on the offscreen platform.
    if (commandLine.needsWidgets && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool window = runWindow && commandLine.command == Command::Window && commandLine.error.isEmpty();
    const bool widgets = commandLine.needsWidgets || window;
    const std::unique_ptr<QCoreApplication> app(widgets ? new QApplication(argc, argv)
                                                        : new QCoreApplication(argc, argv));
    if (widgets)
        installLibrary(); // only commands that create forms pay for reading the class schema
    if (window)
        return runWindow(commandLine.file);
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
