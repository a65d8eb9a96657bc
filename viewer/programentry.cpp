#include "viewer/programentry.h"

#include "engine/knownclasses.h"
#include "viewer/commandline.h"
#include "viewer/console.h"
#include "viewer/formcommands.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// Whether the window's platform finds a display: Qt ends the whole program when xcb or Wayland has
// none. Another platform (offscreen, vnc, linuxfb, ...) needs none.
bool HasDisplay() {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    // QT_QPA_PLATFORM: "name:arguments", or alternatives separated by ";".
    for (const QString& alternative :
         qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts)) {
        const QString name = alternative.section(u':', 0, 0);
        if (name != u"xcb"_s && !name.startsWith(u"wayland"_s))
            return true;
    }
    return false;
}

} // namespace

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
    if (commandLine.command == Command::Window && !HasDisplay()) {
        std::fprintf(stderr,
                     "%s: no display for the viewer window (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                     "--render and --check run without one\n",
                     qPrintable(dialect.programName));
        return 1;
    }
    QApplication app(argc, argv);
    installLibrary(); // only what creates forms pays for reading the class schema
    engine::RegisterReaderClasses(dialect);
    if (commandLine.command == Command::Window)
        return runWindow(commandLine.file);
    return RunFormCommand(commandLine, dialect);
}

} // namespace viewer
