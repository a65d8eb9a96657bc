// A click on the created form resolves, by the dialect's tables, to the object it is about and what
// the viewer does with it: tiles stand for their component, placeholders for their class.
#include "classlib/value.h"
#include "classlib/vcl/vcllibrary.h"
#include "engine/clicktarget.h"
#include "engine/dfmview.h"
#include "tests/testsupport/tempfiles.h"

#include <gtest/gtest.h>

using namespace engine;
using classlib::TComponent;

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr const char* kForm = R"(object Form1: TForm1
  Caption = 'x'
  Width = 400
  Height = 300
  Menu = MainMenu1
  object Button1: TButton
    Left = 8
    Top = 8
    OnClick = Button1Click
  end
  object Label1: TLabel
    Left = 8
    Top = 40
    Caption = 'Name'
  end
  object Edit1: TFooEdit
    Left = 8
    Top = 60
    OnChange = Edit1Change
  end
  object Timer1: TTimer
    Left = 100
    Top = 100
    OnTimer = Timer1Timer
  end
  object Timer2: TTimer
    Left = 140
    Top = 100
  end
  object ImageList1: TImageList
    Left = 180
    Top = 100
  end
  object MainMenu1: TMainMenu
    Left = 220
    Top = 100
  end
  object PopupMenu1: TPopupMenu
    Left = 260
    Top = 100
  end
end
)";

class ClickTargets : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vcl::InstallVclLibrary(); }
    void SetUp() override { view.Lists.PlugIns = &noPlugIns; }
    void TearDown() override { delete view.FormDyna; }

    // Loads text in the designtime look as the viewer does, placeholders renamed by the supply step.
    void Load(const char* text) {
        const FormLoad load =
            view.LoadForm(files.Write(QStringLiteral("Unit1.dfm"), QByteArray(text)), false);
        ASSERT_TRUE(load.created) << load.failure.toStdString() << load.errors.join(u'\n').toStdString();
    }
    // The component named name, or the first whose name begins with it (a tile "Du_TTimer_").
    TComponent* Sender(const QString& name) const {
        for (int i = 0; i < view.FormDyna->ComponentCount(); ++i)
            if (TComponent* c = view.FormDyna->Components(i); c->Name() == name)
                return c;
        for (int i = 0; i < view.FormDyna->ComponentCount(); ++i)
            if (TComponent* c = view.FormDyna->Components(i); c->Name().startsWith(name))
                return c;
        return nullptr;
    }

    testsupport::TempFiles files;
    plugins::TPlugInList noPlugIns;
    TDFMView view{VclDialect()};
};

} // namespace

TEST_F(ClickTargets, TilesAndPlaceholdersResolveByTheDialectTables) {
    Load(kForm);
    const struct {
        const char* sender; // a name, or the start of a tile's name
        TileClick action;
        const char* component; // the object the click is about; empty: its own tile
        const char* info;
        std::vector<const char*> events; // the menu's captions, heading first
    } cases[] = {
        {"Button1",
         TileClick::Self,
         "Button1",
         "Button1 (TButton)",
         {"Button1 (TButton)", "-", "OnClick = Button1Click"}},
        {"Label1", TileClick::Self, "Label1", "Label1 (TLabel)", {}},
        // The supply step renamed the placeholder; its handlers are under the file's name and class.
        {"Edit12",
         TileClick::Self,
         "Edit12",
         "Edit12 (TPanel)",
         {"Edit1 (TFooEdit)", "-", "OnChange = Edit1Change"}},
        {"Du_TTimer_",
         TileClick::Events,
         "Timer1",
         "Timer1 (TTimer)",
         {"Timer1 (TTimer)", "-", "OnTimer = Timer1Timer"}},
        {"Du_TImageList_", TileClick::ImageList, "ImageList1", "ImageList1 (TImageList)", {}},
        {"Du_TMainMenu_", TileClick::MainMenu, "MainMenu1", "MainMenu1 (TMainMenu)", {}},
        {"Du_TPopupMenu_", TileClick::PopupMenu, "PopupMenu1", "PopupMenu1 (TPopupMenu)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender);
        TComponent* sender = Sender(QString::fromUtf8(c.sender));
        ASSERT_NE(sender, nullptr);
        const ClickTarget target = ResolveClick(view.Lists, view.FormDyna, sender);
        EXPECT_EQ(target.action, c.action);
        ASSERT_NE(target.component, nullptr);
        if (*c.component) {
            EXPECT_EQ(target.component->Name(), QString::fromUtf8(c.component));
            EXPECT_EQ(target.info, QString::fromUtf8(c.info));
        } else { // a tile without a click of its own reports itself
            EXPECT_EQ(target.component, sender);
            EXPECT_EQ(target.info, sender->Name() + u" (TPanel)"_s);
        }
        QStringList captions;
        for (const EventMenuItem& item : target.events)
            captions.append(item.caption);
        QStringList expected;
        for (const char* caption : c.events)
            expected.append(QString::fromUtf8(caption));
        EXPECT_EQ(captions, expected);
    }

    // The second timer has no handler: the viewer shows its info text instead of a menu.
    TComponent* secondTile = nullptr;
    for (int i = 0; i < view.FormDyna->ComponentCount(); ++i)
        if (TComponent* c = view.FormDyna->Components(i);
            c->Name().startsWith(u"Du_TTimer_"_s) && TileComponentName(VclDialect(), c) == u"Timer2"_s)
            secondTile = c;
    ASSERT_NE(secondTile, nullptr);
    const ClickTarget quiet = ResolveClick(view.Lists, view.FormDyna, secondTile);
    EXPECT_EQ(quiet.info, u"Timer2 (TTimer)"_s);
    EXPECT_TRUE(quiet.events.empty());

    // A tile whose component the form lacks leaves nothing to show.
    TComponent* tile = Sender(u"Du_TImageList_"_s);
    tile->SetValue(u"Hint"_s, classlib::TValue::Str(u"Gone: TImageList"_s));
    EXPECT_EQ(ResolveClick(view.Lists, view.FormDyna, tile).component, nullptr);
}

TEST_F(ClickTargets, FrameComponentsAreFoundOneLevelDown) {
    Load(R"(object Frame2: TFrame2
  Left = 0
  Top = 0
  Width = 320
  Height = 240
  object Timer1: TTimer
    Left = 10
    Top = 10
    OnTimer = Timer1Timer
  end
end
)");
    TComponent* found = FindFormComponent(view.FormDyna, u"Timer1"_s);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->ClassName(), u"TTimer"_s);
    EXPECT_EQ(found->Owner()->ClassName(), u"TFrame"_s);
    EXPECT_EQ(FindFormComponent(view.FormDyna, u"Timer9"_s), nullptr);
    EXPECT_EQ(FindFormComponent(nullptr, u"Timer1"_s), nullptr);
}

TEST(ClickTargetTables, BothDialectsGiveTheSameClassTheSameClick) {
    for (const TileRow& fmx : FmxDialect().tileRows)
        for (const TileRow& vcl : VclDialect().tileRows) {
            if (vcl.className == fmx.className) {
                EXPECT_EQ(vcl.click, fmx.click) << QString(vcl.className).toStdString();
            }
        }
}
