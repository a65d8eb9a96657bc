// Common controls created from form text through the engine, as the viewer creates them: what
// their widgets show and where their pages, buttons and panels go.
#include "classlib/vcl/commoncontrols/bars.h"
#include "classlib/vcl/commoncontrols/tabs.h"
#include "classlib/vcl/commoncontrols/views.h"
#include "classlib/vcl/imagelist.h"
#include "classlib/vcl/vcllibrary.h"
#include "engine/dfmview.h"
#include "engine/knownclasses.h"
#include "tests/testsupport/formfixture.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QStackedLayout>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace vcl;

namespace {

QStringList Strings(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

// Loads a form from its text and finds the results by component name: Find gives the component,
// Child a Qt object inside its widget. Tests that load several forms look everything up again
// after each Load, since pointers belong to the form they were taken from.
class CommonControls : public testsupport::FormFixture {
protected:
    // A failed ASSERT leaves only this method, not the test that called it, so the test goes on to
    // its own checks.
    void Load(const QByteArray& text) { ASSERT_TRUE(LoadForm(text)) << Missing(); }
    // Gives null when the component is of another class than T. The base's Find is named in full
    // because this template hides it, and an unqualified call would end up here again.
    template <typename T = TControl> T* Find(const char* name) const {
        return dynamic_cast<T*>(FormFixture::Find(name));
    }
    // Searches below the widget, not the widget itself, and gives null when there is no W. A
    // layout can be found this way too, because it is a QObject child of the widget it lays out.
    template <typename W> W* Child(const char* name) const { return WidgetOf(name)->findChild<W*>(); }
};

// Hidden tabs are included, as count() covers them as well.
QStringList TabTexts(const QTabBar* tabs) {
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// Reads the top-level rows only; children of a tree's rows are not visited.
QStringList ColumnTexts(const QAbstractItemModel* model, int column) {
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// The sheets store no position or size, so these must come from the page control. Button1 ends at
// 275 x 155 within a sheet of 281 x 165, which leaves 6 and 10 pixels to the edges it is anchored
// to.
const char* const kPageControlForm = R"(object Form1: TForm1
  Caption = 'x'
  ClientWidth = 400
  ClientHeight = 300
  object PageControl1: TPageControl
    Left = 8
    Top = 8
    Width = 289
    Height = 193
    ActivePage = TabSheet2
    TabOrder = 0
    object TabSheet1: TTabSheet
      Caption = '&General'
      object Button1: TButton
        Left = 200
        Top = 130
        Width = 75
        Height = 25
        Anchors = [akRight, akBottom]
        Caption = 'OK'
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Advanced'
    end
    object TabSheet3: TTabSheet
      Caption = 'Hidden'
      TabVisible = False
    end
  end
end
)";

} // namespace

TEST_F(CommonControls, PageControlShowsItsActiveSheetInThePageArea) {
    Load(kPageControlForm);
    auto* tabs = Child<QTabBar>("PageControl1");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(TabTexts(tabs), Strings({"&General", "Advanced", "Hidden"}));
    EXPECT_TRUE(tabs->isTabVisible(0));
    // A sheet with TabVisible = False keeps its place in the bar and is merely hidden, so tab
    // numbers and sheet numbers stay the same.
    EXPECT_FALSE(tabs->isTabVisible(2));
    EXPECT_EQ(tabs->currentIndex(), 1);
    // isVisibleTo asks whether the sheet would show if the page control did, so the answer does
    // not depend on the form being on screen.
    EXPECT_TRUE(WidgetOf("TabSheet2")->isVisibleTo(WidgetOf("PageControl1")));
    EXPECT_FALSE(WidgetOf("TabSheet1")->isVisibleTo(WidgetOf("PageControl1")));
    EXPECT_FALSE(WidgetOf("TabSheet3")->isVisibleTo(WidgetOf("PageControl1")));
    // A sheet of a default-sized page control: 281 x 165 at (4, 24) of the control.
    const QWidget* sheet = WidgetOf("TabSheet2");
    // The sheet's corner is mapped to the page control because widgets may lie between the two.
    // The size is what the borders and tabs leave: 289 - 4 - 4 = 281 and 193 - 24 - 4 = 165.
    EXPECT_EQ(QRect(sheet->mapTo(WidgetOf("PageControl1"), QPoint()), sheet->size()), QRect(4, 24, 281, 165));
    // A child anchored to the sheet's far corner keeps its distances: the sheet is designed that size.
    EXPECT_EQ(WidgetOf("Button1")->geometry(), QRect(200, 130, 75, 25));

    // A click on a tab shows its sheet.
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(WidgetOf("TabSheet1")->isVisibleTo(WidgetOf("PageControl1")));
    EXPECT_FALSE(WidgetOf("TabSheet2")->isVisibleTo(WidgetOf("PageControl1")));
    // The change of tab is written back to the property, so that ActivePage keeps naming the sheet
    // on show.
    EXPECT_EQ(Find("PageControl1")->IdentValue(QStringLiteral("ActivePage")), QStringLiteral("TabSheet1"));
}

TEST_F(CommonControls, PageAreaFollowsTabPositionAndStyle) {
    struct Case {
        const char* props;
        QRect sheet;
    };
    // All cases share a control of 289 x 193. With tabs on the left the sheet is 289 - 24 - 4 =
    // 261 wide and 193 - 4 - 4 = 185 high. Button style has no border, so the sheet takes the full
    // width and 193 - 23 = 170 of the height. A TabHeight of 30 moves the top to 36 and leaves 193
    // - 36 - 4 = 153.
    const Case cases[] = {
        {"", QRect(4, 24, 281, 165)},
        {"    TabPosition = tpBottom\n", QRect(4, 4, 281, 165)},
        {"    TabPosition = tpLeft\n", QRect(24, 4, 261, 185)},
        {"    Style = tsButtons\n", QRect(0, 23, 289, 170)},
        {"    TabHeight = 30\n", QRect(4, 36, 281, 153)},
    };
    for (const Case& c : cases) {
        Load(QByteArray("object Form1: TForm1\n  Caption = 'x'\n  object PageControl1: TPageControl\n"
                        "    Width = 289\n    Height = 193\n") +
             c.props + "    object TabSheet1: TTabSheet\n      Caption = 'One'\n    end\n  end\nend\n");
        const QWidget* sheet = WidgetOf("TabSheet1");
        EXPECT_EQ(QRect(sheet->mapTo(WidgetOf("PageControl1"), QPoint()), sheet->size()), c.sheet) << c.props;
        // The text names no ActivePage, yet the single sheet must show.
        EXPECT_TRUE(sheet->isVisibleTo(WidgetOf("PageControl1"))) << c.props;
    }
}

TEST_F(CommonControls, NotebooksShowThePageTheirIndexNames) {
    // The pages are written with their class alone and have no name to be found by, so the checks
    // reach them through PageList. The two controls also choose their page differently: TNotebook
    // by a number counted from 0, TTabbedNotebook by the caption of the page.
    Load(R"(object Form1: TForm1
  Caption = 'x'
  object Notebook1: TNotebook
    Width = 200
    Height = 100
    PageIndex = 1
    object TPage
      Caption = 'Default'
    end
    object TPage
      Caption = 'Second'
      object Label1: TLabel
        Caption = 'on page two'
      end
    end
  end
  object TabbedNotebook1: TTabbedNotebook
    Top = 120
    Width = 200
    Height = 100
    ActivePage = 'Beta'
    object TTabPage
      Caption = 'Alpha'
    end
    object TTabPage
      Caption = 'Beta'
    end
  end
end
)");
    auto* notebook = Find<TPagesControl>("Notebook1");
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->PageList().size(), 2u);
    EXPECT_EQ(notebook->ActivePage(), notebook->PageList()[1]);
    EXPECT_TRUE(WidgetOf("Label1")->isVisibleTo(notebook->Widget()));
    EXPECT_EQ(notebook->Widget()->findChild<QTabBar*>(), nullptr); // a notebook has no tabs
    // Without tabs and border the page fills the whole control.
    EXPECT_EQ(notebook->PageList()[1]->Widget()->size(), QSize(200, 100));

    auto* tabbed = Find<TPagesControl>("TabbedNotebook1");
    auto* tabs = tabbed->Widget()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(TabTexts(tabs), Strings({"Alpha", "Beta"}));
    // ActivePage = 'Beta' is compared with the captions and leads to the second page, at index 1.
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(tabbed->PageList()[1]->Widget()->isVisibleTo(tabbed->Widget()));
    EXPECT_FALSE(tabbed->PageList()[0]->Widget()->isVisibleTo(tabbed->Widget()));
}

TEST_F(CommonControls, TabControlAndTabSetShowTheirTabs) {
    Load(R"(object Form1: TForm1
  Caption = 'x'
  object TabControl1: TTabControl
    Width = 289
    Height = 193
    TabIndex = 2
    Tabs.Strings = (
      'One'
      'Two'
      'Three')
    object Panel1: TPanel
      Align = alClient
    end
  end
  object TabSet1: TTabSet
    Top = 200
    Width = 200
    Height = 21
    Tabs.Strings = (
      'Sheet1'
      'Sheet2')
    TabIndex = 0
  end
end
)");
    auto* tabs = Child<QTabBar>("TabControl1");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(TabTexts(tabs), Strings({"One", "Two", "Three"}));
    // TabIndex stands before the tabs in the text, so the 2 has to be kept until there are three
    // tabs to choose from.
    EXPECT_EQ(tabs->currentIndex(), 2);
    // Aligned children fill the display area below the tabs.
    EXPECT_EQ(WidgetOf("Panel1")->geometry(), QRect(4, 24, 281, 165));
    EXPECT_EQ(WidgetOf("TabSet1")->geometry(), QRect(0, 200, 200, 21));
}

TEST_F(CommonControls, ListViewShowsColumnsAndItemsInEveryViewStyle) {
    // Held in a variable because the loop at the end loads the same form again with other view
    // styles.
    const QByteArray text = R"(object Form1: TForm1
  Caption = 'x'
  object ListView1: TListView
    Width = 250
    Height = 150
    Columns = <
      item
        Caption = 'Name'
        Width = 120
      end
      item
        Caption = 'Value'
        Width = 60
      end>
    GridLines = True
    RowSelect = True
    Items.Data = {
      250000000100000002000000FFFFFFFFFFFFFFFF020000000000000003526F77
      017802797A}
    ViewStyle = vsReport
  end
end
)";
    Load(text);
    // The views of the control lie in a stacked layout, and the current one tells which view the
    // style has chosen: a QTreeView for vsReport, a QListView for the other three styles.
    auto* stack = Child<QStackedLayout>("ListView1");
    ASSERT_NE(stack, nullptr);
    auto* report = qobject_cast<QTreeView*>(stack->currentWidget());
    ASSERT_NE(report, nullptr);
    const QAbstractItemModel* model = report->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    // The widths are those of the Columns items, not what the view would work out from the texts.
    EXPECT_EQ(report->columnWidth(0), 120);
    EXPECT_EQ(report->columnWidth(1), 60);
    EXPECT_EQ(ColumnTexts(model, 0), Strings({"Row"}));
    EXPECT_EQ(ColumnTexts(model, 1), Strings({"x"})); // the second sub-item has no column
    EXPECT_TRUE(report->header()->isVisibleTo(report));
    EXPECT_EQ(report->selectionBehavior(), QAbstractItemView::SelectRows);

    for (const char* style : {"vsIcon", "vsSmallIcon", "vsList"}) {
        // replace() changes the array in place, so each round starts from a fresh copy that still
        // contains vsReport.
        QByteArray other = text;
        Load(other.replace("vsReport", style));
        auto* list = qobject_cast<QListView*>(Child<QStackedLayout>("ListView1")->currentWidget());
        ASSERT_NE(list, nullptr) << style;
        EXPECT_EQ(ColumnTexts(list->model(), 0), Strings({"Row"})) << style;
        // Small icons and list share one Qt mode; only vsIcon uses IconMode.
        EXPECT_EQ(list->viewMode(),
                  QByteArray(style) == "vsIcon" ? QListView::IconMode : QListView::ListMode);
    }
}

TEST_F(CommonControls, TreeViewShowsTheNodesOfItsNodeData) {
    Load(R"(object Form1: TForm1
  Caption = 'x'
  object TreeView1: TTreeView
    Width = 131
    Height = 136
    Indent = 19
    ShowRoot = False
    Items.NodeData = {
      01030000001B0000000000000000000000FFFFFFFFFFFFFFFF00000000020000
      000161001B0000000000000000000000FFFFFFFFFFFFFFFF0000000000000000
      0162001B0000000000000000000000FFFFFFFFFFFFFFFF000000000000000001
      76001D0000000000000000000000FFFFFFFFFFFFFFFF00000000010000000276
      007600250000000000000000000000FFFFFFFFFFFFFFFF000000000000000006
      6100730064006100730064001F0000000000000000000000FFFFFFFFFFFFFFFF
      000000000100000003760032003300250000000000000000000000FFFFFFFFFF
      FFFFFF000000000000000006610073006400610073006400}
  end
  object TreeView2: TTreeView
    Top = 140
    Items.NodeData = {
      01030000001B0000000000000000000000FFFFFFFFFFFFFFFF00000000020000
      000161001B00000000000000}
  end
end
)");
    QTreeWidget* tree = Find<TTreeView>("TreeView1")->Tree();
    // The count is asserted first because topLevelItem() gives null past the end, and the lines
    // below use its result directly.
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("a"));
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(0), QStringLiteral("v"));
    EXPECT_EQ(tree->topLevelItem(2)->text(0), QStringLiteral("v23"));
    EXPECT_EQ(tree->topLevelItem(2)->child(0)->text(0), QStringLiteral("asdasd"));
    EXPECT_EQ(tree->indentation(), 19);
    // ShowRoot = False takes away the expand marks of the top-level nodes, which Qt calls the root
    // decoration.
    EXPECT_FALSE(tree->rootIsDecorated());

    // Truncated data leaves the tree empty, the form loads.
    EXPECT_EQ(Find<TTreeView>("TreeView2")->Tree()->topLevelItemCount(), 0);
    // The bad data is not lost silently: the control keeps a message about it.
    EXPECT_FALSE(Find<TTreeView>("TreeView2")->ItemsError().isEmpty());
}

TEST_F(CommonControls, ToolButtonsFlowInRowsByTheirPositions) {
    // The buttons stand out of order in the text, ToolButton3 first. Their Left values give the
    // order in the row, but not the final place, which follows from the widths and the bar's width
    // of 100.
    Load(R"(object Form1: TForm1
  Caption = 'x'
  ClientWidth = 300
  object ToolBar1: TToolBar
    Width = 100
    Height = 60
    Align = alNone
    ButtonWidth = 30
    ButtonHeight = 24
    object ToolButton3: TToolButton
      Left = 68
      Top = 0
      Style = tbsDropDown
    end
    object ToolButton1: TToolButton
      Left = 0
      Top = 0
    end
    object ToolButton2: TToolButton
      Left = 30
      Top = 0
      Width = 8
      Style = tbsSeparator
    end
    object ToolButton4: TToolButton
      Left = 113
      Top = 0
      Wrap = True
    end
    object ToolButton5: TToolButton
      Left = 143
      Top = 0
      Style = tbsCheck
      Down = True
    end
  end
end
)");
    // Row 1: button, separator, drop-down (30 + 8 + 45); button 4 does not fit and wraps.
    EXPECT_EQ(WidgetOf("ToolButton1")->geometry(), QRect(0, 2, 30, 24));
    EXPECT_EQ(WidgetOf("ToolButton2")->geometry(), QRect(30, 2, 8, 24));
    // Left = 68 is not kept: the button follows the separator at 30 + 8 = 38. It is 45 wide
    // because a drop-down button gets 15 pixels on top of the ButtonWidth of 30.
    EXPECT_EQ(WidgetOf("ToolButton3")->geometry(), QRect(38, 2, 45, 24));
    // After 38 + 45 = 83 another 30 would reach 113, beyond the 100 of the bar. The second row
    // starts one ButtonHeight lower, at 2 + 24 = 26.
    EXPECT_EQ(WidgetOf("ToolButton4")->geometry(), QRect(0, 26, 30, 24));
    // Wrap after button 4 starts a new row.
    EXPECT_EQ(WidgetOf("ToolButton5")->geometry(), QRect(0, 50, 30, 24));
    auto* check = qobject_cast<QToolButton*>(WidgetOf("ToolButton5"));
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isCheckable());
    EXPECT_TRUE(check->isChecked());
}

TEST_F(CommonControls, StatusBarPanelsAndDefaultAlignment) {
    // The first bar stores Top = 0 but no Align, so its place shows the default alignment. The
    // second sets alTop and SimplePanel to show that both override what a status bar does
    // otherwise.
    Load(R"(object Form1: TForm1
  Caption = 'x'
  ClientWidth = 300
  ClientHeight = 200
  object StatusBar1: TStatusBar
    Left = 0
    Top = 0
    Width = 300
    Height = 19
    Panels = <
      item
        Text = 'Ready'
        Width = 100
      end
      item
        Alignment = taRightJustify
        Text = 'Line 1'
        Width = 80
      end
      item
        Text = 'INS'
        Width = 50
      end>
  end
  object StatusBar2: TStatusBar
    Width = 300
    Height = 19
    Align = alTop
    SimplePanel = True
    SimpleText = 'Simple'
  end
end
)");
    auto* bar = Find<TStatusBar>("StatusBar1");
    // Status bars align to the bottom unless the text says otherwise.
    EXPECT_EQ(bar->Widget()->geometry(), QRect(0, 200 - 19, 300, 19));
    const auto panels = bar->PanelLayout(300, 19);
    ASSERT_EQ(panels.size(), 3u);
    EXPECT_EQ(panels[0].text, QStringLiteral("Ready"));
    EXPECT_EQ(panels[1].text, QStringLiteral("Line 1"));
    EXPECT_EQ(panels[1].alignment, Qt::AlignRight);
    // A panel starts where the widths before it end, here after the 100 of the first.
    EXPECT_EQ(panels[1].rect.left(), 100);
    // The widths add up to 100 + 80 + 50 = 230, but the last panel is stretched. right() is the
    // last pixel inside a QRect, so the panel ends at 297, two before the bar's last pixel at 299.
    EXPECT_EQ(panels[2].rect.right() + 2, 300 - 1); // the last panel reaches the right edge
    const auto simple = Find<TStatusBar>("StatusBar2")->PanelLayout(300, 19);
    // With SimplePanel set, the layout consists of one panel holding SimpleText.
    ASSERT_EQ(simple.size(), 1u);
    EXPECT_EQ(simple[0].text, QStringLiteral("Simple"));
    EXPECT_EQ(Find("StatusBar2")->Widget()->geometry().top(), 0);

    // The panel texts show: the first panel has dark pixels of text, an empty area has none.
    const QImage image = bar->Widget()->grab().toImage();
    // Counts the pixels of r with a grey value below 100. Both edges belong to r, and r has to lie
    // within the image, since pixel() takes no positions outside it.
    const auto darkPixels = [&](const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(image.pixel(x, y)) < 100;
        return n;
    };
    // The area covers the start of "Ready"; a handful of pixels is enough, as the exact shapes
    // depend on the font drawing.
    EXPECT_GT(darkPixels(QRect(3, 4, 60, 12)), 5);
    // Pixels 50 to 89 still belong to the first panel, which is 100 wide, but lie past the end of
    // its short text.
    EXPECT_EQ(darkPixels(QRect(50, 4, 40, 12)), 0);
}

TEST_F(CommonControls, HeaderControlShowsItsSections) {
    Load(R"(object Form1: TForm1
  Caption = 'x'
  object HeaderControl1: THeaderControl
    Width = 300
    Height = 17
    Sections = <
      item
        Text = 'First'
        Width = 90
      end
      item
        Text = 'Second'
        Width = 70
      end>
  end
end
)");
    // The control's widget is itself the header view, so it is cast directly instead of searched
    // for among children.
    auto* header = qobject_cast<QHeaderView*>(WidgetOf("HeaderControl1"));
    ASSERT_NE(header, nullptr);
    ASSERT_EQ(header->count(), 2);
    EXPECT_EQ(header->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Second"));
    EXPECT_EQ(header->sectionSize(0), 90);
    EXPECT_EQ(WidgetOf("HeaderControl1")->geometry().top(), 0); // aligned to the top by default
}

TEST_F(CommonControls, ImagesOfAListReadAfterTheControlsShowOnceTheFormIsShown) {
    // Three kinds of control refer to ImageList1 before the text has defined it, and the list
    // itself brings no images, so the test can choose the moment when they arrive.
    Load(R"(object Form1: TForm1
  Caption = 'x'
  object PageControl1: TPageControl
    Width = 200
    Height = 100
    Images = ImageList1
    object TabSheet1: TTabSheet
      Caption = 'One'
      ImageIndex = 0
    end
  end
  object ToolBar1: TToolBar
    Images = ImageList1
    object ToolButton1: TToolButton
      ImageIndex = 0
    end
  end
  object TreeView1: TTreeView
    Top = 120
    Images = ImageList1
    Items.NodeData = {
      01010000001B0000000000000000000000FFFFFFFFFFFFFFFF00000000000000
      00016100}
  end
  object ImageList1: TImageList
  end
end
)");
    // The list's images exist only after its own Loaded, which comes after the controls'.
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    auto* list = dynamic_cast<TImageList*>(view.FormDyna->FindComponent(QStringLiteral("ImageList1")));
    ASSERT_NE(list, nullptr);
    list->SetImages({red});
    QTreeWidget* tree = Find<TTreeView>("TreeView1")->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    // Giving the list its images does not change a tree that has already been read. The item gets
    // its icon when the form is shown.
    EXPECT_TRUE(tree->topLevelItem(0)->icon(0).isNull());

    QWidget* form = static_cast<TControl*>(view.FormDyna)->Widget();
    // Set before show(), this lets the form go through showing without a window appearing on the
    // screen.
    form->setAttribute(Qt::WA_DontShowOnScreen);
    form->show();
    EXPECT_FALSE(tree->topLevelItem(0)->icon(0).isNull());
    EXPECT_FALSE(Child<QTabBar>("PageControl1")->tabIcon(0).isNull());
    EXPECT_FALSE(qobject_cast<QToolButton*>(WidgetOf("ToolButton1"))->icon().isNull());
}

TEST_F(CommonControls, RelativePanelPlacesChildrenByTheirRules) {
    // Each item of ControlCollection holds the rules for the control it names. They override the
    // Left and Top stored with the children, while a width or height stays unless two opposite
    // edges are tied to the panel.
    Load(R"(object Form1: TForm1
  Caption = 'x'
  object RelativePanel1: TRelativePanel
    Width = 300
    Height = 200
    ControlCollection = <
      item
        Control = Button1
        AlignRightWithPanel = True
        AlignBottomWithPanel = True
      end
      item
        Control = Button2
        LeftOf = Button1
        AlignTopWith = Button1
      end
      item
        Control = Edit1
        AlignLeftWithPanel = True
        AlignRightWithPanel = True
        AlignVerticalCenterWithPanel = True
      end>
    object Button1: TButton
      Left = 10
      Top = 10
      Width = 75
      Height = 25
    end
    object Button2: TButton
      Left = 10
      Top = 50
      Width = 60
      Height = 25
    end
    object Edit1: TEdit
      Left = 0
      Top = 0
      Width = 100
      Height = 21
    end
  end
end
)");
    // Right and bottom edges meet the panel's: 300 - 75 = 225 and 200 - 25 = 175.
    EXPECT_EQ(WidgetOf("Button1")->geometry(), QRect(225, 175, 75, 25));
    // This place depends on where Button1 ends up, not on its stored position: 225 - 60 = 165,
    // with the same top of 175.
    EXPECT_EQ(WidgetOf("Button2")->geometry(), QRect(165, 175, 60, 25));
    // Tied to both sides, the edit grows from 100 to 300 wide. Its centred top is (200 - 21) / 2 =
    // 89.5, cut to 89.
    EXPECT_EQ(WidgetOf("Edit1")->geometry(), QRect(0, 89, 300, 21));
}

TEST_F(CommonControls, SplitViewWidthFollowsItsState) {
    struct Case {
        const char* props;
        int width;
    };
    // OpenedWidth wins over the stored Width of 200. A closed view shrinks to 0, unless svcCompact
    // leaves a strip of 50 pixels or of the given CompactWidth.
    const Case cases[] = {
        {"", 200},
        {"    OpenedWidth = 150\n", 150},
        {"    Opened = False\n", 0},
        {"    Opened = False\n    CloseStyle = svcCompact\n", 50},
        {"    Opened = False\n    CloseStyle = svcCompact\n    CompactWidth = 40\n", 40},
    };
    for (const Case& c : cases) {
        Load(QByteArray("object Form1: TForm1\n  Caption = 'x'\n  ClientWidth = 500\n  ClientHeight = 300\n"
                        "  object SplitView1: TSplitView\n    Width = 200\n    Height = 300\n") +
             c.props + "  end\nend\n");
        // Aligned to the left by default, over the whole height.
        EXPECT_EQ(WidgetOf("SplitView1")->geometry(), QRect(0, 0, c.width, 300)) << c.props;
    }
}

TEST_F(CommonControls, CoolBandsHoldTheirControlsAfterTheGripper) {
    // Three bands on a bar 400 wide: Break = False keeps the second beside the first, while the
    // third starts a new row. The edits store neither Left nor Top, as the bands place them.
    Load(R"(object Form1: TForm1
  Caption = 'x'
  ClientWidth = 400
  ClientHeight = 300
  object CoolBar1: TCoolBar
    Width = 400
    Height = 52
    Bands = <
      item
        Control = Edit1
        MinHeight = 21
        Width = 200
      end
      item
        Control = Edit2
        MinHeight = 21
        Text = 'Find'
        Width = 200
        Break = False
      end
      item
        Control = Edit3
        MinHeight = 25
        Width = 400
      end>
    object Edit1: TEdit
      Width = 100
      Height = 21
    end
    object Edit2: TEdit
      Width = 100
      Height = 21
    end
    object Edit3: TEdit
      Width = 100
      Height = 21
    end
  end
end
)");
    // A band's control starts after the gripper (and the text) and ends before the band does.
    const QRect edit1 = WidgetOf("Edit1")->geometry();
    // The gripper takes 9 pixels and the end of the band 4, which leaves 187 of the 200 and
    // overrides the edit's own width of 100.
    EXPECT_EQ(edit1, QRect(9, 0, 200 - 9 - 4, 21));
    const QRect edit2 = WidgetOf("Edit2")->geometry();
    EXPECT_EQ(edit2.top(), 0);
    EXPECT_GT(edit2.left(), 200 + 9);      // the band's text comes first
    EXPECT_EQ(edit2.right(), 400 - 4 - 1); // the last band of a row reaches the bar's end
    // The row starts below the first one, which is 21 high. The edit takes the band's MinHeight of
    // 25 instead of its own height of 21.
    EXPECT_EQ(WidgetOf("Edit3")->geometry(), QRect(9, 21, 400 - 9 - 4, 25)); // a new row
}

TEST_F(CommonControls, ActionMainMenuBarShowsItsManagersItems) {
    // The bar names its manager, and the manager's item names the bar through ActionBar. Bar,
    // manager and action are written in this order, so each reference points to something that
    // comes later in the text and has to be resolved after reading.
    Load(R"(object Form1: TForm1
  Caption = 'x'
  object ActionMainMenuBar1: TActionMainMenuBar
    Width = 300
    Height = 24
    ActionManager = ActionManager1
  end
  object ActionManager1: TActionManager
    ActionBars = <
      item
        Items = <
          item
            Caption = '&File'
            Items = <
              item
                Action = Action1
              end
              item
                Caption = '-'
              end>
          end
          item
            Caption = '&Help'
          end>
        ActionBar = ActionMainMenuBar1
      end>
  end
  object Action1: TAction
    Caption = '&Open'
  end
end
)");
    auto* bar = qobject_cast<QMenuBar*>(WidgetOf("ActionMainMenuBar1"));
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> top = bar->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(top[1]->text(), QStringLiteral("&Help"));
    // The nested Items become the submenu of '&File'; it is asserted because the next line goes
    // through it.
    ASSERT_NE(top[0]->menu(), nullptr);
    const QList<QAction*> file = top[0]->menu()->actions();
    ASSERT_EQ(file.size(), 2);
    EXPECT_EQ(file[0]->text(), QStringLiteral("&Open")); // the caption of its action
    // A caption of '-' makes a separator, as in ordinary VCL menus.
    EXPECT_TRUE(file[1]->isSeparator());
}
