/*
 * Gives each test its own project copy and configuration folder and opens a viewer window. The
 * constructor installs the dialect's library, SetUp fills the folders and resets settings and
 * texts, and OpenWindow comes after both. What differs between the programs is reached through the
 * function pointers of their ProgramWindow.
 */
#include "tests/testsupport/windowfixture.h"

#include "support/settings.h"
#include "support/translation.h"
#include "tests/testsupport/corpus.h"
#include "viewer/fmx/fmxwindow.h"
#include "viewer/vcl/vclwindow.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace testsupport {

namespace {

std::unique_ptr<QMainWindow> CreateVclWindow(const QString& file) {
    return std::make_unique<viewer::TF_VCLWindowDisplay>(file);
}

// The first load's timer ("Timer1") has stopped.
bool FirstLoadDone(QMainWindow& window) {
    // A window without this timer counts as not loaded, so OpenWindow reports a timeout instead of
    // going on too early.
    const auto* timer = window.findChild<QTimer*>(QStringLiteral("Timer1"));
    return timer && !timer->isActive();
}

std::unique_ptr<QMainWindow> CreateFmxWindow(const QString& file) {
    return std::make_unique<viewer::TF_FMXWindowDisplay>(file);
}

} // namespace

// The static row outlives the fixtures, which keep a reference to it.
const ProgramWindow& FmxWindow() {
    static const ProgramWindow program{FmxLibrary(), "examples/fmx/Project", CreateFmxWindow, FirstLoadDone};
    return program;
}

const ProgramWindow& VclWindow() {
    static const ProgramWindow program{VclLibrary(), "examples/vcl/Project", CreateVclWindow, FirstLoadDone};
    return program;
}

WindowFixture::WindowFixture(const ProgramWindow& program) : program_(program) {
    program.library.install();
}

void WindowFixture::SetUp() {
    ASSERT_TRUE(project_.isValid() && config_.isValid());
    const QDir source(SourceDir() + QLatin1Char('/') + QLatin1String(program_.exampleProject));
    for (const QString& name : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(name), project_.filePath(name)));
    // Has to come before InitSettings, so that Qt's configuration location is already this test's
    // folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    support::InitSettings();
    // The texts as the code words them, whatever language a program's entry run before installed.
    support::InstallTranslations({});
}

std::unique_ptr<QMainWindow> WindowFixture::OpenWindow(const QString& file,
                                                       const std::function<void(QMainWindow&)>& before) {
    std::unique_ptr<QMainWindow> window = program_.create(file);
    if (before)
        before(*window);
    window->show();
    // ASSERT works only in functions that return void, so a timeout is recorded here and the
    // window is returned all the same.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return program_.firstLoadDone(*window); }, kWaitMs));
    return window;
}

} // namespace testsupport
