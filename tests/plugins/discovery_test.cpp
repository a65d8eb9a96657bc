// Plug-in discovery over a folder: which files are loaded, in which order, what each offers.
#include "plugins/pluginlist.h"
#include "tests/testsupport/tempfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using plugins::TPlugInList;
using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray ReadFile(const char* path) {
    QFile f(QString::fromLocal8Bit(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    return f.readAll();
}

} // namespace

TEST(PlugInMask, PrefixAnyRunAndLibrarySuffixWithoutRegardToCase) {
    const struct {
        const char* name;
        bool matches;
    } cases[] = {
        {"VCLSampleGauges.so", true}, {"vclgrids.SO", true},    {"VCL.so", true},
        {"FMXGrids.so", false},       {"MyVCLGrids.so", false}, {"VCLGrids.so.1", false},
        {"VCLGrids.dll", false},      {"VCLGrids", false},      {"VC.so", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plugins::MatchesPlugInMask(QString::fromLatin1(c.name), QStringLiteral("VCL")), c.matches)
            << c.name;
}

TEST(PlugInClassList, DecodingAndLineEnds) {
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {QByteArray("TFooGrid\r\nTBar\nTBaz\rTQux"), {u"TFooGrid"_s, u"TBar"_s, u"TBaz"_s, u"TQux"_s}},
        {QByteArray("TFooGrid \r\n\r\n TBar\r\n"),
         {u"TFooGrid "_s, u""_s, u" TBar"_s}}, // lines as they stand
        {QByteArray("TGr\xf6\xdf"
                    "e\r\n"),
         {u"TGröße"_s}}, // no mark: ANSI
        {QByteArray("\xef\xbb\xbfTGr\xc3\xb6\xc3\x9f"
                    "e\n"),
         {u"TGröße"_s}},
        {QByteArray("\xff\xfeT\0A\0\r\0\n\0B\0", 12), {u"TA"_s, u"B"_s}},
        {QByteArray(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plugins::ReadClassList(c.bytes), c.lines) << c.bytes.toHex().toStdString();
}

TEST(PlugInDiscovery, LoadsMatchingLibrariesInNameOrderAndSkipsOthers) {
    testsupport::TempFiles folder;
    const QByteArray sample = ReadFile(LOUPE_SAMPLE_PLUGIN);
    folder.Write(QStringLiteral("VCLSampleGauges.so"), sample);
    folder.Write(QStringLiteral("vclzsecond.SO"), sample);
    folder.Write(QStringLiteral("VCLNoExports.so"), ReadFile(LOUPE_NOEXPORTS_LIBRARY));
    folder.Write(QStringLiteral("VCLJunk.so"), "not a library");
    folder.Write(QStringLiteral("FMXSampleGauges.so"), sample);
    folder.Write(QStringLiteral("VCLSampleGauges.txt"), sample);

    TPlugInList list;
    list.Load(folder.Path(QString()), QStringLiteral("VCL"));
    ASSERT_EQ(list.Records().size(), 3u);
    const auto& noExports = *list.Records()[0];
    EXPECT_EQ(noExports.ModuleName, QStringLiteral("VCLNoExports.so")); // kept, never asked
    EXPECT_FALSE(noExports.slExportedClasses);
    EXPECT_FALSE(noExports.GetWinControlFromClass);
    const auto& first = *list.Records()[1];
    EXPECT_EQ(first.ModuleName, QStringLiteral("VCLSampleGauges.so"));
    ASSERT_TRUE(first.slExportedClasses);
    EXPECT_EQ(first.slExportedClasses->ToStringList(),
              (QStringList{QStringLiteral("TSampleGauge"), QStringLiteral("TSampleGrid")}));
    EXPECT_EQ(list.Records()[2]->ModuleName, QStringLiteral("vclzsecond.SO"));

    EXPECT_EQ(list.ForClass(QStringLiteral("tsamplegauge")), &first); // the first in load order wins
    EXPECT_EQ(list.ForClass(QStringLiteral("TSampleGauge ")), nullptr);
    EXPECT_EQ(list.ForClass(QStringLiteral("TButton")), nullptr);
    list.Unload();
    EXPECT_TRUE(list.Records().empty());
}

TEST(PlugInDiscovery, EmptyFolderGivesNoPlugIns) {
    testsupport::TempFiles folder;
    folder.Write(QStringLiteral("readme.txt"), "x");
    TPlugInList list;
    list.Load(folder.Path(QString()), QStringLiteral("VCL"));
    EXPECT_TRUE(list.Records().empty());
    EXPECT_EQ(list.ForClass(QStringLiteral("TSampleGauge")), nullptr);
}

TEST(PlugInDiscovery, ProgramStartsNormallyBesideBrokenPlugIns) {
    testsupport::TempFiles folder;
    const QString program = folder.Write(QStringLiteral("vclloupe"), ReadFile(LOUPE_VCLLOUPE));
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    // The window library loads the plug-ins beside the program, for every command it runs.
    for (const char* library : {LOUPE_VCLCONSOLE, LOUPE_VCLFRONT})
        folder.Write(QFileInfo(QString::fromLocal8Bit(library)).fileName(), ReadFile(library));
    folder.Write(QStringLiteral("VCLJunk.so"), "not a library");
    folder.Write(QStringLiteral("VCLNoExports.so"), ReadFile(LOUPE_NOEXPORTS_LIBRARY));
    folder.Write(QStringLiteral("VCLSampleGauges.so"), ReadFile(LOUPE_SAMPLE_PLUGIN));
    QProcess process;
    const QString form = folder.Write(QStringLiteral("Form1.dfm"), "object Form1: TForm\r\nend\r\n");
    process.start(program, {QStringLiteral("--check"), form});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().contains("Form1.dfm"));
}
