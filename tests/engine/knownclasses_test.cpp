#include "engine/knownclasses.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace engine;

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

TEST(KnownClasses, TablesHaveTheirSizeAndOrder) {
    const auto vcl = KnownClassTable(VclDialect());
    const auto fmx = KnownClassTable(FmxDialect());
    ASSERT_EQ(vcl.size(), 122u);
    ASSERT_EQ(fmx.size(), 89u);
    EXPECT_EQ(vcl.front().className, QLatin1String("TForm"));
    EXPECT_EQ(vcl.back().className, QLatin1String("TActivityIndicator"));
    EXPECT_EQ(fmx[6].className, QLatin1String("TListBoxItem"));
    EXPECT_EQ(fmx.back().className, QLatin1String("TSelectionPoint"));
}

TEST(KnownClasses, NamesDifferFromClassesInLetterCaseOnlyAndAreUnique) {
    for (const Dialect* dialect : {&VclDialect(), &FmxDialect()}) {
        QSet<QString> seen;
        for (const KnownClassRow& row : KnownClassTable(*dialect)) {
            EXPECT_EQ(QString(row.nameText).compare(row.className, Qt::CaseInsensitive), 0)
                << QString(row.className).toStdString();
            EXPECT_FALSE(seen.contains(QString(row.nameText).toLower()))
                << QString(row.nameText).toStdString();
            seen.insert(QString(row.nameText).toLower());
        }
    }
    EXPECT_EQ(KnownClassTable(VclDialect())[24].nameText, QLatin1String("TCombobox"));
    EXPECT_EQ(KnownClassTable(VclDialect())[115].nameText, QLatin1String("TTaskBar"));
}

TEST(KnownClasses, RegistrationFillsASortedListOnce) {
    RegisterKnownClasses(VclDialect());
    RegisterKnownClasses(VclDialect());
    const classlib::TStringList& list = KnownClassList(VclDialect());
    EXPECT_TRUE(KnownClassesRegistered(VclDialect()));
    ASSERT_EQ(list.Count(), 122);
    for (int i = 1; i < list.Count(); ++i)
        EXPECT_LT(classlib::TStringList::CompareText(list[i - 1], list[i]), 0) << list[i].toStdString();
}

TEST(KnownClasses, KnownTestIgnoresCaseAndKnowsOnlyTheTable) {
    RegisterKnownClasses(VclDialect());
    RegisterKnownClasses(FmxDialect());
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
        EXPECT_EQ(IsKnownClass(c.dialect, S(c.name)), c.known) << c.name;
    KnownClassTest cached(VclDialect());
    EXPECT_TRUE(cached(S("TButton")));
    EXPECT_TRUE(cached(S("TButton")));
    EXPECT_FALSE(cached(S("TJvEdit")));
}

TEST(KnownClasses, PlaceholderAndTileClassesAreKnown) {
    RegisterKnownClasses(VclDialect());
    RegisterKnownClasses(FmxDialect());
    EXPECT_TRUE(IsKnownClass(VclDialect(), QString(VclDialect().placeholderClass)));
    EXPECT_TRUE(IsKnownClass(FmxDialect(), QString(FmxDialect().placeholderClass)));
    EXPECT_TRUE(IsKnownClass(FmxDialect(), S("TRectangle")));
}
