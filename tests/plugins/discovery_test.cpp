// Plug-in discovery over a folder: which files are loaded, in which order, what each offers.
#include "plugins/pluginlist.h"
#include "tests/testsupport/corpus.h"
#include "tests/testsupport/tempfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

using plugins::TPlugInList;
using namespace Qt::Literals::StringLiterals;

namespace {

// A file that cannot be opened marks the test as failed with its path but does not stop it:
// readAll() on the closed file gives an empty array, and the caller goes on with that.
QByteArray ReadFile(const char* path) {
    QFile f(QString::fromLocal8Bit(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    return f.readAll();
}

} // namespace

// The mask is the prefix, any run of characters and ".so", tied to both ends of the name. The run
// may be empty, so "VCL.so" matches; "MyVCLGrids.so" fails at the start, and "VCLGrids.so.1" fails
// at the end because the suffix is not last.
TEST(PlugInMask, PrefixAnyRunAndLibrarySuffixWithoutRegardToCase) {
    const struct {
        const char* name;
        const char* prefix;
        bool matches;
    } cases[] = {
        {"VCLSampleGauges.so", "VCL", true}, {"vclgrids.SO", "VCL", true},    {"VCL.so", "VCL", true},
        {"FMXGrids.so", "VCL", false},       {"MyVCLGrids.so", "VCL", false}, {"VCLGrids.so.1", "VCL", false},
        {"VCLGrids.dll", "VCL", false},      {"VCLGrids", "VCL", false},      {"VC.so", "VCL", false},
        {"FMXSampleShapes.so", "FMX", true}, {"fmxshapes.So", "FMX", true},   {"VCLGrids.so", "FMX", false},
        {"libFMXShapes.so", "FMX", false},   {"FMXShapes.dll", "FMX", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plugins::MatchesPlugInMask(QString::fromLatin1(c.name), QString::fromLatin1(c.prefix)),
                  c.matches)
            << c.name << ' ' << c.prefix;
}

// A byte order mark picks UTF-8 or UTF-16, and bytes without one are read as ANSI, where F6 and DF
// are "ö" and "ß". CR LF, a lone LF and a lone CR each end one line; a line end at the very end
// adds no empty line, while an empty line in the middle stays. The literals are split before the
// "e" because the compiler would otherwise take it as a further digit of the hex escape. The
// UTF-16 case gives its length, 12, since the constructor would stop at the first zero byte.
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
    // The message shows the bytes in hex, as some cases hold zeros and bytes that are no valid
    // text.
    for (const auto& c : cases)
        EXPECT_EQ(plugins::ReadClassList(c.bytes), c.lines) << c.bytes.toHex().toStdString();
}

TEST(PlugInDiscovery, LoadsMatchingLibrariesInNameOrderAndSkipsOthers) {
    // Each program's mask over one folder that holds the other program's plug-ins too.
    const struct {
        // The mask's prefix, also the start of the names of the decoy files written below.
        const char* prefix;
        QString sample; // the sample plug-in under its own name
        QString second; // the same library again, later in name order, in other letters
        QStringList classes;
    } programs[] = {
        {"VCL", u"VCLSampleGauges.so"_s, u"vclzsecond.SO"_s, {u"TSampleGauge"_s, u"TSampleGrid"_s}},
        {"FMX", u"FMXSampleShapes.so"_s, u"fmxzsecond.SO"_s, {u"TCircle"_s, u"TPath"_s, u"TText"_s}},
    };
    // One folder serves both rounds, so each program's load has to pass over the other's four
    // libraries and its text file.
    testsupport::TempFiles folder;
    const QByteArray vclSample = ReadFile(LOUPE_SAMPLE_PLUGIN);
    const QByteArray fmxSample = ReadFile(LOUPE_FMX_SAMPLE_PLUGIN);
    for (const char* prefix : {"VCL", "FMX"}) {
        // The view compares the characters; comparing the two const char pointers would compare
        // addresses.
        const QByteArray sample = QByteArrayView(prefix) == "VCL" ? vclSample : fmxSample;
        // A real library without the two entry points: it loads and gets a record, but it is also
        // reported as skipped.
        folder.Write(QLatin1StringView(prefix) + u"NoExports.so"_s, ReadFile(LOUPE_NOEXPORTS_LIBRARY));
        // The name fits the mask but the content is no library, so loading fails and it gets no
        // record, only a report.
        folder.Write(QLatin1StringView(prefix) + u"Junk.so"_s, "not a library");
        // A good library under a name without the ".so" suffix. If the mask were not applied, it
        // would turn up as a further record and break the count of three.
        folder.Write(QLatin1StringView(prefix) + u"Sample.txt"_s, sample);
    }
    folder.Write(u"VCLSampleGauges.so"_s, vclSample);
    folder.Write(u"vclzsecond.SO"_s, vclSample);
    folder.Write(u"FMXSampleShapes.so"_s, fmxSample);
    folder.Write(u"fmxzsecond.SO"_s, fmxSample);

    for (const auto& p : programs) {
        SCOPED_TRACE(p.prefix);
        // A new list for each prefix, so nothing from the round before can count towards the
        // records or the reports.
        TPlugInList list;
        list.Load(folder.Path(QString()), QString::fromLatin1(p.prefix));
        // An assertion that ends the test, because the lines below index the records. For VCL the
        // three are VCLNoExports.so, VCLSampleGauges.so and vclzsecond.SO, in that order;
        // VCLJunk.so would stand first in name order but has no record.
        ASSERT_EQ(list.Records().size(), 3u);
        const auto& noExports = *list.Records()[0];
        EXPECT_EQ(noExports.ModuleName, QLatin1StringView(p.prefix) + u"NoExports.so"_s); // kept, never asked
        EXPECT_FALSE(noExports.slExportedClasses);
        EXPECT_FALSE(noExports.GetWinControlFromClass);
        const auto& first = *list.Records()[1];
        EXPECT_EQ(first.ModuleName, p.sample);
        // The class list is dereferenced next, so a missing one has to end the test here.
        ASSERT_TRUE(first.slExportedClasses);
        EXPECT_EQ(first.slExportedClasses->ToStringList(), p.classes);
        EXPECT_EQ(list.Records()[2]->ModuleName, p.second);
        EXPECT_EQ(list.Skipped().size(), 2); // the junk file and the library without exports

        // Both copies of the library offer this class, so the lookup has two candidates. The name
        // is given in lower case, as "tsamplegauge", to show that case does not count.
        EXPECT_EQ(list.ForClass(p.classes[0].toLower()), &first); // the first in load order wins
        // The name is not trimmed before it is compared: "TSampleGauge " with its space finds
        // nothing.
        EXPECT_EQ(list.ForClass(p.classes[0] + u' '), nullptr);
        EXPECT_EQ(list.ForClass(QStringLiteral("TButton")), nullptr);
        // The references noExports and first point at records of this list and must not be used
        // after this call.
        list.Unload();
        EXPECT_TRUE(list.Records().empty());
    }
}

// The folder is not quite empty: it holds a file outside the mask, which must neither get a record
// nor disturb the lookup in an empty list.
TEST(PlugInDiscovery, EmptyFolderGivesNoPlugIns) {
    testsupport::TempFiles folder;
    folder.Write(QStringLiteral("readme.txt"), "x");
    TPlugInList list;
    list.Load(folder.Path(QString()), QStringLiteral("VCL"));
    EXPECT_TRUE(list.Records().empty());
    EXPECT_EQ(list.ForClass(QStringLiteral("TSampleGauge")), nullptr);
}

// The reports come in the order in which the files are tried, which is name order, so the expected
// table can be compared entry by entry. VCLSampleGauges.so supplies classes and must not appear
// among them.
TEST(PlugInDiscovery, EachLibraryThatSuppliesNothingIsReportedOnceWithItsReason) {
    testsupport::TempFiles folder;
    folder.Write(QStringLiteral("VCLJunk.so"), "not a library");
    folder.Write(QStringLiteral("VCLNoExports.so"), ReadFile(LOUPE_NOEXPORTS_LIBRARY));
    folder.Write(QStringLiteral("VCLSampleGauges.so"), ReadFile(LOUPE_SAMPLE_PLUGIN));
    folder.Write(QStringLiteral("VCLThrows.so"), ReadFile(LOUPE_THROWINGLIST_LIBRARY));

    TPlugInList list;
    list.Load(folder.Path(QString()), QStringLiteral("VCL")); // the throwing class list stays on our side
    // Start and reason are checked apart because for the junk file the system loader's own message
    // stands between them. "not a library" is 13 bytes, less than an ELF header, hence "file too
    // short".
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
    // The sizes must agree before the loop indexes skipped; on a mismatch the message shows all
    // the reports.
    ASSERT_EQ(skipped.size(), std::size(expected)) << skipped.join(u'\n').toStdString();
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_TRUE(skipped[qsizetype(i)].startsWith(QLatin1StringView(expected[i].start)))
            << skipped[qsizetype(i)].toStdString();
        EXPECT_TRUE(skipped[qsizetype(i)].contains(QLatin1StringView(expected[i].reason)))
            << skipped[qsizetype(i)].toStdString();
    }
    // The loaded ones stay listed, but only the sample is ever asked for a class.
    ASSERT_EQ(list.Records().size(), 3u);
    // The third record is VCLThrows.so: its list call failed, so the record stays without a class
    // list and the lookup passes over it. The junk file has no record, which puts VCLNoExports.so
    // at 0 and the sample at 1.
    EXPECT_FALSE(list.Records()[2]->slExportedClasses);
    EXPECT_EQ(list.ForClass(QStringLiteral("TSampleGauge")), list.Records()[1].get());
    list.Unload();
    // Unloading clears the reports as well as the records, so a later load would not repeat old
    // ones.
    EXPECT_TRUE(list.Skipped().isEmpty());
}

namespace {

// A program's files as the build makes them: the program, its console and window libraries.
struct ProgramFiles {
    // Full paths, given by the build. The folder takes over only the file name of each.
    const char* program;
    const char* console;
    const char* front;
};
const ProgramFiles kVclLoupe{LOUPE_VCLLOUPE, LOUPE_VCLCONSOLE, LOUPE_VCLFRONT};
const ProgramFiles kFmxLoupe{LOUPE_FMXLOUPE, LOUPE_FMXCONSOLE, LOUPE_FMXFRONT};

// A program folder with the given programs, their libraries and the given plug-ins, as a user sets
// it up.
class ProgramFolder {
public:
    // Each plug-in is a file name and the bytes to store under it, so a test can give a library
    // another name or put plain text in its place. Without a second argument the folder holds
    // vclloupe alone.
    explicit ProgramFolder(const std::vector<std::pair<QString, QByteArray>>& plugIns,
                           const std::vector<ProgramFiles>& programs = {kVclLoupe}) {
        for (const ProgramFiles& files : programs) {
            const QString program = folder_.Write(QFileInfo(QString::fromLocal8Bit(files.program)).fileName(),
                                                  ReadFile(files.program));
            // The copy is written as an ordinary data file, so the owner's execute bit has to be
            // added or the program could not be started. The permissions it already has are kept.
            QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
            // The window library loads the plug-ins beside the program, for every command it runs.
            for (const char* library : {files.console, files.front})
                folder_.Write(QFileInfo(QString::fromLocal8Bit(library)).fileName(), ReadFile(library));
        }
        for (const auto& [name, bytes] : plugIns)
            folder_.Write(name, bytes);
    }
    // Returns the full path of the file, which the tests pass on as an argument and look for in
    // the output. Writing to a name that exists replaces that file.
    QString Write(const QString& name, const QByteArray& bytes) { return folder_.Write(name, bytes); }
    QString Path(const QString& name) const { return folder_.Path(name); }

    struct Run {
        // Also -1 when the program could not be started or ran out of time. In that case crashed
        // stays false, so a test has to look at both to tell a crash from a hang.
        int exitCode = -1;    // -1 when it did not end by itself
        bool crashed = false; // it ended by a signal
        QString out, err;
    };
    // Runs a program of the folder; its settings live in the folder too (config/quillbyte/).
    Run Start(const QStringList& arguments, const QString& program = u"vclloupe"_s) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The rest of the environment is passed on. Settings in the folder keep the user's own out
        // of the test, and several runs of one ProgramFolder share theirs while another
        // ProgramFolder starts afresh.
        environment.insert(u"XDG_CONFIG_HOME"_s, folder_.Path(u"config"_s));
        process.setProcessEnvironment(environment);
        process.start(folder_.Path(program), arguments);
        Run run;
        // False after 30 seconds or when the program did not start. The caller then gets the
        // default Run with empty output, and the QProcess destructor kills a program that is still
        // running.
        if (!process.waitForFinished(30000))
            return run;
        // The exit code has a meaning only after a normal end, so it is read only then.
        run.crashed = process.exitStatus() != QProcess::NormalExit;
        if (!run.crashed)
            run.exitCode = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private:
    testsupport::TempFiles folder_;
};

} // namespace

TEST(PlugInDiscovery, ProgramStartsNormallyBesideBrokenPlugIns) {
    ProgramFolder folder({{QStringLiteral("VCLJunk.so"), "not a library"},
                          {QStringLiteral("VCLNoExports.so"), ReadFile(LOUPE_NOEXPORTS_LIBRARY)},
                          {QStringLiteral("VCLSampleGauges.so"), ReadFile(LOUPE_SAMPLE_PLUGIN)},
                          {QStringLiteral("VCLThrows.so"), ReadFile(LOUPE_THROWINGLIST_LIBRARY)}});
    // The form holds no components, so its result does not depend on what a plug-in supplies; only
    // the loading of the plug-ins is under test.
    const QString form = folder.Write(QStringLiteral("Form1.dfm"), "object Form1: TForm\r\nend\r\n");
    const QStringList commands[] = {
        {QStringLiteral("--check"), form, form}, // two forms, still one report per library
        {QStringLiteral("--render"), form, QStringLiteral("-o"), folder.Path(QStringLiteral("Form1.png"))},
    };
    for (const QStringList& command : commands) {
        // Both commands must end with 0: a plug-in that cannot be used is a report on the error
        // output, not a failure of the command.
        const auto run = folder.Start(command);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        for (const char* library : {"VCLJunk.so", "VCLNoExports.so", "VCLThrows.so"})
            EXPECT_EQ(run.err.count(u"vclloupe: "_s + QLatin1StringView(library) + u": plug-in skipped: "_s),
                      1)
                << command[0].toStdString() << '\n'
                << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(u"VCLSampleGauges"_s)) << run.err.toStdString();
    }
    // A run with a single form, so that its line is expected once. The status word is padded to
    // eight characters, the length of "MISSING ".
    EXPECT_EQ(folder.Start({QStringLiteral("--check"), form}).out.count(u"OK      "_s + form), 1);
    // The image comes from the --render run in the loop above.
    EXPECT_TRUE(QFileInfo(folder.Path(QStringLiteral("Form1.png"))).size() > 0);
}

// A library that crashes while it lists its classes is tried in a child process and skipped; one
// that crashes when asked for a control (a segmentation fault, an abort) ends the program naming
// itself and the class, and the next start skips it, until its file changes.
TEST(PlugInDiscovery, CrashingPlugInsAreNamedAndSkippedUntilTheirFileChanges) {
    const QByteArray supply = ReadFile(LOUPE_CRASHINGSUPPLY_LIBRARY);
    // Each of the four pairs of class and command gets a folder of its own, because a crash is
    // remembered between runs and would make the next pair's first run skip the library.
    for (const char* crashingClass : {"TCrashOnCall", "TAbortOnCall"}) {
        for (const char* command : {"--check", "--render"}) {
            SCOPED_TRACE(std::string(crashingClass) + " " + command);
            ProgramFolder folder({{u"VCLCrashList.so"_s, ReadFile(LOUPE_CRASHINGLIST_LIBRARY)},
                                  {u"VCLCrashSupply.so"_s, supply},
                                  {u"VCLSampleGauges.so"_s, ReadFile(LOUPE_SAMPLE_PLUGIN)}});
            // The class that crashes comes first and a class of the sample second, so the later
            // run can show that skipping one library leaves the other at work.
            const QString form = folder.Write(u"Form1.dfm"_s, "object Form1: TForm1\r\n  Width = 300\r\n"
                                                              "  Height = 200\r\n  object C1: " +
                                                                  QByteArray(crashingClass) +
                                                                  "\r\n  end\r\n  object G1: TSampleGauge\r\n"
                                                                  "  end\r\nend\r\n");
            const QString image = folder.Path(u"Form1.png"_s);
            // The comparison with a std::string compares the text; two const char pointers would
            // be compared by address.
            const QStringList arguments = command == std::string("--check")
                                              ? QStringList{u"--check"_s, form}
                                              : QStringList{u"--render"_s, form, u"-o"_s, image};
            // The expected texts stop at the opening bracket or before the signal's number, so
            // they do not depend on how the system numbers or names it.
            const QString listSkipped =
                u"vclloupe: VCLCrashList.so: plug-in skipped: it ended the process that tried it ("_s;
            const QString crashed = u"vclloupe: the plug-in VCLCrashSupply.so crashed while making a control "
                                    u"of class "_s +
                                    QLatin1StringView(crashingClass) + u" (signal "_s;
            const QString skippedNow = u"vclloupe: VCLCrashSupply.so: plug-in skipped: it ended the program "
                                       u"in an earlier run; it is tried again once its file changes"_s;

            // In this one run both kinds of crash occur. VCLCrashList.so ends only the child
            // process that tried it, so the program goes on; VCLCrashSupply.so then ends the
            // program itself, before any image is written.
            const auto first = folder.Start(arguments);
            EXPECT_TRUE(first.crashed) << first.err.toStdString();
            EXPECT_EQ(first.err.count(listSkipped), 1) << first.err.toStdString();
            EXPECT_EQ(first.err.count(crashed), 1) << first.err.toStdString();
            EXPECT_FALSE(QFileInfo::exists(image));

            // The same folder and arguments, but now the library is passed over and its class
            // counts as missing. A missing class does not make the exit code other than 0.
            const auto next = folder.Start(arguments); // skipped, the rest as before
            EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
            EXPECT_EQ(next.err.count(skippedNow), 1) << next.err.toStdString();
            EXPECT_FALSE(next.err.contains(crashed)) << next.err.toStdString();
            // Only --check prints a line for the form.
            if (arguments[0] == u"--check"_s) {
                EXPECT_EQ(next.out.section(u'\n', 0, 0), u"MISSING "_s + form + u": "_s +
                                                             QLatin1StringView(crashingClass) +
                                                             u" (supplied by plug-ins: TSampleGauge)"_s);
            }
            // Takes away what the second run may have drawn, so the third starts without an image,
            // as the first did.
            QFile::remove(image);

            // One zero byte at the end makes the file differ while the library still loads, since
            // an ELF file is read by its headers and not to its end. The crash must therefore come
            // back, which shows that the library was really tried again.
            folder.Write(u"VCLCrashSupply.so"_s, supply + QByteArray(1, '\0')); // a new build of it
            const auto changed = folder.Start(arguments);
            EXPECT_TRUE(changed.crashed) << changed.err.toStdString();
            EXPECT_EQ(changed.err.count(crashed), 1) << changed.err.toStdString();
        }
    }
}

// --check and --render load a form as the window does: the plug-ins beside the program supply their
// classes, and what a plug-in reports is an error of the load.
TEST(PlugInDiscovery, CheckAndRenderOfferPlaceholdersToThePlugInsBesideTheProgram) {
    ProgramFolder folder({{QStringLiteral("VCLSampleGauges.so"), ReadFile(LOUPE_SAMPLE_PLUGIN)}});
    // Wraps the given objects in a form of 300 by 200 and returns the path of the written file.
    // The objects have to bring their own "end" lines; the last one here closes the form.
    const auto form = [&](const char* name, const char* objects) {
        return folder.Write(QString::fromLatin1(name),
                            QByteArray("object Form1: TForm1\r\n  Width = 300\r\n  Height = 200\r\n") +
                                objects + "end\r\n");
    };
    const QString supplied =
        form("Supplied.dfm", "  object Gauge1: TSampleGauge\r\n    Progress = 40\r\n  end\r\n"
                             "  object Grid1: TSampleGrid\r\n  end\r\n");
    // No plug-in in the folder supplies TSparkleChart, so the line names it as missing and still
    // lists the gauge as supplied.
    const QString mixed = form("Mixed.dfm", "  object Gauge1: TSampleGauge\r\n  end\r\n"
                                            "  object Chart1: TSparkleChart\r\n  end\r\n");
    // The limits are the wrong way round, 10 above 5, so the sample refuses them with an error.
    const QString refused = form("Refused.dfm", "  object Gauge1: TSampleGauge\r\n    MinValue = 10\r\n"
                                                "    MaxValue = 5\r\n  end\r\n");
    const QString refusal = u"Fehler: TSampleGauge: MaxValue must exceed MinValue"_s;
    // A missing class leaves the exit code at 0, and --render does not report it; an error from a
    // plug-in gives 1 with both commands. A form that failed still lists the classes that were
    // supplied.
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

        // The ending is added to the whole name, as in "Mixed.dfm.png", so each form has an image
        // of its own.
        const QString image = c.file + u".png"_s;
        const auto render = folder.Start({QStringLiteral("--render"), c.file, QStringLiteral("-o"), image});
        EXPECT_EQ(render.exitCode, c.exitCode) << render.err.toStdString();
        // The program's own lines; Qt may warn about its environment besides.
        const QStringList own = render.err.split(u'\n').filter(QRegularExpression(u"^vclloupe: "_s));
        EXPECT_EQ(own.join(u'\n').toStdString(), c.renderErrors.toStdString());
        // This holds for the refused form too: its exit code is 1, but the image is still written.
        EXPECT_TRUE(QFileInfo(image).size() > 0) << image.toStdString(); // what the window would show
    }
}

// Each program loads only the plug-ins of its own mask from its folder: vclloupe passes over the
// FMX libraries, fmxloupe over the VCL ones, and each supplies its classes from its own.
TEST(PlugInDiscovery, EachProgramLoadsOnlyItsOwnPlugIns) {
    // Each mask has a working library and a broken one here. "fmxjunk.SO" is in other letters so
    // that the mask's disregard of case is tried through the program as well.
    ProgramFolder folder({{u"VCLSampleGauges.so"_s, ReadFile(LOUPE_SAMPLE_PLUGIN)},
                          {u"FMXSampleShapes.so"_s, ReadFile(LOUPE_FMX_SAMPLE_PLUGIN)},
                          {u"VCLJunk.so"_s, "not a library"},
                          {u"fmxjunk.SO"_s, "not a library"},
                          {u"FMXNoExports.so"_s, ReadFile(LOUPE_NOEXPORTS_LIBRARY)}},
                         {kVclLoupe, kFmxLoupe});
    const QString dfm =
        folder.Write(u"Gauge.dfm"_s, "object Form1: TForm\r\n  object Gauge1: TSampleGauge\r\n"
                                     "  end\r\n  object Chart1: TSparkleChart\r\n  end\r\nend\r\n");
    // TSampleGauge must be missing here although VCLSampleGauges.so, which has it, lies in the
    // same folder; fmxloupe may supply only TCircle.
    const QString fmx =
        folder.Write(u"Shapes.fmx"_s, "object Form1: TForm1\r\n  object Circle1: TCircle\r\n"
                                      "  end\r\n  object Gauge1: TSampleGauge\r\n  end\r\nend\r\n");
    const struct {
        QString program;
        QString form;
        QString checkLine;
        QStringList skipped; // the broken libraries it reports
        QStringList ignored; // the libraries it never looks at
    } cases[] = {
        {u"vclloupe"_s,
         dfm,
         u"MISSING "_s + dfm + u": TSparkleChart (supplied by plug-ins: TSampleGauge)"_s,
         {u"VCLJunk.so"_s},
         {u"fmxjunk.SO"_s, u"FMXNoExports.so"_s, u"FMXSampleShapes"_s}},
        {u"fmxloupe"_s,
         fmx,
         u"MISSING "_s + fmx + u": TSampleGauge (supplied by plug-ins: TCircle)"_s,
         {u"fmxjunk.SO"_s, u"FMXNoExports.so"_s},
         {u"VCLJunk.so"_s, u"VCLSampleGauges"_s}},
    };
    for (const auto& c : cases) {
        const auto run = folder.Start({u"--check"_s, c.form}, c.program);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.section(u'\n', 0, 0), c.checkLine);
        for (const QString& library : c.skipped)
            EXPECT_EQ(run.err.count(c.program + u": "_s + library + u": plug-in skipped: "_s), 1)
                << run.err.toStdString();
        // Any mention counts, so a report of whatever wording about the other program's libraries
        // fails the test.
        for (const QString& library : c.ignored)
            EXPECT_FALSE(run.err.contains(library)) << run.err.toStdString();
    }
}

// fmxloupe renders a form with the bundled plug-ins beside it: a standard class beyond its class
// table drawn in its colour, a component without a look nowhere.
TEST(PlugInDiscovery, FmxRenderDrawsWhatTheBundledPlugInsSupply) {
    ProgramFolder folder({{u"FMXStandard.so"_s, ReadFile(LOUPE_FMXSTANDARD_PLUGIN)},
                          {u"FMXStandIns.so"_s, ReadFile(LOUPE_FMXSTANDINS_PLUGIN)}},
                         {kFmxLoupe});
    // The circle covers x from 20 to 100 and y from 30 to 110. The connection, a component without
    // a look, is placed at 200, 100, well clear of it, so the two can be told apart by place.
    const QString form =
        folder.Write(u"Shapes.fmx"_s,
                     "object Form1: TForm1\r\n  ClientHeight = 200\r\n  ClientWidth = 300\r\n"
                     "  object Circle1: TCircle\r\n    Fill.Color = claRed\r\n"
                     "    Position.X = 20.000000000000000000\r\n    Position.Y = 30.000000000000000000\r\n"
                     "    Size.Width = 80.000000000000000000\r\n    Size.Height = 80.000000000000000000\r\n"
                     "    Size.PlatformDefault = False\r\n  end\r\n"
                     "  object Conn1: TFDConnection\r\n    Left = 200\r\n    Top = 100\r\n  end\r\nend\r\n");
    // Both classes count as supplied. The expected order is not that of the form, where the circle
    // comes first.
    const auto check = folder.Start({u"--check"_s, form}, u"fmxloupe"_s);
    EXPECT_EQ(check.out.section(u'\n', 0, 0),
              u"OK      "_s + form + u" (supplied by plug-ins: TFDConnection, TCircle)"_s);
    const QString image = folder.Path(u"Shapes.png"_s);
    const auto render = folder.Start({u"--render"_s, form, u"-o"_s, image}, u"fmxloupe"_s);
    ASSERT_EQ(render.exitCode, 0) << render.err.toStdString();
    const QImage shot(image);
    ASSERT_FALSE(shot.isNull());
    int red = 0, text = 0;
    // Each comparison adds 0 or 1. Red counts only exact matches, so blended pixels at the
    // circle's edge are left out; the full area is about 5027 pixels, and the limit of 3000 leaves
    // room for them. Text counts dark pixels from ten pixels left of and above the connection's
    // place to the image's lower right corner, an area the circle does not reach.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            red += shot.pixelColor(x, y) == QColor(Qt::red);
            text += x >= 190 && y >= 90 && shot.pixelColor(x, y).lightness() < 128;
        }
    EXPECT_GT(red, 3000); // the circle, about 80 x 80 x pi / 4
    EXPECT_EQ(text, 0);   // no placeholder's "@TFDConnection"
}

namespace {

// What fmxloupe --check prints for each form: the form's line without its status word, by file.
std::map<QString, QString> CheckLines(const QString& out, const QStringList& files) {
    // The line "MISSING /f/a.fmx: TText" gives the key "/f/a.fmx" and the value ": TText". A file
    // without a line gets no key, so callers compare the map's size with the number of files
    // before they use at().
    std::map<QString, QString> lines;
    for (const QString& line : out.split(u'\n')) {
        const QString rest = line.mid(8); // "MISSING ", "OK      ", ...
        // The character after the name must end it, so that a path which merely begins like
        // another, as "a.fmx" and "a.fmx2", does not take the other's line.
        for (const QString& file : files)
            if (rest.startsWith(file) &&
                (rest.size() == file.size() || rest[file.size()] == u':' || rest[file.size()] == u' '))
                lines[file] = rest.mid(file.size());
    }
    return lines;
}

// Whether a --check line lists className, as a whole word, before the classes the plug-ins supplied.
bool ListsClass(const QString& line, const QString& className) {
    // The part before the separator, or the whole line when no plug-in supplied anything.
    const QString listed = line.section(u" (supplied by plug-ins: "_s, 0, 0);
    // The word boundaries keep TText from being found inside a longer name such as TTextItem. The
    // name goes into the pattern as it is, so it must hold no characters with a meaning there.
    return listed.contains(QRegularExpression(u"\\b"_s + className + u"\\b"_s));
}

} // namespace

// The corpus forms that use a class of the sample FMX plug-in: fmxloupe alone lists it as missing;
// with the sample beside it, the class is supplied and listed no more.
TEST(PlugInCorpus, FmxCheckListsTheSampleClassesNoMoreWithTheSampleBesideTheProgram) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    QStringList files;
    for (const testsupport::CorpusFile& f : testsupport::CorpusFiles(u"fmx-"_s))
        files.append(f.path);
    ASSERT_FALSE(files.isEmpty());
    // The library is also loaded into the test itself, to take the class names from the plug-in
    // and not from a copy kept here.
    TPlugInList sample;
    testsupport::TempFiles sampleFolder;
    sampleFolder.Write(u"FMXSampleShapes.so"_s, ReadFile(LOUPE_FMX_SAMPLE_PLUGIN));
    sample.Load(sampleFolder.Path(QString()), u"FMX"_s);
    ASSERT_EQ(sample.Records().size(), 1u);
    const QStringList classes = sample.Records()[0]->slExportedClasses->ToStringList();

    const ProgramFolder alone({}, {kFmxLoupe});
    const ProgramFolder beside({{u"FMXSampleShapes.so"_s, ReadFile(LOUPE_FMX_SAMPLE_PLUGIN)}}, {kFmxLoupe});
    // One run checks all the forms, so the 30 seconds of Start() apply to the whole corpus. A run
    // that takes longer gives empty output and fails the size checks below.
    const auto without = CheckLines(alone.Start(QStringList{u"--check"_s} + files, u"fmxloupe"_s).out, files);
    const auto with = CheckLines(beside.Start(QStringList{u"--check"_s} + files, u"fmxloupe"_s).out, files);
    ASSERT_EQ(without.size(), size_t(files.size()));
    ASSERT_EQ(with.size(), size_t(files.size()));
    // Counts pairs of form and class, not forms: a form with two of the sample's classes adds 2.
    int using_ = 0;
    for (const QString& file : files) {
        for (const QString& className : classes) {
            if (!ListsClass(without.at(file), className))
                continue;
            ++using_;
            // Two checks, because a class could vanish from the missing ones without being
            // supplied: it must be gone before the bracket and present within it.
            EXPECT_FALSE(ListsClass(with.at(file), className)) << file.toStdString() << '\n'
                                                               << with.at(file).toStdString();
            EXPECT_TRUE(
                with.at(file).contains(QRegularExpression(u"\\(supplied by plug-ins: .*\\b"_s + className)))
                << file.toStdString() << '\n'
                << with.at(file).toStdString();
        }
    }
    // Without a single pair nothing was compared, so the test is shown as skipped and not as
    // passed.
    if (using_ == 0)
        GTEST_SKIP() << "no corpus form uses a class of the sample: " << classes.join(u", "_s).toStdString();
}

// The corpus forms that fmxloupe loads alone it loads as well with the bundled FMX plug-ins beside
// it, and no class those list is missing any more.
TEST(PlugInCorpus, FmxBundledPlugInsLoadEveryFormAndLeaveNoneOfTheirClassesMissing) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    QStringList files;
    for (const testsupport::CorpusFile& f : testsupport::CorpusFiles(u"fmx-"_s))
        if (!testsupport::IsDamaged(f))
            files.append(f.path);
    ASSERT_FALSE(files.isEmpty());
    // Loaded here only to ask which classes the bundled plug-ins offer; the forms themselves are
    // checked by the program.
    TPlugInList bundled;
    testsupport::TempFiles bundledFolder;
    bundledFolder.Write(u"FMXStandard.so"_s, ReadFile(LOUPE_FMXSTANDARD_PLUGIN));
    bundledFolder.Write(u"FMXStandIns.so"_s, ReadFile(LOUPE_FMXSTANDINS_PLUGIN));
    bundled.Load(bundledFolder.Path(QString()), u"FMX"_s);
    ASSERT_EQ(bundled.Records().size(), 2u);

    const ProgramFolder alone({}, {kFmxLoupe});
    const ProgramFolder beside({{u"FMXStandard.so"_s, ReadFile(LOUPE_FMXSTANDARD_PLUGIN)},
                                {u"FMXStandIns.so"_s, ReadFile(LOUPE_FMXSTANDINS_PLUGIN)}},
                               {kFmxLoupe});
    // The whole output is kept because CheckLines() drops the status word, which the search for
    // "FAILED" below needs.
    const QString withoutOut = alone.Start(QStringList{u"--check"_s} + files, u"fmxloupe"_s).out;
    const QString withOut = beside.Start(QStringList{u"--check"_s} + files, u"fmxloupe"_s).out;
    const auto without = CheckLines(withoutOut, files);
    const auto with = CheckLines(withOut, files);
    ASSERT_EQ(with.size(), size_t(files.size()));
    for (const QString& file : files) {
        // A form that fails without plug-ins is allowed to fail with them; only a form that loads
        // alone and fails beside the plug-ins is an error.
        const bool failedAlone = withoutOut.contains(u"FAILED  "_s + file);
        EXPECT_FALSE(!failedAlone && withOut.contains(u"FAILED  "_s + file)) << file.toStdString() << '\n'
                                                                             << with.at(file).toStdString();
        const QString listed = with.at(file).section(u" (supplied by plug-ins: "_s, 0, 0);
        // From ": TFoo, TBar" the part after the first ": " is "TFoo, TBar", which gives two
        // names. A form with nothing missing gives an empty part and the loop does not run. A null
        // result means that no bundled plug-in offers the class, so it is rightly missing.
        for (const QString& className : listed.section(u": "_s, 1).split(u", "_s, Qt::SkipEmptyParts))
            EXPECT_EQ(bundled.ForClass(className.trimmed()), nullptr)
                << file.toStdString() << ": " << className.toStdString();
    }
}
