/*
 * Gives the painters of this set one palette, one group of measures and a few inline helpers, so
 * that controls drawn in different places agree. A painter gets a QPainter, a StyledView with what
 * was gathered for this drawing, and a StyleSet. It reaches the component behind the view through
 * Obj and reads the stored properties by name. The helpers join both sources, such as a pressed
 * flag on the view with a stored IsPressed. The accent colour comes from the StyleSet, while the
 * colours here are fixed. Nothing declared here holds state that changes between calls.
 */
#pragma once
// What the painters of the Windows set share: its colours and sizes, what they ask of a control, and
// the painters each of its files defines for the set's table of rows (windowsstyle.cpp).

#include "classlib/fmx/stylepaint.h"

#include <QColor>
#include <QMarginsF>
#include <QPainter>
#include <QString>

namespace fmx::windows {

using namespace stylepaint;
using classlib::TPersistent;
using namespace Qt::Literals::StringLiterals;

// Windows 10's control colours.
inline const QColor kFace(0xE1, 0xE1, 0xE1);
// Besides the border of an idle button, this is the dot colour of size grips and splitters, so a
// change here reaches them too.
inline const QColor kFaceBorder(0xAD, 0xAD, 0xAD);
// Not for buttons alone: hovered list rows and expander headers are filled with it as well.
inline const QColor kHoverFace(0xE5, 0xF1, 0xFB);
inline const QColor kPressedFace(0xCC, 0xE4, 0xF7);
inline const QColor kPressedBorder(0x00, 0x54, 0x99);
// The tab control relies on this being both its page and its active header, as the two must merge
// without a seam.
inline const QColor kField(0xFF, 0xFF, 0xFF);
inline const QColor kFieldBorder(0x7A, 0x7A, 0x7A);
// Lists, grids and image viewers take this border, while tab pages, panels and group boxes take
// kLine.
inline const QColor kListBorder(0xAB, 0xAD, 0xB3);
inline const QColor kGlyph(0x33, 0x33, 0x33);
inline const QColor kPrompt(0x6D, 0x6D, 0x6D);
// The neutral background of panels, tool and status bars, grid headers, group footers and idle tab
// headers. kScrollTrack has the same value but is a separate constant, so either can change alone.
inline const QColor kBar(0xF0, 0xF0, 0xF0);
inline const QColor kLine(0xD9, 0xD9, 0xD9);
inline const QColor kGridLine(0xE5, 0xE5, 0xE5);
// Also the colour of the dots for the pages that aren't current when a tab control shows dots.
inline const QColor kTrack(0x99, 0x99, 0x99);
inline const QColor kProgressBack(0xE6, 0xE6, 0xE6);
inline const QColor kProgressBorder(0xBC, 0xBC, 0xBC);
inline const QColor kScrollTrack(0xF0, 0xF0, 0xF0);
inline const QColor kScrollThumb(0xCD, 0xCD, 0xCD);
// List rows use it as fill and also as border when they lack the focus, which makes the border
// invisible; with the focus the border turns to the accent colour.
inline const QColor kSelected(0xCC, 0xE8, 0xFF);
inline const QColor kOtherMonth(0xA0, 0xA0, 0xA0);

constexpr qreal kCheckSize = 13; // check and radio boxes
constexpr qreal kTextGap = 6;    // between a box and its text
constexpr qreal kDropWidth = 20; // the drop-down part of combo boxes and date edits
// Used only when the control stores no TabHeight above zero; see TabHeightOf in windowspanels.cpp.
constexpr qreal kTabHeight = 26; // tab headers
// The full height of an expander's header. A control lower than this gets a header cut to its own
// height.
constexpr qreal kExpanderHeader = 25;

// Hands out the component by reference, so the result must not be kept longer than the component
// behind the view lives.
inline const classlib::TComponent& Obj(const StyledView& v) {
    return v.object;
}

// The control's text: what the control gathered, else its stored Text.
inline QString TextOf(const StyledView& v) {
    // An empty gathered text counts as none, so the stored Text shows through whenever the view's
    // text is empty.
    return v.text.isEmpty() ? Obj(v).StrValue(u"Text"_s) : v.text;
}

// Reads the stored state only; unlike Pressed, it takes nothing from the view's own flags.
inline bool Checked(const StyledView& v) {
    return Obj(v).BoolValue(u"IsChecked"_s);
}

// The face of a push button by its state, as Windows 10 draws them.
struct Face {
    // The two colours belong together: ButtonFace picks them as a pair for one state.
    QColor fill, border;
};

// The first matching state wins: pressed, then hovered, then focused or idle. A button both
// pressed and hovered therefore gets kPressedFace with kPressedBorder. The caller passes the
// pressed state in, so it can use Pressed or a rule of its own.
inline Face ButtonFace(const StyledView& v, const StyleSet& set, bool pressed) {
    if (pressed)
        return {kPressedFace, kPressedBorder};
    // Hovering already gives the accent border, so a focused button looks the same as an unfocused
    // one while the mouse is over it.
    if (v.hovered)
        return {kHoverFace, set.accent};
    // Focus changes the border alone; the fill stays that of an idle button.
    return {kFace, v.focused ? set.accent : kFaceBorder};
}

// Either source is enough: the view's flag, or an IsPressed stored in the component, which keeps a
// button down without the mouse.
inline bool Pressed(const StyledView& v) {
    return v.pressed || Obj(v).BoolValue(u"IsPressed"_s);
}

constexpr qreal kSearchGlyph = 20; // the magnifier's room at a search box's left

// windowsbuttons.cpp
void PaintButton(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintCornerButton(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintSpeedButton(QPainter& p, const StyledView& v, const StyleSet& set);
// Not a painter but a measure: it gives the place of a box of the given size in r. The expander
// uses it too, for its check box.
QRectF BoxAtLeft(const QRectF& r, qreal size);
void PaintCheckBox(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintRadioButton(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintSwitch(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintClearEditButton(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintSearchEditButton(QPainter& p, const StyledView& v, const StyleSet& set);

// windowsedits.cpp
void PaintEdit(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintComboEdit(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintSpinBox(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintNumberBox(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintComboTrackBar(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintDateEdit(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintComboBox(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintColorComboBox(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintMemo(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintCalendar(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintSearchBox(QPainter& p, const StyledView& v, const StyleSet& set);

// windowslists.cpp
void PaintListFrame(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintListView(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintListBoxItem(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintTreeViewItem(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintGrid(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintImageViewer(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintListGroupHeader(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintListGroupFooter(QPainter& p, const StyledView& v, const StyleSet& set);

// windowspanels.cpp
void PaintPathLabel(QPainter& p, const StyledView& v, const StyleSet& set);
// The room the headers take from each side. PaintTabControl removes the same margins to find its
// page, so the frame and the content area stay in step.
QMarginsF TabControlContent(const classlib::TComponent& o);
void PaintTabControl(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintExpander(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintGroupBox(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintPanel(QPainter& p, const StyledView& v, const StyleSet& set);
// Like TabControlContent, shared between layout and painting: the margins are the strip that the
// pointer occupies.
QMarginsF CalloutPanelContent(const classlib::TComponent& o);
void PaintCalloutPanel(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintToolBar(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintStatusBar(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintSizeGrip(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintSplitter(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintLabel(QPainter& p, const StyledView& v, const StyleSet& set);

// windowsranges.cpp
void PaintTrackBar(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintProgressBar(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintFullScrollBar(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintSmallScrollBar(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintArcDial(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintAniIndicator(QPainter& p, const StyledView& v, const StyleSet& set);

// windowscolors.cpp
void PaintColorBox(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintColorQuad(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintColorPicker(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintColorPanel(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintColorListBox(QPainter& p, const StyledView& v, const StyleSet& set);

// windowsviews.cpp
void PaintBannerAd(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintDropTarget(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintSelection(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintSelectionPoint(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintBindNavigator(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintWebBrowser(QPainter& p, const StyledView& v, const StyleSet& set);
void PaintMapView(QPainter& p, const StyledView& v, const StyleSet& set);

} // namespace fmx::windows
