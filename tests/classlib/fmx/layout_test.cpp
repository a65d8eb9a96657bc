// Where FireMonkey's layout rules put controls: every TAlignLayout value, the order of the edges,
// margins and padding, anchors and Scale when the form is resized, the sizes of the oldest forms;
// the containers that lay out their children themselves; the created form's own resource and owner.
#include "classlib/classes.h"
#include "classlib/fmx/controls.h"
#include "classlib/fmx/fmxlibrary.h"
#include "classlib/uihooks.h"
#include "engine/dfmview.h"
#include "tests/testsupport/formreading.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

using fmx::TFmxControl;

std::unique_ptr<TFmxControl> ReadFmxForm(const QString& text) {
    fmx::InstallFmxLibrary();
    return testsupport::ReadFormText<TFmxControl>(text, QStringLiteral("TF_FMXDummy"));
}

// The search starts at the form for nested objects too, since a root component owns everything
// streamed inside it. The result is null when the name is missing or belongs to a component that
// is not a control.
TFmxControl* ControlOf(TFmxControl* form, const char* name) {
    return dynamic_cast<TFmxControl*>(form->FindComponent(QString::fromLatin1(name)));
}

struct Expected {
    const char* name;
    // Position and size in the parent's coordinates, not the form's. In the padding case P is 190
    // wide (200 less 10 on the left), and its child C is at 0, 0 with a width of 183, because P
    // keeps 7 free on its right.
    QRectF rect;
};

// One form text and the rectangles it must lead to. A row needs no code of its own: the test
// builds the text, resizes if asked and compares.
struct LayoutCase {
    const char* title;
    const char* form;     // properties of the form
    // May hold nested objects, each closed by its own "end". The last line needs its line break,
    // because FormText puts the form's "end" directly after it.
    const char* children; // the objects inside it
    // A default QSize is invalid, so {} means no resize. With 260 x 130 instead of 200 x 100, the
    // right and bottom anchored RB moves from 150, 70 to 210, 100, LR grows by 60, and N, which
    // has no anchors, moves by half the growth: 80 + 30 and 40 + 15.
    QSize resizedTo;      // when valid, the form's client size is changed after loading
    // Names only the controls worth checking; the others are there to take up space. The order has
    // no effect on the result, since each control is looked up by name.
    std::vector<Expected> expected;
};

constexpr const char* kSize200x100 = "ClientWidth = 200\nClientHeight = 100\n";

// Both parts are passed to one arg call, so a percent sign inside the first would not be taken for
// a placeholder of the second. No separator is added between them: each part must end with a line
// break unless it is empty.
QString FormText(const LayoutCase& c) {
    return QStringLiteral("object Form1: TF_FMXDummy\n%1%2end\n")
        .arg(QString::fromLatin1(c.form), QString::fromLatin1(c.children));
}

// Lists and trees show the hidden constants. A list box border takes 1 on each side, so items in a
// width of 200 get 198, or 99 each in two columns, and an item without a height gets 19. In the
// tree each level is indented by 18 within its parent: A2 is 180 wide and A11, one deeper, 162. A2
// starts at 57, below the rows of A, A1 and A11, and B at 76. B is not expanded, so B1 takes no
// room.
const LayoutCase kCases[] = {
    {"top aligned go by their position, not by creation",
     kSize200x100,
     "object A: TLayout\n Align = Top\n Position.Y = 50.0\n Size.Height = 20.0\n end\n"
     "object B: TLayout\n Align = Top\n Size.Height = 10.0\n end\n",
     {},
     {{"B", {0, 0, 200, 10}}, {"A", {0, 10, 200, 20}}}},
    {"top aligned beyond the parent's height go on past its bottom",
     kSize200x100,
     "object A: TLayout\n Align = Top\n Size.Height = 80.0\n end\n"
     "object B: TLayout\n Align = Top\n Position.Y = 80.0\n Size.Height = 40.0\n end\n",
     {},
     {{"A", {0, 0, 200, 80}}, {"B", {0, 80, 200, 40}}}},
    {"bottom aligned: the lower one goes to the edge",
     kSize200x100,
     "object A: TLayout\n Align = Bottom\n Position.Y = 50.0\n Size.Height = 10.0\n end\n"
     "object B: TLayout\n Align = Bottom\n Position.Y = 80.0\n Size.Height = 20.0\n end\n",
     {},
     {{"B", {0, 80, 200, 20}}, {"A", {0, 70, 200, 10}}}},
    {"left and right take the height left",
     kSize200x100,
     "object T: TLayout\n Align = Top\n Size.Height = 10.0\n end\n"
     "object L: TLayout\n Align = Left\n Size.Width = 30.0\n end\n"
     "object R: TLayout\n Align = Right\n Size.Width = 40.0\n end\n",
     {},
     {{"L", {0, 10, 30, 90}}, {"R", {160, 10, 40, 90}}}},
    {"the Most edges go before the others",
     kSize200x100,
     "object T: TLayout\n Align = Top\n Size.Height = 10.0\n end\n"
     "object ML: TLayout\n Align = MostLeft\n Size.Width = 20.0\n end\n"
     "object MB: TLayout\n Align = MostBottom\n Size.Height = 5.0\n end\n",
     {},
     {{"MB", {0, 95, 200, 5}}, {"ML", {0, 0, 20, 95}}, {"T", {20, 0, 180, 10}}}},
    {"client takes what the edges leave, inside its margins",
     kSize200x100,
     "object T: TLayout\n Align = Top\n Size.Height = 10.0\n end\n"
     "object C: TLayout\n Align = Client\n Margins.Left = 5.0\n Margins.Top = 5.0\n"
     " Margins.Right = 5.0\n Margins.Bottom = 5.0\n end\n",
     {},
     {{"C", {5, 15, 190, 80}}}},
    {"margins of top aligned controls add up",
     kSize200x100,
     "object A: TLayout\n Align = Top\n Margins.Left = 4.0\n Margins.Top = 4.0\n Margins.Right = 4.0\n"
     " Size.Height = 10.0\n end\n"
     "object B: TLayout\n Align = Top\n Position.Y = 30.0\n Margins.Top = 4.0\n Size.Height = 10.5\n end\n",
     {},
     {{"A", {4, 4, 192, 10}}, {"B", {0, 18, 200, 10.5}}}},
    {"padding of the parent keeps aligned children in",
     "ClientWidth = 200\nClientHeight = 100\nPadding.Left = 10.0\nPadding.Top = 20.0\n",
     "object P: TLayout\n Align = Client\n Padding.Right = 7.0\n"
     "  object C: TLayout\n Align = Client\n end\n end\n",
     {},
     {{"P", {10, 20, 190, 80}}, {"C", {0, 0, 183, 80}}}},
    {"contents ignores the other aligned controls",
     kSize200x100,
     "object T: TLayout\n Align = Top\n Size.Height = 10.0\n end\n"
     "object X: TLayout\n Align = Contents\n end\n",
     {},
     {{"X", {0, 0, 200, 100}}}},
    {"centre, vertical and horizontal centre",
     kSize200x100,
     "object C: TLayout\n Align = Center\n Size.Width = 40.0\n Size.Height = 20.0\n end\n"
     "object V: TLayout\n Align = VertCenter\n Size.Width = 40.0\n Size.Height = 20.0\n end\n"
     "object H: TLayout\n Align = HorzCenter\n Size.Width = 40.0\n Size.Height = 20.0\n end\n",
     {},
     {{"C", {80, 40, 40, 20}}, {"V", {0, 40, 200, 20}}, {"H", {80, 0, 40, 100}}}},
    {"horizontal and vertical stretch one way and keep the other",
     kSize200x100,
     "object H: TLayout\n Align = Horizontal\n Position.X = 9.0\n Position.Y = 30.0\n"
     " Size.Width = 40.0\n Size.Height = 20.0\n end\n"
     "object V: TLayout\n Align = Vertical\n Position.X = 30.0\n Position.Y = 9.0\n"
     " Size.Width = 20.0\n Size.Height = 40.0\n end\n",
     {},
     {{"H", {0, 30, 200, 20}}, {"V", {30, 0, 20, 100}}}},
    {"fit keeps the proportions: centred, left, right",
     kSize200x100,
     "object F: TLayout\n Align = Fit\n Size.Width = 50.0\n Size.Height = 50.0\n end\n"
     "object FL: TLayout\n Align = FitLeft\n Size.Width = 50.0\n Size.Height = 50.0\n end\n"
     "object FR: TLayout\n Align = FitRight\n Size.Width = 50.0\n Size.Height = 50.0\n end\n",
     {},
     {{"F", {50, 0, 100, 100}}, {"FL", {0, 0, 100, 100}}, {"FR", {100, 0, 100, 100}}}},
    {"scale follows the parent's size",
     kSize200x100,
     "object S: TLayout\n Align = Scale\n Position.X = 10.0\n Position.Y = 10.0\n"
     " Size.Width = 20.0\n Size.Height = 20.0\n end\n",
     {400, 200},
     {{"S", {20, 20, 40, 40}}}},
    {"anchors against the designed size",
     kSize200x100,
     "object RB: TLayout\n Anchors = [akRight, akBottom]\n Position.X = 150.0\n Position.Y = 70.0\n"
     " Size.Width = 40.0\n Size.Height = 20.0\n end\n"
     "object LR: TLayout\n Anchors = [akLeft, akTop, akRight]\n Position.X = 10.0\n"
     " Size.Width = 100.0\n Size.Height = 20.0\n end\n"
     "object N: TLayout\n Anchors = []\n Position.X = 80.0\n Position.Y = 40.0\n"
     " Size.Width = 40.0\n Size.Height = 20.0\n end\n",
     {260, 130},
     {{"RB", {210, 100, 40, 20}}, {"LR", {10, 0, 160, 20}}, {"N", {110, 55, 40, 20}}}},
    {"the oldest forms give Width and Height; a control without a size has its class's",
     kSize200x100,
     "object O: TLayout\n Position.X = 5.0\n Width = 30.0\n Height = 40.0\n end\n"
     "object B: TButton\n Position.Y = 50.0\n end\n"
     "object D: TDateEdit\n Position.Y = 75.0\n end\n",
     {},
     {{"O", {5, 0, 30, 40}}, {"B", {0, 50, 80, 22}}, {"D", {0, 75, 100, 22}}}},
    {"a tool bar goes to the top and a status bar to the bottom unless the text aligns them",
     kSize200x100,
     "object TB: TToolBar\n Size.Height = 30.0\n end\n"
     "object SB: TStatusBar\n Size.Height = 20.0\n end\n"
     "object Free: TToolBar\n Align = None\n Position.Y = 40.0\n Size.Width = 50.0\n Size.Height = 10.0\n "
     "end\n",
     {},
     {{"TB", {0, 0, 200, 30}}, {"SB", {0, 80, 200, 20}}, {"Free", {0, 40, 50, 10}}}},
    {"list box items stack at ItemHeight, else their own height, inside the list's border",
     kSize200x100,
     "object LB: TListBox\n Align = Client\n ItemHeight = 20.0\n"
     "  object I1: TListBoxItem\n Text = 'a'\n end\n"
     "  object I2: TListBoxItem\n Text = 'b'\n end\n end\n"
     "object LB2: TListBox\n Size.Width = 50.0\n"
     "  object J1: TListBoxItem\n Size.Height = 30.0\n end\n"
     "  object J2: TListBoxItem\n end\n end\n",
     {},
     {{"I1", {0, 0, 198, 20}}, {"I2", {0, 20, 198, 20}}, {"J1", {0, 0, 48, 30}}, {"J2", {0, 30, 48, 19}}}},
    {"list box Columns fill each row left to right, in equal shares of the width",
     kSize200x100,
     "object LB: TListBox\n Align = Client\n Columns = 2\n"
     "  object I1: TListBoxItem\n end\n  object I2: TListBoxItem\n end\n"
     "  object I3: TListBoxItem\n end\n end\n",
     {},
     {{"I1", {0, 0, 99, 19}}, {"I2", {99, 0, 99, 19}}, {"I3", {0, 19, 99, 19}}}},
    {"tree view items below their expanded parent, indented; the rows after make room for them",
     kSize200x100,
     "object TV: TTreeView\n Align = Client\n"
     "  object A: TTreeViewItem\n IsExpanded = True\n"
     "    object A1: TTreeViewItem\n IsExpanded = True\n"
     "      object A11: TTreeViewItem\n end\n end\n"
     "    object A2: TTreeViewItem\n end\n end\n"
     "  object B: TTreeViewItem\n"
     "    object B1: TTreeViewItem\n end\n end\n end\n",
     {},
     {{"A11", {18, 19, 162, 19}}, {"A2", {18, 57, 180, 19}}, {"B", {0, 76, 198, 19}}}},
    {"edit buttons stand at the edit's right end inside its border, in text order",
     kSize200x100,
     "object E: TEdit\n Size.Width = 100.0\n Size.Height = 22.0\n"
     "  object Search: TSearchEditButton\n Size.Width = 20.0\n end\n"
     "  object Clear: TClearEditButton\n Size.Width = 28.0\n end\n end\n",
     {},
     {{"Search", {51, 1, 20, 20}}, {"Clear", {71, 1, 28, 20}}}},
    {"a grid layout fills rows of cells",
     kSize200x100,
     "object G: TGridLayout\n Align = Client\n ItemWidth = 80.0\n ItemHeight = 30.0\n"
     "  object A: TLayout\n end\n  object B: TLayout\n end\n  object C: TLayout\n end\n end\n",
     {},
     {{"A", {0, 0, 80, 30}}, {"B", {80, 0, 80, 30}}, {"C", {0, 30, 80, 30}}}},
    {"a flow layout starts a new line where the width ends",
     kSize200x100,
     "object F: TFlowLayout\n Align = Client\n HorizontalGap = 5.0\n VerticalGap = 2.0\n"
     "  object A: TLayout\n Size.Width = 100.0\n Size.Height = 20.0\n end\n"
     "  object B: TLayout\n Size.Width = 90.0\n Size.Height = 30.0\n end\n"
     "  object C: TLayout\n Size.Width = 50.0\n Size.Height = 10.0\n end\n end\n",
     {},
     {{"A", {0, 0, 100, 20}}, {"B", {105, 0, 90, 30}}, {"C", {0, 32, 50, 10}}}},
    {"a flow layout's lines follow Justify and JustifyLastLine, from the right when it flows so",
     kSize200x100,
     "object F: TFlowLayout\n Align = Top\n Size.Height = 50.0\n Justify = Justify\n"
     "  JustifyLastLine = Center\n HorizontalGap = 10.0\n"
     "  object A: TLayout\n Size.Width = 60.0\n Size.Height = 20.0\n end\n"
     "  object B: TLayout\n Size.Width = 60.0\n Size.Height = 20.0\n end\n"
     "  object C: TLayout\n Size.Width = 90.0\n Size.Height = 20.0\n end\n end\n"
     "object G: TFlowLayout\n Align = Client\n FlowDirection = RightToLeft\n"
     "  object D: TLayout\n Size.Width = 30.0\n Size.Height = 10.0\n end\n"
     "  object E: TLayout\n Size.Width = 40.0\n Size.Height = 10.0\n end\n end\n",
     {},
     {{"A", {0, 0, 60, 20}},
      {"B", {140, 0, 60, 20}},
      {"C", {55, 20, 90, 20}},
      {"D", {170, 0, 30, 10}},
      {"E", {130, 0, 40, 10}}}},
    {"tab items fill a tab control without headers whole; bottom headers take their TabHeight",
     kSize200x100,
     "object TC: TTabControl\n Align = Left\n Size.Width = 100.0\n TabPosition = None\n"
     "  object T1: TTabItem\n Text = 'One'\n end\n end\n"
     "object TD: TTabControl\n Align = Client\n TabPosition = Bottom\n TabHeight = 30.0\n"
     "  object U1: TTabItem\n Text = 'One'\n end\n end\n",
     {},
     {{"T1", {0, 0, 100, 100}}, {"U1", {0, 0, 100, 70}}}},
    {"tab items fill the tab control below its headers",
     kSize200x100,
     "object TC: TTabControl\n Align = Client\n TabIndex = 1\n"
     "  object T1: TTabItem\n Text = 'One'\n end\n"
     "  object T2: TTabItem\n Text = 'Two'\n"
     "    object C: TLayout\n Align = Client\n end\n end\n end\n",
     {},
     {{"T2", {0, 26, 200, 74}}, {"C", {0, 0, 200, 74}}}},
};

} // namespace

// The flow cases follow from running sums. A takes 100, the gap 5 and B 90, 195 in all, so C would
// pass 200 and starts a new line at 32: the taller height of 30 plus the vertical gap of 2. With
// Justify, B is pushed to the right edge at 140, while the last line is centred, (200 - 90) / 2 =
// 55.
TEST(FmxLayout, RectanglesAsFireMonkeyGivesThem) {
    // Fit rows scale by the smaller ratio: 50 x 50 in 200 x 100 allows 4 across and 2 down, so the
    // result is 100 x 100, centred at 50. Edit buttons are placed from the right inside a border
    // of 1: Clear starts at 99 - 28 = 71 and Search at 71 - 20 = 51.
    for (const LayoutCase& c : kCases) {
        // Adds the title to any failure inside the loop body, as the checks themselves name only
        // the control.
        SCOPED_TRACE(c.title);
        const auto form = ReadFmxForm(FormText(c));
        // The resize has to come after loading: anchors and Scale compare the new size with the
        // designed one, which is known only once the form has been read.
        if (c.resizedTo.isValid()) {
            // Width and height are set one after the other, so the form passes through a mixed
            // size, 260 x 100 in the anchor case. The layout must still end as if both had changed
            // at once.
            form->SetValue(QStringLiteral("ClientWidth"), classlib::TValue::Int(c.resizedTo.width()));
            form->SetValue(QStringLiteral("ClientHeight"), classlib::TValue::Int(c.resizedTo.height()));
        }
        for (const Expected& e : c.expected) {
            TFmxControl* control = ControlOf(form.get(), e.name);
            // Fatal because the control is used right after. It leaves the whole test, so the
            // cases that follow are not run.
            ASSERT_NE(control, nullptr) << e.name;
            // The layout keeps fractions. In the margins case A ends at 4 + 10 = 14, B's own
            // margin of 4 puts it at 18, and its height stays 10.5 here.
            EXPECT_EQ(control->BoundsRect(), e.rect) << e.name;
            ASSERT_NE(control->Widget(), nullptr) << e.name;
            // Rounded only where the widget is placed, edge by edge.
            const int left = int(std::lround(e.rect.left())), top = int(std::lround(e.rect.top()));
            // Width and height come from the rounded edges, so two controls that share a
            // fractional edge meet at the same pixel without a gap or an overlap. B of the margins
            // case runs from 18 to 28.5; lround takes the half away from zero to 29, which makes
            // the widget 11 high.
            const QRect placed(left, top, int(std::lround(e.rect.right())) - left,
                               int(std::lround(e.rect.bottom())) - top);
            EXPECT_EQ(control->Widget()->geometry(), placed) << e.name;
        }
    }
}

// The active page shows, the others hide; a collapsed expander is its header's height and hides
// its children, as a folded tree view item hides its items; a rotated control's widget covers what it paints.
TEST(FmxLayout, ContainersShowWhatTheyHold) {
    // One form holds all the containers, each with the state that hides something: the second tab
    // is active, the expander is closed, and the tree view item has no IsExpanded and so stays
    // folded.
    const auto form = ReadFmxForm(
        QStringLiteral("object Form1: TF_FMXDummy\n ClientWidth = 200\n ClientHeight = 100\n"
                       " object TC: TTabControl\n Size.Width = 100.0\n Size.Height = 50.0\n TabIndex = 1\n"
                       "  object T1: TTabItem\n end\n  object T2: TTabItem\n end\n end\n"
                       " object E: TExpander\n Position.Y = 50.0\n IsExpanded = False\n"
                       "  object In: TLayout\n end\n end\n"
                       " object TV: TTreeView\n Position.Y = 60.0\n"
                       "  object Item: TTreeViewItem\n  object Folded: TTreeViewItem\n end\n end\n end\n"
                       " object R: TRectangle\n Position.X = 100.0\n Size.Width = 40.0\n Size.Height = 20.0\n"
                       "  RotationAngle = 90.0\n end\n"
                       "end\n"));
    // The form is never shown, so isVisible would be false for every widget. isVisibleTo asks
    // whether the widget would appear if the form did, which also takes hidden parents in between
    // into account. TabIndex counts from 0, so 1 selects T2 and hides T1.
    EXPECT_FALSE(ControlOf(form.get(), "T1")->Widget()->isVisibleTo(form->Widget()));
    EXPECT_TRUE(ControlOf(form.get(), "T2")->Widget()->isVisibleTo(form->Widget()));
    EXPECT_FALSE(ControlOf(form.get(), "In")->Widget()->isVisibleTo(form->Widget()));
    EXPECT_FALSE(ControlOf(form.get(), "Folded")->Widget()->isVisibleTo(form->Widget()));
    // Only an upper bound, so the test does not depend on the exact height of the header.
    EXPECT_LT(ControlOf(form.get(), "E")->Height(), 100);
    // Turned a quarter around its centre (120, 10): 20 wide and 40 high.
    EXPECT_EQ(ControlOf(form.get(), "R")->Widget()->geometry(), QRect(110, -10, 20, 40));
}

// A child outside its parent shows, as FireMonkey draws it, unless the parent clips its children.
TEST(FmxLayout, ChildrenOutsideShowUnlessClipped) {
    // Two parents, each with a child that sticks out: A passes the left and bottom edges of L, and
    // B passes the right edge of K, which has ClipChildren set.
    const auto form = ReadFmxForm(QStringLiteral(
        "object Form1: TF_FMXDummy\n ClientWidth = 200\n ClientHeight = 100\n"
        " object L: TLayout\n Position.X = 10.0\n Position.Y = 10.0\n Size.Width = 50.0\n Size.Height = "
        "50.0\n"
        "  object A: TLayout\n Position.X = -5.0\n Position.Y = 40.0\n Size.Width = 30.0\n Size.Height = "
        "20.0\n"
        "  end\n end\n"
        " object K: TLayout\n ClipChildren = True\n Position.X = 100.0\n Size.Width = 50.0\n Size.Height = "
        "50.0\n"
        "  object B: TLayout\n Position.X = 40.0\n Size.Width = 30.0\n Size.Height = 20.0\n end\n end\n"
        "end\n"));
    QWidget* shown = form->Widget();
    // Maps to the form because geometry() counts from the parent widget, and a parent's widget may
    // begin elsewhere than its control. L's widget starts at 5 although the control is at 10, so
    // A's own geometry would mislead.
    const auto onForm = [&](const char* name) {
        QWidget* w = ControlOf(form.get(), name)->Widget();
        return QRect(w->mapTo(shown, QPoint(0, 0)), w->size());
    };
    EXPECT_EQ(onForm("A"), QRect(5, 50, 30, 20));
    // Qt cuts a child widget off at its parent's edges, so L's widget has to cover both: L spans
    // 10 to 60 each way and A spans 5 to 35 across and 50 to 70 down. Together that is 5 to 60 by
    // 10 to 70, or 55 x 60.
    EXPECT_EQ(onForm("L"), QRect(5, 10, 55, 60));
    // With clipping on, the widget keeps the control's own 50 x 50, and Qt's cutting off of
    // children gives the wanted effect.
    EXPECT_EQ(onForm("K"), QRect(100, 0, 50, 50));
    // B keeps its full width of 30 from 140 to 170. Its geometry is not shortened, though only the
    // 10 up to K's edge at 150 can show.
    EXPECT_EQ(onForm("B"), QRect(140, 0, 30, 20));
}

// An expander's children lie on its content below the header: their positions and the area they
// align in count from there.
TEST(FmxLayout, ExpanderChildrenLieBelowItsHeader) {
    const auto form =
        ReadFmxForm(QStringLiteral("object Form1: TF_FMXDummy\n ClientWidth = 200\n ClientHeight = 200\n"
                                   " object E: TExpander\n Position.X = 10.0\n Position.Y = 10.0\n"
                                   "  Size.Width = 100.0\n Size.Height = 100.0\n"
                                   "  object A: TLayout\n Position.X = 8.0\n Position.Y = 8.0\n"
                                   "   Size.Width = 20.0\n Size.Height = 20.0\n end\n"
                                   "  object B: TLayout\n Align = Bottom\n Size.Height = 10.0\n end\n end\n"
                                   "end\n"));
    // Measured instead of written as a number, so the test holds for any header height. The check
    // below it makes sure that the header takes some room; otherwise the positions would not show
    // whether children start below it.
    const double content = ControlOf(form.get(), "E")->ContentRect().height();
    EXPECT_LT(content, 100);
    QWidget* shown = form->Widget();
    const auto onForm = [&](const char* name) {
        QWidget* w = ControlOf(form.get(), name)->Widget();
        return QRect(w->mapTo(shown, QPoint(0, 0)), w->size());
    };
    // The content ends at the expander's bottom, 10 + 100 = 110, so its top is that less its
    // height. If the content were 75 high, its top would be at 35 and A, with a position of 8, at
    // 43.
    const int top = 10 + 100 - int(content); // the content's top on the form
    EXPECT_EQ(onForm("A"), QRect(18, top + 8, 20, 20));
    // Aligned to the bottom of the content, B ends at 110 and starts at 100 whatever the header's
    // height, and it takes the expander's full width.
    EXPECT_EQ(onForm("B"), QRect(10, 100, 100, 10));
}

// A running animation shows its start value; one waiting for its trigger leaves the property.
// Opacity goes down the parent chain.
TEST(FmxLayout, AnimationsShowTheirStartAndOpacityMultiplies) {
    // Both animations are enabled and belong to R; they differ in that T has a Trigger. R gives
    // neither a position nor an angle itself, so any change of these comes from an animation.
    const auto form = ReadFmxForm(QStringLiteral(
        "object Form1: TF_FMXDummy\n"
        " object R: TRectangle\n Opacity = 0.5\n"
        "  object A: TFloatAnimation\n Enabled = True\n PropertyName = 'Position.X'\n StartValue = 30.0\n"
        "   StopValue = 90.0\n end\n"
        "  object T: TFloatAnimation\n Enabled = True\n Trigger = 'IsMouseOver=true'\n"
        "   PropertyName = 'RotationAngle'\n StartValue = 45.0\n end\n"
        "  object C: TLayout\n Opacity = 0.5\n end\n end\n"
        "end\n"));
    // The 30 is A's StartValue; the StopValue of 90 must not show.
    EXPECT_EQ(ControlOf(form.get(), "R")->BoundsRect().x(), 30);
    // Had T been applied without its trigger, its StartValue would have turned R by 45 degrees and
    // the transform would not be the identity.
    EXPECT_TRUE(ControlOf(form.get(), "R")->LocalTransform().isIdentity());
    // C's own 0.5 times the 0.5 of its parent R.
    EXPECT_DOUBLE_EQ(ControlOf(form.get(), "C")->AbsoluteOpacity(), 0.25);
}

// TF_FMXDummy brings its own resource; a load in the FMX dialect gives it the main form as owner
// and sets the scale fields.
TEST(FmxForm, DummyFormResourceAndOwner) {
    fmx::InstallFmxLibrary();
    std::unique_ptr<classlib::TComponent> dummy(
        classlib::CreateComponent(QStringLiteral("TF_FMXDummy"), nullptr));
    EXPECT_EQ(dummy->Name(), QStringLiteral("F_FMXDummy"));
    EXPECT_EQ(dummy->StrValue(QStringLiteral("Caption")), QStringLiteral("Form1"));
    EXPECT_EQ(dummy->IdentValue(QStringLiteral("BorderStyle")), QStringLiteral("None"));
    EXPECT_EQ(dummy->IdentValue(QStringLiteral("Position")), QStringLiteral("Designed"));
    EXPECT_EQ(dummy->IntValue(QStringLiteral("ClientWidth")), 324);
    EXPECT_EQ(dummy->IntValue(QStringLiteral("ClientHeight")), 72);
    EXPECT_EQ(dummy->SubObject(QStringLiteral("FormFactor"))->IntValue(QStringLiteral("Width")), 320);
    EXPECT_EQ(dummy->SubObject(QStringLiteral("FormFactor"))->IntValue(QStringLiteral("Height")), 480);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Unit1.fmx"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("object Form1: TForm1\n  ClientWidth = 300\n  ClientHeight = 200\n"
              "  object Button1: TButton\n    Text = 'OK'\n  end\nend\n");
    out.close();
    engine::TDFMView view(engine::FmxDialect());
    view.Lists.AScaleX = view.Lists.AScaleY = 2.5;
    ASSERT_TRUE(view.GetDynaForm(file, true)) << view.Lists.slMissing.Text().toStdString();
    std::unique_ptr<classlib::TComponent> form(view.FormDyna);
    EXPECT_EQ(form->Owner(), classlib::MainForm());
    EXPECT_NE(classlib::MainForm(), nullptr);
    EXPECT_EQ(form->StrValue(QStringLiteral("Caption")), QStringLiteral("Form : TForm1 in Unit1.fmx"));
    // As large as its client: nothing is added for a window frame that is not drawn.
    EXPECT_EQ(form->IntValue(QStringLiteral("Width")), 300);
    EXPECT_EQ(view.Lists.AScaleX, 1.0);
    EXPECT_EQ(view.Lists.AScaleY, 1.0);
}
