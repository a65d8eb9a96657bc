/*
 * Checks how ParseCommandLine turns arguments into a CommandLine: the command, its files, output
 * and flags, and an error text that is empty when the arguments fit. Most tests walk a table of
 * argument lists with the expected fields, so a new case is a new row. Some loops leave a row with
 * an error early, and then its other columns are not compared. Usage is checked for the texts it
 * must show and for the worker commands it must hide. FormsOfUnits runs after the parse and
 * changes its result, so that a command reads the form beside a unit.
 */
#include "viewer/cli/commandline.h"
#include "viewer/cli/console.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace viewer;

namespace {
// The program's own name is not part of the list, so the first element is already the first real
// argument.
QStringList Args(std::initializer_list<const char*> args) {
    QStringList result;
    for (const char* a : args)
        result.append(QString::fromUtf8(a));
    return result;
}
} // namespace

TEST(CommandLine, TheFirstArgumentIsTheFile) {
    // The space in the path does no harm, as the list is already split; the second name is passed
    // over without an error.
    const CommandLine cl = ParseCommandLine(Args({"/home/u/my forms/Unit1.dfm", "ignored"}));
    EXPECT_EQ(cl.command, Command::Window);
    EXPECT_EQ(cl.file, QStringLiteral("/home/u/my forms/Unit1.dfm"));
    EXPECT_TRUE(cl.error.isEmpty());
    EXPECT_TRUE(ParseCommandLine({}).file.isEmpty());
}

// The failing rows pin what is left in file as well. One name too many keeps the first, so --text
// a.dfm b.dfm gives a.dfm and an error, while --to-binary with a single name leaves file empty.
TEST(CommandLine, Options) {
    // In the window rows a later plain name is passed over, but a later option is an error: a.dfm
    // b.dfm -x fails. A lone dash does not count as an option, so a.dfm - passes.
    const struct {
        // An initializer_list only points at its elements. They live as long as this braced table
        // does; a row copied out of it would not take its arguments along.
        std::initializer_list<const char*> args;
        Command command;
        const char* file;
        bool error;
    } cases[] = {
        {{"--text", "a.dfm"}, Command::Text, "a.dfm", false},
        {{"--text"}, Command::Text, "", true},
        {{"--text", "a.dfm", "b.dfm"}, Command::Text, "a.dfm", true},
        {{"--to-binary", "a.dfm", "b.dfm"}, Command::ToBinary, "a.dfm", false},
        {{"--to-binary", "a.dfm"}, Command::ToBinary, "", true},
        {{"--to-binary", "a.dfm", "b.dfm", "c.dfm"}, Command::ToBinary, "a.dfm", true},
        {{"--to-text", "a.dfm", "b.dfm"}, Command::ToText, "a.dfm", false},
        {{"--to-text", "a.dfm"}, Command::ToText, "", true},
        {{"--help"}, Command::Help, "", false},
        {{"--version"}, Command::Version, "", false},
        {{"--bogus"}, Command::Window, "", true},
        {{"a.dfm", "--bogus"}, Command::Window, "a.dfm", true},
        {{"a.dfm", "--designtime"}, Command::Window, "a.dfm", true},
        {{"a.dfm", "b.dfm", "-x"}, Command::Window, "a.dfm", true},
        {{"a.dfm", "-"}, Command::Window, "a.dfm", false},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        // The label is the row's first argument, so a row needs at least one. Rows that begin
        // alike, such as the three of --text, are told apart by the values printed.
        EXPECT_EQ(cl.command, c.command) << *c.args.begin();
        EXPECT_EQ(cl.file, QString::fromUtf8(c.file)) << *c.args.begin();
        // Compares only whether there is an error, so its wording can change without touching this
        // table.
        EXPECT_EQ(!cl.error.isEmpty(), c.error) << *c.args.begin();
    }
}

// --choose: the menu entry's start, with the file it was handed or none.
TEST(CommandLine, ChooseStartsTheWindowWithOrWithoutAFile) {
    // The argument after --choose lands in file even when it looks like an option: --choose --text
    // gives the file "--text" together with an error. A second plain name is passed over, as in a
    // start without --choose.
    const struct {
        std::initializer_list<const char*> args;
        const char* file;
        bool error;
    } cases[] = {
        {{"--choose"}, "", false},
        {{"--choose", "/home/u/my forms/Unit1.dfm"}, "/home/u/my forms/Unit1.dfm", false},
        {{"--choose", "a.dfm", "b.dfm"}, "a.dfm", false},
        {{"--choose", "a.dfm", "--text"}, "a.dfm", true},
        {{"--choose", "--text"}, "--text", true},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        // Holds for the failing rows too: a bad argument after --choose changes neither the
        // command nor the flag.
        EXPECT_EQ(cl.command, Command::Window);
        EXPECT_TRUE(cl.choose);
        EXPECT_EQ(cl.file, QString::fromUtf8(c.file));
        EXPECT_EQ(!cl.error.isEmpty(), c.error) << c.file;
    }
    EXPECT_FALSE(ParseCommandLine(Args({"a.dfm"})).choose);
    EXPECT_FALSE(ParseCommandLine({}).choose);
}

// --lang, wherever it stands, with any command; only the languages there are translations into.
TEST(CommandLine, LangChoosesTheLanguageOfAnyCommand) {
    // A fault in --lang outweighs the command: with fr, or with no value at all, the result is
    // Window although --text stands in the arguments. The refused fr stays in language, while a
    // missing value leaves it empty, just as a command line without --lang does.
    const struct {
        std::initializer_list<const char*> args;
        Command command;
        const char* language;
        bool error;
    } cases[] = {
        {{"--lang", "en", "--text", "a.dfm"}, Command::Text, "en", false},
        {{"--check", "a.dfm", "--lang", "de"}, Command::Check, "de", false},
        {{"a.dfm", "--lang", "en"}, Command::Window, "en", false},
        {{"--text", "a.dfm"}, Command::Text, "", false},
        {{"--lang", "fr", "--text", "a.dfm"}, Command::Window, "fr", true},
        {{"--text", "a.dfm", "--lang"}, Command::Window, "", true},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        EXPECT_EQ(cl.command, c.command) << c.language;
        EXPECT_EQ(cl.language, QString::fromUtf8(c.language));
        EXPECT_EQ(!cl.error.isEmpty(), c.error) << c.language;
    }
}

// The table of options above compares only the first name; this test pins that the second one goes
// to output.
TEST(CommandLine, ToBinaryTakesInputAndOutput) {
    const CommandLine cl = ParseCommandLine(Args({"--to-binary", "Unit1.dfm", "Unit1.bin.dfm"}));
    EXPECT_EQ(cl.file, QStringLiteral("Unit1.dfm"));
    EXPECT_EQ(cl.output, QStringLiteral("Unit1.bin.dfm"));
    EXPECT_TRUE(cl.error.isEmpty());
}

// One file and one -o are both required, and a second file is an error. --size 640x480 gives width
// 640 and height 480; 640 alone and 0x10 are refused. Without --size both stay 0, which cannot be
// asked for and so means that no size was given.
TEST(CommandLine, RenderTakesItsFlagsInAnyOrder) {
    const struct {
        std::initializer_list<const char*> args;
        const char* file;
        const char* output;
        bool designtime;
        int width, height;
        bool error;
    } cases[] = {
        {{"--render", "a.dfm", "-o", "a.png"}, "a.dfm", "a.png", false, 0, 0, false},
        {{"--render", "-o", "a.png", "--designtime", "--size", "640x480", "a.dfm"},
         "a.dfm",
         "a.png",
         true,
         640,
         480,
         false},
        {{"--render", "a.dfm"}, "a.dfm", "", false, 0, 0, true},
        {{"--render", "-o", "a.png"}, "", "a.png", false, 0, 0, true},
        {{"--render", "a.dfm", "-o", "a.png", "--size", "640"}, "a.dfm", "a.png", false, 0, 0, true},
        {{"--render", "a.dfm", "-o", "a.png", "--size", "0x10"}, "a.dfm", "a.png", false, 0, 0, true},
        {{"--render", "a.dfm", "b.dfm", "-o", "a.png"}, "a.dfm", "", false, 0, 0, true},
        {{"--render", "a.dfm", "-o", "a.png", "--bogus"}, "a.dfm", "a.png", false, 0, 0, true},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        const QString where = QStringList(Args(c.args)).join(u' ');
        // The command and needsWidgets are compared before the failing rows leave the loop, so
        // they must be set even when a later argument is wrong.
        EXPECT_EQ(cl.command, Command::Render) << where.toStdString();
        EXPECT_TRUE(cl.needsWidgets);
        EXPECT_EQ(!cl.error.isEmpty(), c.error) << where.toStdString();
        // What a failed parse has filled in besides the command is left open, so the remaining
        // columns of such a row have no effect.
        if (c.error)
            continue;
        EXPECT_EQ(cl.file, QString::fromUtf8(c.file)) << where.toStdString();
        EXPECT_EQ(cl.output, QString::fromUtf8(c.output)) << where.toStdString();
        EXPECT_EQ(cl.designtime, c.designtime) << where.toStdString();
        EXPECT_EQ(cl.width, c.width) << where.toStdString();
        EXPECT_EQ(cl.height, c.height) << where.toStdString();
    }
}

// The name of the look comes back as it was typed, Windows11 in mixed case and classic in lower
// case. An unknown name and a missing one are errors; an empty look without an error means that
// --look was not given.
TEST(CommandLine, RenderTakesTheLookOfTheControls) {
    const struct {
        std::initializer_list<const char*> args;
        const char* look;
        bool error;
    } cases[] = {
        {{"--render", "a.dfm", "-o", "a.png"}, "", false},
        {{"--render", "a.dfm", "--look", "Windows11", "-o", "a.png"}, "Windows11", false},
        {{"--render", "--look", "classic", "a.dfm", "-o", "a.png"}, "classic", false},
        {{"--render", "a.dfm", "-o", "a.png", "--look", "Windows7"}, "", true},
        {{"--render", "a.dfm", "-o", "a.png", "--look"}, "", true},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        const std::string where = QStringList(Args(c.args)).join(u' ').toStdString();
        EXPECT_EQ(!cl.error.isEmpty(), c.error) << where;
        // A failing row says nothing about the look it leaves behind.
        if (!c.error) {
            EXPECT_EQ(cl.look, QString::fromUtf8(c.look)) << where;
        }
    }
}

// The three values have a fixed order and number: size, input, output. A size of 1 is accepted,
// while 0, 4097 and a word are refused, and so is a missing output or a fourth value.
TEST(CommandLine, ThumbnailTakesSizeFileAndOutputAsAThumbnailerNamesThem) {
    const struct {
        std::initializer_list<const char*> args;
        int size;
        const char* file;
        const char* output;
        bool error;
    } cases[] = {
        {{"--thumbnail", "256", "a.dfm", "a.png"}, 256, "a.dfm", "a.png", false},
        {{"--thumbnail", "1", "/x/b c.dfm", "/tmp/t.png"}, 1, "/x/b c.dfm", "/tmp/t.png", false},
        {{"--thumbnail", "0", "a.dfm", "a.png"}, 0, "", "", true},
        {{"--thumbnail", "4097", "a.dfm", "a.png"}, 0, "", "", true},
        {{"--thumbnail", "big", "a.dfm", "a.png"}, 0, "", "", true},
        {{"--thumbnail", "256", "a.dfm"}, 0, "", "", true},
        {{"--thumbnail", "256", "a.dfm", "a.png", "b.png"}, 0, "", "", true},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        const std::string where = QStringList(Args(c.args)).join(u' ').toStdString();
        EXPECT_EQ(cl.command, Command::Thumbnail) << where;
        EXPECT_EQ(!cl.error.isEmpty(), c.error) << where;
        if (c.error)
            continue;
        EXPECT_TRUE(cl.needsWidgets);
        // No argument asks for this: --thumbnail turns lenient on by itself, unlike --render,
        // which needs the flag.
        EXPECT_TRUE(cl.lenient) << where;
        EXPECT_EQ(cl.thumbnail, c.size) << where;
        EXPECT_EQ(cl.file, QString::fromUtf8(c.file)) << where;
        // The one input has to stand in file and in files alike, so that both ways of reading the
        // command line agree.
        EXPECT_EQ(cl.files, QStringList{QString::fromUtf8(c.file)}) << where;
        EXPECT_EQ(cl.output, QString::fromUtf8(c.output)) << where;
    }
}

// Flags and names may be mixed, and the names keep their order in files. A missing -o, a missing
// name, --jobs with 0 or without a value, and --timeout 0 are errors. Since 0 jobs cannot be asked
// for, a 0 in a good row means that --jobs was not given.
TEST(CommandLine, GalleryTakesProjectsAndFoldersWithItsFlags) {
    const struct {
        std::initializer_list<const char*> args;
        std::initializer_list<const char*> files;
        const char* output;
        bool force;
        int jobs;
        bool error;
    } cases[] = {
        {{"--gallery", "P.dproj", "-o", "site"}, {"P.dproj"}, "site", false, 0, false},
        {{"--gallery", "-o", "site", "a", "b/P.groupproj", "--force", "--jobs", "3"},
         {"a", "b/P.groupproj"},
         "site",
         true,
         3,
         false},
        {{"--gallery", "P.dpr"}, {}, "", false, 0, true},
        {{"--gallery", "-o", "site"}, {}, "", false, 0, true},
        {{"--gallery", "P.dpr", "-o", "site", "--jobs", "0"}, {}, "", false, 0, true},
        {{"--gallery", "P.dpr", "-o", "site", "--jobs"}, {}, "", false, 0, true},
        {{"--gallery", "P.dpr", "-o", "site", "--timeout", "0"}, {}, "", false, 0, true},
        {{"--render", "a.dfm", "-o", "a.png", "--force"}, {}, "", false, 0, true}, // the gallery's own
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        const std::string where = QStringList(Args(c.args)).join(u' ').toStdString();
        EXPECT_EQ(!cl.error.isEmpty(), c.error) << where;
        // One failing row belongs to --render, so the command can be compared only after this
        // point.
        if (c.error)
            continue;
        EXPECT_EQ(cl.command, Command::Gallery) << where;
        EXPECT_TRUE(cl.needsWidgets);
        EXPECT_EQ(cl.files, Args(c.files)) << where;
        EXPECT_EQ(cl.output, QString::fromUtf8(c.output)) << where;
        EXPECT_EQ(cl.force, c.force) << where;
        EXPECT_EQ(cl.jobs, c.jobs) << where;
    }
    // An option that is not given leaves jobs at 0, but timeout comes back with its default of 120
    // filled in.
    EXPECT_EQ(ParseCommandLine(Args({"--gallery", "P.dpr", "-o", "site", "--timeout", "30"})).timeout, 30);
    EXPECT_EQ(ParseCommandLine(Args({"--gallery", "P.dpr", "-o", "site"})).timeout, 120);
    // The worker takes no file and is no command of the user's.
    const CommandLine worker = ParseCommandLine(Args({"--gallery-worker", "-o", "site"}));
    EXPECT_TRUE(worker.error.isEmpty()) << worker.error.toStdString();
    EXPECT_EQ(worker.command, Command::GalleryWorker);
    // The command parses like any other, so leaving it out of the usage is what keeps it from the
    // user's view.
    EXPECT_FALSE(Usage(QStringLiteral("vclloupe")).contains(QStringLiteral("--gallery-worker")));
}

// Each text is looked up with its placeholders, so rewording OUT.png breaks this test just as
// dropping the option would. The list is kept by hand: a new option is covered once its text is
// added here.
TEST(CommandLine, UsageListsEveryOption) {
    const QString usage = Usage(QStringLiteral("vclloupe"));
    for (const char* option :
         {"--text FILE", "--to-binary IN OUT", "--render FILE -o OUT.png", "--diff OLD NEW",
          "--thumbnail SIZE FILE OUT.png", "--gallery PROJECT|DIR... -o OUTDIR", "--help", "--version"})
        EXPECT_TRUE(usage.contains(QString::fromLatin1(option))) << option;
}

// --rewritten takes --designtime only ahead of the file; after it the flag is an error and
// designtime stays false. --report and --text do not know the flag and read it as the name of the
// file, so file becomes "--designtime" and the real name behind it is one argument too many.
TEST(CommandLine, RewrittenAndReport) {
    const struct {
        std::initializer_list<const char*> args;
        Command command;
        const char* file;
        bool designtime;
        bool error;
    } cases[] = {
        {{"--rewritten", "a.dfm"}, Command::Rewritten, "a.dfm", false, false},
        {{"--rewritten", "--designtime", "a.dfm"}, Command::Rewritten, "a.dfm", true, false},
        {{"--rewritten", "--designtime"}, Command::Rewritten, "", true, true},
        {{"--rewritten", "a.dfm", "--designtime"}, Command::Rewritten, "a.dfm", false, true},
        {{"--report", "a.fmx"}, Command::Report, "a.fmx", false, false},
        {{"--report", "--designtime", "a.fmx"}, Command::Report, "--designtime", false, true},
        {{"--text", "--designtime", "a.dfm"}, Command::Text, "--designtime", false, true},
    };
    // No row is skipped here, so the failing ones must also leave exactly the file and the flag
    // their columns give.
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        const std::string label = Args(c.args).join(QLatin1Char(0x20)).toStdString();
        EXPECT_EQ(cl.command, c.command) << label;
        EXPECT_EQ(cl.file, QString::fromUtf8(c.file)) << label;
        EXPECT_EQ(cl.designtime, c.designtime) << label;
        EXPECT_EQ(!cl.error.isEmpty(), c.error) << label;
    }
    const QString usage = Usage(QStringLiteral("fmxloupe"));
    // The usage shows the flag before FILE, the one order that the table above accepts.
    EXPECT_TRUE(usage.contains(QStringLiteral("--rewritten [--designtime] FILE")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--report FILE")));
}

// --lenient goes with --check (before the files, with or without --designtime) and with --render
// among its flags; no other command takes it.
TEST(CommandLine, LenientForCheckAndRender) {
    // --designtime and --lenient must set the same two flags in either order, so the parser cannot
    // rely on a fixed sequence. The --rewritten row is compared in full as well: the refused
    // --lenient must leave lenient false.
    const struct {
        std::initializer_list<const char*> args;
        Command command;
        bool designtime;
        bool lenient;
        bool error;
    } cases[] = {
        {{"--check", "--lenient", "a.dfm", "b.dfm"}, Command::Check, false, true, false},
        {{"--check", "--designtime", "--lenient", "a.dfm"}, Command::Check, true, true, false},
        {{"--check", "--lenient", "--designtime", "a.dfm"}, Command::Check, true, true, false},
        {{"--check", "a.dfm"}, Command::Check, false, false, false},
        {{"--render", "a.dfm", "--lenient", "-o", "a.png"}, Command::Render, false, true, false},
        {{"--rewritten", "--lenient", "a.dfm"}, Command::Rewritten, false, false, true},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        const std::string label = Args(c.args).join(QLatin1Char(0x20)).toStdString();
        EXPECT_EQ(cl.command, c.command) << label;
        EXPECT_EQ(cl.designtime, c.designtime) << label;
        EXPECT_EQ(cl.lenient, c.lenient) << label;
        EXPECT_EQ(!cl.error.isEmpty(), c.error) << label;
    }
    // The flag must not slip in among the names: four arguments leave the two files, in their
    // order.
    EXPECT_EQ(ParseCommandLine(Args({"--check", "--lenient", "a.dfm", "b.dfm"})).files,
              QStringList({QStringLiteral("a.dfm"), QStringLiteral("b.dfm")}));
    EXPECT_TRUE(
        Usage(QStringLiteral("vclloupe")).contains(QStringLiteral("--check [--designtime] [--lenient]")));
}

// -j N goes with --check, before the files, among its other flags, as "-j N" or "-jN"; the worker
// command takes the look and --lenient but no files, and is not in the usage.
TEST(CommandLine, ProcessesOfCheck) {
    // Both spellings give the number, -j 4 as 4 and -j12 as 12. 0, a word, 2000 and a missing
    // value are refused, and so is -j after a file. Without the option jobs is 0, which cannot be
    // asked for and so means that no number was given.
    const struct {
        std::initializer_list<const char*> args;
        Command command;
        int jobs;
        // The number of names, not the names themselves; the folder dir counts as one, since it is
        // not expanded while parsing.
        qsizetype files;
        bool error;
    } cases[] = {
        {{"--check", "-j", "4", "a.dfm", "b.dfm"}, Command::Check, 4, 2, false},
        {{"--check", "-j12", "--lenient", "a.dfm"}, Command::Check, 12, 1, false},
        {{"--check", "--designtime", "--lenient", "-j", "1", "dir"}, Command::Check, 1, 1, false},
        {{"--check", "a.dfm"}, Command::Check, 0, 1, false},
        {{"--check", "-j", "0", "a.dfm"}, Command::Check, 0, 0, true},
        {{"--check", "-j", "many", "a.dfm"}, Command::Check, 0, 0, true},
        {{"--check", "-j", "2000", "a.dfm"}, Command::Check, 0, 0, true},
        {{"--check", "-j"}, Command::Check, 0, 0, true},
        {{"--check", "a.dfm", "-j", "2"}, Command::Check, 0, 1, true},
        {{"--check-worker", "--designtime", "--lenient"}, Command::CheckWorker, 0, 0, false},
        {{"--check-worker", "a.dfm"}, Command::CheckWorker, 0, 0, true},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        const std::string label = Args(c.args).join(QLatin1Char(0x20)).toStdString();
        EXPECT_EQ(cl.command, c.command) << label;
        EXPECT_EQ(!cl.error.isEmpty(), c.error) << label << ": " << cl.error.toStdString();
        // For a failing row only the command and the presence of an error are compared; its jobs
        // and files columns have no effect.
        if (!c.error) {
            EXPECT_EQ(cl.jobs, c.jobs) << label;
            EXPECT_EQ(cl.files.size(), c.files) << label;
            EXPECT_TRUE(cl.needsWidgets) << label;
        }
    }
    const QString usage = Usage(QStringLiteral("vclloupe"));
    EXPECT_TRUE(usage.contains(QStringLiteral("--check [--designtime] [--lenient] [-j N] FILE|DIR...")));
    EXPECT_FALSE(usage.contains(QStringLiteral("--check-worker")));
}

// --inherit and --no-inherit go with every console command, wherever they stand; on by default.
TEST(CommandLine, InheritanceFlags) {
    // The later flag wins, so --no-inherit --inherit ends as true. In the row that begins with
    // --no-inherit, the command is the argument after it, so a leading flag must not be taken for
    // the command or for a file.
    const struct {
        std::initializer_list<const char*> args;
        Command command;
        bool inherit;
    } cases[] = {
        {{"--check", "a.dfm"}, Command::Check, true},
        {{"--check", "--no-inherit", "a.dfm", "b.dfm"}, Command::Check, false},
        {{"--no-inherit", "--rewritten", "--designtime", "a.dfm"}, Command::Rewritten, false},
        {{"--report", "a.dfm", "--no-inherit", "--inherit"}, Command::Report, true},
        {{"--render", "a.dfm", "-o", "a.png", "--no-inherit"}, Command::Render, false},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        const std::string label = Args(c.args).join(QLatin1Char(0x20)).toStdString();
        // There is no error column, as every row here has to parse.
        EXPECT_TRUE(cl.error.isEmpty()) << label << ": " << cl.error.toStdString();
        EXPECT_EQ(cl.command, c.command) << label;
        EXPECT_EQ(cl.inherit, c.inherit) << label;
        // The first name is a.dfm in each row, so this also shows that the flag was not read as a
        // file.
        EXPECT_EQ(cl.file, QStringLiteral("a.dfm")) << label;
    }
    EXPECT_TRUE(Usage(QStringLiteral("vclloupe")).contains(QStringLiteral("--inherit, --no-inherit")));
}

// The commands that read a form, given a unit of either language, read the form beside it; the
// window shows the unit itself.
TEST(CommandLine, FormCommandsGivenAUnitReadTheFormBesideIt) {
    QTemporaryDir dir;
    // Empty files are enough, since only names are compared; each unnamed QFile closes again as
    // soon as it has created its file. Basics.DFM has its ending in capitals, so on a file system
    // that tells case apart the form must be found whatever the case of its ending.
    for (const char* name : {"Unit1.pas", "Unit1.dfm", "Basics.cpp", "Basics.h", "Basics.DFM", "Mobile.hpp",
                             "Mobile.fmx", "Lonely.cpp"})
        QFile(dir.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    // Both sides of a comparison are cleaned, so that two spellings of one path, such as one with
    // a doubled slash, count as equal.
    const auto path = [&](const char* name) {
        return QDir::cleanPath(dir.filePath(QString::fromLatin1(name)));
    };
    // A form of the other kind is found too: with the VCL dialect, Mobile.hpp still leads to
    // Mobile.fmx. Where no form exists the dialect's own ending is used, so Lonely.cpp gives
    // Lonely.dfm. A form given directly stays as it is.
    const struct {
        const char* option;
        const char* given;
        const char* read;
    } cases[] = {
        {"--check", "Unit1.pas", "Unit1.dfm"},  {"--text", "Basics.cpp", "Basics.DFM"},
        {"--report", "Basics.h", "Basics.DFM"}, {"--rewritten", "Mobile.hpp", "Mobile.fmx"},
        {"--text", "Lonely.cpp", "Lonely.dfm"}, // not there: the read names the form it looked for
        {"--text", "Unit1.dfm", "Unit1.dfm"},
    };
    for (const auto& c : cases) {
        CommandLine cl = ParseCommandLine({QString::fromLatin1(c.option), path(c.given)});
        // Works in place on the parsed command line, so cl cannot be const and the parse has to
        // come first.
        FormsOfUnits(cl, engine::VclDialect());
        EXPECT_EQ(QDir::cleanPath(cl.file), path(c.read)) << c.option << ' ' << c.given;
        EXPECT_EQ(cl.files.size(), 1);
        // On an empty list value(0) gives an empty string where an index would be out of range, so
        // the test goes on to report even if the size check above has failed.
        EXPECT_EQ(QDir::cleanPath(cl.files.value(0)), path(c.read));
    }
    // A command with an output as well: only the input is exchanged, and out.png must come through
    // unchanged.
    CommandLine render = ParseCommandLine({u"--render"_qs, path("Basics.cpp"), u"-o"_qs, u"out.png"_qs});
    FormsOfUnits(render, engine::VclDialect());
    EXPECT_EQ(QDir::cleanPath(render.file), path("Basics.DFM"));
    EXPECT_EQ(render.output, u"out.png"_qs);
    CommandLine window = ParseCommandLine({path("Basics.cpp")});
    FormsOfUnits(window, engine::VclDialect());
    // Compared without cleaning, since the name has to come back exactly as it was given.
    EXPECT_EQ(window.file, path("Basics.cpp"));
}

// --diff OLD NEW: the text diff needs no widgets; -o (and --overlay) makes pictures, which do.
TEST(CommandLine, DiffTakesTwoVersionsAndAnOptionalPicture) {
    // A name such as HEAD~1:b.dfm goes into files as it was typed; the parser does not take it
    // apart. The flags may stand before, between or after the two names. A --size of 10x10x is
    // refused because of what follows the second number.
    const struct {
        std::initializer_list<const char*> args;
        std::initializer_list<const char*> files;
        const char* output;
        bool overlay, widgets, error;
    } cases[] = {
        {{"--diff", "a.dfm", "HEAD~1:b.dfm"}, {"a.dfm", "HEAD~1:b.dfm"}, "", false, false, false},
        {{"--diff", "-o", "d.png", "a.dfm", "b.dfm", "--overlay"},
         {"a.dfm", "b.dfm"},
         "d.png",
         true,
         true,
         false},
        {{"--diff", "a.dfm", "b.dfm", "-o", "d.html", "--designtime"},
         {"a.dfm", "b.dfm"},
         "d.html",
         false,
         true,
         false},
        {{"--diff", "a.dfm"}, {"a.dfm"}, "", false, false, true},
        {{"--diff", "a.dfm", "b.dfm", "c.dfm"}, {"a.dfm", "b.dfm"}, "", false, false, true},
        {{"--diff", "a.dfm", "b.dfm", "--size", "10x10x"}, {"a.dfm", "b.dfm"}, "", false, false, true},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        const QString where = Args(c.args).join(QLatin1Char(' '));
        EXPECT_EQ(cl.command, Command::Diff) << where.toStdString();
        // The failing rows are compared in full too, so a refused third name must not reach files:
        // a.dfm b.dfm c.dfm leaves the first two.
        EXPECT_EQ(cl.files, Args(c.files)) << where.toStdString();
        EXPECT_EQ(cl.output, QString::fromUtf8(c.output)) << where.toStdString();
        EXPECT_EQ(cl.overlay, c.overlay) << where.toStdString();
        // needsWidgets follows from -o: the first row has no output and needs none, the two rows
        // with a picture or a page do.
        EXPECT_EQ(cl.needsWidgets, c.widgets) << where.toStdString();
        EXPECT_EQ(!cl.error.isEmpty(), c.error) << where.toStdString() << ' ' << cl.error.toStdString();
    }
    // --overlay belongs to --diff.
    EXPECT_FALSE(ParseCommandLine(Args({"--render", "a.dfm", "-o", "a.png", "--overlay"})).error.isEmpty());
}

// --lint takes files, folders and projects, with --target and --format before or among them; a
// target or format it does not know is an error that names what it takes.
TEST(CommandLine, LintOptions) {
    // The format is folded to lower case, so SARIF comes back as sarif, while the target stays as
    // typed. Either one is empty when its option is not given. --designtime is refused here,
    // although --check and --rewritten take it.
    const struct {
        std::initializer_list<const char*> args;
        std::initializer_list<const char*> files;
        const char* target;
        const char* format;
        const char* error; // a part of the error; "" for none
    } cases[] = {
        {{"--lint", "a.dfm", "forms", "Project1.dproj"}, {"a.dfm", "forms", "Project1.dproj"}, "", "", ""},
        {{"--lint", "--target", "10.4", "a.dfm", "--format", "SARIF"}, {"a.dfm"}, "10.4", "sarif", ""},
        {{"--lint", "--format", "json", "a.dfm", "b.dfm"}, {"a.dfm", "b.dfm"}, "", "json", ""},
        {{"--lint", "--target", "9", "a.dfm"}, {"a.dfm"}, "9", "", "--target needs 10.4, 11, 12"},
        {{"--lint", "--format", "xml", "a.dfm"}, {}, "", "xml", "--format needs text, json, sarif"},
        {{"--lint", "--designtime", "a.dfm"}, {}, "", "", "unexpected argument --designtime"},
        {{"--lint"}, {}, "", "", "--lint needs a file"},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        const std::string label = Args(c.args).join(QLatin1Char(0x20)).toStdString();
        EXPECT_EQ(cl.command, Command::Lint) << label;
        EXPECT_TRUE(cl.needsWidgets) << label; // the schema comes with the class library
        // A row with an error compares only a part of its text, enough to pin the option at fault
        // and the beginning of the values offered. Its files, target and format columns are not
        // looked at.
        if (*c.error) {
            EXPECT_TRUE(cl.error.contains(QString::fromUtf8(c.error)))
                << label << ": " << cl.error.toStdString();
            continue;
        }
        EXPECT_TRUE(cl.error.isEmpty()) << label << ": " << cl.error.toStdString();
        EXPECT_EQ(cl.files, Args(c.files)) << label;
        EXPECT_EQ(cl.target, QString::fromUtf8(c.target)) << label;
        EXPECT_EQ(cl.format, QString::fromUtf8(c.format)) << label;
    }
}
