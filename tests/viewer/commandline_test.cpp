#include "viewer/commandline.h"

#include <gtest/gtest.h>

using namespace viewer;

namespace {
QStringList Args(std::initializer_list<const char*> args) {
    QStringList result;
    for (const char* a : args)
        result.append(QString::fromUtf8(a));
    return result;
}
} // namespace

TEST(CommandLine, TheFirstArgumentIsTheFile) {
    const CommandLine cl = ParseCommandLine(Args({"/home/u/my forms/Unit1.dfm", "ignored"}));
    EXPECT_EQ(cl.command, Command::Window);
    EXPECT_EQ(cl.file, QStringLiteral("/home/u/my forms/Unit1.dfm"));
    EXPECT_TRUE(cl.error.isEmpty());
    EXPECT_TRUE(ParseCommandLine({}).file.isEmpty());
}

TEST(CommandLine, Options) {
    const struct {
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
        {{"--help"}, Command::Help, "", false},
        {{"--version"}, Command::Version, "", false},
        {{"--bogus"}, Command::Window, "", true},
    };
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        EXPECT_EQ(cl.command, c.command) << *c.args.begin();
        EXPECT_EQ(cl.file, QString::fromUtf8(c.file)) << *c.args.begin();
        EXPECT_EQ(!cl.error.isEmpty(), c.error) << *c.args.begin();
    }
}

TEST(CommandLine, ToBinaryTakesInputAndOutput) {
    const CommandLine cl = ParseCommandLine(Args({"--to-binary", "Unit1.dfm", "Unit1.bin.dfm"}));
    EXPECT_EQ(cl.file, QStringLiteral("Unit1.dfm"));
    EXPECT_EQ(cl.output, QStringLiteral("Unit1.bin.dfm"));
    EXPECT_TRUE(cl.error.isEmpty());
}

TEST(CommandLine, UsageListsEveryOption) {
    const QString usage = Usage(QStringLiteral("vclloupe"));
    for (const char* option : {"--text FILE", "--to-binary IN OUT", "--help", "--version"})
        EXPECT_TRUE(usage.contains(QString::fromLatin1(option))) << option;
}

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
    for (const auto& c : cases) {
        const CommandLine cl = ParseCommandLine(Args(c.args));
        const std::string label = Args(c.args).join(u' ').toStdString();
        EXPECT_EQ(cl.command, c.command) << label;
        EXPECT_EQ(cl.file, QString::fromUtf8(c.file)) << label;
        EXPECT_EQ(cl.designtime, c.designtime) << label;
        EXPECT_EQ(!cl.error.isEmpty(), c.error) << label;
    }
    const QString usage = Usage(QStringLiteral("fmxloupe"));
    EXPECT_TRUE(usage.contains(QStringLiteral("--rewritten [--designtime] FILE")));
    EXPECT_TRUE(usage.contains(QStringLiteral("--report FILE")));
}
