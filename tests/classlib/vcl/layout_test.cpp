// Where VCL's layout rules put controls: alignment order and ties, margins, padding, anchors when
// the form is resized, constraints, flow and grid panels, and scaling from the form's resolution.
#include "classlib/vcl/standardcontrols.h"
#include "tests/classlib/vcl/formreading.h"

#include <QImage>
#include <QMenuBar>
#include <gtest/gtest.h>

using testsupport::ControlOf;
using testsupport::ReadVclForm;

namespace {

// Reads small VCL forms from text and compares the rectangles the layout gives their controls with
// hand-computed ones. The main table pairs form text with expected bounds, and one loop reads,
// optionally resizes and checks every row of it. The tests after it cover what a table of bounds
// can't: resizing through Qt, dragging a splitter, the menu bar, a thousand siblings and Qt's own
// warnings. A second table scales forms to several screen resolutions; it changes a setting shared
// by all forms and puts it back at the end.
struct Expected {
    // Name of a control, or of the form itself, which ControlOf finds as well.
    const char* name;
    // The expected BoundsRect, relative to the parent's client area. A panel filling a parent that
    // stands at Left = 100 therefore still starts near 0.
    QRect rect;
    QMargins nonClient = {}; // BevelKind's bevel: the widget is rect without it
};

// One row of the table: a form, its children, an optional resize and the bounds expected at the
// end.
struct LayoutCase {
    const char* title;
    const char* form;     // properties of the form: its size and resolution
    const char* children; // the objects inside it
    QSize resizedTo;      // when valid, the form's client size is changed after loading
    // Needn't name every control; those left out go unchecked.
    std::vector<Expected> expected;
};

constexpr const char* kSize200x100 = "ClientWidth = 200\nClientHeight = 100\n";

// Both parts go in as they are and must end with a newline, since "end" follows directly. One arg
// call fills both places, so a percent sign in the first part isn't read as a placeholder.
QString FormText(const LayoutCase& c) {
    return QStringLiteral("object Form1: TForm\n%1%2end\n")
        .arg(QString::fromLatin1(c.form), QString::fromLatin1(c.children));
}

// The expected numbers can be followed by hand. In the margins row, A has the default margin of 3
// on each side: it is 200 - 6 = 194 wide and takes up 3 + 20 + 3 = 26 pixels of height. B follows
// at 26 and ends at 36. C sets its left margin to 10 and its top margin to 0 and keeps 3 for the
// others, so it starts at 10, 36 and measures 200 - 13 = 187 by 64 - 3 = 61.
const LayoutCase kCases[] = {
    {"top aligned go by their position, not by creation",
     kSize200x100,
     "object A: TPanel\n Top = 50\n Height = 20\n Align = alTop\n end\n"
     "object B: TPanel\n Top = 0\n Height = 10\n Align = alTop\n end\n",
     {},
     {{"B", {0, 0, 200, 10}}, {"A", {0, 10, 200, 20}}}},
    {"top aligned at the same position keep creation order",
     kSize200x100,
     "object A: TPanel\n Top = 0\n Height = 20\n Align = alTop\n end\n"
     "object B: TPanel\n Top = 0\n Height = 10\n Align = alTop\n end\n",
     {},
     {{"A", {0, 0, 200, 20}}, {"B", {0, 20, 200, 10}}}},
    {"bottom aligned: the lower one goes to the edge",
     kSize200x100,
     "object A: TPanel\n Top = 50\n Height = 10\n Align = alBottom\n end\n"
     "object B: TPanel\n Top = 80\n Height = 20\n Align = alBottom\n end\n",
     {},
     {{"B", {0, 80, 200, 20}}, {"A", {0, 70, 200, 10}}}},
    {"bottom aligned ties: the later one goes to the edge",
     kSize200x100,
     "object A: TPanel\n Top = 80\n Height = 20\n Align = alBottom\n end\n"
     "object B: TPanel\n Top = 80\n Height = 20\n Align = alBottom\n end\n",
     {},
     {{"B", {0, 80, 200, 20}}, {"A", {0, 60, 200, 20}}}},
    {"right aligned ties: the later one goes to the edge",
     kSize200x100,
     "object A: TPanel\n Left = 170\n Width = 30\n Align = alRight\n end\n"
     "object B: TPanel\n Left = 170\n Width = 30\n Align = alRight\n end\n",
     {},
     {{"B", {170, 0, 30, 100}}, {"A", {140, 0, 30, 100}}}},
    {"top, bottom, left, right, then client, whatever the creation order",
     kSize200x100,
     "object C: TPanel\n Align = alClient\n end\n"
     "object R: TPanel\n Width = 40\n Align = alRight\n end\n"
     "object L: TPanel\n Width = 30\n Align = alLeft\n end\n"
     "object Bt: TPanel\n Height = 15\n Align = alBottom\n end\n"
     "object T: TPanel\n Height = 10\n Align = alTop\n end\n",
     {},
     {{"T", {0, 0, 200, 10}},
      {"Bt", {0, 85, 200, 15}},
      {"L", {0, 10, 30, 75}},
      {"R", {160, 10, 40, 75}},
      {"C", {30, 10, 130, 75}}}},
    {"margins take room around an aligned control",
     kSize200x100,
     "object A: TPanel\n Top = 0\n Height = 20\n Align = alTop\n AlignWithMargins = True\n end\n"
     "object B: TPanel\n Top = 50\n Height = 10\n Align = alTop\n end\n"
     "object C: TPanel\n Align = alClient\n AlignWithMargins = True\n Margins.Left = 10\n Margins.Top = 0\n "
     "end\n",
     {},
     {{"A", {3, 3, 194, 20}}, {"B", {0, 26, 200, 10}}, {"C", {10, 36, 187, 61}}}},
    {"margins count only with AlignWithMargins",
     kSize200x100,
     "object A: TPanel\n Align = alClient\n Margins.Left = 10\n end\n",
     {},
     {{"A", {0, 0, 200, 100}}}},
    {"padding and bevels of the parent keep aligned children inside",
     kSize200x100,
     "object P: TPanel\n Width = 100\n Height = 50\n BevelOuter = bvNone\n Padding.Left = 5\n Padding.Top = "
     "6\n"
     " Padding.Right = 7\n Padding.Bottom = 8\n object Q: TPanel\n Align = alClient\n end\n end\n"
     "object P2: TPanel\n Left = 100\n Width = 100\n Height = 50\n BorderWidth = 2\n"
     " object Q2: TPanel\n Align = alClient\n end\n end\n",
     {},
     {{"Q", {5, 6, 88, 36}}, {"Q2", {3, 3, 94, 44}}}},
    {"anchors when the form grows by 100 each way",
     kSize200x100,
     "object A: TPanel\n Left = 150\n Top = 70\n Width = 40\n Height = 20\n Anchors = [akRight, akBottom]\n "
     "end\n"
     "object B: TPanel\n Left = 10\n Top = 10\n Width = 100\n Height = 20\n Anchors = [akLeft, akTop, "
     "akRight]\n end\n"
     "object C: TPanel\n Left = 80\n Top = 40\n Width = 40\n Height = 20\n Anchors = []\n end\n"
     "object D: TPanel\n Left = 5\n Top = 5\n Width = 10\n Height = 10\n end\n"
     "object E: TPanel\n Left = 10\n Top = 40\n Width = 50\n Height = 50\n Anchors = [akLeft, akTop, "
     "akBottom]\n end\n",
     QSize(300, 200),
     {{"A", {250, 170, 40, 20}},
      {"B", {10, 10, 200, 20}},
      {"C", {130, 90, 40, 20}},
      {"D", {5, 5, 10, 10}},
      {"E", {10, 40, 50, 150}}}},
    {"anchored children of an aligned panel follow the panel's size",
     kSize200x100,
     "object P: TPanel\n Width = 120\n Height = 40\n Align = alTop\n"
     " object A: TButton\n Left = 90\n Top = 10\n Width = 20\n Height = 20\n Anchors = [akTop, akRight]\n "
     "end\n end\n",
     {},
     {{"P", {0, 0, 200, 40}}, {"A", {170, 10, 20, 20}}}},
    {"constraints limit aligned and free controls",
     kSize200x100,
     "object T: TPanel\n Height = 10\n Align = alTop\n Constraints.MinHeight = 30\n end\n"
     "object C: TPanel\n Align = alClient\n Constraints.MaxWidth = 50\n end\n"
     "object F: TPanel\n Left = 100\n Top = 50\n Width = 10\n Height = 90\n Constraints.MinWidth = 20\n"
     " Constraints.MaxHeight = 25\n end\n",
     {},
     {{"T", {0, 0, 200, 30}}, {"C", {0, 30, 50, 70}}, {"F", {100, 50, 20, 25}}}},
    {"a form stored at 120 dpi is scaled to 96",
     "ClientWidth = 250\nClientHeight = 125\nPixelsPerInch = 120\n",
     "object A: TPanel\n Left = 120\n Top = 60\n Width = 60\n Height = 30\n end\n"
     "object B: TPanel\n Left = 180\n Top = 60\n Width = 61\n Height = 31\n end\n",
     {},
     {{"Form1", {0, 0, 200, 100}}, {"A", {96, 48, 48, 24}}, {"B", {144, 48, 49, 25}}}},
    {"damaged values: sizes are kept in range, a resolution of 0 scales nothing",
     "ClientWidth = 200\nClientHeight = 100\nPixelsPerInch = 0\n",
     "object A: TPanel\n Left = 10\n Top = 10\n Width = -50\n Height = 2000000\n end\n",
     {},
     {{"Form1", {0, 0, 200, 100}}, {"A", {10, 10, 0, 32767}}}},
    {"a flow panel wraps its controls in creation order",
     kSize200x100,
     "object P: TFlowPanel\n Width = 120\n Height = 100\n BevelOuter = bvNone\n"
     " object A: TButton\n Left = 70\n Width = 50\n Height = 20\n end\n"
     " object B: TButton\n Width = 50\n Height = 20\n end\n"
     " object C: TButton\n Width = 50\n Height = 30\n AlignWithMargins = True\n end\n end\n",
     {},
     {{"A", {0, 0, 50, 20}}, {"B", {50, 0, 50, 20}}, {"C", {3, 23, 50, 30}}}},
    {"a grid panel puts controls into their cells",
     kSize200x100,
     "object P: TGridPanel\n Width = 200\n Height = 100\n BevelOuter = bvNone\n"
     " ColumnCollection = <\n item\n SizeStyle = ssAbsolute\n Value = 60.000000000000000000\n end\n"
     " item\n Value = 100.000000000000000000\n end>\n"
     " ControlCollection = <\n item\n Column = 1\n Control = A\n Row = 0\n end\n"
     " item\n Column = 0\n Control = B\n Row = 0\n end>\n"
     " RowCollection = <\n item\n Value = 100.000000000000000000\n end>\n"
     " object A: TButton\n Width = 40\n Height = 20\n Anchors = []\n end\n"
     " object B: TButton\n Width = 40\n Height = 20\n Anchors = [akLeft, akTop, akRight, akBottom]\n end\n "
     "end\n",
     {},
     {{"A", {110, 40, 40, 20}}, {"B", {0, 0, 60, 100}}}},
    {"BevelKind's bevel is non-client: children are placed inside it, anchored to its client area",
     kSize200x100,
     "object P: TPanel\n Width = 120\n Height = 60\n Align = alTop\n BevelOuter = bvNone\n BevelKind = "
     "bkFlat\n"
     " object A: TButton\n Left = 0\n Top = 0\n Width = 20\n Height = 20\n end\n"
     " object B: TButton\n Left = 90\n Top = 30\n Width = 20\n Height = 20\n Anchors = [akRight, akBottom]\n"
     " end\n end\n"
     "object E: TEdit\n Left = 10\n Top = 70\n Width = 100\n Height = 21\n BevelKind = bkTile\n"
     " BevelEdges = [beLeft, beBottom]\n end\n",
     {},
     {{"P", {0, 0, 200, 60}, {2, 2, 2, 2}},
      {"A", {0, 0, 20, 20}},
      {"B", {170, 30, 20, 20}},
      {"E", {10, 70, 100, 21}, {2, 0, 0, 2}}}},
};

} // namespace

// Checks two things per control: the bounds VCL would report and the geometry the Qt widget really
// has. A layout that updates only one of them fails here. The title in the trace tells which row
// is meant.
TEST(VclLayout, RectanglesAsVclGivesThem) {
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.title);
        // The form owns its controls, so it has to live as long as the pointers taken from it
        // below.
        const auto form = ReadVclForm(FormText(c));
        // An unset QSize is invalid, which skips the resize. Growing 200 x 100 to 300 x 200 moves
        // a control anchored right and bottom by the full 100 pixels, stretches one anchored to
        // both sides, and shifts one without anchors by half: 80 to 130 and 40 to 90.
        if (c.resizedTo.isValid()) {
            // Width and height are set one after the other, so the layout runs through 300 x 100
            // on the way. The anchors must not lose anything at that step.
            form->SetValue(QStringLiteral("ClientWidth"), classlib::TValue::Int(c.resizedTo.width()));
            form->SetValue(QStringLiteral("ClientHeight"), classlib::TValue::Int(c.resizedTo.height()));
        }
        for (const Expected& e : c.expected) {
            // The grid panel row shows how a cell places its control. The absolute column takes
            // 60, the percent column the other 140. A has no anchors and is centred: 60 + (140 -
            // 40) / 2 = 110 and (100 - 20) / 2 = 40. B is anchored on four sides and fills its
            // cell of 60 x 100.
            const vcl::TControl* control = ControlOf(form.get(), e.name);
            ASSERT_NE(control, nullptr) << e.name;
            // Scaled sizes come from scaled edges, not from the size alone. For B at 120 dpi, Left
            // 180 becomes 144 and the right edge 241 becomes 192.8, rounded to 193, so the width
            // is 49. Its bottom edge 91 gives 73, and 73 - 48 = 25 is the height.
            EXPECT_EQ(control->BoundsRect(), e.rect) << e.name;
            // The form's own widget is left out; the table gives only its bounds, and its widget
            // has no parent to be placed in.
            if (control != form.get()) {
                // A BevelKind bevel lies inside the bounds but outside the widget. The edit E has
                // bounds of 100 x 21 at 10, 70 with bevels on the left and at the bottom, so its
                // widget is 98 x 19 at 12, 70.
                EXPECT_EQ(control->Widget()->geometry(), e.rect.marginsRemoved(e.nonClient)) << e.name;
            }
        }
    }
}

TEST(VclLayout, ResizingTheShownWidgetMovesAnchoredControls) {
    const auto form =
        ReadVclForm(QStringLiteral("object Form1: TForm\n ClientWidth = 200\n ClientHeight = 100\n"
                                   " object A: TButton\n Left = 150\n Top = 70\n Width = 40\n Height = 20\n "
                                   "Anchors = [akRight, akBottom]\n end\n"
                                   "end\n"));
    // Must be set before show(): the form then counts as shown and gets its layout events, but no
    // window appears on the screen.
    form->Widget()->setAttribute(Qt::WA_DontShowOnScreen);
    form->Widget()->show();
    // Resizes through Qt, as a user dragging the window edge does, and not through the properties.
    // The change has to find its way back from the widget to the layout.
    form->Widget()->resize(260, 130);
    // Anchored right and bottom, the button moves by the growth of 60 and 30: 150 + 60 = 210 and
    // 70 + 30 = 100.
    EXPECT_EQ(ControlOf(form.get(), "A")->Widget()->geometry(), QRect(210, 100, 40, 20));
}

TEST(VclLayout, DraggingASplitterResizesItsNeighbour) {
    const auto form =
        ReadVclForm(QStringLiteral("object Form1: TForm\n ClientWidth = 200\n ClientHeight = 100\n"
                                   " object L: TPanel\n Width = 50\n Align = alLeft\n end\n"
                                   " object S: TSplitter\n Left = 50\n end\n"
                                   " object C: TPanel\n Align = alClient\n end\n"
                                   "end\n"));
    auto* splitter = dynamic_cast<vcl::TSplitter*>(ControlOf(form.get(), "S"));
    ASSERT_NE(splitter, nullptr);
    // Neither Align nor Width is in the text, so both come from the splitter's defaults. Left = 50
    // only puts it after L in the order of left aligned controls.
    EXPECT_EQ(splitter->BoundsRect(), QRect(50, 0, 3, 100))
        << "a splitter is aligned left and 3 wide by default";
    // The neighbour is the control the splitter resizes, here the panel to its left.
    EXPECT_EQ(splitter->Neighbour(), ControlOf(form.get(), "L"));
    // L grows from 50 to 70, the splitter moves along to 70, and the client panel starts at 70 + 3
    // = 73 and keeps 200 - 73 = 127.
    splitter->DragBy(20);
    EXPECT_EQ(ControlOf(form.get(), "L")->BoundsRect(), QRect(0, 0, 70, 100));
    EXPECT_EQ(splitter->BoundsRect(), QRect(70, 0, 3, 100));
    EXPECT_EQ(ControlOf(form.get(), "C")->BoundsRect(), QRect(73, 0, 127, 100));
    // Far more than there is room for: 70 - 100 would be negative, and the panel stops at the
    // default MinSize of 30.
    splitter->DragBy(-100);
    EXPECT_EQ(ControlOf(form.get(), "L")->BoundsRect().width(), 30) << "MinSize keeps the neighbour";
}

TEST(VclLayout, AFrameWithoutSizeHasItsConstructorsSize) {
    // ReadVclForm would register the classes, but it reads its root as a TForm. A frame goes to
    // ReadFormText directly, so the registration has to be done here first.
    testsupport::RegisterVclClasses();
    const std::unique_ptr<vcl::TControl> frame = testsupport::ReadFormText<vcl::TControl>(
        QStringLiteral("object Frame1: TFrame\nend\n"), QStringLiteral("TFrame"));
    // The text has no bounds at all, so the size can only come from the frame's defaults.
    EXPECT_EQ(frame->BoundsRect(), QRect(0, 0, 320, 240));
}

// As in VCL the menu bar lies outside the client area: a control at the top stays below it.
TEST(VclLayout, MainMenuBarSitsAboveTheClientArea) {
    const auto form = ReadVclForm(QStringLiteral(
        "object Form1: TForm\n ClientWidth = 200\n ClientHeight = 100\n Menu = MainMenu1\n"
        " object A: TButton\n Left = 0\n Top = 0\n Width = 40\n Height = 20\n end\n"
        " object MainMenu1: TMainMenu\n object File1: TMenuItem\n Caption = 'File'\n end\n end\n"
        "end\n"));
    QWidget* formWidget = form->Widget();
    // Looks at direct children only, so a menu bar deeper inside the form wouldn't count.
    const auto* bar = formWidget->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(bar, nullptr);
    // With a bar of height 0 the two checks below would hold even if it covered the client area.
    ASSERT_GT(bar->height(), 0);
    QWidget* button = ControlOf(form.get(), "A")->Widget();
    // Maps through whatever containers lie between button and form. The button's Top stays 0, yet
    // on the form's widget it starts at the lower edge of the bar.
    EXPECT_EQ(button->mapTo(formWidget, QPoint(0, 0)), QPoint(0, bar->height()));
    // The bar adds to the height of the widget and takes nothing from the 100 pixels of client
    // area.
    EXPECT_EQ(formWidget->size(), QSize(200, 100 + bar->height()));
}

// A parent of very many children keeps each one where its bounds say and paints the later ones
// over the earlier ones, also when their widgets go into bands of their own; an anchored one still
// follows the parent's size.
TEST(VclLayout, ManySiblingsKeepTheirPlacesAndStacking) {
    // Well above the number of children at which widgets are split into bands.
    constexpr int kPanels = 1000;
    QString text = QStringLiteral("object Form1: TForm\n ClientWidth = 200\n ClientHeight = 100\n");
    // Places are counted in a raster of 20 by 10 cells of 10 pixels, which just fills the client
    // area. After 200 panels it starts again, so five layers lie on top of each other. P500 has
    // column 0 and row 25 % 10 = 5, so it stands at 0, 50.
    for (int i = 0; i < kPanels; ++i)
        text += QStringLiteral(" object P%1: TPanel\n Left = %2\n Top = %3\n Width = 10\n Height = 10\n"
                               " Color = clRed\n ParentBackground = False\n end\n")
                    .arg(i)
                    .arg(i % 20 * 10)
                    .arg(i / 20 % 10 * 10);
    // Last shares its place with P0 and four other red panels and is created after them. Anchored
    // covers red panels too, in the cell at 180, 90. ParentBackground is off so that the panels
    // show their own colour.
    text += QStringLiteral(" object Last: TPanel\n Left = 0\n Top = 0\n Width = 10\n Height = 10\n"
                           " Color = clLime\n ParentBackground = False\n end\n"
                           " object Anchored: TPanel\n Left = 180\n Top = 90\n Width = 10\n Height = 10\n"
                           " Anchors = [akTop, akRight]\n Color = clBlue\n ParentBackground = False\n end\n"
                           "end\n");
    const auto form = ReadVclForm(text);
    // The first, a middle and the last panel of the raster, and the two special ones after it, so
    // places are checked from both ends of the creation order.
    for (const char* name : {"P0", "P500", "P999", "Last", "Anchored"}) {
        SCOPED_TRACE(name);
        const vcl::TControl* c = ControlOf(form.get(), name);
        ASSERT_NE(c, nullptr);
        // The widget's parent may be a band and not the form, so its geometry would be relative to
        // that band. Mapping to the form makes it comparable with the bounds.
        EXPECT_EQ(QRect(c->Widget()->mapTo(form->Widget(), QPoint()), c->Widget()->size()), c->BoundsRect());
    }
    // A few hundred widgets to a parent at most (256 and the bands), never all thousand.
    for (const vcl::TControl* c : form->Controls())
        EXPECT_LE(c->Widget()->parentWidget()->children().size(), 300) << c->Name().toStdString();

    form->Widget()->setAttribute(Qt::WA_DontShowOnScreen);
    form->Widget()->show();
    const QImage image = form->Widget()->grab().toImage();
    // clLime is pure green, the same as Qt::green. Red here would mean that an earlier panel
    // covers a later one.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::green)) << "the last panel lies on top";
    // Column 10, row 5 of the raster, where only the red panels lie.
    EXPECT_EQ(image.pixelColor(105, 55), QColor(Qt::red));
    // Only the width grows, by 60, so the panel anchored right goes from 180 to 240 and keeps its
    // top at 90.
    form->Widget()->resize(260, 100);
    const vcl::TControl* anchored = ControlOf(form.get(), "Anchored");
    EXPECT_EQ(QRect(anchored->Widget()->mapTo(form->Widget(), QPoint()), anchored->Widget()->size()),
              QRect(240, 90, 10, 10));
    // x = 245 lies beyond the old width of 200. If the bands kept their old size, the panel would
    // have the right position but be clipped away.
    EXPECT_EQ(form->Widget()->grab().toImage().pixelColor(245, 95), QColor(Qt::blue)) << "bands grow along";
}

// A screen of 120, 144 or 192 dpi: a Scaled form is scaled by the screen's resolution against its own,
// positions, sizes and fonts, as Delphi's ChangeScale does (MulDiv, halves away from zero); a frame
// placed in it once, with the form.
TEST(VclLayout, AScaledFormIsScaledToTheScreensResolutionOnce) {
    // Positions are multiplied by screen / PixelsPerInch. For the first row the factor is 1.5: A's
    // right edge 10 + 41 = 51 gives 76.5, rounded to 77, and 77 - 15 = 62 is the width. Scaling
    // the 41 alone gives 61.5, which also rounds to 62, but on the 120 screen the edges make the
    // difference clear for positions: 13 and 64 leave 51.
    const struct {
        int screen; // the screen's pixels per inch
        const char* title;
        const char* form;
        const char* children;
        // For the frame rows this shows that nested contents are scaled once. On the 144 screen B
        // goes from 10 to 15; a second scaling by the frame would make it 23.
        std::vector<Expected> expected;
        // Negative as in VCL, where that means the height of the characters without the leading.
        // Halves round away from zero here too: the default -11 at a factor of 1.5 is -16.5 and
        // becomes -17.
        int fontHeight; // the form's Font.Height after loading
    } cases[] = {
        {144,
         "designed at 96",
         "ClientWidth = 200\nClientHeight = 100\nPixelsPerInch = 96\nFont.Height = -12\n",
         "object A: TPanel\n Left = 10\n Top = 10\n Width = 41\n Height = 21\n end\n",
         {{"Form1", {0, 0, 300, 150}}, {"A", {15, 15, 62, 32}}}, // the right and bottom edges scaled
         -18},
        {144,
         "designed at 120",
         "ClientWidth = 250\nClientHeight = 125\nPixelsPerInch = 120\n",
         "object A: TPanel\n Left = 100\n Top = 50\n Width = 50\n Height = 25\n end\n",
         {{"Form1", {0, 0, 300, 150}}, {"A", {120, 60, 60, 30}}},
         -13}, // the default -11, scaled by 144/120
        {144,
         "designed at 144",
         "ClientWidth = 300\nClientHeight = 150\nPixelsPerInch = 144\nFont.Height = -18\n",
         "object A: TPanel\n Left = 15\n Top = 15\n Width = 60\n Height = 30\n end\n",
         {{"Form1", {0, 0, 300, 150}}, {"A", {15, 15, 60, 30}}},
         -18},
        {144,
         "not Scaled",
         "ClientWidth = 200\nClientHeight = 100\nPixelsPerInch = 96\nScaled = False\nFont.Height = -12\n",
         "object A: TPanel\n Left = 10\n Top = 10\n Width = 40\n Height = 20\n end\n",
         {{"Form1", {0, 0, 200, 100}}, {"A", {10, 10, 40, 20}}},
         -12},
        {144,
         "a frame designed at 96 inside it",
         "ClientWidth = 200\nClientHeight = 100\nPixelsPerInch = 96\n",
         "object F: TFrame\n Left = 20\n Top = 20\n Width = 100\n Height = 50\n PixelsPerInch = 96\n"
         " object B: TPanel\n Left = 10\n Top = 10\n Width = 20\n Height = 10\n end\n end\n",
         {{"Form1", {0, 0, 300, 150}}, {"F", {30, 30, 150, 75}}, {"B", {15, 15, 30, 15}}},
         -17},
        {120,
         "designed at 96, on a screen of 120",
         "ClientWidth = 200\nClientHeight = 100\nPixelsPerInch = 96\nFont.Height = -12\n",
         "object A: TPanel\n Left = 10\n Top = 10\n Width = 41\n Height = 21\n end\n",
         {{"Form1", {0, 0, 250, 125}}, {"A", {13, 13, 51, 26}}}, // 12.5 to 13, the right edge 63.75 to 64
         -15},
        {120,
         "designed at 120, on a screen of 120",
         "ClientWidth = 250\nClientHeight = 125\nPixelsPerInch = 120\nFont.Height = -15\n",
         "object A: TPanel\n Left = 100\n Top = 50\n Width = 50\n Height = 25\n end\n",
         {{"Form1", {0, 0, 250, 125}}, {"A", {100, 50, 50, 25}}},
         -15},
        {192,
         "designed at 96, on a screen of 192",
         "ClientWidth = 200\nClientHeight = 100\nPixelsPerInch = 96\nFont.Height = -12\n",
         "object A: TPanel\n Left = 10\n Top = 10\n Width = 41\n Height = 21\n end\n",
         {{"Form1", {0, 0, 400, 200}}, {"A", {20, 20, 82, 42}}},
         -24},
        {192,
         "designed at 120, on a screen of 192",
         "ClientWidth = 250\nClientHeight = 125\nPixelsPerInch = 120\n",
         "object A: TPanel\n Left = 100\n Top = 50\n Width = 50\n Height = 25\n end\n",
         {{"Form1", {0, 0, 400, 200}}, {"A", {160, 80, 80, 40}}},
         -18}, // -17.6
        {192,
         "designed at 144, on a screen of 192",
         "ClientWidth = 300\nClientHeight = 150\nPixelsPerInch = 144\nFont.Height = -18\n",
         "object A: TPanel\n Left = 15\n Top = 15\n Width = 60\n Height = 30\n end\n",
         {{"Form1", {0, 0, 400, 200}}, {"A", {20, 20, 80, 40}}},
         -24},
        {192,
         "a frame designed at 96 inside a form of 96, on a screen of 192",
         "ClientWidth = 200\nClientHeight = 100\nPixelsPerInch = 96\n",
         "object F: TFrame\n Left = 20\n Top = 20\n Width = 100\n Height = 50\n PixelsPerInch = 96\n"
         " object B: TPanel\n Left = 10\n Top = 10\n Width = 20\n Height = 10\n end\n end\n",
         {{"Form1", {0, 0, 400, 200}}, {"F", {40, 40, 200, 100}}, {"B", {20, 20, 40, 20}}},
         -22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Must be set before the form is read, because scaling happens during loading. A form that
        // already exists is not what is tested here.
        vcl::TCustomForm::SetScreenPixelsPerInch(c.screen);
        const auto form = ReadVclForm(QStringLiteral("object Form1: TForm\n%1%2end\n")
                                          .arg(QString::fromLatin1(c.form), QString::fromLatin1(c.children)));
        for (const Expected& e : c.expected) {
            const vcl::TControl* control = ControlOf(form.get(), e.name);
            ASSERT_NE(control, nullptr) << e.name;
            // Bounds only; the widgets' geometry is compared in the main table's test.
            EXPECT_EQ(control->BoundsRect(), e.rect) << e.name;
        }
        // The font is an object of its own inside the form. It is checked separately because
        // scaling the bounds alone would leave the texts at their old size.
        const classlib::TPersistent* font = form->SubObjectForReading(QStringLiteral("Font"));
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->IntValue(QStringLiteral("Height")), c.fontHeight);
    }
    // The setting is shared by all forms, and the other tests expect rectangles for the standard
    // resolution, so it goes back to that value.
    vcl::TCustomForm::SetScreenPixelsPerInch(vcl::TCustomForm::kScreenPixelsPerInch);
}

namespace {

// Global because Qt's message handler is a plain function without a place for data of its own.
QStringList gQtWarnings;

// Stores warnings and drops every other kind of message, so nothing is printed while this handler
// is installed.
void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg)
        gQtWarnings.append(message);
}

} // namespace

// Layouts of real forms ask Qt for nothing it refuses: an empty scroll box gives its content no
// minimum size of -1 x -1.
TEST(VclLayout, EmptyScrollBoxesLeaveQtNothingToRefuse) {
    // Empties what an earlier run in the same process may have left, for example when tests are
    // repeated.
    gQtWarnings.clear();
    // Keeps the former handler so that it can be put back for the tests that follow.
    const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
    {
        // Lives in a block of its own, so the form is destroyed while the handler is still
        // installed and warnings from its destruction are caught as well.
        const auto form =
            ReadVclForm(QStringLiteral("object Form1: TForm\n ClientWidth = 200\n ClientHeight = 100\n"
                                       " object S: TScrollBox\n Width = 100\n Height = 80\n end\n"
                                       "end\n"));
        form->Widget()->setAttribute(Qt::WA_DontShowOnScreen);
        form->Widget()->show();
        // A further layout pass after the first one from show(), since a bad minimum size could be
        // set in either.
        form->Widget()->resize(260, 130);
    }
    // Comes before the check, so that messages printed from here on take the usual way again.
    qInstallMessageHandler(previous);
    // Looks only for Qt's complaint about negative sizes. Other warnings, such as those of the
    // platform, don't fail the test, but they are printed along with it when it fails.
    EXPECT_TRUE(gQtWarnings.filter(QStringLiteral("Negative sizes")).isEmpty())
        << gQtWarnings.join(u'\n').toStdString();
}
