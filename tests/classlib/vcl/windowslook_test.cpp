// The controls of VCL forms in the colours and sizes of Windows: one table of probes (control,
// state, point, colour) per look, Windows 10's themed controls first, then Windows 11's and the
// classic bevels; and widgets outside a form keep the application's style.
#include "classlib/uihooks.h"
#include "classlib/vcl/windowslook.h"
#include "tests/classlib/vcl/formreading.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <span>

using testsupport::ControlOf;
using testsupport::ReadVclForm;
using vcl::WindowsLook;

namespace {

// What Picture does to the control before taking its picture. Hot marks the widgets as under the
// mouse; Pressed pushes a button down without marking it as hot, and changes nothing on a widget
// that is not a button.
enum class State { Normal, Hot, Pressed };

// One row of the tables below. Picture uses control and setup to make an image, and CheckProbes
// uses the rest to judge one pixel of it. The rows are written as plain lists of values, so the
// order of the fields must stay as it is.
struct Probe {
    const char* control; // form text of the control, named C
    const char* state;   // what the probe shows, for the message
    State setup;
    QPoint at; // negative: from the right or bottom edge (-1 is the last pixel)
    // Written with a full alpha byte, as pixel() returns it, though Near compares only red, green
    // and blue.
    QRgb expected;
    // The largest difference allowed in each single channel, not in their sum.
    int tolerance = 6; // anti-aliased glyphs get more
};

// The offset of 8 keeps the control clear of the form's edge and plays no part in the probes,
// whose points count from the control's own top left corner.
constexpr const char* kButton = "object C: TButton\n Left = 8\n Top = 8\n Width = 75\n Height = 25\n end\n";
constexpr const char* kDefault =
    "object C: TButton\n Left = 8\n Top = 8\n Width = 75\n Height = 25\n Default = True\n end\n";
constexpr const char* kDisabled =
    "object C: TButton\n Left = 8\n Top = 8\n Width = 75\n Height = 25\n Enabled = False\n end\n";
// The box is 13 pixels high and centred in the 17 of the control, so it covers rows 2 to 14. Row 8
// is its middle, where most probes read, and the classic probes find its top lines at rows 2 and
// 3.
constexpr const char* kCheck = "object C: TCheckBox\n Left = 8\n Top = 8\n Width = 97\n Height = 17\n end\n";
constexpr const char* kChecked =
    "object C: TCheckBox\n Left = 8\n Top = 8\n Width = 97\n Height = 17\n Checked = True\n end\n";
constexpr const char* kRadio =
    "object C: TRadioButton\n Left = 8\n Top = 8\n Width = 97\n Height = 17\n Checked = True\n end\n";
constexpr const char* kCheckOff =
    "object C: TCheckBox\n Left = 8\n Top = 8\n Width = 97\n Height = 17\n Enabled = False\n end\n";
constexpr const char* kEditOff =
    "object C: TEdit\n Left = 8\n Top = 8\n Width = 121\n Height = 21\n Enabled = False\n end\n";
constexpr const char* kEdit = "object C: TEdit\n Left = 8\n Top = 8\n Width = 121\n Height = 21\n end\n";
// Eighteen lines are far more than 89 pixels can show, so the scroll bar has a thumb shorter than
// its track: the probe at row 20 finds the thumb and the one at row 40 the bare track.
constexpr const char* kMemo =
    "object C: TMemo\n Left = 8\n Top = 8\n Width = 185\n Height = 89\n"
    " Lines.Strings = ('1' '2' '3' '4' '5' '6' '7' '8' '9' '10' '11' '12' '13' '14' '15' '16' '17' '18')\n"
    " ScrollBars = ssVertical\n end\n";
// Without word wrap there is a horizontal scroll bar too, and the two bars leave a corner at the
// bottom right that neither of them covers.
constexpr const char* kMemoBoth =
    "object C: TMemo\n Left = 8\n Top = 8\n Width = 185\n Height = 89\n"
    " Lines.Strings = ('1' '2' '3' '4' '5' '6' '7' '8' '9' '10' '11' '12' '13' '14' '15' '16' '17' '18')\n"
    " ScrollBars = ssBoth\n WordWrap = False\n end\n";
// ItemIndex = 0 selects the first row, the one that the probes at height 4 read.
constexpr const char* kList = "object C: TListBox\n Left = 8\n Top = 8\n Width = 121\n Height = 97\n"
                              " Items.Strings = ('Alpha' 'Beta')\n ItemIndex = 0\n end\n";
constexpr const char* kCombo = "object C: TComboBox\n Left = 8\n Top = 8\n Width = 145\n Height = 21\n end\n";
// Differs from kCombo in the style alone. A drop-down list has no field to type in and is drawn
// with a button's colours, while the editable one looks like an edit.
constexpr const char* kDropList =
    "object C: TComboBox\n Left = 8\n Top = 8\n Width = 145\n Height = 21\n Style = csDropDownList\n end\n";
// Position 0 puts the thumb at the left end, where the probes check its first column, 8, and the
// bare ground beside it, 7. The tick for the minimum stands below the thumb's middle, at 13.
constexpr const char* kTrack =
    "object C: TTrackBar\n Left = 8\n Top = 8\n Width = 150\n Height = 45\n Position = 0\n end\n";
// With the usual maximum of 100, position 50 fills the bar to about x = 75, so the probes at 30
// and 120 lie well on either side of the border between the two parts.
constexpr const char* kProgress =
    "object C: TProgressBar\n Left = 8\n Top = 8\n Width = 150\n Height = 17\n Position = 50\n end\n";
constexpr const char* kPages =
    "object C: TPageControl\n Left = 8\n Top = 8\n Width = 289\n Height = 193\n ActivePage = S1\n"
    " object S1: TTabSheet\n Caption = 'One'\n end\n object S2: TTabSheet\n Caption = 'Two'\n end\n end\n";
// One column of 80 pixels in a list of 250: x = 40 is inside the section, x = 200 beyond it. The
// frame takes column 0, so the section covers 1 to 80 and its separator is read at 80.
constexpr const char* kHeader =
    "object C: TListView\n Left = 8\n Top = 8\n Width = 250\n Height = 150\n ViewStyle = vsReport\n"
    " Columns = <\n item\n Caption = 'Name'\n Width = 80\n end>\n end\n";
constexpr const char* kGroup =
    "object C: TGroupBox\n Left = 8\n Top = 8\n Width = 185\n Height = 105\n Caption = 'Group'\n end\n";
// 281 + 19 = 300, the height of Picture's form, and the width is the form's 400, so the bar fills
// the bottom edge as it would in a real form. The size grip is then in the corner that the probe
// at -3, -3 reads.
constexpr const char* kStatus =
    "object C: TStatusBar\n Left = 0\n Top = 281\n Width = 400\n Height = 19\n Panels = <\n item\n"
    " Width = 100\n end\n item\n Width = 50\n end>\n end\n";
constexpr const char* kUpDown = "object C: TUpDown\n Left = 8\n Top = 8\n Width = 17\n Height = 21\n end\n";
// Without Ctl3D, of its own or its parent's: Windows' plain window border.
constexpr const char* kFlatEdit =
    "object P: TPanel\n Left = 0\n Top = 0\n Width = 300\n Height = 100\n Ctl3D = False\n"
    " object C: TEdit\n Left = 8\n Top = 8\n Width = 121\n Height = 21\n end\n end\n";
constexpr const char* kFlatMemo =
    "object C: TMemo\n Left = 8\n Top = 8\n Width = 185\n Height = 89\n Ctl3D = False\n end\n";
constexpr const char* kSpin = "object C: TSpinEdit\n Left = 8\n Top = 8\n Width = 121\n Height = 22\n"
                              " MaxValue = 10\n MinValue = 0\n Value = 5\n end\n";
// No columns, rows or sizes are given, so the probes depend on the defaults of TStringGrid: 30, 10
// lies in the fixed titles, 100, 40 in the selected first cell, and 250, 60 in an ordinary one.
constexpr const char* kGrid =
    "object C: TStringGrid\n Left = 8\n Top = 8\n Width = 320\n Height = 120\n end\n";
// BevelKind's bevel in the non-client area, of every class that publishes it; the client area
// (the control's own border, its field) lies inside it.
constexpr const char* kFlatBevelEdit = "object C: TEdit\n Left = 8\n Top = 8\n Width = 121\n Height = 21\n"
                                       " BorderStyle = bsNone\n BevelKind = bkFlat\n end\n";
// BorderStyle = bsNone leaves BevelKind's two lines alone at the edge; with a border, the memo's
// own frame would follow inside them.
constexpr const char* kTileBevelMemo = "object C: TMemo\n Left = 8\n Top = 8\n Width = 185\n Height = 89\n"
                                       " BorderStyle = bsNone\n BevelKind = bkTile\n end\n";
// The bevel takes two pixels on each side, so 25 pixels of height leave 21 for the combo box
// itself. Its own border is therefore probed at row 2 and not at row 0.
constexpr const char* kSoftBevelCombo =
    "object C: TComboBox\n Left = 8\n Top = 8\n Width = 145\n Height = 25\n BevelKind = bkSoft\n"
    " BevelInner = bvLowered\n BevelOuter = bvRaised\n end\n";
// Three pixels of bevel on the left and the top only. At the top, row 0 is the bevel's line, rows
// 1 and 2 take the control's yellow, and the edit's own border follows at row 3. At the bottom,
// which BevelEdges leaves out, that border is the very last row.
constexpr const char* kWideBevelEdit =
    "object C: TEdit\n Left = 8\n Top = 8\n Width = 121\n Height = 25\n BevelKind = bkFlat\n"
    " BevelInner = bvNone\n BevelWidth = 3\n BevelEdges = [beLeft, beTop]\n Color = clYellow\n end\n";
// Without Ctl3D the tile bevel loses its shadow and highlight: the outer line takes the window
// frame's colour and the inner one the window's.
constexpr const char* kMonoBevelList =
    "object C: TListBox\n Left = 8\n Top = 8\n Width = 121\n Height = 97\n BevelKind = bkTile\n"
    " Ctl3D = False\n end\n";
// A flat speed button: no face until the mouse is over it, then the tool bar's.
constexpr const char* kFlatSpeed = "object C: TSpeedButton\n Left = 8\n Top = 8\n Width = 60\n Height = 22\n"
                                   " Flat = True\n end\n";
// A control bar has a tile bevel unless its text says otherwise.
constexpr const char* kControlBar =
    "object C: TControlBar\n Left = 8\n Top = 8\n Width = 200\n Height = 30\n end\n";
// A form's StyleElements name what a VCL style may draw; without one, the theme draws as ever.
constexpr const char* kNoStyleElements = "object C: TEdit\n Left = 8\n Top = 8\n Width = 121\n Height = 21\n"
                                         " StyleElements = []\n end\n";
// A control's own Color where Windows honours it: an edit's field, a panel without ParentBackground;
// a themed panel with ParentBackground shows its parent whatever its Color says.
constexpr const char* kYellowEdit = "object C: TEdit\n Left = 8\n Top = 8\n Width = 121\n Height = 21\n"
                                    " Color = clYellow\n end\n";
// Paired with kRedThemedPanel, which differs only in leaving ParentBackground out, so the two
// probes show that this property decides whether the red appears.
constexpr const char* kRedPanel = "object C: TPanel\n Left = 8\n Top = 8\n Width = 100\n Height = 40\n"
                                  " Color = clRed\n ParentBackground = False\n end\n";
constexpr const char* kRedThemedPanel = "object C: TPanel\n Left = 8\n Top = 8\n Width = 100\n Height = 40\n"
                                        " Color = clRed\n end\n";

// Each row gets a new form from Picture, so rows do not affect each other and their order is free.
// Rows that share a control text differ in the state or the point. Where a probe hits the rounded
// or slanted edge of a glyph, the last number widens the tolerance, up to 90 for the check mark
// and the ring of the radio button.
const Probe kWindows10[] = {
    {kButton, "button face", State::Normal, {4, 4}, 0xFFE1E1E1},
    {kButton, "button border", State::Normal, {30, 0}, 0xFFADADAD},
    {kButton, "button border, bottom right", State::Normal, {-1, -1}, 0xFFADADAD},
    {kButton, "hot button face", State::Hot, {4, 4}, 0xFFE5F1FB},
    {kButton, "hot button border", State::Hot, {30, 0}, 0xFF0078D7},
    {kButton, "pressed button face", State::Pressed, {4, 4}, 0xFFCCE4F7},
    {kButton, "pressed button border", State::Pressed, {30, 0}, 0xFF005499},
    {kDefault, "default button frame, outer line", State::Normal, {30, 0}, 0xFF0078D7},
    {kDefault, "default button frame, inner line", State::Normal, {30, 1}, 0xFF0078D7},
    {kDefault, "default button face", State::Normal, {4, 4}, 0xFFE1E1E1},
    {kDisabled, "disabled button face", State::Normal, {4, 4}, 0xFFCCCCCC},
    {kDisabled, "disabled button border", State::Normal, {30, 0}, 0xFFBFBFBF},
    {kCheck, "check box border", State::Normal, {0, 8}, 0xFF333333},
    {kCheck, "check box inside", State::Normal, {6, 8}, 0xFFFFFFFF},
    {kCheck, "check box 13 pixels wide", State::Normal, {12, 8}, 0xFF333333},
    {kCheck, "check box ends after 13 pixels", State::Normal, {13, 8}, 0xFFF0F0F0},
    {kCheck, "hot check box border", State::Hot, {0, 8}, 0xFF0078D7},
    {kCheck, "pressed check box inside", State::Pressed, {6, 8}, 0xFFCCE4F7},
    {kChecked, "check mark", State::Normal, {5, 10}, 0xFF333333, 90},
    {kCheckOff, "disabled check box border", State::Normal, {0, 8}, 0xFFCCCCCC},
    {kRadio, "radio button dot", State::Normal, {6, 8}, 0xFF333333},
    {kRadio, "hot radio button ring", State::Hot, {0, 8}, 0xFF0078D7, 90},
    {kRadio, "radio button ring inside", State::Normal, {2, 8}, 0xFFFFFFFF, 20},
    {kRadio, "radio button ring", State::Normal, {0, 8}, 0xFF333333, 90},
    {kEdit, "edit border", State::Normal, {60, 0}, 0xFF7A7A7A},
    {kEdit, "edit border, left", State::Normal, {0, 10}, 0xFF7A7A7A},
    {kEdit, "edit inside", State::Normal, {60, 1}, 0xFFFFFFFF},
    {kEditOff, "disabled edit border", State::Normal, {60, 0}, 0xFFCCCCCC},
    {kEditOff, "disabled edit inside", State::Normal, {60, 10}, 0xFFF0F0F0},
    {kMemo, "memo border", State::Normal, {60, 0}, 0xFF7A7A7A},
    {kMemo, "scroll bar track", State::Normal, {-9, 40}, 0xFFF0F0F0},
    {kMemo, "scroll bar thumb", State::Normal, {-9, 20}, 0xFFCDCDCD},
    {kMemo, "scroll bar arrow", State::Normal, {-10, 10}, 0xFF606060},
    {kList, "list box border", State::Normal, {60, 0}, 0xFF828790},
    {kList, "selected item", State::Normal, {60, 4}, 0xFF0078D7},
    {kCombo, "editable combo box border", State::Normal, {60, 0}, 0xFF7A7A7A},
    {kCombo, "editable combo box field", State::Normal, {-10, 3}, 0xFFFFFFFF},
    {kDropList, "drop-down list face", State::Normal, {4, 4}, 0xFFE1E1E1},
    {kDropList, "drop-down list border", State::Normal, {60, 0}, 0xFFADADAD},
    {kDropList, "hot drop-down list face", State::Hot, {4, 4}, 0xFFE5F1FB},
    {kDropList, "hot drop-down list border", State::Hot, {60, 0}, 0xFF0078D7},
    {kCombo, "hot editable combo box border", State::Hot, {60, 0}, 0xFF171717},
    {kTrack, "track bar thumb", State::Normal, {13, 12}, 0xFF007AD9},
    {kTrack, "track bar channel", State::Normal, {80, 16}, 0xFFE7EAEA},
    {kTrack, "track bar channel border", State::Normal, {80, 14}, 0xFFD6D6D6},
    {kTrack, "track bar tick at the minimum", State::Normal, {13, 32}, 0xFFC4C4C4},
    {kTrack, "track bar thumb starts where the channel does", State::Normal, {8, 12}, 0xFF007AD9},
    {kTrack, "nothing left of the thumb", State::Normal, {7, 12}, 0xFFF0F0F0},
    {kProgress, "progress bar, the green part", State::Normal, {30, 8}, 0xFF06B025},
    {kProgress, "progress bar, the rest", State::Normal, {120, 8}, 0xFFE6E6E6},
    {kProgress, "progress bar border", State::Normal, {120, 0}, 0xFFBCBCBC},
    {kPages, "page control pane", State::Normal, {140, -3}, 0xFFFFFFFF},
    {kPages, "page control pane border", State::Normal, {140, -1}, 0xFFD9D9D9},
    {kHeader, "header section", State::Normal, {40, 4}, 0xFFFFFFFF},
    {kHeader, "header separator", State::Normal, {80, 4}, 0xFFE5E5E5},
    {kHeader, "header past the last column", State::Normal, {200, 4}, 0xFFFFFFFF},
    {kGroup, "group box frame", State::Normal, {90, -1}, 0xFFDCDCDC},
    {kGroup, "group box frame, left", State::Normal, {0, 60}, 0xFFDCDCDC},
    {kStatus, "status panel separator", State::Normal, {98, 10}, 0xFFDCDCDC},
    {kStatus, "size grip dot", State::Normal, {-3, -3}, 0xFFBCBCBC},
    {kUpDown, "up-down face", State::Normal, {3, 3}, 0xFFE1E1E1},
    {kFlatEdit, "edit without Ctl3D (its panel's)", State::Normal, {60, 0}, 0xFF646464},
    {kFlatMemo, "memo without Ctl3D", State::Normal, {60, 0}, 0xFF646464},
    {kFlatMemo, "memo without Ctl3D, a single line", State::Normal, {60, 1}, 0xFFFFFFFF},
    {kSpin, "spin edit border", State::Normal, {40, 0}, 0xFF7A7A7A},
    {kSpin, "spin edit's up button", State::Normal, {-4, 3}, 0xFFE1E1E1},
    {kSpin, "spin edit's down button", State::Normal, {-4, -4}, 0xFFE1E1E1},
    {kSpin, "spin edit's up arrow", State::Normal, {-9, 5}, 0xFF606060},
    {kGrid, "themed grid title", State::Normal, {30, 10}, 0xFFFFFFFF},
    {kGrid, "cell", State::Normal, {250, 60}, 0xFFFFFFFF},
    {kMemoBoth, "corner between the scroll bars", State::Normal, {-9, -9}, 0xFFF0F0F0},
    {kGrid, "selected cell", State::Normal, {100, 40}, 0xFF0078D7},
    {kFlatBevelEdit, "flat bevel: shadow line outside", State::Normal, {60, 0}, 0xFFA0A0A0},
    {kFlatBevelEdit, "flat bevel: face line inside", State::Normal, {60, 1}, 0xFFF0F0F0},
    {kFlatBevelEdit, "flat bevel: right, shadow line", State::Normal, {-1, 10}, 0xFFA0A0A0},
    {kFlatBevelEdit, "flat bevel: bottom, face line", State::Normal, {60, -2}, 0xFFF0F0F0},
    {kFlatBevelEdit, "the edit's field inside the bevel", State::Normal, {60, 3}, 0xFFFFFFFF},
    {kTileBevelMemo, "tile bevel: lowered outer line, top", State::Normal, {60, 0}, 0xFFA0A0A0},
    {kTileBevelMemo, "tile bevel: raised inner line, top", State::Normal, {60, 1}, 0xFFFFFFFF},
    {kTileBevelMemo, "tile bevel: lowered outer line, bottom", State::Normal, {60, -1}, 0xFFFFFFFF},
    {kTileBevelMemo, "tile bevel: raised inner line, bottom", State::Normal, {60, -2}, 0xFFA0A0A0},
    {kSoftBevelCombo, "soft bevel: raised outer line, top", State::Normal, {60, 0}, 0xFFFFFFFF},
    {kSoftBevelCombo, "soft bevel: raised outer line, bottom", State::Normal, {60, -1}, 0xFF696969},
    {kSoftBevelCombo, "soft bevel: lowered inner line, top", State::Normal, {60, 1}, 0xFFA0A0A0},
    {kSoftBevelCombo, "soft bevel: lowered inner line, bottom", State::Normal, {60, -2}, 0xFFE3E3E3},
    {kSoftBevelCombo, "the combo box's own border inside", State::Normal, {60, 2}, 0xFF7A7A7A},
    {kWideBevelEdit, "wide bevel: its one line", State::Normal, {60, 0}, 0xFFA0A0A0},
    {kWideBevelEdit, "wide bevel: the rest in the control's colour", State::Normal, {60, 2}, 0xFFFFFF00},
    {kWideBevelEdit, "wide bevel: left side", State::Normal, {1, 12}, 0xFFFFFF00},
    {kWideBevelEdit, "wide bevel: the edit's border after three pixels", State::Normal, {60, 3}, 0xFF7A7A7A},
    {kWideBevelEdit, "wide bevel: no bevel at the bottom", State::Normal, {60, -1}, 0xFF7A7A7A},
    {kMonoBevelList, "bevel without Ctl3D: window frame outside", State::Normal, {60, 0}, 0xFF646464},
    {kMonoBevelList, "bevel without Ctl3D: window colour inside", State::Normal, {60, 1}, 0xFFFFFFFF},
    {kFlatSpeed, "flat speed button: no face", State::Normal, {30, 0}, 0xFFF0F0F0},
    {kFlatSpeed, "hot flat speed button: the tool bar's face", State::Hot, {10, 10}, 0xFFE5F3FF},
    {kFlatSpeed, "hot flat speed button: the tool bar's border", State::Hot, {30, 0}, 0xFFCCE8FF},
    {kControlBar, "control bar's own tile bevel", State::Normal, {60, 0}, 0xFFA0A0A0},
    {kControlBar, "control bar's own tile bevel, inner line", State::Normal, {60, 1}, 0xFFFFFFFF},
    {kNoStyleElements, "edit border without style elements", State::Normal, {60, 0}, 0xFF7A7A7A},
    {kYellowEdit, "an edit's own colour", State::Normal, {60, 10}, 0xFFFFFF00},
    {kRedPanel, "a panel's own colour", State::Normal, {50, 20}, 0xFFFF0000},
    {kRedThemedPanel, "a themed panel shows its parent", State::Normal, {50, 20}, 0xFFF0F0F0},
};

// The tolerance of 20 is for edges that are blended with the ground, as on a rounded button; the
// corner at 0, 0 must even show the form's own colour. The white check mark is thin, so its pixel
// is partly accent and gets 120. The last row holds the same colour as in the Windows 10 table:
// BevelKind's bevel does not change between these two looks.
const Probe kWindows11[] = {
    {kButton, "button face", State::Normal, {8, 8}, 0xFFFDFDFD},
    {kButton, "button border", State::Normal, {30, 0}, 0xFFD0D0D0, 20},
    {kButton, "rounded corner", State::Normal, {0, 0}, 0xFFF0F0F0, 20},
    {kDefault, "default button frame", State::Normal, {30, 0}, 0xFF005FB8, 20},
    {kChecked, "checked box filled with the accent", State::Normal, {6, 4}, 0xFF005FB8, 20},
    {kChecked, "white check mark", State::Normal, {5, 10}, 0xFFFFFFFF, 120},
    {kList, "selected item", State::Normal, {60, 4}, 0xFF005FB8},
    {kTrack, "track bar thumb", State::Normal, {13, 12}, 0xFF005FB8},
    {kFlatBevelEdit, "flat bevel: shadow line outside", State::Normal, {60, 0}, 0xFFA0A0A0},
};

// Classic bevels are straight lines of one pixel in solid colours, so every row keeps the default
// tolerance and neighbouring points tell the lines apart: on a button's right side, -1 is the dark
// shadow and -2 the lighter one. When the button is pushed, the dark line is found on the left
// instead.
const Probe kClassic[] = {
    {kButton, "button highlight", State::Normal, {30, 0}, 0xFFFFFFFF},
    {kButton, "button dark shadow", State::Normal, {-1, 10}, 0xFF696969},
    {kButton, "button shadow", State::Normal, {-2, 10}, 0xFFA0A0A0},
    {kButton, "button face", State::Normal, {4, 4}, 0xFFF0F0F0},
    {kButton, "pushed button", State::Pressed, {0, 10}, 0xFF696969},
    {kDefault, "default button's black frame", State::Normal, {30, 0}, 0xFF000000},
    {kEdit, "sunken edit, outer shadow", State::Normal, {60, 0}, 0xFFA0A0A0},
    {kEdit, "sunken edit, inner dark shadow", State::Normal, {60, 1}, 0xFF696969},
    {kEdit, "sunken edit, highlight below", State::Normal, {60, -1}, 0xFFFFFFFF},
    {kCheck, "sunken check box, outer shadow", State::Normal, {6, 2}, 0xFFA0A0A0},
    {kCheck, "sunken check box, inner dark shadow", State::Normal, {6, 3}, 0xFF696969},
    {kCheck, "check box inside", State::Normal, {6, 8}, 0xFFFFFFFF},
    {kDropList, "drop-down button, its shadow", State::Normal, {-4, 10}, 0xFFA0A0A0},
    {kDropList, "drop-down button face", State::Normal, {-5, 4}, 0xFFF0F0F0},
    {kHeader, "sunken list frame", State::Normal, {40, 1}, 0xFF696969},
    {kHeader, "raised header", State::Normal, {40, 2}, 0xFFFFFFFF},
    {kGrid, "raised grid title", State::Normal, {5, 2}, 0xFFFFFFFF},
    {kFlatEdit, "edit without Ctl3D", State::Normal, {60, 0}, 0xFF646464},
    {kFlatEdit, "edit without Ctl3D, no bevel", State::Normal, {60, 1}, 0xFFFFFFFF},
    {kGroup, "etched group frame", State::Normal, {0, 60}, 0xFFA0A0A0},
    {kGroup, "etched group frame, its highlight", State::Normal, {1, 60}, 0xFFFFFFFF},
    {kTileBevelMemo, "tile bevel: lowered outer line", State::Normal, {60, 0}, 0xFFA0A0A0},
    {kFlatSpeed, "flat speed button: no face", State::Normal, {30, 0}, 0xFFF0F0F0},
    {kFlatSpeed, "hot flat speed button: a thin raised edge", State::Hot, {30, 0}, 0xFFFFFFFF},
    {kFlatSpeed, "hot flat speed button: its shadow", State::Hot, {-1, 10}, 0xFFA0A0A0},
    {kFlatSpeed, "hot flat speed button: the face inside", State::Hot, {10, 10}, 0xFFF0F0F0},
    {kFlatBevelEdit, "flat bevel: face line inside", State::Normal, {60, 1}, 0xFFF0F0F0},
};

// The limit itself still passes, and alpha is ignored. With a tolerance of 6, E1E1E1 and the hot
// face E5F1FB stay distinct: red differs by only 4, but green by 16.
bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// For messages only. The mask drops alpha, and the padding keeps leading zeros, so 0xFF0078D7 is
// printed as #0078D7.
QString Hex(QRgb rgb) {
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// The control's picture in the state asked for, on a form of the button face colour.
QImage Picture(const Probe& probe) {
    // The form names no colour and so has the default button face, the 0xFFF0F0F0 that probes
    // beside a control expect. The control goes between this head and the closing "end".
    const QString text = QStringLiteral("object Form1: TForm\n ClientWidth = 400\n ClientHeight = 300\n") +
                         QString::fromLatin1(probe.control) + QStringLiteral("end\n");
    std::unique_ptr<vcl::TControl> form = ReadVclForm(text);
    // Before show(), so that no window appears on the screen.
    form->Widget()->setAttribute(Qt::WA_DontShowOnScreen);
    form->Widget()->show();
    // The reason every control text calls its control C, even where it is nested in a panel.
    vcl::TControl* control = ControlOf(form.get(), "C");
    QWidget* w = control->Widget();
    // No mouse is involved: the attribute that a style reads as "hot" is set by hand. It is done
    // after show() and for the child widgets as well, since a compound control paints through its
    // parts. For the other states it is cleared explicitly, so that the real pointer's position
    // cannot influence the picture.
    for (QWidget* part : w->findChildren<QWidget*>())
        part->setAttribute(Qt::WA_UnderMouse, probe.setup == State::Hot);
    w->setAttribute(Qt::WA_UnderMouse, probe.setup == State::Hot);
    // Sets the pressed look directly, without a mouse event, so no click follows. Other widgets
    // are left as they are.
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setDown(probe.setup == State::Pressed);
    // The control's whole bounds, with what it draws outside its client widget (BevelKind's bevel).
    return w->parentWidget()->grab(control->BoundsRect()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Takes a fresh picture for every probe and compares one pixel of it. A wrong colour is reported
// and the loop goes on, so one run lists all the differences of a look.
void CheckProbes(WindowsLook look, std::span<const Probe> probes) {
    // Set before any form is built, so that the controls are created and painted in this look.
    vcl::SetWindowsLook(look);
    for (const Probe& probe : probes) {
        const QImage image = Picture(probe);
        // A negative coordinate counts from the far edge: on a button 75 pixels wide, -1 becomes
        // 74, the last column. Zero stays the first pixel.
        const QPoint at(probe.at.x() < 0 ? image.width() + probe.at.x() : probe.at.x(),
                        probe.at.y() < 0 ? image.height() + probe.at.y() : probe.at.y());
        // A point outside would make pixel() return a meaningless value, so a wrong coordinate or
        // an unexpected size must not get as far as the comparison.
        ASSERT_TRUE(image.rect().contains(at)) << probe.state;
        const QRgb seen = image.pixel(at);
        EXPECT_TRUE(Near(seen, probe.expected, probe.tolerance))
            << qPrintable(vcl::WindowsLookName(look)) << ": " << probe.state << " at (" << at.x() << ", "
            << at.y() << "): " << qPrintable(Hex(seen)) << ", expected " << qPrintable(Hex(probe.expected));
    }
    // The look is shared by the whole process, so the tests that follow get Windows 10 back.
    vcl::SetWindowsLook(WindowsLook::Windows10);
}

TEST(WindowsLook, Windows10ControlsInTheirThemeColours) {
    CheckProbes(WindowsLook::Windows10, kWindows10);
}

TEST(WindowsLook, Windows11ControlsRoundedInItsAccent) {
    CheckProbes(WindowsLook::Windows11, kWindows11);
}

TEST(WindowsLook, ClassicControlsWithBevels) {
    CheckProbes(WindowsLook::Classic, kClassic);
}

// A themed check box and every push button write their caption in black, whatever Font.Color says;
// a check box without a theme takes the font's colour.
TEST(WindowsLook, CaptionColoursAsWindowsHonoursThem) {
    // Both captions ask for red, so red pixels in the picture mean that the look honoured
    // Font.Color. Neither control has any other red in it.
    const char* const checkBox = "object C: TCheckBox\n Left = 8\n Top = 8\n Width = 97\n Height = 17\n"
                                 " Caption = 'Red text'\n Font.Color = clRed\n end\n";
    const char* const button = "object C: TButton\n Left = 8\n Top = 8\n Width = 75\n Height = 25\n"
                               " Caption = 'Red text'\n Font.Color = clRed\n end\n";
    // The check box is tried in each of the three looks, because only the classic one lets the
    // font's colour through. The button must stay without red even there, so it is the control and
    // not just the look that decides.
    const struct {
        WindowsLook look;
        const char* control;
        bool red;
    } cases[] = {
        {WindowsLook::Windows10, checkBox, false}, {WindowsLook::Windows11, checkBox, false},
        {WindowsLook::Classic, checkBox, true},    {WindowsLook::Windows10, button, false},
        {WindowsLook::Classic, button, false},
    };
    for (const auto& c : cases) {
        vcl::SetWindowsLook(c.look);
        // Picture reads only the control and the state, so the other fields of this probe are
        // placeholders.
        const QImage image = Picture({c.control, "", State::Normal, {}, 0});
        int red = 0;
        // A pixel counts as red with more than 160 of red and less than 100 of green. That leaves
        // out black text, which has no red, and the white and grey of the ground, which have as
        // much green as red. Paler pixels at the edges of the letters may fall through; one clear
        // pixel is enough.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += qRed(image.pixel(x, y)) > 160 && qGreen(image.pixel(x, y)) < 100 ? 1 : 0;
        EXPECT_EQ(red > 0, c.red) << qPrintable(vcl::WindowsLookName(c.look)) << ": " << c.control;
    }
    // Back to the look that the other tests start from.
    vcl::SetWindowsLook(WindowsLook::Windows10);
}

// BevelKind draws the window's own bevel on the sides BevelEdges names, outside what the panel
// draws itself, and its children stay inside it; the flat edge's inner line is the button face
// colour of DrawEdge's flat edges, not the panel's own.
TEST(WindowsLook, BevelKindEdgesAroundAPanel) {
    // The red child fills the client area, so its extent shows where the bevel ends. In a panel 40
    // pixels high, the bottom edge takes rows 38 and 39 and the child covers 0 to 37. That is why
    // red is expected at -3, and at row 0 as well, where BevelEdges asks for nothing.
    const char* const flatBottom =
        "object C: TPanel\n Left = 8\n Top = 8\n Width = 100\n Height = 40\n BevelOuter = bvNone\n"
        " BevelKind = bkFlat\n BevelEdges = [beBottom]\n Color = clWhite\n ParentBackground = False\n"
        " object Inside: TPanel\n Align = alClient\n BevelOuter = bvNone\n Color = clRed\n"
        " ParentBackground = False\n end\n end\n";
    // BevelOuter = bvNone removes the bevel that a panel draws inside its client area, so the two
    // lines probed on each side can only be BevelKind's.
    const char* const tile =
        "object C: TPanel\n Left = 8\n Top = 8\n Width = 100\n Height = 40\n BevelOuter = bvNone\n"
        " BevelKind = bkTile\n Color = clWhite\n ParentBackground = False\n end\n";
    // The points at x = 50 are half way along the edge, far from the corners where the lines of
    // two sides meet.
    const Probe probes[] = {
        {flatBottom, "flat edge: the shadow line at the bottom", State::Normal, {50, -1}, 0xFFA0A0A0},
        {flatBottom, "flat edge: the face line inside it", State::Normal, {50, -2}, 0xFFF0F0F0},
        {flatBottom, "the child inside the edge", State::Normal, {50, -3}, 0xFFFF0000},
        {flatBottom, "no edge on top", State::Normal, {50, 0}, 0xFFFF0000},
        {tile, "tile: sunken outer line, top", State::Normal, {50, 0}, 0xFFA0A0A0},
        {tile, "tile: raised inner line, top", State::Normal, {50, 1}, 0xFFFFFFFF},
        {tile, "tile: outer line, bottom", State::Normal, {50, -1}, 0xFFFFFFFF},
        {tile, "tile: inner line, bottom", State::Normal, {50, -2}, 0xFFA0A0A0},
    };
    CheckProbes(WindowsLook::Windows10, probes);
}

TEST(WindowsLook, NamesOfTheLooks) {
    // The last two rows are unknown names. Their expected look is the value the variable starts
    // with, so they show that a failed lookup does not change it to something else. The rows in
    // mixed case show that case does not matter.
    const struct {
        const char* name;
        bool known;
        WindowsLook look;
    } cases[] = {
        {"Windows10", true, WindowsLook::Windows10},  {"windows11", true, WindowsLook::Windows11},
        {"WIN11", true, WindowsLook::Windows11},      {"Classic", true, WindowsLook::Classic},
        {"Windows 7", false, WindowsLook::Windows10}, {"", false, WindowsLook::Windows10},
    };
    for (const auto& c : cases) {
        // Set anew for each row, or the result of one name would carry over to the next.
        WindowsLook look = WindowsLook::Windows10;
        EXPECT_EQ(vcl::WindowsLookFromName(QString::fromLatin1(c.name), &look), c.known) << c.name;
        EXPECT_EQ(look, c.look) << c.name;
    }
    // The chosen name is the look; one the library does not know leaves Windows 10.
    classlib::SetControlLook(QStringLiteral("Classic"));
    EXPECT_EQ(vcl::CurrentWindowsLook(), WindowsLook::Classic);
    // Comes straight after Classic on purpose: an unknown name must return to Windows 10 and not
    // simply keep the look chosen before.
    classlib::SetControlLook(QStringLiteral("Aero"));
    EXPECT_EQ(vcl::CurrentWindowsLook(), WindowsLook::Windows10);
    classlib::SetControlLook(QString());
}

TEST(WindowsLook, WidgetsOutsideAFormKeepTheApplicationStyle) {
    testsupport::RegisterVclClasses();
    // The form stays alive to the end of the test, so the plain button below is painted while a
    // form with the Windows look exists beside it.
    const std::unique_ptr<vcl::TControl> form =
        ReadVclForm(QStringLiteral("object Form1: TForm\n ClientWidth = 200\n ClientHeight = 100\n"
                                   "%1end\n")
                        .arg(QString::fromLatin1(kButton)));
    // The application's style owns the style it wraps as a child object, so the look's style is
    // searched for among the direct children and not expected to be the application style itself.
    const QObjectList beneath = QApplication::style()->children();
    EXPECT_TRUE(std::any_of(beneath.begin(), beneath.end(), [](QObject* o) {
        return dynamic_cast<vcl::WindowsLookStyle*>(o);
    })) << "the style beneath the accelerator cues";
    // The same size as kButton's, so that the pixels read below are the very points that the
    // Windows 10 table probes for the border and the face.
    QPushButton outside(QStringLiteral("Outside"));
    outside.resize(75, 25);
    const QImage image = outside.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The same question for two widgets with opposite answers: the button outside a form is left
    // to the application's style, and the one that belongs to the form takes the look.
    EXPECT_FALSE(vcl::TakesWindowsLook(&outside));
    EXPECT_TRUE(vcl::TakesWindowsLook(ControlOf(form.get(), "C")->Widget()));
    // Fails only if border and face both match, since another style may well share one of these
    // greys by chance.
    EXPECT_FALSE(Near(image.pixel(30, 0), 0xFFADADAD, 6) && Near(image.pixel(4, 4), 0xFFE1E1E1, 6))
        << "a widget of the viewer drawn as a Windows button";
}

} // namespace
