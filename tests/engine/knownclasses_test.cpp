/*
 * Checks the per-dialect table of class names and the lookups built on it, for both the VCL and
 * the FMX dialect. The table is read directly to test its spelling and uniqueness, then compared
 * with the sorted list that registration fills, and finally queried through IsKnownClass and
 * KnownClassTest. Tests that query the list or the lookups register their dialects first, so none
 * depends on another test having run.
 */
#include "engine/knownclasses.h"
#include "support/texthelpers.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace engine;
using namespace Qt::Literals::StringLiterals;

namespace {

// The name a class is entered under in the dialect's table; empty when the table lacks it.
QLatin1StringView NameText(const Dialect& dialect, QLatin1StringView className) {
    // The comparison is case-sensitive, so a class must be asked for exactly as its row spells it.
    for (const KnownClassRow& row : KnownClassTable(dialect))
        if (row.className == className)
            return row.nameText;
    return {};
}

} // namespace

// Every form text has a form or frame at its root; both dialects create them as written.
TEST(KnownClasses, EachDialectKnowsItsRootClasses) {
    for (const Dialect* dialect : {&VclDialect(), &FmxDialect()}) {
        RegisterKnownClasses(*dialect);
        EXPECT_FALSE(KnownClassTable(*dialect).empty());
        for (const char* root : {"TForm", "TFrame"})
            EXPECT_TRUE(IsKnownClass(*dialect, QString::fromUtf8(root))) << root;
    }
}

TEST(KnownClasses, NamesDifferFromClassesInLetterCaseOnlyAndAreUnique) {
    for (const Dialect* dialect : {&VclDialect(), &FmxDialect()}) {
        QSet<QString> seen;
        for (const KnownClassRow& row : KnownClassTable(*dialect)) {
            EXPECT_EQ(QString(row.nameText).compare(row.className, Qt::CaseInsensitive), 0)
                << QString(row.className).toStdString();
            // Names are folded to lower case before the check, so two rows differing only in case
            // count as duplicates: TCombobox and TComboBox both become tcombobox.
            EXPECT_FALSE(seen.contains(support::AsciiLower(row.nameText))) << row.nameText.data();
            seen.insert(support::AsciiLower(row.nameText));
        }
    }
    // These rows pin entries whose two spellings really differ; a missing row yields an empty view
    // and fails too.
    EXPECT_EQ(NameText(VclDialect(), "TComboBox"_L1), "TCombobox"_L1);
    EXPECT_EQ(NameText(VclDialect(), "TTaskbar"_L1), "TTaskBar"_L1);
    EXPECT_EQ(NameText(FmxDialect(), "TComboBox"_L1), "TCombobox"_L1);
}

TEST(KnownClasses, RegistrationFillsASortedListOnce) {
    RegisterKnownClasses(VclDialect());
    // The second call must change nothing: names added again would push the count past the table's
    // size.
    RegisterKnownClasses(VclDialect());
    const classlib::TStringList& list = KnownClassList(VclDialect());
    EXPECT_TRUE(KnownClassesRegistered(VclDialect()));
    // The table's names, each once: the list holds no name the table lacks.
    ASSERT_EQ(list.Count(), int(KnownClassTable(VclDialect()).size()));
    for (const KnownClassRow& row : KnownClassTable(VclDialect()))
        EXPECT_GE(list.IndexOf(row.nameText), 0) << row.nameText.data();
    // Strictly less, so equal neighbours fail as well as misplaced ones; starting at 1 gives every
    // entry a predecessor.
    for (int i = 1; i < list.Count(); ++i)
        EXPECT_LT(classlib::TStringList::CompareText(list[i - 1], list[i]), 0) << list[i].toStdString();
}

TEST(KnownClasses, KnownTestIgnoresCaseAndKnowsOnlyTheTable) {
    RegisterKnownClasses(VclDialect());
    RegisterKnownClasses(FmxDialect());
    // TForm1 is unknown although TForm is in the table, so a name must match whole, not by prefix;
    // an empty name is unknown as well.
    const struct {
        const Dialect& dialect;
        const char* name;
        bool known;
    } cases[] = {
        {VclDialect(), "TComboBox", true}, {VclDialect(), "tcombobox", true},
        {VclDialect(), "tbutton", true},   {VclDialect(), "TBalloonHint", false},
        {VclDialect(), "TForm1", false},   {VclDialect(), "TPanel", true},
        {VclDialect(), "TTaskbar", true},  {FmxDialect(), "TCircle", false},
        {FmxDialect(), "TLabel", true},    {FmxDialect(), "TRectangle", true},
        {FmxDialect(), "TChart", true},    {FmxDialect(), "TGauge", false},
        {VclDialect(), "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsKnownClass(c.dialect, QString::fromUtf8(c.name)), c.known) << c.name;
    KnownClassTest cached(VclDialect());
    EXPECT_TRUE(cached(u"TButton"_s));
    // Asking the same object again must give the same answer as the first time.
    EXPECT_TRUE(cached(u"TButton"_s));
    EXPECT_FALSE(cached(u"TJvEdit"_s));
}

TEST(KnownClasses, PlaceholderAndTileClassesAreKnown) {
    RegisterKnownClasses(VclDialect());
    RegisterKnownClasses(FmxDialect());
    // The name is read from the dialect, so changing a placeholder without a matching table row
    // fails here.
    EXPECT_TRUE(IsKnownClass(VclDialect(), QString(VclDialect().placeholderClass)));
    EXPECT_TRUE(IsKnownClass(FmxDialect(), QString(FmxDialect().placeholderClass)));
    EXPECT_TRUE(IsKnownClass(FmxDialect(), u"TRectangle"_s));
}
