// A created form reports clicks on its controls, menu items, placeholders and tiles to the
// viewer's click handler, and the missing-class walk relays the form out once per walk.
#include "classlib/vcl/control.h"
#include "classlib/vcl/menus.h"
#include "classlib/vcl/vcllibrary.h"
#include "engine/dfmview.h"
#include "tests/testsupport/formfixture.h"
#include "tests/testsupport/poisonedfrees.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace engine;
using classlib::TComponent;
using classlib::TObject;

namespace {

// Drives a loaded form with synthetic mouse, context menu and menu action events and compares the
// objects the click handler received with the ones expected. Each test first calls Load, which
// builds the form from text and shows it, then looks components up by name and acts on their
// widgets. The handler installed in SetUp appends to the shared sender list, so a test with
// several independent steps has to clear that list between them. The last tests leave clicks aside
// and watch the queued relayout, which runs only when events are processed.
class Clicks : public testsupport::FormFixture {
protected:
    // The handler appends instead of keeping the last sender, so a click reported twice, or by a
    // parent as well, shows up as an extra entry.
    void SetUp() override {
        view.Lists.PlugIns = &noPlugIns;
        view.SetClickHandler([this](TObject* sender) { senders.push_back(sender); });
    }

    // Loads text as the viewer does and shows the form.
    void Load(const char* text, bool runtime = true) {
        // A failed ASSERT returns from Load only, before the form is shown; the calling test goes
        // on from there.
        ASSERT_TRUE(LoadForm(text, runtime)) << Missing();
        FormWidget()->show();
    }
    // The cast is unchecked, so call this only after Load has succeeded and while FormDyna is
    // still alive.
    vcl::TControl* Form() const { return static_cast<vcl::TControl*>(view.FormDyna); }

    plugins::TPlugInList noPlugIns;
    std::vector<TObject*> senders;
};

// Only Button1 names a click handler here, so reports from the other controls can't depend on the
// form text. TSparkleChart has no known class and becomes a placeholder, and Label1 sits inside
// Panel1 to show which of the two reports.
constexpr const char* kControls = R"(object Form1: TForm1
  Caption = 'x'
  Width = 400
  Height = 300
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    OnClick = Button1Click
  end
  object Panel1: TPanel
    Left = 100
    Top = 8
    Width = 200
    Height = 100
    object Label1: TLabel
      Left = 8
      Top = 8
      Width = 40
      Height = 13
      Caption = 'Name'
    end
  end
  object ListBox1: TListBox
    Left = 8
    Top = 120
    Width = 120
    Height = 80
  end
  object Chart1: TSparkleChart
    Left = 200
    Top = 150
    Width = 100
    Height = 50
  end
  object Timer1: TTimer
  end
end
)";

} // namespace

TEST_F(Clicks, ControlsAndPlaceholdersReportThemselves) {
    Load(kControls);
    const struct { const char* name; } cases[] = {{"Button1"}, {"Label1"}, {"Panel1"}, {"Chart1"}};
    for (const auto& c : cases) {
        // Each case is compared with a list of exactly one sender, so earlier clicks must go.
        senders.clear();
        TComponent* control = Find(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        // The point is relative to the clicked widget. For Panel1, (3, 3) misses the label, which
        // starts at (8, 8), so the panel itself is hit.
        QTest::mouseClick(WidgetOf(control), Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(senders, std::vector<TObject*>{control}) << c.name; // the label alone, not its panel
    }
    EXPECT_EQ(Find("Chart1")->StrValue(QStringLiteral("Caption")), QStringLiteral("@TSparkleChart"));
    // Neither a component without a widget nor the form itself is given a click handler by
    // loading.
    EXPECT_FALSE(Find("Timer1")->MethodProp(QStringLiteral("OnClick")).IsAssigned());
    EXPECT_FALSE(Form()->MethodProp(QStringLiteral("OnClick")).IsAssigned());
}

TEST_F(Clicks, InnerWidgetsOfAControlReportTheControl) {
    Load(kControls);
    // A widget the control's widget made for itself (an edit part, a viewport) is no control.
    TComponent* panel = Find("Panel1");
    auto* inner = new QWidget(WidgetOf(panel));
    // Placed clear of Label1, which ends at x 48 and y 21 inside the panel, so the label plays no
    // part. The panel's widget owns the new widget and deletes it.
    inner->setGeometry(150, 50, 20, 20);
    inner->show();
    // Nested two deep, so finding the control by looking at the direct parent alone would not be
    // enough.
    auto* innermost = new QWidget(inner);
    innermost->setGeometry(0, 0, 10, 10);
    innermost->show();
    QTest::mouseClick(innermost, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(senders, std::vector<TObject*>{panel});
}

TEST_F(Clicks, PressAndReleaseMustBothBeInside) {
    Load(kControls);
    QWidget* button = WidgetOf(Find("Button1"));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(3, 3));
    // Button1 is 75 wide, so x = 300 lies well outside it.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(300, 3)); // dragged off the button
    // A complete click with the wrong button; the single check below covers both this and the
    // dragged press.
    QTest::mouseClick(button, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_TRUE(senders.empty());
}

TEST_F(Clicks, MenuItemsReportThemselves) {
    Load(R"(object Form1: TForm1
  Caption = 'x'
  Menu = MainMenu1
  object MainMenu1: TMainMenu
    object MenuFile: TMenuItem
      Caption = '&Datei'
      object MenuOpen: TMenuItem
        Caption = '&'#214'ffnen'
        ShortCut = 16463
        OnClick = MenuOpenClick
      end
      object MenuSep: TMenuItem
        Caption = '-'
      end
      object MenuQuit: TMenuItem
        Caption = 'Beenden'
        Enabled = False
      end
    end
    object MenuBig: TMenuItem
      Caption = 'Gro'#223
      Checked = True
    end
  end
  object PopupMenu1: TPopupMenu
    object PopCopy: TMenuItem
      Caption = 'Kopieren'
    end
  end
  object Button1: TButton
    Left = 8
    Top = 8
    PopupMenu = PopupMenu1
  end
end
)");
    auto* bar = Form()->Widget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> top = bar->actions();
    // Only the two top items of MainMenu1 count; the popup menu's item must not land on the bar.
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), QStringLiteral("&Datei"));
    EXPECT_TRUE(top[1]->isChecked());
    const QList<QAction*> file = top[0]->menu()->actions();
    ASSERT_EQ(file.size(), 3);
    EXPECT_EQ(file[0]->text(), QStringLiteral("&Öffnen"));
    // 16463 is 16384 + 79: the Ctrl flag plus the code of the letter O.
    EXPECT_EQ(file[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_TRUE(file[1]->isSeparator());
    EXPECT_FALSE(file[2]->isEnabled());

    // MenuOpen names a handler in the form text while MenuBig and PopCopy name none, yet all three
    // must report, in the order triggered.
    file[0]->trigger();
    top[1]->trigger();
    auto* popup = static_cast<vcl::TPopupMenu*>(Find("PopupMenu1"));
    // Created without a parent, the menu belongs to the test, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(popup->CreateMenu(nullptr));
    menu->actions().at(0)->trigger();
    EXPECT_EQ(senders, (std::vector<TObject*>{Find("MenuOpen"), Find("MenuBig"), Find("PopCopy")}));

    // A right click on a control opens its popup menu.
    QWidget* button = WidgetOf(Find("Button1"));
    // Sent directly because a mouse click simulated on a widget does not make Qt generate a
    // context menu event.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), button->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(button, &event);
    // The opened menu is a child of the button's widget. That it is still visible here shows that
    // opening it does not block until it is closed.
    auto* opened = button->findChild<QMenu*>();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(opened->actions().at(0)->text(), QStringLiteral("Kopieren"));
    opened->close();
}

namespace {

// Edits of every kind whose widget has a context menu of its own, most of them naming the form's
// popup menu; a panel with that popup menu holds a button and an edit that name none.
constexpr const char* kEdits = R"(object Form1: TForm1
  Caption = 'x'
  ClientWidth = 400
  ClientHeight = 320
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 150
    Height = 21
    PopupMenu = PopupMenu1
  end
  object Memo1: TMemo
    Left = 8
    Top = 40
    Width = 150
    Height = 60
    PopupMenu = PopupMenu1
  end
  object RichEdit1: TRichEdit
    Left = 8
    Top = 110
    Width = 150
    Height = 60
    PopupMenu = PopupMenu1
  end
  object ComboBox1: TComboBox
    Left = 8
    Top = 180
    Width = 150
    Height = 21
    PopupMenu = PopupMenu1
  end
  object SpinEdit1: TSpinEdit
    Left = 8
    Top = 210
    Width = 150
    Height = 22
    PopupMenu = PopupMenu1
  end
  object MaskEdit1: TMaskEdit
    Left = 8
    Top = 240
    Width = 150
    Height = 21
    PopupMenu = PopupMenu1
  end
  object Edit2: TEdit
    Left = 200
    Top = 8
    Width = 150
    Height = 21
  end
  object Edit3: TEdit
    Left = 200
    Top = 40
    Width = 150
    Height = 21
    PopupMenu = PopupManual
  end
  object Panel1: TPanel
    Left = 200
    Top = 80
    Width = 190
    Height = 100
    PopupMenu = PopupMenu1
    object Button1: TButton
      Left = 8
      Top = 8
      Width = 75
      Height = 25
    end
    object Edit4: TEdit
      Left = 8
      Top = 50
      Width = 150
      Height = 21
    end
  end
  object PopupMenu1: TPopupMenu
    object PopCopy: TMenuItem
      Caption = 'Kopieren'
    end
  end
  object PopupManual: TPopupMenu
    AutoPopup = False
    object PopPaste: TMenuItem
      Caption = 'Einf'#252'gen'
    end
  end
end
)";

// A QMenu is a window even when it has a parent, so it appears among the top-level widgets. Hidden
// menus are listed there too, which is why visibility is checked.
QList<QMenu*> VisibleMenus() {
    QList<QMenu*> menus;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
            menus << menu;
    return menus;
}

} // namespace

TEST_F(Clicks, RightClickShowsOneMenuThePopupMenuOfTheControlOrItsParent) {
    Load(kEdits);
    QWidget* window = Form()->Widget()->window();
    // The clicks below go to the native window, so it has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const struct {
        const char* name;
        bool formsMenu; // else the edit's own menu (VCL shows the system's edit menu there)
    } cases[] = {
        {"Edit1", true},     {"Memo1", true},     {"RichEdit1", true}, {"ComboBox1", true},
        {"SpinEdit1", true}, {"MaskEdit1", true}, {"Edit2", false}, // no popup menu
        {"Edit3", false},                                           // a popup menu without AutoPopup
        {"Button1", true}, // a control without a menu of its own shows its parent's popup menu
        {"Edit4", false},  // an edit shows its own menu all the same
    };
    for (const auto& c : cases) {
        QWidget* control = WidgetOf(Find(c.name));
        const QPoint at = control->mapTo(window, control->rect().center());
        // The right click goes where a user's mouse goes: to the widget at that point.
        QWidget* reached = window->childAt(at);
        // The widget hit may be an inner part of the control, such as an edit field or a viewport,
        // so descendants are accepted too.
        ASSERT_TRUE(reached == control || control->isAncestorOf(reached)) << c.name;
        // Clicking the window rather than the widget lets Qt pick the receiver and produce the
        // context menu event itself.
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
        QCoreApplication::processEvents();
        const QList<QMenu*> menus = VisibleMenus();
        // None would mean the click was lost; two would mean the edit's own menu and the form's
        // both opened.
        ASSERT_EQ(menus.size(), 1) << c.name;
        // Comparing with the flag tests both directions: the form's menu where it is expected, and
        // some other menu elsewhere.
        EXPECT_EQ(menus[0]->actions().value(0)->text() == QStringLiteral("Kopieren"), c.formsMenu) << c.name;
        // An open popup would take the next case's click and be counted with its menu.
        for (QMenu* menu : menus)
            menu->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(Clicks, FrameChildrenReportButNotTheFrameOrItsCarrier) {
    Load("object Frame2: TFrame2\n  Left = 0\n  Top = 0\n  Width = 320\n  Height = 240\n"
         "  object Button1: TButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n  "
         "end\nend\n");
    // A frame as root is wrapped: FormDyna is the carrier, and the frame is its only component.
    ASSERT_EQ(view.FormDyna->ComponentCount(), 1);
    TComponent* frame = view.FormDyna->Components(0);
    TComponent* button = Find("Button1", frame);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(WidgetOf(button), Qt::LeftButton, {}, QPoint(3, 3));
    // Inside the 320 by 240 frame but clear of the button, which ends at (83, 33), so this click
    // must add no sender.
    QTest::mouseClick(WidgetOf(frame), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(senders, std::vector<TObject*>{button});
    EXPECT_FALSE(frame->MethodProp(QStringLiteral("OnClick")).IsAssigned());
}

TEST_F(Clicks, ImageListTilesAnswerDoubleClicksTimerTilesDoNot) {
    Load("object Form1: TForm1\n  Caption = 'x'\n  Width = 400\n  Height = 300\n"
         "  object ImageList1: TImageList\n    Left = 8\n    Top = 8\n  end\n"
         "  object Timer1: TTimer\n    Left = 100\n    Top = 8\n  end\nend\n",
         false);
    TComponent* imageTile = nullptr;
    TComponent* timerTile = nullptr;
    // Tiles are panels whose names start with a prefix built from the component's class, so they
    // are searched by prefix rather than by full name.
    for (int i = 0; i < view.FormDyna->ComponentCount(); ++i) {
        TComponent* c = view.FormDyna->Components(i);
        if (c->ClassName() == QLatin1String("TPanel") &&
            c->Name().startsWith(QStringLiteral("Du_TImageList_")))
            imageTile = c;
        if (c->ClassName() == QLatin1String("TPanel") && c->Name().startsWith(QStringLiteral("Du_TTimer_")))
            timerTile = c;
    }
    ASSERT_TRUE(imageTile && timerTile);
    const auto doubleClick = [&](TComponent* tile) {
        QWidget* w = WidgetOf(tile);
        // Built by hand because QTest's double click also sends presses and releases, which could
        // be reported as single clicks and blur the result.
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    };
    doubleClick(imageTile);
    doubleClick(timerTile);
    EXPECT_EQ(senders, std::vector<TObject*>{imageTile});
    senders.clear();
    // The timer tile does react, but to a single click; this rules out that it was silent above
    // for lack of any handler.
    QTest::mouseClick(WidgetOf(timerTile), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(senders, std::vector<TObject*>{timerTile});
}

TEST_F(Clicks, OneObjectByName) {
    Load(kControls);
    TComponent* button = Find("Button1");
    // Loading already attached a handler; emptying the property first ensures the report can only
    // come from the call below.
    button->SetMethodProp(QStringLiteral("OnClick"), {});
    view.SetEventHandlerForOneObject(view.FormDyna, button, QStringLiteral("OnClick"));
    QTest::mouseClick(WidgetOf(button), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(senders, std::vector<TObject*>{button});
}

namespace {

// Heights the form's widget is given while the test runs.
struct HeightLog : QObject {
    std::vector<int> heights;
    // Qt applies the new size before it sends the resize event, so the height read here is the new
    // one. Returning false lets the event reach the widget. The cast requires that the filter is
    // installed on widgets only.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize)
            heights.push_back(static_cast<QWidget*>(o)->height());
        return false;
    }
};

} // namespace

TEST_F(Clicks, MissingClassWalkRenamesEachPlaceholderOnceAndRelaysOutOnce) {
    Load(kControls);
    // Flushes resizes still pending from showing the form, so they don't end up in the log.
    QCoreApplication::processEvents();
    HeightLog log;
    QWidget* w = Form()->Widget();
    const int height = w->height();
    w->installEventFilter(&log);
    const QStringList missing = view.Lists.slMissing.ToStringList();
    view.SetMissingClasses(view.FormDyna, true);
    EXPECT_TRUE(log.heights.empty()); // queued: nothing happens before the walk returns
    view.SetMissingClasses(view.FormDyna, true);
    QCoreApplication::processEvents();
    w->removeEventFilter(&log);
    // One relayout per walk; the second runs inside the first, which processes pending events.
    int grown = 0;
    // Counts the steps upward, the first one against the starting height. From 300, the heights
    // 301, 300, 301, 300 give 2, and so do the nested 301, 302, 301, 300.
    for (size_t i = 0; i < log.heights.size(); ++i)
        grown += log.heights[i] > (i ? log.heights[i - 1] : height);
    EXPECT_EQ(grown, 2);
    // Each relayout's change of height is temporary; the form ends at the size it had.
    EXPECT_EQ(w->height(), height);
    EXPECT_FALSE(Find("Chart1"));
    TComponent* placeholder = Find("Chart12"); // offered once: not Chart122 after the second walk
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->StrValue(QStringLiteral("Caption")), QStringLiteral("@TSparkleChart"));
    // Neither walk may add to the list of missing classes or drop an entry from it.
    EXPECT_EQ(view.Lists.slMissing.ToStringList(), missing);
}

TEST_F(Clicks, RelayoutOfAFreedFormDoesNothing) {
    // The walk only queues the relayout, so it is still pending when the form is deleted below.
    Load(kControls);
    view.SetMissingClasses(view.FormDyna, true);
    const testsupport::PoisonedFrees poisoned; // touching the freed form now crashes the test
    // The address is kept because the view's pointer is cleared, and Holds needs it afterwards.
    TComponent* form = view.FormDyna;
    delete form;
    view.FormDyna = nullptr;
    // Without this check the test could pass merely because the freed memory was not being held.
    ASSERT_TRUE(testsupport::PoisonedFrees::Holds(form));
    // There is no expectation after this; getting past it without a crash is the result.
    QCoreApplication::processEvents(); // the queued relayout finds its form gone
}
