// The Windows set: FireMonkey's default look on Windows 10, flat light controls with thin borders,
// the blue accent for focus, check marks, selections and thumbs, Segoe UI 12 and white forms.

#include "classlib/fmx/windowslook.h"

namespace fmx {

namespace {

using namespace windows;

// QMarginsF takes left, top, right, bottom, and the braced margins in the rows follow the same
// order: the 18 of TTreeViewItem is on the left, the kTabHeight of TTabControl at the top, the
// kDropWidth of TComboEdit on the right.
constexpr QMarginsF kNoRoom(0, 0, 0, 0);
// One pixel a side, the same inset PaintProgressBar leaves between its frame and its fill. A row
// whose painter draws a thicker edge or a header needs margins of its own, as TGroupBox has.
constexpr QMarginsF kBorder(1, 1, 1, 1);
// Typed as the flag set rather than the single enum value, so it has the same type as combinations
// such as the left and top alignment of TMemo.
constexpr Qt::Alignment kCentred = Qt::AlignCenter;

// Builds one row by position: class name, painter, margins, then optionally a content function and
// an alignment. A row that sets only the alignment must still pass nullptr for the content
// function, as TButton does, while rows that stop after the margins leave the later members at
// their defaults. The macro is variadic because the preprocessor splits braced margins at their
// commas; __VA_ARGS__ joins the pieces again. The row stores the address of the Dimmed instance
// made for the painter, not the painter itself, so the painter must be a function named at compile
// time.
#define ROW(cls, painter, ...)                                                                               \
    StyleRow {                                                                                               \
        QLatin1StringView(cls), &Dimmed<painter>, __VA_ARGS__                                                \
    }

// The classes and their looks; a class without a row takes its nearest ancestor's.
const StyleRow kWindowsRows[] = {
    ROW("TButton", PaintButton, kNoRoom, nullptr, kCentred),
    ROW("TSpeedButton", PaintSpeedButton, kNoRoom, nullptr, kCentred),
    ROW("TCornerButton", PaintCornerButton, kNoRoom, nullptr, kCentred),
    ROW("TClearEditButton", PaintClearEditButton, kNoRoom, nullptr, kCentred),
    ROW("TSearchEditButton", PaintSearchEditButton, kNoRoom, nullptr, kCentred),
    ROW("TEditButton", PaintButton, kNoRoom, nullptr, kCentred),
    ROW("TCheckBox", PaintCheckBox, kNoRoom),
    ROW("TRadioButton", PaintRadioButton, kNoRoom),
    ROW("TSwitch", PaintSwitch, kNoRoom),
    ROW("TSearchBox", PaintSearchBox, {kSearchGlyph, 1, 1, 1}),
    ROW("TEdit", PaintEdit, kBorder),
    ROW("TComboEdit", PaintComboEdit, {1, 1, kDropWidth, 1}),
    ROW("TNumberBox", PaintNumberBox, kBorder),
    ROW("TSpinBox", PaintSpinBox, {1, 1, 2 * kDropWidth, 1}),
    ROW("TComboTrackBar", PaintComboTrackBar, {1, 1, kDropWidth, 1}),
    ROW("TCustomEdit", PaintEdit, kBorder),
    ROW("TDateEdit", PaintDateEdit, {1, 1, kDropWidth, 1}),
    ROW("TTimeEdit", PaintDateEdit, {1, 1, kDropWidth, 1}),
    ROW("TColorComboBox", PaintColorComboBox, kNoRoom),
    ROW("TComboBox", PaintComboBox, kNoRoom),
    ROW("TPopupBox", PaintComboBox, kNoRoom),
    ROW("TMemo", PaintMemo, kBorder, nullptr, Qt::AlignLeft | Qt::AlignTop),
    ROW("TListBoxGroupHeader", PaintListGroupHeader, kNoRoom),
    ROW("TListBoxGroupFooter", PaintListGroupFooter, kNoRoom),
    ROW("TListBoxItem", PaintListBoxItem, kNoRoom),
    ROW("TTreeViewItem", PaintTreeViewItem, {18, 0, 0, 0}),
    ROW("TListBox", PaintListFrame, kBorder),
    ROW("TTreeView", PaintListFrame, kBorder),
    ROW("TListView", PaintListView, kBorder),
    ROW("TTabControl", PaintTabControl, {0, kTabHeight, 0, 0}, &TabControlContent, kCentred),
    ROW("TTabItem", PaintNothing, kNoRoom, nullptr, kCentred),
    ROW("TExpander", PaintExpander, {0, kExpanderHeader, 0, 0}),
    ROW("TGroupBox", PaintGroupBox, {4, 20, 4, 4}),
    ROW("TCalloutPanel", PaintCalloutPanel, {0, 11, 0, 0}, &CalloutPanelContent),
    ROW("TPanel", PaintPanel, kNoRoom),
    ROW("TToolBar", PaintToolBar, kNoRoom),
    ROW("TStatusBar", PaintStatusBar, kNoRoom),
    ROW("TTrackBar", PaintTrackBar, kNoRoom),
    ROW("TProgressBar", PaintProgressBar, kBorder),
    ROW("TSmallScrollBar", PaintSmallScrollBar, kNoRoom),
    ROW("TScrollBar", PaintFullScrollBar, kNoRoom),
    ROW("TArcDial", PaintArcDial, kNoRoom, nullptr, kCentred),
    ROW("TAniIndicator", PaintAniIndicator, kNoRoom),
    ROW("TCalendar", PaintCalendar, kNoRoom),
    ROW("TLabel", PaintLabel, kNoRoom, nullptr, Qt::AlignLeft | Qt::AlignVCenter),
    ROW("TPathLabel", PaintPathLabel, kNoRoom),
    ROW("TSizeGrip", PaintSizeGrip, kNoRoom),
    ROW("TSplitter", PaintSplitter, kNoRoom),
    ROW("TCustomGrid", PaintGrid, {1, 25, 1, 1}),
    ROW("TImageViewer", PaintImageViewer, kBorder),
    ROW("TImageControl", PaintImageViewer, kBorder),
    // the player's video surface: nothing before a video plays
    ROW("TMediaPlayerControl", PaintNothing, kNoRoom),
    ROW("TWebBrowser", PaintWebBrowser, kNoRoom),
    ROW("TMapView", PaintMapView, kNoRoom),
    ROW("TBindNavigator", PaintBindNavigator, kNoRoom),
    ROW("TColorBox", PaintColorBox, kNoRoom),
    ROW("TColorQuad", PaintColorQuad, kNoRoom),
    ROW("TColorPicker", PaintColorPicker, kNoRoom),
    ROW("TColorPanel", PaintColorPanel, kNoRoom),
    ROW("TColorListBox", PaintColorListBox, kBorder),
    ROW("TComboColorBox", PaintColorComboBox, kNoRoom),
    ROW("TFramedScrollBox", PaintListFrame, kBorder),
    ROW("TFramedVertScrollBox", PaintListFrame, kBorder),
    ROW("TBannerAd", PaintBannerAd, kNoRoom, nullptr, kCentred),
    ROW("TDropTarget", PaintDropTarget, kNoRoom, nullptr, kCentred),
    ROW("TSelectionPoint", PaintSelectionPoint, kNoRoom),
    ROW("TSelection", PaintSelection, kNoRoom),
    ROW("TCustomScrollBox", PaintNothing, kNoRoom),
};

#undef ROW

} // namespace

// Every call returns the same read-only object, so callers may keep the reference for the life of
// the program. The painters get such a set as their last parameter and take the accent from it,
// while greys such as kTrack are constants outside it; changing the accent here therefore
// recolours fills, thumbs and marks but not tracks or borders.
const StyleSet& WindowsStyle() {
    // Built on the first call, and the language makes that initialisation happen once even when
    // threads race for it. Designated initialisers must stand in the order StyleSet declares its
    // members, so reordering that struct means reordering this list.
    static const StyleSet set{.name = QLatin1StringView("Windows"),
                              .fontFamily = QLatin1StringView("Roboto"),
                              .fontSize = 12,
                              .text = QColor(0, 0, 0),
                              .formFill = QColor(255, 255, 255),
                              .accent = QColor(0, 120, 215),
                              .rows = kWindowsRows,
                              .platformFont = QLatin1StringView("Segoe UI")};
    return set;
}

} // namespace fmx
