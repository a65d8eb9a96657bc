// Plug-in discovery over a folder: which files are loaded, in which order, what each offers.
#include "plugins/pluginlist.h"
#include "tests/testsupport/tempfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <iterator>
#include <utility>
#include <vector>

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

TEST(PlugInDiscovery, EachLibraryThatSuppliesNothingIsReportedOnceWithItsReason) {
    testsupport::TempFiles folder;
    folder.Write(QStringLiteral("VCLJunk.so"), "not a library");
    folder.Write(QStringLiteral("VCLNoExports.so"), ReadFile(LOUPE_NOEXPORTS_LIBRARY));
    folder.Write(QStringLiteral("VCLSampleGauges.so"), ReadFile(LOUPE_SAMPLE_PLUGIN));
    folder.Write(QStringLiteral("VCLThrows.so"), ReadFile(LOUPE_THROWINGLIST_LIBRARY));

    TPlugInList list;
    list.Load(folder.Path(QString()), QStringLiteral("VCL")); // the throwing class list stays on our side
    const struct {
        const char* start; // file name and verdict
        const char* reason;
    } expected[] = {
        {"VCLJunk.so: plug-in skipped: it cannot be loaded (", "file too short)"},
        {"VCLNoExports.so: plug-in skipped: ",
         "it exports neither GetControlClassSupportList nor GetWinControlFromClass"},
        {"VCLThrows.so: plug-in skipped: ", "GetControlClassSupportList failed: class list not ready"},
    };
    const QStringList skipped = list.Skipped();
    ASSERT_EQ(skipped.size(), std::size(expected)) << skipped.join(u'\n').toStdString();
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_TRUE(skipped[qsizetype(i)].startsWith(QLatin1StringView(expected[i].start)))
            << skipped[qsizetype(i)].toStdString();
        EXPECT_TRUE(skipped[qsizetype(i)].contains(QLatin1StringView(expected[i].reason)))
            << skipped[qsizetype(i)].toStdString();
    }
    // The loaded ones stay listed, but only the sample is ever asked for a class.
    ASSERT_EQ(list.Records().size(), 3u);
    EXPECT_FALSE(list.Records()[2]->slExportedClasses);
    EXPECT_EQ(list.ForClass(QStringLiteral("TSampleGauge")), list.Records()[1].get());
    list.Unload();
    EXPECT_TRUE(list.Skipped().isEmpty());
}

namespace {

// A program folder with vclloupe, its libraries and the given plug-ins, as a user sets it up.
class ProgramFolder {
public:
    explicit ProgramFolder(const std::vector<std::pair<QString, QByteArray>>& plugIns) {
        program_ = folder_.Write(QStringLiteral("vclloupe"), ReadFile(LOUPE_VCLLOUPE));
        QFile::setPermissions(program_, QFile::permissions(program_) | QFileDevice::ExeOwner);
        // The window library loads the plug-ins beside the program, for every command it runs.
        for (const char* library : {LOUPE_VCLCONSOLE, LOUPE_VCLFRONT})
            folder_.Write(QFileInfo(QString::fromLocal8Bit(library)).fileName(), ReadFile(library));
        for (const auto& [name, bytes] : plugIns)
            folder_.Write(name, bytes);
    }
    QString Write(const QString& name, const QByteArray& bytes) { return folder_.Write(name, bytes); }
    QString Path(const QString& name) const { return folder_.Path(name); }

    struct Run {
        int exitCode = -1;
        QString out, err;
    };
    Run Start(const QStringList& arguments) const {
        QProcess process;
        process.start(program_, arguments);
        Run run;
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return run;
        run.exitCode = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private:
    testsupport::TempFiles folder_;
    QString program_;
};

} // namespace

TEST(PlugInDiscovery, ProgramStartsNormallyBesideBrokenPlugIns) {
    ProgramFolder folder({{QStringLiteral("VCLJunk.so"), "not a library"},
                          {QStringLiteral("VCLNoExports.so"), ReadFile(LOUPE_NOEXPORTS_LIBRARY)},
                          {QStringLiteral("VCLSampleGauges.so"), ReadFile(LOUPE_SAMPLE_PLUGIN)},
                          {QStringLiteral("VCLThrows.so"), ReadFile(LOUPE_THROWINGLIST_LIBRARY)}});
    const QString form = folder.Write(QStringLiteral("Form1.dfm"), "object Form1: TForm\r\nend\r\n");
    const QStringList commands[] = {
        {QStringLiteral("--check"), form, form}, // two forms, still one report per library
        {QStringLiteral("--render"), form, QStringLiteral("-o"), folder.Path(QStringLiteral("Form1.png"))},
    };
    for (const QStringList& command : commands) {
        const auto run = folder.Start(command);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        for (const char* library : {"VCLJunk.so", "VCLNoExports.so", "VCLThrows.so"})
            EXPECT_EQ(run.err.count(u"vclloupe: "_s + QLatin1StringView(library) + u": plug-in skipped: "_s),
                      1)
                << command[0].toStdString() << '\n'
                << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(u"VCLSampleGauges"_s)) << run.err.toStdString();
    }
    EXPECT_EQ(folder.Start({QStringLiteral("--check"), form}).out.count(u"OK      "_s + form), 1);
    EXPECT_TRUE(QFileInfo(folder.Path(QStringLiteral("Form1.png"))).size() > 0);
}

// --check and --render load a form as the window does: the plug-ins beside the program supply their
// classes, and what a plug-in reports is an error of the load.
TEST(PlugInDiscovery, CheckAndRenderOfferPlaceholdersToThePlugInsBesideTheProgram) {
    ProgramFolder folder({{QStringLiteral("VCLSampleGauges.so"), ReadFile(LOUPE_SAMPLE_PLUGIN)}});
    const auto form = [&](const char* name, const char* objects) {
        return folder.Write(QString::fromLatin1(name),
                            QByteArray("object Form1: TForm1\r\n  Width = 300\r\n  Height = 200\r\n") +
                                objects + "end\r\n");
    };
    const QString supplied =
        form("Supplied.dfm", "  object Gauge1: TSampleGauge\r\n    Progress = 40\r\n  end\r\n"
                             "  object Grid1: TSampleGrid\r\n  end\r\n");
    const QString mixed = form("Mixed.dfm", "  object Gauge1: TSampleGauge\r\n  end\r\n"
                                            "  object Chart1: TSparkleChart\r\n  end\r\n");
    const QString refused = form("Refused.dfm", "  object Gauge1: TSampleGauge\r\n    MinValue = 10\r\n"
                                                "    MaxValue = 5\r\n  end\r\n");
    const QString refusal = u"Fehler: TSampleGauge: MaxValue must exceed MinValue"_s;
    const struct {
        QString file;
        int exitCode;
        QString checkLine; // what --check prints for the form
        QString renderErrors;
    } cases[] = {
        {supplied, 0, u"OK      "_s + supplied + u" (supplied by plug-ins: TSampleGauge, TSampleGrid)"_s, {}},
        {mixed, 0, u"MISSING "_s + mixed + u": TSparkleChart (supplied by plug-ins: TSampleGauge)"_s, {}},
        {refused, 1, u"FAILED  "_s + refused + u": "_s + refusal + u" (supplied by plug-ins: TSampleGauge)"_s,
         u"vclloupe: "_s + refused + u": "_s + refusal},
    };
    for (const auto& c : cases) {
        const auto check = folder.Start({QStringLiteral("--check"), c.file});
        EXPECT_EQ(check.exitCode, c.exitCode) << check.err.toStdString();
        EXPECT_EQ(check.out.section(u'\n', 0, 0), c.checkLine);

        const QString image = c.file + u".png"_s;
        const auto render = folder.Start({QStringLiteral("--render"), c.file, QStringLiteral("-o"), image});
        EXPECT_EQ(render.exitCode, c.exitCode) << render.err.toStdString();
        // The program's own lines; Qt may warn about its environment besides.
        const QStringList own = render.err.split(u'\n').filter(QRegularExpression(u"^vclloupe: "_s));
        EXPECT_EQ(own.join(u'\n').toStdString(), c.renderErrors.toStdString());
        EXPECT_TRUE(QFileInfo(image).size() > 0) << image.toStdString(); // what the window would show
    }
}
