// What holds of a view's lists whatever it has loaded: the missing list is the only sorted one and
// names each class once; the lists that follow the text keep every entry in the text's order,
// duplicates included; and each load starts from empty lists, so that what a view shows never
// depends on the forms it loaded before.
#include "engine/dfmview.h"
#include "engine/pipeline.h"
#include "tests/testsupport/tempfiles.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace Qt::Literals::StringLiterals;

namespace {

struct ListRole {
    const char* name;
    TStringList FormLists::*list;
    bool sorted; // sorted lists name each entry once; the others follow the text
};

constexpr ListRole kLists[] = {
    {"slOrgDFM", &FormLists::slOrgDFM, false},
    {"slMissing", &FormLists::slMissing, true},
    {"slEventHandlers", &FormLists::slEventHandlers, false},
    {"slUnknownClassesOffset", &FormLists::slUnknownClassesOffset, false},
    {"slFoundClasses", &FormLists::slFoundClasses, false},
};

// Two objects with the same handler, an unknown class twice, and the same "end" line many times.
constexpr const char* kRepeats = R"(object Form1: TForm1
  object Button1: TButton
    OnClick = ButtonClick
  end
  object Button2: TButton
    OnClick = ButtonClick
  end
  object Grid1: TJvGrid
  end
  object Grid2: TJvGrid
  end
end
)";

constexpr const char* kOther = R"(object Form2: TForm2
  object Chart1: TSparkleChart
    OnClick = Chart1Click
  end
end
)";

void Prepare(TDFMView& view, const QString& file) {
    PrepareFormText(view.Lists, file, RewriteOptions{true, FixedWidthText});
}

QStringList Entries(const TStringList& list) {
    QStringList entries;
    for (int i = 0; i < list.Count(); ++i)
        entries.append(list[i] + u' ' + QString::number(list.Objects(i)));
    return entries;
}

} // namespace

TEST(DFMView, OnlyTheMissingListIsSortedAndNamesEachClassOnce) {
    for (const Dialect* dialect : {&VclDialect(), &FmxDialect()}) {
        TDFMView view(*dialect);
        for (const ListRole& role : kLists) {
            TStringList& list = view.Lists.*role.list;
            EXPECT_EQ(list.Sorted(), role.sorted) << role.name;
            for (const char* entry : {"TJvEdit", "  end", "TJVEDIT", "  end", "TAdvGrid"})
                list.Add(QString::fromLatin1(entry));
            if (role.sorted) {
                for (int i = 1; i < list.Count(); ++i)
                    EXPECT_LT(TStringList::CompareText(list[i - 1], list[i]), 0) << role.name;
            } else {
                EXPECT_EQ(list.ToStringList(),
                          (QStringList{u"TJvEdit"_s, u"  end"_s, u"TJVEDIT"_s, u"  end"_s, u"TAdvGrid"_s}))
                    << role.name;
            }
        }
    }
}

TEST(DFMView, MissingListIsSortedAndHoldsEachNameOnce) {
    TDFMView view(FmxDialect());
    view.Lists.slMissing.Add(QStringLiteral("TJvEdit"));
    view.Lists.slMissing.Add(QStringLiteral("TJvEdit"));
    view.Lists.slMissing.Add(QStringLiteral("TJVEDIT"));
    view.Lists.slMissing.Add(QStringLiteral("Fehler: Ungültiger Eigenschaftswert"));
    view.Lists.slMissing.Add(QStringLiteral("TAdvGrid"));
    EXPECT_EQ(view.Lists.slMissing.ToStringList(),
              (QStringList{QStringLiteral("Fehler: Ungültiger Eigenschaftswert"), QStringLiteral("TAdvGrid"),
                           QStringLiteral("TJvEdit")}));
}

TEST(DFMView, ListsThatFollowTheTextKeepItsRepeatedLines) {
    testsupport::TempFiles files;
    TDFMView view(VclDialect());
    Prepare(view, files.Write(QStringLiteral("Unit1.dfm"), kRepeats));
    // Every line of the text, the root line rewritten, each with its line number.
    ASSERT_EQ(view.Lists.slOrgDFM.Count(), QByteArray(kRepeats).count('\n'));
    EXPECT_EQ(view.Lists.slOrgDFM.ToStringList().count(QStringLiteral("  end")), 4);
    for (int i = 0; i < view.Lists.slOrgDFM.Count(); ++i)
        EXPECT_EQ(view.Lists.slOrgDFM.Objects(i), i) << i;
    EXPECT_EQ(view.Lists.slEventHandlers.ToStringList(),
              (QStringList{u"Button1:OnClick = ButtonClick"_s, u"Button2:OnClick = ButtonClick"_s}));
    // One entry per object replaced, though the class is missing once.
    EXPECT_EQ(Entries(view.Lists.slUnknownClassesOffset), (QStringList{u"TJvGrid 7"_s, u"TJvGrid 9"_s}));
    EXPECT_EQ(view.Lists.slMissing.ToStringList(), QStringList{u"TJvGrid"_s});
}

TEST(DFMView, EachLoadStartsFromEmptyLists) {
    testsupport::TempFiles files;
    const QString repeats = files.Write(QStringLiteral("Unit1.dfm"), kRepeats);
    const QString other = files.Write(QStringLiteral("Unit2.dfm"), kOther);
    TDFMView fresh(VclDialect());
    for (const ListRole& role : kLists)
        EXPECT_TRUE((fresh.Lists.*role.list).IsEmpty()) << role.name;
    EXPECT_EQ(fresh.FormDyna, nullptr);
    EXPECT_FALSE(fresh.MethodOnClick.IsAssigned());

    TDFMView reused(VclDialect());
    Prepare(reused, repeats);
    Prepare(reused, other);
    Prepare(fresh, other);
    for (const ListRole& role : kLists)
        EXPECT_EQ(Entries(reused.Lists.*role.list), Entries(fresh.Lists.*role.list)) << role.name;
    EXPECT_EQ(reused.Lists.RootClass, fresh.Lists.RootClass);
}
