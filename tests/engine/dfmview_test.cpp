#include "engine/dfmview.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(DFMView, StartsEmpty) {
    TDFMView view(VclDialect());
    for (const TStringList* list : {&view.slOrgDFM, &view.slMissing, &view.slEventHandlers,
                                    &view.slUnknownClassesOffset, &view.slFoundClasses})
        EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(view.FormDyna, nullptr);
    EXPECT_FALSE(view.MethodOnClick.IsAssigned());
}

TEST(DFMView, MissingListIsSortedAndHoldsEachNameOnce) {
    TDFMView view(FmxDialect());
    view.slMissing.Add(QStringLiteral("TJvEdit"));
    view.slMissing.Add(QStringLiteral("TJvEdit"));
    view.slMissing.Add(QStringLiteral("TJVEDIT"));
    view.slMissing.Add(QStringLiteral("Fehler: Ungültiger Eigenschaftswert"));
    view.slMissing.Add(QStringLiteral("TAdvGrid"));
    EXPECT_EQ(view.slMissing.ToStringList(),
              (QStringList{QStringLiteral("Fehler: Ungültiger Eigenschaftswert"), QStringLiteral("TAdvGrid"),
                           QStringLiteral("TJvEdit")}));
}

TEST(DFMView, UnsortedListsKeepDuplicates) {
    TDFMView view(VclDialect());
    for (TStringList* list : {&view.slEventHandlers, &view.slFoundClasses}) {
        list->Add(QStringLiteral("Button1:OnClick = Button1Click"));
        list->Add(QStringLiteral("Button1:OnClick = Button1Click"));
        EXPECT_EQ(list->Count(), 2);
    }
    view.slOrgDFM.Add(QStringLiteral("  end"));
    view.slOrgDFM.Add(QStringLiteral("  end"));
    EXPECT_EQ(view.slOrgDFM.Count(), 2);
}
