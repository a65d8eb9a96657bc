/*
 * Checks how event assignments are told from the other lines of a form text, removed from it, and
 * indexed by object to build an event menu. GetEventHandlers turns the text into
 * "object:assignment" entries in Lists.slEventHandlers, and GetEventsForObject searches those
 * entries, so the index has to be filled before a menu is asked for. Menus with linked actions
 * also need the form text in Lists.slOrgDFM, because the link is a property line and not an event
 * entry.
 */
#include "engine/dfmview.h"
#include "engine/eventindex.h"
#include "tests/engine/lines_helper.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace engine;
using namespace enginetest;

// The decision is purely textual: a blank followed by "On" must stand before the equals sign.
// "OnlineMode = True" therefore counts, while 'Switch On' stands after the sign and
// "Dialog.OnAccept" has a dot where the blank is needed.
TEST(EventIndex, EventLineNeedsOnBeforeEquals) {
    const struct {
        const char* line;
        bool event;
    } cases[] = {
        {"    OnClick = Button1Click", true}, {"    OnlineMode = True", true},
        {"    Caption = 'Switch On'", false}, {"    OnClick", false},
        {"    BeforeExecute = Go", false},    {"    Dialog.OnAccept = Accept", false},
        {"OnCreate = FormCreate", false}, // no blank before "On"
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsEventLine(QString::fromUtf8(c.line)), c.event) << c.line;
}

// Deletion uses a wider test than the index does: BeforeExecute counts in both dialects although
// IsEventLine rejects it, and "Dialog.On..." counts in the VCL dialect alone.
TEST(EventIndex, DeletionCoversBeforeExecuteAndVclDialogEvents) {
    const struct {
        const char* line;
        bool vcl, fmx;
    } cases[] = {
        {"    OnClick = Button1Click", true, true},
        {"    BeforeExecute = OpenBefore", true, true},
        {"    Dialog.OnAccept = OpenAccept", true, false},
        {"    Caption = 'Switch On'", false, false},
        {"    Left = 8", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsEventAssignment(QString::fromUtf8(c.line), VclDialect()), c.vcl) << c.line;
        EXPECT_EQ(IsEventAssignment(QString::fromUtf8(c.line), FmxDialect()), c.fmx) << c.line;
    }
}

TEST(EventIndex, DeleteEventAssignmentsKeepsOtherLinesAndValues) {
    classlib::TStringList sl =
        Text({"object Form1: TForm1", "  OnCreate = FormCreate", "  object Open1: TFileOpen",
              "    Dialog.OnAccept = OpenAccept", "    BeforeExecute = OpenBefore", "  end", "end"});
    // Each line carries its original index, which shows after the deletion whether the numbers
    // moved along with their lines.
    for (int i = 0; i < sl.Count(); ++i)
        sl.SetObject(i, i);
    // The copy has to be taken before the first deletion, which changes its list in place.
    classlib::TStringList fmx = sl;
    DeleteEventAssignments(sl, VclDialect());
    EXPECT_EQ(sl.ToStringList(),
              Strings({"object Form1: TForm1", "  object Open1: TFileOpen", "  end", "end"}));
    EXPECT_EQ(sl.Objects(1), 2);
    DeleteEventAssignments(fmx, FmxDialect());
    // Seven lines less OnCreate and BeforeExecute leave five, and Dialog.OnAccept moves from index
    // 3 to index 2.
    EXPECT_EQ(fmx.Count(), 5);
    EXPECT_EQ(fmx[2], u"    Dialog.OnAccept = OpenAccept"_s);
}

namespace {

// The form combines the awkward cases for the index: a handler on the root, the same assignment
// twice, a name that ends in another object's name, an inherited object and an object line without
// a name. It yields six entries, on which the counts in the tests below rest.
TDFMView IndexedView() {
    TDFMView view(VclDialect());
    view.GetEventHandlers(Text(
        {"object Form1: TForm1", "  OnCreate = FormCreate", "  object Button1: TButton",
         "    Caption = 'Switch On'", "    OnClick = Button1Click", "    OnClick = Button1Click", "  end",
         "  object MyButton1: TButton", "    OnEnter = MyEnter", "  end", "  inherited Panel1: TPanel",
         "    OnResize = PanelResize", "  end", "  object TPage", "    OnShow = PageShow", "  end", "end"}));
    return view;
}

} // namespace

// The root's events get an empty name before the colon, and so do those under "object TPage",
// which has no name. An "inherited" line does not change the owner, so PanelResize is listed under
// MyButton1, the last "object" line before it.
TEST(EventIndex, EntriesFollowTheNearestObjectLine) {
    const TDFMView view = IndexedView();
    EXPECT_EQ(
        view.Lists.slEventHandlers.ToStringList(),
        Strings({":OnCreate = FormCreate", "Button1:OnClick = Button1Click", "Button1:OnClick = Button1Click",
                 "MyButton1:OnEnter = MyEnter", "MyButton1:OnResize = PanelResize", ":OnShow = PageShow"}));
}

TEST(EventIndex, MenuHasHeadingSeparatorAndEntries) {
    const TDFMView view = IndexedView();
    const std::vector<EventMenuItem> menu = view.GetEventsForObject(u"Button1"_s, u"TButton"_s);
    ASSERT_EQ(menu.size(), 6u); // Button1 twice and, by substring, MyButton1's two entries
    EXPECT_EQ(menu[0].kind, EventMenuItem::Kind::Heading);
    EXPECT_EQ(menu[0].caption, u"Button1 (TButton)"_s);
    EXPECT_FALSE(menu[0].enabled);
    EXPECT_EQ(menu[1].kind, EventMenuItem::Kind::Separator);
    EXPECT_EQ(menu[1].caption, u"-"_s);
    // The caption leaves out the object's name, while the entry keeps the whole index line and so
    // still tells Button1's handlers from MyButton1's.
    EXPECT_EQ(menu[2].caption, u"OnClick = Button1Click"_s);
    EXPECT_EQ(menu[2].entry, u"Button1:OnClick = Button1Click"_s);
    EXPECT_EQ(menu[4].entry, u"MyButton1:OnEnter = MyEnter"_s);
}

TEST(EventIndex, MenuEdgeCases) {
    const TDFMView view = IndexedView();
    // Without a match the menu is entirely empty, with neither heading nor separator.
    EXPECT_TRUE(view.GetEventsForObject(u"Label9"_s, u"TLabel"_s).empty());
    EXPECT_EQ(view.GetEventsForObject(QString(), u"TForm"_s).size(), 2u + 6u); // every entry has ":On"
}

// In Delphi a click on a control linked to an action runs the action's OnExecute; the menu offers
// it after the object's own entries. Only an object's own "Action = " links it: not one of a
// collection item, written deeper, nor one that names another module's action.
TEST(EventIndex, LinkedActionsOnExecuteFollowsTheObjectsEntries) {
    TDFMView view(VclDialect());
    view.Lists.slOrgDFM = Text({"object Form1: TForm1",
                                "  object Button1: TButton",
                                "    Action = actSave",
                                "    OnClick = Button1Click",
                                "  end",
                                "  object SaveItem: TMenuItem",
                                "    Action = ACTSAVE",
                                "  end",
                                "  object ActionManager1: TActionManager",
                                "    ActionBars = <",
                                "      item",
                                "        Items = <",
                                "          item",
                                "            Action = actOpen",
                                "          end>",
                                "      end>",
                                "  end",
                                "  object Panel1: TPanel",
                                "  end",
                                "  inherited Button3: TButton",
                                "    Action = actOpen",
                                "  end",
                                "  object Remote: TButton",
                                "    Action = DataModule1.actSave",
                                "  end",
                                "  object ActionList1: TActionList",
                                "    object actSave: TAction",
                                "      OnExecute = actSaveExecute",
                                "      OnUpdate = actSaveUpdate",
                                "    end",
                                "    object actOpen: TAction",
                                "      OnExecute = actOpenExecute",
                                "    end",
                                "  end",
                                "end"});
    // Both lists are needed: the "Action = " lines are found in the form text, the actions'
    // OnExecute entries in the index built here.
    view.GetEventHandlers(view.Lists.slOrgDFM);
    EXPECT_EQ(LinkedActions(view.Lists, u"Button3"_s), Strings({"actOpen"}));
    // The link is returned as written, module name included. No index entry belongs to that dotted
    // name, so Remote's menu below stays empty.
    EXPECT_EQ(LinkedActions(view.Lists, u"Remote"_s), Strings({"DataModule1.actSave"}));
    // An action's caption keeps the action's name, unlike the object's own entries, and its
    // OnUpdate is not offered. ActionManager1 gets nothing because the Action line inside it is
    // indented by twelve blanks, where its own properties have four.
    const struct {
        const char* name;
        QStringList entries; // captions after heading and separator
    } cases[] = {
        {"Button1", Strings({"OnClick = Button1Click", "actSave:OnExecute = actSaveExecute"})},
        {"SaveItem", Strings({"actSave:OnExecute = actSaveExecute"})}, // names compare without case
        {"Button3", Strings({"actOpen:OnExecute = actOpenExecute"})},
        {"ActionManager1", {}},
        {"Panel1", {}},
        {"Remote", {}},
    };
    for (const auto& c : cases) {
        // The class name only feeds the heading, so one class serves all cases.
        const std::vector<EventMenuItem> menu =
            view.GetEventsForObject(QString::fromUtf8(c.name), u"TButton"_s);
        QStringList entries;
        // An empty menu skips this loop and leaves the list empty, which is what the last three
        // cases expect.
        for (size_t i = 2; i < menu.size(); ++i)
            entries << menu[i].caption;
        EXPECT_EQ(entries, c.entries) << c.name;
        if (!menu.empty()) {
            EXPECT_EQ(menu[0].caption, QString::fromUtf8(c.name) + u" (TButton)"_s);
        }
    }
    EXPECT_EQ(view.GetEventsForObject(u"SaveItem"_s, u"TMenuItem"_s).back().entry,
              u"actSave:OnExecute = actSaveExecute"_s);
}
