// The settings file: where it lives, reading and writing, and window placement through it.

#include "support/settings.h"
#include "support/systemqueries.h"
#include "support/winpos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace support;
using namespace Qt::Literals::StringLiterals;

// The file is named after the program with its extension replaced: viewer.bin gives viewer.INI,
// and Viewer, which has none, gives Viewer.INI.
TEST(SettingsPath, FixedDrivesUseTheConfigurationFolderRemovableOnesTheProgramFolder) {
    EXPECT_EQ(VclSettingsPath(u"/opt/tools/Viewer"_s, u"/home/ann/.config"_s, DriveKind::Fixed),
              u"/home/ann/.config/quillbyte/Viewer.INI"_s);
    EXPECT_EQ(VclSettingsPath(u"/opt/tools/viewer.bin"_s, u"/home/ann/.config"_s, DriveKind::Fixed),
              u"/home/ann/.config/quillbyte/viewer.INI"_s);
    EXPECT_EQ(VclSettingsPath(u"/media/stick/Viewer"_s, u"/home/ann/.config"_s, DriveKind::Mobile),
              u"/media/stick/Viewer.INI"_s);
    // An empty configuration folder gives a relative path; a leading slash here would point to the
    // root folder.
    EXPECT_EQ(VclSettingsPath(u"/opt/Viewer"_s, QString(), DriveKind::Fixed), u"quillbyte/Viewer.INI"_s);
    // Pseudo file systems have no block device behind them.
    EXPECT_EQ(DriveKindOf(u"/proc"_s), DriveKind::Fixed);
}

TEST(SettingsPath, InitCreatesTheFolderInTheConfigurationFolder) {
    QTemporaryDir config;
    // Must be set before InitSettings, whose result is expected below this folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    InitSettings();
    // On a removable drive the settings file lies beside the program, so the paths expected below
    // would not apply.
    if (DriveKindOf(QCoreApplication::applicationDirPath()) == DriveKind::Mobile)
        GTEST_SKIP() << "the tests run from a removable drive";
    EXPECT_EQ(SettingsFilePath(), config.path() + u"/quillbyte/"_s +
                                      QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                                      u".INI"_s);
    EXPECT_TRUE(QFileInfo(config.path() + u"/quillbyte"_s).isDir());
}

namespace {

// The file's identity: a write replaces the file whole, so a new inode shows that it was written.
ino_t Inode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

TEST(SettingsFile, ReadOnceWrittenOncePerChange) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Viewer.INI"_s);
    EXPECT_EQ(ReadSetting(path, u"ImgDir"_s, u"Last"_s, u"/fallback"_s), u"/fallback"_s);
    ASSERT_TRUE(WriteSetting(path, u"ImgDir"_s, u"Last"_s, u"/home/ann/Bilder für Export"_s));
    EXPECT_EQ(ReadSetting(path, u"ImgDir"_s, u"Last"_s, {}), u"/home/ann/Bilder für Export"_s);
    EXPECT_EQ(ReadSetting(path, u"ImgDir"_s, QString(), u"x"_s), QString());
    // The same value again is no change: the file is not written.
    const ino_t written = Inode(path);
    ASSERT_TRUE(WriteSetting(path, u"ImgDir"_s, u"Last"_s, u"/home/ann/Bilder für Export"_s));
    EXPECT_EQ(Inode(path), written);
    // Several keys of a section in one write.
    ASSERT_TRUE(WriteSettings(path, u"Recent"_s, {{u"File1"_s, u"/a"_s}, {u"File2"_s, u"/b"_s}}));
    EXPECT_EQ(ReadSetting(path, u"Recent"_s, u"File2"_s, {}), u"/b"_s);
    // Another copy of the program writes the file: reads go on from what was read, the next write
    // keeps what the other one wrote.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("[Other]\nKey=1\n");
    file.close();
    EXPECT_EQ(ReadSetting(path, u"Other"_s, u"Key"_s, u"none"_s), u"none"_s);
    ASSERT_TRUE(WriteSetting(path, u"ImgDir"_s, u"Last"_s, u"/elsewhere"_s));
    EXPECT_EQ(ReadSetting(path, u"Other"_s, u"Key"_s, u"none"_s), u"1"_s);
    EXPECT_EQ(ReadSetting(path, u"Recent"_s, u"File1"_s, {}), u"/a"_s);
    EXPECT_FALSE(WriteSetting(dir.filePath(u"missing/sub/Viewer.INI"_s), u"a"_s, u"b"_s, u"c"_s));
    EXPECT_TRUE(SettingsProblem(path).isEmpty());
}

// A settings file that is none the program can read: it is not read (in no time, with no memory),
// the program runs on the defaults and says so, and the file stays as it was until the first write
// renames it to a backup beside the new one.
TEST(SettingsFile, UnreadableFilesAreKeptAsBackupsAndTheDefaultsUsed) {
    const struct {
        const char* label;
        std::function<void(const QString&)> make;
        const char* reason;
        bool regular; // what is kept is a file with the bytes made
    } cases[] = {
        {"a folder", [](const QString& path) { QDir().mkpath(path + u"/sub"_s); },
         "sie ist keine gewöhnliche Datei", false},
        {"a FIFO", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
         "sie ist keine gewöhnliche Datei", false},
        {"10 MB",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             const QByteArray line = "[Sec]\nKey=" + QByteArray(1000, 'x') + "\n";
             for (int i = 0; i < 10 * 1024; ++i)
                 file.write(line);
         },
         "sie ist größer als 256 KB", true},
        {"1.2 GB, sparse",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.resize(1200LL << 20);
         },
         "sie ist größer als 256 KB", true},
        {"binary",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray("[Main]\nKey=1\n\0\x01\x02", 16));
         },
         "sie ist keine INI-Datei in UTF-8", true},
        {"no UTF-8",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("[Main]\nKey=M\xFC\xFCller\n");
         },
         "sie ist keine INI-Datei in UTF-8", true},
        {"a UTF-8 sequence cut at the end",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(";\xF2");
         },
         "sie ist keine INI-Datei in UTF-8", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"Viewer.INI"_s);
        c.make(path);
        const QFileInfo before(path);
        const QString problem = SettingsProblem(path);
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.reason))) << problem.toStdString();
        EXPECT_TRUE(problem.contains(path + u".bak"_s)) << problem.toStdString();
        EXPECT_EQ(ReadSetting(path, u"Main"_s, u"Key"_s, u"default"_s), u"default"_s);
        EXPECT_EQ(QFileInfo(path).lastModified(), before.lastModified()); // as it was

        ASSERT_TRUE(WriteSetting(path, u"Main"_s, u"Key"_s, u"2"_s));
        const QFileInfo backup(path + u".bak"_s);
        EXPECT_EQ(backup.isFile(), c.regular);
        EXPECT_EQ(backup.size(), before.size());
        EXPECT_TRUE(QFileInfo(path).isFile());
        EXPECT_EQ(ReadSetting(path, u"Main"_s, u"Key"_s, {}), u"2"_s);
        EXPECT_TRUE(SettingsProblem(path).isEmpty());
    }
}

namespace {

// Builds the section name the placement is stored under, such as 1920x1080:PC:WinPos. It must
// match the library's own form exactly, or the entries written below would not be found.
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
