// The settings file: where it lives, reading and writing, and window placement through it.

#include "support/settings.h"
#include "support/systemqueries.h"
#include "support/winpos.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace support;
using namespace Qt::Literals::StringLiterals;

TEST(SettingsPath, FixedDrivesUseTheConfigurationFolderRemovableOnesTheProgramFolder) {
    EXPECT_EQ(VclSettingsPath(u"/opt/tools/Viewer"_s, u"/home/ann/.config"_s, DriveKind::Fixed),
              u"/home/ann/.config/quillbyte/Viewer.INI"_s);
    EXPECT_EQ(VclSettingsPath(u"/opt/tools/viewer.bin"_s, u"/home/ann/.config"_s, DriveKind::Fixed),
              u"/home/ann/.config/quillbyte/viewer.INI"_s);
    EXPECT_EQ(VclSettingsPath(u"/media/stick/Viewer"_s, u"/home/ann/.config"_s, DriveKind::Mobile),
              u"/media/stick/Viewer.INI"_s);
    EXPECT_EQ(VclSettingsPath(u"/opt/Viewer"_s, QString(), DriveKind::Fixed), u"quillbyte/Viewer.INI"_s);
    // Pseudo file systems have no block device behind them.
    EXPECT_EQ(DriveKindOf(u"/proc"_s), DriveKind::Fixed);
}

TEST(SettingsPath, InitCreatesTheFolderInTheConfigurationFolder) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    InitSettings();
    if (DriveKindOf(QCoreApplication::applicationDirPath()) == DriveKind::Mobile)
        GTEST_SKIP() << "the tests run from a removable drive";
    EXPECT_EQ(SettingsFilePath(), config.path() + u"/quillbyte/"_s +
                                      QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                                      u".INI"_s);
    EXPECT_TRUE(QFileInfo(config.path() + u"/quillbyte"_s).isDir());
}

TEST(SettingsFile, ReadAndWriteOpenTheFileEachTime) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Viewer.INI"_s);
    EXPECT_EQ(ReadSetting(path, u"ImgDir"_s, u"Last"_s, u"/fallback"_s), u"/fallback"_s);
    ASSERT_TRUE(WriteSetting(path, u"ImgDir"_s, u"Last"_s, u"/home/ann/Bilder für Export"_s));
    EXPECT_EQ(ReadSetting(path, u"ImgDir"_s, u"Last"_s, {}), u"/home/ann/Bilder für Export"_s);
    EXPECT_EQ(ReadSetting(path, u"ImgDir"_s, QString(), u"x"_s), QString());
    // Changed behind the reader's back: the next read sees it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[ImgDir]\nLast=/elsewhere\n");
    file.close();
    EXPECT_EQ(ReadSetting(path, u"ImgDir"_s, u"Last"_s, {}), u"/elsewhere"_s);
    EXPECT_FALSE(WriteSetting(dir.filePath(u"missing/sub/Viewer.INI"_s), u"a"_s, u"b"_s, u"c"_s));
}

namespace {

QString Section() {
    const QSize size = QGuiApplication::primaryScreen()->size();
    return u"%1x%2:%3:WinPos"_s.arg(size.width()).arg(size.height()).arg(ComputerName());
}

} // namespace

TEST(WindowPlacement, StoredAndRestoredWithTheScreenChecks) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Viewer.INI"_s);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    EXPECT_FALSE(RestoreWindowPlacement(&window, path, u"Main"_s));

    window.setGeometry(30, 40, 300, 200);
    StoreWindowPlacement(&window, path, u"Main"_s);
    EXPECT_EQ(ReadSetting(path, Section(), u"Main"_s, {}), u"30^40^330^240^1^"_s);

    const struct {
        const char* value;
        QRect expected;
    } cases[] = {
        {"30^40^330^240^1^", {30, 40, 300, 200}},
        // Right edge beyond the desktop: the monitor's width from the left edge.
        {"5000^40^5300^240^1^", {0, 40, screen.width(), 200}},
        // Bottom beyond the monitor: from the top down to the monitor's height.
        {"30^4000^330^4200^1^", {30, 0, 300, screen.height()}},
        // Left of the desktop: moved to the work area's left edge.
        {"-500^40^-200^240^1^", {work.left(), 40, 300, 200}},
        // Top more than 15 pixels above the work area: one pixel below its top, the height kept.
        {"30^-100^330^100^1^", {30, work.top() + 1, 300, 200}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteSetting(path, Section(), u"Main"_s, QString::fromUtf8(c.value)));
        QWidget restored;
        EXPECT_TRUE(RestoreWindowPlacement(&restored, path, u"Main"_s)) << c.value;
        EXPECT_EQ(restored.geometry(), c.expected) << c.value;
    }

    ASSERT_TRUE(WriteSetting(path, Section(), u"Main"_s, u"30^40^330^240^3^"_s));
    QWidget maximised;
    EXPECT_TRUE(RestoreWindowPlacement(&maximised, path, u"Main"_s));
    EXPECT_TRUE(maximised.windowState() & Qt::WindowMaximized);

    // A damaged entry counts as none: the caller centres its window.
    ASSERT_TRUE(WriteSetting(path, Section(), u"Main"_s, u"30^forty^"_s));
    QWidget damaged;
    EXPECT_FALSE(RestoreWindowPlacement(&damaged, path, u"Main"_s));
    // Other computers and screen sizes keep their entries.
    ASSERT_TRUE(WriteSetting(path, u"1x1:ELSEWHERE:WinPos"_s, u"Main"_s, u"1^2^3^4^1^"_s));
    StoreWindowPlacement(&window, path, u"Main"_s);
    EXPECT_EQ(ReadSetting(path, u"1x1:ELSEWHERE:WinPos"_s, u"Main"_s, {}), u"1^2^3^4^1^"_s);
}
