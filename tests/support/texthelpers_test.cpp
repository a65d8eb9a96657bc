/*
 * Checks the text helpers against tables of inputs and expected results. Fields and positions
 * count from 1, and a miss gives an empty string or 0 instead of an error. GetField and
 * CountFields share one view of a text: neighbouring separators enclose an empty field, and a
 * separator at the end closes the last field without opening another. The checks on blanks and
 * letter case show that only the ASCII characters count; all others pass unchanged.
 */
#include "support/texthelpers.h"

#include <gtest/gtest.h>

using namespace support;

namespace {

// One call of GetField with its expected result; n counts from 1.
struct FieldCase {
    const char* text;
    char sep;
    int n;
    const char* field;
};

} // namespace

// An empty result does not tell an empty field from an absent one: field 2 of "a^^b" and field 2
// of "abc" both give "". Numbers of 0 and below count as absent too.
TEST(TextHelpers, GetFieldSplitsAtOneSeparator) {
    const FieldCase cases[] = {
        {"100^50^1124^818^1^", '^', 3, "1124"},
        {"100^50^1124^818^1^", '^', 5, "1"},
        {"100^50^1124^818^1^", '^', 6, ""},
        {"a^^b", '^', 2, ""},
        {"a^^b", '^', 3, "b"},
        {"abc", '^', 1, "abc"},
        {"abc", '^', 2, ""},
        {"^x", '^', 1, ""},
        {"^x", '^', 2, "x"},
        {"x^", '^', 1, "x"},
        {"x^", '^', 2, ""},
        {"^", '^', 1, ""},
        {"^", '^', 2, ""},
        {"", '^', 1, ""},
        {"abc", '^', 0, ""},
        {"a^b", '^', -1, ""},
        {"    Left = 10", '=', 1, "    Left "},
        {"a=b=c", '=', 2, "b"},
        {"a=b", '=', 2, "b"},
        {"Unit1.Windows", '.', 1, "Unit1"},
        {"object Page1", ' ', 2, "Page1"},
        {"object TPage x", ' ', 2, "TPage"},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(GetField(QLatin1Char(c.sep), QString::fromLatin1(c.text), c.n),
                  QString::fromLatin1(c.field))
            << c.text << " field " << c.n;
}

// The count is the number of separators, plus one if text follows the last of them: "^x" gives 1 +
// 1 = 2, "^^" gives 2 + 0 = 2, and the empty text gives 0.
TEST(TextHelpers, CountFieldsIgnoresTrailingSeparator) {
    const std::pair<const char*, int> cases[] = {
        {"100^50^1124^818^1^", 5},
        {"a^^b", 3},
        {"abc", 1},
        {"", 0},
        {"x^", 1},
        {"^", 1},
        {"^x", 2},
        {"^^", 2},
    };
    for (const auto& [text, count] : cases)
        EXPECT_EQ(CountFields(QLatin1Char('^'), QString::fromLatin1(text)), count) << text;
}

TEST(TextHelpers, GetFieldComparesTheSeparatorExactly) {
    // A separator outside Latin-1 is one 16-bit character like any other.
    EXPECT_EQ(GetField(QChar(0x20AC), QStringLiteral("a\u20ACb"), 2), QStringLiteral("b"));
    // Only the small a separates, which leaves two fields; ignoring case would give three.
    EXPECT_EQ(CountFields(QLatin1Char('a'), QStringLiteral("AaA")), 2);
}

TEST(TextHelpers, PosFromSearchesFromAStartPosition) {
    const QString text = QStringLiteral("abcabc");
    EXPECT_EQ(PosFrom(1, text, QStringLiteral("a")), 1);
    // The result counts from the start of the text, not from the start position.
    EXPECT_EQ(PosFrom(2, text, QStringLiteral("a")), 4);
    EXPECT_EQ(PosFrom(4, text, QStringLiteral("a")), 4); // start exactly at an occurrence
    EXPECT_EQ(PosFrom(5, text, QStringLiteral("a")), 0); // behind the only later occurrence
    EXPECT_EQ(PosFrom(1, text, QStringLiteral("A")), 0); // case-sensitive
    // Position 7 is one past the end of the six characters and must simply find nothing.
    EXPECT_EQ(PosFrom(7, text, QStringLiteral("c")), 0);
    // An empty search text is never found, unlike with QString::indexOf, which reports the start
    // position.
    EXPECT_EQ(PosFrom(1, text, QString()), 0);
}

TEST(TextHelpers, TrailingPathDelimiter) {
    // Empty stays empty, since a lone slash would name the root folder.
    EXPECT_EQ(IncludeTrailingPathDelimiter(QString()), QString());
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/opt/x")), QStringLiteral("/opt/x/"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/opt/x/")), QStringLiteral("/opt/x/"));
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/")), QStringLiteral("/"));
}

TEST(TextHelpers, ProgramFolderIsTheTestsFolder) {
    const QString folder = ProgramFolder();
    // A caller that appends a file name has to add the delimiter itself.
    EXPECT_FALSE(folder.endsWith(PathDelimiter));
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/tests"))) << folder.toStdString();
}

// Counting stops at the first character that is not a space, tabs included, so "  \tLeft = 8"
// gives 2. A line of blanks alone counts in full.
TEST(TextHelpers, LeadingBlanksCountsBlanksOnly) {
    const struct {
        const char* line;
        int blanks;
    } cases[] = {
        {"    Left = 8", 4}, {"\t  Left = 8", 0}, {"  \tLeft = 8", 2}, {"", 0},
        {"   ", 3},          {"\u00A0 x", 0}, // a no-break space is no blank
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingBlanks(QString::fromUtf8(c.line)), c.blanks) << c.line;
}

TEST(TextHelpers, AsciiLowerKeepsEveryLetterButAToZ) {
    const struct {
        const char* text;
        const char* lower;
    } cases[] = {
        {"TButton", "tbutton"},
        {"tbutton", "tbutton"},
        {"", ""},
        {"Form1.DFM", "form1.dfm"},
        {"T\u00C4rger", "t\u00C4rger"}, // Ä stays: Delphi's identifier comparison is ASCII only
        {"\u0130D", "\u0130d"},         // the dotted capital I does not become "i"
        {"\u212Aelvin", "\u212Aelvin"}, // nor the Kelvin sign "k"
        {"[@Z_9]", "[@z_9]"},           // the neighbours of A and Z stay
        {"Gr\u00F6\u00DFe", "gr\u00F6\u00DFe"},
    };
    // Read as UTF-8, because the table holds characters beyond Latin-1. QString::toLower would
    // fail here: it changes Ä and turns the Kelvin sign into k.
    for (const auto& c : cases)
        EXPECT_EQ(AsciiLower(QString::fromUtf8(c.text)), QString::fromUtf8(c.lower)) << c.text;
}
