#include "viewer/cli/programentry.h"

#include "classlib/uihooks.h"
#include "engine/knownclasses.h"
#include "plugins/pluginlist.h"
#include "support/screenscale.h"
#include "support/settings.h"
#include "support/texthelpers.h"
#include "support/translation.h"
#include "support/x11display.h"
#include "viewer/cli/console.h"
#include "viewer/cli/formcommands.h"

#include <QApplication>
#include <QMessageBox>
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

// The viewer's own widgets follow the screen: Qt draws the window at the scale of the resolution the
// X server states, in the quarter steps of the FMX form (144 dpi: 1.5), unless the user set Qt's own
// scale. The form hosts then scale their forms only by what Qt does not (never twice).
void FollowScreenScale() {
    for (const char* own : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"})
        if (qEnvironmentVariableIsSet(own))
            return;
    const double dpi = support::X11DotsPerInchY();
    if (const double scale = dpi > 0 ? support::ScaleOfDotsPerInch(dpi) : 1.0; scale > 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}
// Libraries that ended the program, with the stamp of their file then.
const QString kCrashedPlugInsSection = u"CrashedPlugIns"_s;

} // namespace

int RunWindowStage(int argc, char** argv, const CommandLine& commandLine, const WindowProgram& program) {
    const QString programName = program.dialect.programName;
    // Commands that create forms need widgets, never a display: they run on the offscreen platform.
    if (commandLine.needsWidgets && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (commandLine.command == Command::Window && HasDisplay())
        FollowScreenScale();
    if (commandLine.command == Command::Window && !HasDisplay()) {
        std::fprintf(stderr,
                     "%s: no display for the viewer window (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                     "--render and --check run without one\n",
                     qPrintable(programName));
        return 1;
    }
    // Plug-ins come from the program's own folder only, never from the current one or a form's. One
    // that crashed the program is remembered in the settings, and named in a box where a window is.
    if (program.plugInPrefix) {
        support::InitSettingsPath();
        const bool window = commandLine.command == Command::Window;
        // A worker of --check leaves the crash to the one who asked, who reports that form FAILED;
        // what it would record would change how the other forms of the same run load.
        const bool worker = commandLine.command == Command::CheckWorker;
        if (const QString problem = support::SettingsProblem(support::SettingsFilePath());
            !window && !problem.isEmpty()) // the window shows it in a box
            std::fprintf(stderr, "%s: %s\n", qPrintable(programName), problem.toLocal8Bit().constData());
        plugins::SetCrashHandling({
            programName,
            [](const QString& library) {
                return support::ReadSetting(support::SettingsFilePath(), kCrashedPlugInsSection, library,
                                            QString());
            },
            [worker](const QString& library, const QString& stamp) {
                if (!worker)
                    support::WriteSetting(support::SettingsFilePath(), kCrashedPlugInsSection, library, stamp);
            },
            [window, programName](const QString& message) {
                if (window && qobject_cast<QApplication*>(QCoreApplication::instance()))
                    QMessageBox::critical(nullptr, programName, message);
            },
        });
        plugins::ProgramPlugIns().Load(support::ProgramFolder(), QString::fromLatin1(program.plugInPrefix));
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        support::InstallTranslations(ConsoleLanguage(commandLine));
        if (!commandLine.look.isEmpty())
            classlib::SetControlLook(commandLine.look);
        program.installLibrary(); // only what creates forms pays for reading the class schema
        engine::RegisterReaderClasses(program.dialect);
        const bool gallery =
            commandLine.command == Command::Gallery || commandLine.command == Command::GalleryWorker;
        if (commandLine.command == Command::Window)
            result = program.runWindow(commandLine.file, commandLine.choose);
        else if (commandLine.command == Command::Serve && program.runService)
            result = program.runService(program.dialect);
        else if (gallery && program.runGallery)
            result = program.runGallery(commandLine, program.dialect);
        else
            result = RunFormCommand(commandLine, program.dialect);
    }
    if (program.plugInPrefix)
        plugins::ProgramPlugIns().Unload();
    return result;
}

int RunProgram(int argc, char** argv, const WindowProgram& program) {
    CommandLine commandLine = ParseArguments(argc, argv);
    if (!program.runWindow)
        WithoutWindow(commandLine);
    return RunConsoleStage(commandLine, program.dialect, [&](const CommandLine& parsed) {
        return RunWindowStage(argc, argv, parsed, program);
    });
}

} // namespace viewer
