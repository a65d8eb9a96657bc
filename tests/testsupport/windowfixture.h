#pragma once
// A test that drives a program's viewer window as a user does, offscreen: a copy of the dialect's
// example project and a configuration folder of its own for each test. The fixture knows the window
// only as the program creates it (a QMainWindow) and by the one question when its first load is
// done, so that it stays with the program however the window is built inside; one row per program.

#include "tests/testsupport/formfixture.h"

#include <QMainWindow>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace testsupport {

// What a test needs of one program's window.
struct ProgramWindow {
    const DialectLibrary& library;
    const char* exampleProject; // below the source folder: copied into each test's project folder
    std::unique_ptr<QMainWindow> (*create)(const QString& file);
    bool (*firstLoadDone)(QMainWindow& window); // the load a second after the window shows
};

const ProgramWindow& VclWindow();
const ProgramWindow& FmxWindow();

class WindowFixture : public ::testing::Test {
protected:
    static constexpr int kWaitMs = 15000; // the first load waits a second after the window shows

    explicit WindowFixture(const ProgramWindow& program = VclWindow());
    void SetUp() override;

    QString Project(const QString& name) const { return project_.filePath(name); }
    // Opens the window on file and waits until it is exposed and its first load has happened;
    // before runs first, on the window not yet shown.
    std::unique_ptr<QMainWindow> OpenWindow(const QString& file,
                                            const std::function<void(QMainWindow&)>& before = {});

    const ProgramWindow& program_;
    QTemporaryDir project_;
    QTemporaryDir config_;
};

} // namespace testsupport
