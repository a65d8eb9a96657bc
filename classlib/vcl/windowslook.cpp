/*
 * Paints Qt widgets the way Windows 10, Windows 11 or classic Windows draws its controls, using a
 * table of colours per look and a proxy style over Qt's Fusion style. MarkWindowsLookRoot marks a
 * widget and installs the style once. From then on each style call walks up the widget's parents
 * for that mark, and calls for unmarked widgets go straight to the base style. The drawing helpers
 * ask Colours() for the table of the current look. Current() derives that look from the name held
 * by classlib, so SetWindowsLook only stores a name and repaints. Geometry from subControlRect,
 * subElementRect and pixelMetric has to agree with what the helpers paint, because Qt places the
 * mouse's targets by it.
 */
#include "classlib/vcl/windowslook.h"

#include "classlib/uihooks.h"
#include "classlib/widgets/painting.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <array>

namespace vcl {

namespace {

// Dynamic property set by MarkWindowsLookRoot on the top widget of a tree. TakesWindowsLook
// searches for it upwards, so one mark covers all the children, including those added later.
constexpr const char* kRootMarker = "loupeWindowsLook";
// Dynamic property for a control with the plain window border. DrawSpinBox spells the same name as
// a literal, so a change of the text has to be made there too.
constexpr const char* kFlatMarker = "loupeFlatBorder";
constexpr QRgb kWindowFrame = 0xFF646464; // Windows 10's COLOR_WINDOWFRAME

// Windows 10's themed controls at 96 dpi, as its theme draws them.
constexpr LookColours kWindows10{.face = 0xFFE1E1E1,
                                 .border = 0xFFADADAD,
                                 .hotFace = 0xFFE5F1FB,
                                 .hotBorder = 0xFF0078D7,
                                 .downFace = 0xFFCCE4F7,
                                 .downBorder = 0xFF005499,
                                 .offFace = 0xFFCCCCCC,
                                 .offBorder = 0xFFBFBFBF,
                                 .offText = 0xFF838383,
                                 .accent = 0xFF0078D7,
                                 .box = 0xFF333333,
                                 .boxDown = 0xFFCCE4F7,
                                 .mark = 0xFF333333,
                                 .checkedFill = 0,
                                 .editBorder = 0xFF7A7A7A,
                                 .listBorder = 0xFF828790,
                                 .offEditBorder = 0xFFCCCCCC,
                                 .track = 0xFFF0F0F0,
                                 .thumb = 0xFFCDCDCD,
                                 .thumbHot = 0xFFA6A6A6,
                                 .thumbDown = 0xFF606060,
                                 .arrow = 0xFF606060,
                                 .channel = 0xFFE7EAEA,
                                 .channelBorder = 0xFFD6D6D6,
                                 .slider = 0xFF007AD9,
                                 .tick = 0xFFC4C4C4,
                                 .progressTrack = 0xFFE6E6E6,
                                 .progressBorder = 0xFFBCBCBC,
                                 .progress = 0xFF06B025,
                                 .tab = 0xFFF0F0F0,
                                 .tabBorder = 0xFFD9D9D9,
                                 .tabHot = 0xFFD8EAF9,
                                 .tabHotBorder = 0xFF7EB4EA,
                                 .pane = 0xFFFFFFFF,
                                 .header = 0xFFFFFFFF,
                                 .headerLine = 0xFFE5E5E5,
                                 .headerHot = 0xFFD9EBF9,
                                 .headerDown = 0xFFBCDCF4,
                                 .groupFrame = 0xFFDCDCDC,
                                 .grip = 0xFFBCBCBC,
                                 .selection = 0xFF0078D7,
                                 .radius = 0,
                                 .bevels = false};

// Windows 11: lighter faces, rounded corners, its accent blue; check boxes filled when checked.
constexpr LookColours kWindows11{.face = 0xFFFDFDFD,
                                 .border = 0xFFD0D0D0,
                                 .hotFace = 0xFFE0EEF9,
                                 .hotBorder = 0xFF005FB8,
                                 .downFace = 0xFFCCE4F7,
                                 .downBorder = 0xFF005499,
                                 .offFace = 0xFFF5F5F5,
                                 .offBorder = 0xFFE5E5E5,
                                 .offText = 0xFF9D9D9D,
                                 .accent = 0xFF005FB8,
                                 .box = 0xFF8A8A8A,
                                 .boxDown = 0xFFE0E0E0,
                                 .mark = 0xFFFFFFFF,
                                 .checkedFill = 0xFF005FB8,
                                 .editBorder = 0xFF8A8A8A,
                                 .listBorder = 0xFFD0D0D0,
                                 .offEditBorder = 0xFFE5E5E5,
                                 .track = 0xFFF9F9F9,
                                 .thumb = 0xFF8A8A8A,
                                 .thumbHot = 0xFF6E6E6E,
                                 .thumbDown = 0xFF5A5A5A,
                                 .arrow = 0xFF5F5F5F,
                                 .channel = 0xFF8A8A8A,
                                 .channelBorder = 0xFF8A8A8A,
                                 .slider = 0xFF005FB8,
                                 .tick = 0xFF8A8A8A,
                                 .progressTrack = 0xFFE6E6E6,
                                 .progressBorder = 0xFFE6E6E6,
                                 .progress = 0xFF005FB8,
                                 .tab = 0xFFF3F3F3,
                                 .tabBorder = 0xFFE5E5E5,
                                 .tabHot = 0xFFEAEAEA,
                                 .tabHotBorder = 0xFFE5E5E5,
                                 .pane = 0xFFFFFFFF,
                                 .header = 0xFFFFFFFF,
                                 .headerLine = 0xFFE5E5E5,
                                 .headerHot = 0xFFF5F5F5,
                                 .headerDown = 0xFFE5E5E5,
                                 .groupFrame = 0xFFE5E5E5,
                                 .grip = 0xFF8A8A8A,
                                 .selection = 0xFF005FB8,
                                 .radius = 4,
                                 .bevels = false};

// A program without a theme manifest on Windows 10: the bevels of Windows 2000 in Windows 10's
// system colours (face F0F0F0, light E3E3E3, shadow A0A0A0, dark shadow 696969).
constexpr LookColours kClassic{.face = 0xFFF0F0F0,
                               .border = 0xFF696969,
                               .hotFace = 0xFFF0F0F0,
                               .hotBorder = 0xFF696969,
                               .downFace = 0xFFF0F0F0,
                               .downBorder = 0xFF696969,
                               .offFace = 0xFFF0F0F0,
                               .offBorder = 0xFFA0A0A0,
                               .offText = 0xFFA0A0A0,
                               .accent = 0xFF000000,
                               .box = 0xFF696969,
                               .boxDown = 0xFFF0F0F0,
                               .mark = 0xFF000000,
                               .checkedFill = 0,
                               .editBorder = 0xFF696969,
                               .listBorder = 0xFF696969,
                               .offEditBorder = 0xFFA0A0A0,
                               .track = 0xFFF0F0F0,
                               .thumb = 0xFFF0F0F0,
                               .thumbHot = 0xFFF0F0F0,
                               .thumbDown = 0xFFF0F0F0,
                               .arrow = 0xFF000000,
                               .channel = 0xFFF0F0F0,
                               .channelBorder = 0xFF696969,
                               .slider = 0xFFF0F0F0,
                               .tick = 0xFF000000,
                               .progressTrack = 0xFFF0F0F0,
                               .progressBorder = 0xFFA0A0A0,
                               .progress = 0xFF0078D7,
                               .tab = 0xFFF0F0F0,
                               .tabBorder = 0xFF696969,
                               .tabHot = 0xFFF0F0F0,
                               .tabHotBorder = 0xFF696969,
                               .pane = 0xFFF0F0F0,
                               .header = 0xFFF0F0F0,
                               .headerLine = 0xFF696969,
                               .headerHot = 0xFFF0F0F0,
                               .headerDown = 0xFFF0F0F0,
                               .groupFrame = 0xFFA0A0A0,
                               .grip = 0xFFA0A0A0,
                               .selection = 0xFF0078D7,
                               .radius = 0,
                               .bevels = true};

// The four line colours of the classic bevels, lightest to darkest. ClassicEdge pairs them as
// outer and inner lines, and some helpers use them directly for one-pixel edges.
constexpr QRgb kHighlight = 0xFFFFFFFF, kLight = 0xFFE3E3E3, kShadow = 0xFFA0A0A0, kDarkShadow = 0xFF696969;

// Declared ahead because Colours() needs it, while its definition stands at the end of this
// namespace.
WindowsLook Current();

// The names of one look. WindowsLookName returns only name, and that is what SetWindowsLook
// stores. WindowsLookFromName accepts shortName as well.
struct LookName {
    WindowsLook look;
    const char* name;
    const char* shortName;
};
// A look added to the enum needs a row here. Without one, WindowsLookName returns a null string
// for it and no name leads back to it. Its colours come from ColoursOf separately.
constexpr LookName kLookNames[] = {
    {WindowsLook::Windows10, "Windows10", "win10"},
    {WindowsLook::Windows11, "Windows11", "win11"},
    {WindowsLook::Classic, "Classic", "classic"},
};

// Fetched anew by each drawing helper, so a change of look takes effect at the next paint. The
// reference is to a constant at namespace scope and stays valid after such a change.
const LookColours& Colours() {
    return ColoursOf(Current());
}

enum class Mode { Normal, Hot, Down, Off };

// Reduces the style's state flags to one mode, the strongest first: disabled beats pressed, and
// pressed beats hot. A disabled button that is also sunken therefore gives Off. Callers pass down
// for states that should look pressed without State_Sunken, such as a checked button or an open
// combo box.
Mode ModeOf(const QStyleOption* o, bool down = false) {
    if (!(o->state & QStyle::State_Enabled))
        return Mode::Off;
    if (down || (o->state & QStyle::State_Sunken))
        return Mode::Down;
    if (o->state & QStyle::State_MouseOver)
        return Mode::Hot;
    return Mode::Normal;
}

// A one-pixel frame around r (r included): top and left in one colour, bottom and right in another.
void Frame(QPainter* p, const QRect& r, QRgb topLeft, QRgb bottomRight) {
    // Callers shrink rectangles without checking them. A 1 by 1 rectangle adjusted by one on each
    // side has a width of -1, and nothing is drawn for it.
    if (r.width() < 1 || r.height() < 1)
        return;
    p->fillRect(QRect(r.left(), r.top(), r.width(), 1), QColor(topLeft));
    p->fillRect(QRect(r.left(), r.top(), 1, r.height()), QColor(topLeft));
    // Drawn after the top and left lines, so the shared corner pixels at the bottom left and top
    // right take the bottomRight colour, as Windows' bevels have them.
    p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(bottomRight));
    p->fillRect(QRect(r.right(), r.top(), 1, r.height()), QColor(bottomRight));
}

// Windows' classic edges: two lines a side.
enum class Edge { Raised, Sunken, Button, Pushed, Etched };

// Draws an outer frame and a second one a pixel further in, leaving the inside untouched. Contents
// must therefore keep two pixels away from r, which is the inset that subControlRect and
// PM_DefaultFrameWidth use for looks with bevels.
void ClassicEdge(QPainter* p, const QRect& r, Edge edge) {
    switch (edge) {
    case Edge::Raised:
        Frame(p, r, kLight, kDarkShadow);
        Frame(p, r.adjusted(1, 1, -1, -1), kHighlight, kShadow);
        break;
    // Differs from Raised only in the order of the two light lines: here the white one is outside.
    case Edge::Button:
        Frame(p, r, kHighlight, kDarkShadow);
        Frame(p, r.adjusted(1, 1, -1, -1), kLight, kShadow);
        break;
    case Edge::Sunken:
        Frame(p, r, kShadow, kHighlight);
        Frame(p, r.adjusted(1, 1, -1, -1), kDarkShadow, kLight);
        break;
    case Edge::Pushed:
        Frame(p, r, kDarkShadow, kDarkShadow);
        Frame(p, r.adjusted(1, 1, -1, -1), kShadow, kShadow);
        break;
    // Two single frames, each one pixel smaller than r. The white one is shifted right and down,
    // and the grey one is drawn second so that it covers the pixels where they cross, which gives
    // a groove.
    case Edge::Etched:
        Frame(p, r.adjusted(1, 1, 0, 0), kHighlight, kHighlight);
        Frame(p, r.adjusted(0, 0, -1, -1), kShadow, kShadow);
        break;
    }
}

// A filled box with a one-pixel border, its corners rounded by radius.
void Box(QPainter* p, const QRect& r, QRgb fill, QRgb border, int radius) {
    if (radius <= 0) {
        // A fill with alpha 0 means a border only. The test is needed because QColor built from a
        // QRgb ignores the alpha and would turn 0 into opaque black.
        if (qAlpha(fill))
            p->fillRect(r, QColor(fill));
        Frame(p, r, border, border);
        return;
    }
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QColor(border));
    p->setBrush(qAlpha(fill) ? QBrush(QColor(fill)) : QBrush(Qt::NoBrush));
    // The half-pixel inset puts the one-pixel pen on pixel centres. For a box from 0 to 10 the
    // path runs from 0.5 to 9.5, so the stroke covers exactly the first and last pixel columns.
    // Without it the antialiased line would blur over two.
    p->drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p->restore();
}

// The one face for push buttons, tool buttons, drop-down lists and spin buttons. flat is decided
// first and ignores isDefault. A flat button that is neither hot nor down paints nothing, so its
// parent's background shows.
void ButtonFace(QPainter* p, const QRect& r, Mode mode, bool isDefault, bool flat) {
    const LookColours& c = Colours();
    if (flat) {
        // A flat button (a speed button's Flat, a tool bar's buttons) shows a face only while hot
        // or down: the light blue box of the themed tool bars, the one-pixel edge of the classic.
        if (mode != Mode::Hot && mode != Mode::Down)
            return;
        const bool down = mode == Mode::Down;
        // The pressed edge is the raised one with its two colours exchanged, so the button seems
        // to sink.
        if (c.bevels)
            Frame(p, r, down ? kShadow : kHighlight, down ? kHighlight : kShadow);
        else
            Box(p, r, down ? 0xFFCCE8FF : 0xFFE5F3FF, down ? 0xFF99D1FF : 0xFFCCE8FF, c.radius);
        return;
    }
    if (c.bevels) {
        p->fillRect(r, QColor(c.face));
        // The bevel moves one pixel inwards when the black default frame is drawn, so that the two
        // don't overlap. A disabled default button gets no black frame and keeps the full size.
        QRect edge = r;
        if (isDefault && mode != Mode::Off) {
            Frame(p, edge, 0xFF000000, 0xFF000000);
            edge.adjust(1, 1, -1, -1);
        }
        ClassicEdge(p, edge, mode == Mode::Down ? Edge::Pushed : Edge::Button);
        return;
    }
    // The first match wins, so isDefault counts only for a button that is enabled, not pressed and
    // not under the mouse. A hot default button looks like any other hot button.
    const std::array<QRgb, 2> look = mode == Mode::Off    ? std::array{c.offFace, c.offBorder}
                                     : mode == Mode::Down ? std::array{c.downFace, c.downBorder}
                                     : mode == Mode::Hot  ? std::array{c.hotFace, c.hotBorder}
                                     : isDefault          ? std::array{c.face, c.accent}
                                                          : std::array{c.face, c.border};
    // Paints the face and the outer line. The second box of a default button passes 0 as its fill
    // so that this face stays visible, and a radius one smaller (4 becomes 3) so that both curves
    // run parallel.
    Box(p, r, look[0], look[1], c.radius);
    // The default button's frame is two pixels wide.
    if (isDefault && mode == Mode::Normal)
        Box(p, r.adjusted(1, 1, -1, -1), 0, c.accent, std::max(0, c.radius - 1));
}

enum class Direction { Up, Down, Left, Right };

// Windows' small solid arrow, pointing dir, centred in r.
void Arrow(QPainter* p, const QRect& r, Direction dir, QRgb colour) {
    // Half the shorter side, held between 2 and 4. A 17 by 17 button gives 8, cut to 4, so the
    // rows are 7, 5, 3 and 1 pixels wide. A rectangle 17 by 7 gives 3, with rows of 5, 3 and 1.
    const int size = std::clamp(std::min(r.width(), r.height()) / 2, 2, 4); // the arrow's height
    const QPoint c = r.center();
    for (int i = 0; i < size; ++i) {
        const int half = size - 1 - i; // the row's half width, the tip's row last
        switch (dir) {
        case Direction::Down:
            // The widest row is drawn first and the tip last. With size 4 the rows lie from two
            // pixels above the centre to one below it. The odd width 2 * half + 1 keeps each row
            // symmetrical about the centre column.
            p->fillRect(QRect(c.x() - half, c.y() - size / 2 + i, 2 * half + 1, 1), QColor(colour));
            break;
        // The same rows counted upwards from the base, so the tip is at the top. Right and Left
        // below repeat the two cases with columns in place of rows.
        case Direction::Up:
            p->fillRect(QRect(c.x() - half, c.y() + size / 2 - i, 2 * half + 1, 1), QColor(colour));
            break;
        case Direction::Right:
            p->fillRect(QRect(c.x() - size / 2 + i, c.y() - half, 1, 2 * half + 1), QColor(colour));
            break;
        case Direction::Left:
            p->fillRect(QRect(c.x() + size / 2 - i, c.y() - half, 1, 2 * half + 1), QColor(colour));
            break;
        }
    }
}

// The thin chevron of a themed drop-down button.
void Chevron(QPainter* p, const QRect& r, QRgb colour) {
    // Saved and restored because antialiasing must not stay on for the pixel-exact rectangles
    // drawn later with the same painter.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    widgets::DrawChevron(*p, QRectF(r).center(), 8, Qt::DownArrow, QColor(colour), 1);
    p->restore();
}

// Draws the indicator alone, without its caption, for check boxes, radio buttons and checkable
// items of lists. A radio button ignores the partly checked state.
void CheckBox(QPainter* p, const QStyleOption* o, bool radio) {
    const LookColours& c = Colours();
    // A fixed 13 pixel square at the left of the rectangle, centred vertically: a height of 17
    // puts it 2 pixels down. With the rectangle from subElementRect, already 13 high, the offset
    // is 0.
    const QRect box(o->rect.left(), o->rect.top() + (o->rect.height() - 13) / 2, 13, 13);
    const Mode mode = ModeOf(o);
    const bool on = o->state & QStyle::State_On, partly = o->state & QStyle::State_NoChange;
    QRgb fill = mode == Mode::Down ? c.boxDown : (c.bevels && mode == Mode::Off) ? c.face : 0xFFFFFFFF;
    QRgb border = mode == Mode::Off ? c.offEditBorder : mode == Mode::Hot ? c.accent : c.box;
    // Only a look without a checked fill turns the mark to the accent colour under the mouse. In
    // Windows 11 the box itself is filled with the accent, so a mark in that colour would vanish.
    QRgb mark = mode == Mode::Off ? c.offEditBorder : mode == Mode::Hot && !c.checkedFill ? c.accent : c.mark;
    // Overrides the pressed and hot colours chosen above, so a checked box stays filled while the
    // mouse is on it. A disabled one keeps its grey border and mark on a white fill.
    if (c.checkedFill && (on || partly) && mode != Mode::Off)
        fill = border = c.checkedFill;
    p->save();
    if (radio) {
        p->setRenderHint(QPainter::Antialiasing);
        if (c.bevels) {
            p->setPen(QPen(QColor(kShadow), 1));
            p->setBrush(QColor(fill));
            p->drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
            p->setPen(QPen(QColor(kDarkShadow), 1));
            p->setBrush(Qt::NoBrush);
            // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. Starting
            // at 45 degrees and spanning 180 it covers the upper left half, which makes the circle
            // look sunken.
            p->drawArc(QRectF(box).adjusted(1.5, 1.5, -1.5, -1.5), 45 * 16, 180 * 16);
        } else {
            p->setPen(QColor(border));
            p->setBrush(QColor(fill));
            p->drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        }
        if (on) {
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(mark));
            // 3.5 pixels on each side of a 6 pixel dot add up to the 13 of the box, so the dot is
            // exactly centred.
            p->drawEllipse(QRectF(box.left() + 3.5, box.top() + 3.5, 6, 6));
        }
    } else {
        if (c.bevels) {
            p->fillRect(box, QColor(fill));
            ClassicEdge(p, box, Edge::Sunken);
        } else {
            // Three instead of the look's own radius, since a box this small would look almost
            // round with the corners of a button.
            Box(p, box, fill, border, c.radius > 0 ? 3 : 0);
        }
        // Tested before on, so an option that carries both flags shows the square of the partly
        // checked state. The square is 7 pixels wide: 13 less 3 on each side.
        if (partly) {
            p->fillRect(box.adjusted(3, 3, -3, -3), QColor(mark));
        } else if (on) {
            p->setRenderHint(QPainter::Antialiasing);
            widgets::DrawCheckMark(*p, QRectF(box).adjusted(1, 1, -1, -1), QColor(mark), 1.6);
        }
    }
    p->restore();
}

// Tells multi-line edits from the other widgets that ask for PE_Frame, which get the list border.
// The themed Windows 10 colours differ between the two.
bool IsEditFrame(const QWidget* w) {
    return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// A frame around a text area: one line in the themed looks, the sunken edge in the classic one;
// a control without Ctl3D has Windows' plain window border.
void FieldFrame(QPainter* p, const QRect& r, const QStyleOption* o, QRgb border, bool flat = false) {
    // Paints only the frame, so the caller has to fill the background first. flat wins over
    // everything else, including the disabled and focused colours and the classic bevel.
    const LookColours& c = Colours();
    if (flat) {
        Frame(p, r, kWindowFrame, kWindowFrame);
        return;
    }
    if (c.bevels) {
        ClassicEdge(p, r, Edge::Sunken);
        return;
    }
    const bool enabled = o->state & QStyle::State_Enabled;
    const bool focused = (o->state & QStyle::State_HasFocus) && enabled;
    // Disabled comes first, then focus, and only then the border passed in. A caller can thus hand
    // over a hot colour without checking whether the control is focused.
    Box(p, r, 0, !enabled ? c.offEditBorder : focused ? c.accent : border, c.radius > 0 ? 3 : 0);
}

// The parts of a track bar laid out left to right: the channel, the thumb and where the ticks
// go; a vertical track bar has them transposed.
struct SliderParts {
    // In the widget's own coordinates when LayoutSlider returns, for vertical track bars as well.
    QRect channel, thumb;
    bool ticksBefore, ticksAfter;
    // Holds how far the thumb's point reaches, not the height of the thumb. It is 0 for a plain
    // rectangle, with ticks on both sides, and 5 otherwise.
    int thumbHeight;
};

// Mirrors a rectangle at the diagonal by swapping x with y and width with height. Applied twice it
// gives back the original, so it serves for both directions.
QRect Transposed(const QRect& r) {
    return QRect(r.y(), r.x(), r.height(), r.width());
}

// Shared with pixelMetric, so the sizes that Qt is told match the layout. kChannelInset is both
// the space at each end of the channel and the largest gap kept at the side of the thumb away from
// the ticks.
constexpr int kThumbLength = 11, kThumbThickness = 21, kChannelInset = 8;

// The single source of the track bar's geometry. DrawSlider paints from it and subControlRect
// answers from it, so the thumb can be grabbed where it is seen.
SliderParts LayoutSlider(const QStyleOptionSlider* o) {
    const bool vertical = o->orientation == Qt::Vertical;
    const QRect r = vertical ? Transposed(o->rect) : o->rect;
    SliderParts parts;
    // Qt gives TicksLeft the value of TicksAbove and TicksRight that of TicksBelow, so these two
    // tests also serve vertical track bars after the transposition.
    parts.ticksBefore = o->tickPosition & QSlider::TicksAbove;
    parts.ticksAfter = o->tickPosition & QSlider::TicksBelow;
    const int thickness = std::min(kThumbThickness, r.height());
    // Without ticks above, the thumb sits near the top and leaves the rest for the ticks below.
    // With a height of 45 the gap is min(8, 12) = 8; with a height of 25 it is only 2, which
    // centres the thumb. Ticks on both sides always centre it. Ticks above alone measure the same
    // gap from the bottom: a height of 45 gives 45 - 21 - 8 = 16.
    int top = r.top() + std::min(kChannelInset, std::max(0, (r.height() - thickness) / 2));
    if (parts.ticksBefore && parts.ticksAfter)
        top = r.top() + (r.height() - thickness) / 2;
    else if (parts.ticksBefore)
        top = r.bottom() + 1 - thickness - std::min(kChannelInset, std::max(0, (r.height() - thickness) / 2));
    // The distance the thumb's left edge can travel. With a width of 150 it is 150 - 16 - 11 =
    // 123, so the edge moves from 8 to 131 and the thumb ends at 142, 8 pixels before the end. A
    // track bar too short for this gets 0 and a thumb that stays put.
    const int span = std::max(0, r.width() - 2 * kChannelInset - kThumbLength);
    const int x =
        r.left() + kChannelInset +
        QStyle::sliderPositionFromValue(o->minimum, o->maximum, o->sliderPosition, span, o->upsideDown);
    parts.thumb = QRect(x, top, kThumbLength, thickness);
    // The channel runs through the middle of the thumb's body (without its point).
    const int point =
        (parts.ticksBefore != parts.ticksAfter || !(parts.ticksBefore || parts.ticksAfter)) ? 5 : 0;
    // The point takes its 5 pixels from the top only when it faces upwards. For a thumb at 8 with
    // thickness 21 and its point below, the body is 16 high, its middle is 16, and the channel
    // covers rows 14 to 17.
    const int bodyTop = parts.ticksBefore && !parts.ticksAfter ? top + point : top;
    const int bodyMiddle = bodyTop + (thickness - point) / 2;
    parts.channel =
        QRect(r.left() + kChannelInset, bodyMiddle - 2, std::max(0, r.width() - 2 * kChannelInset), 4);
    parts.thumbHeight = point;
    // Back from the left to right layout to the widget's coordinates, which is what subControlRect
    // has to return.
    if (vertical) {
        parts.channel = Transposed(parts.channel);
        parts.thumb = Transposed(parts.thumb);
    }
    return parts;
}

void DrawSlider(QPainter* p, const QStyleOptionSlider* o) {
    const LookColours& c = Colours();
    const bool vertical = o->orientation == Qt::Vertical;
    SliderParts parts = LayoutSlider(o);
    p->save();
    QRect channel = parts.channel, thumb = parts.thumb;
    QRect area = o->rect;
    if (vertical) {
        // Drawn left to right in transposed coordinates: x and y swap.
        p->setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
        // The painter now swaps x and y, on top of any transform it already had. The rectangles
        // came in widget coordinates, so they are swapped back here; otherwise they would be
        // mirrored twice.
        channel = Transposed(channel);
        thumb = Transposed(thumb);
        area = Transposed(area);
    }
    if (c.bevels) {
        p->fillRect(channel, QColor(c.face));
        ClassicEdge(p, channel, Edge::Sunken);
    } else {
        Box(p, channel, c.channel, c.channelBorder, 0);
    }
    // The ticks: one per TickInterval, beyond the thumb on the sides the options name.
    if (o->tickPosition != QSlider::NoTicks && o->maximum > o->minimum) {
        // At least 1 in each case. With a step of 0 the loop below would never end.
        const int interval = o->tickInterval > 0 ? o->tickInterval : std::max(1, o->singleStep);
        // The same span as in LayoutSlider, and each tick is moved by half the thumb's length. A
        // tick therefore stands under the middle column of the thumb when the thumb has that
        // value.
        const int span = std::max(0, area.width() - 2 * kChannelInset - kThumbLength);
        // Counted in 64 bits because v + interval can pass the largest int when the maximum is
        // close to it.
        for (qint64 v = o->minimum; v <= o->maximum; v += interval) {
            const int x =
                area.left() + kChannelInset + kThumbLength / 2 +
                QStyle::sliderPositionFromValue(o->minimum, o->maximum, int(v), span, o->upsideDown);
            // Both rows of ticks are 4 pixels long and leave two clear pixels between themselves
            // and the thumb.
            if (parts.ticksAfter)
                p->fillRect(QRect(x, thumb.bottom() + 3, 1, 4), QColor(c.tick));
            if (parts.ticksBefore)
                p->fillRect(QRect(x, thumb.top() - 6, 1, 4), QColor(c.tick));
            // For a range of 0 to 10 and an interval of 4, the ticks come at 0, 4 and 8. At 8 the
            // next step would pass 10, so v becomes 6 and the loop's own step brings it to 10. At
            // 10 the second condition stops this from repeating.
            if (v + interval > o->maximum && v != o->maximum)
                v = o->maximum - interval; // the last tick sits at the maximum
        }
    }
    // The thumb: a rectangle with both ticks or none on one side, else pointing to its ticks.
    const Mode mode =
        ModeOf(o, (o->state & QStyle::State_Sunken) && (o->activeSubControls & QStyle::SC_SliderHandle));
    const QRgb fill = c.bevels             ? c.face
                      : mode == Mode::Off  ? c.offFace
                      : mode == Mode::Down ? c.offFace
                      : mode == Mode::Hot  ? 0xFF171717
                                           : c.slider;
    // The points go clockwise from the top left and end at the bottom left in all three shapes.
    // The classic drawing below relies on that to find the left side.
    QPolygon shape;
    const int point = parts.thumbHeight;
    const QRect t = thumb.adjusted(0, 0, -1, -1);
    if (point == 0) {
        shape << t.topLeft() << t.topRight() << t.bottomRight() << t.bottomLeft();
    } else if (parts.ticksBefore) {
        shape << QPoint(t.left(), t.top() + point) << QPoint(t.center().x(), t.top())
              << QPoint(t.right(), t.top() + point) << t.bottomRight() << t.bottomLeft();
    } else {
        shape << t.topLeft() << t.topRight() << QPoint(t.right(), t.bottom() - point)
              << QPoint(t.center().x(), t.bottom()) << QPoint(t.left(), t.bottom() - point);
    }
    if (c.bevels) {
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(c.face));
        p->drawPolygon(shape);
        p->setPen(QColor(kHighlight));
        // The line from the last point to the first is the left side of the thumb, without the
        // slope of a point. The dark lines after it stand for the light falling from the upper
        // left.
        p->drawPolyline(QPolygon() << shape.back() << shape.front());
        p->setPen(QColor(kDarkShadow));
        p->drawLine(t.topRight(), t.bottomRight());
        p->drawLine(t.bottomLeft(), t.bottomRight());
    } else {
        p->setRenderHint(QPainter::Antialiasing, c.radius > 0);
        p->setPen(QColor(fill));
        p->setBrush(QColor(fill));
        // A rounded look ignores the polygon and its point. t is one pixel smaller than the thumb,
        // so for a thumb at 8 the path runs from 8.5 to 18.5, and its one-pixel pen covers all 11
        // columns again.
        if (c.radius > 0)
            p->drawRoundedRect(QRectF(t).adjusted(0.5, 0.5, 0.5, 0.5), 3, 3);
        else
            p->drawPolygon(shape);
    }
    p->restore();
}

// Paints from back to front: the track, the thumb, then the two arrow buttons. style is the
// outermost proxy, so the rectangles are the ones the widget itself uses for the mouse.
void DrawScrollBar(const QStyle* style, QPainter* p, const QStyleOptionSlider* o, const QWidget* w) {
    const LookColours& c = Colours();
    const bool horizontal = o->orientation == Qt::Horizontal;
    // A scroll bar without a range counts as disabled even when its widget is enabled: it loses
    // its thumb and its arrows turn grey.
    const bool enabled = (o->state & QStyle::State_Enabled) && o->maximum > o->minimum;
    if (c.bevels) {
        p->fillRect(o->rect, QBrush(QColor(c.face)));
        // A half-dense pattern of white over the face colour gives the dithered track of classic
        // Windows.
        p->fillRect(o->rect, QBrush(QColor(kHighlight), Qt::Dense4Pattern));
    } else {
        p->fillRect(o->rect, QColor(c.track));
    }
    // WindowsLookStyle::subControlRect has no case for scroll bars, so these rectangles come from
    // the base style, which takes the bar's width and the shortest thumb from pixelMetric.
    const auto part = [&](QStyle::SubControl sc) {
        return style->subControlRect(QStyle::CC_ScrollBar, o, sc, w);
    };
    const auto pressed = [&](QStyle::SubControl sc) {
        // The state flags are for the whole scroll bar. Only together with activeSubControls do
        // they tell which part is pressed, or else all parts would light up at once. The same
        // holds for hot.
        return (o->activeSubControls & sc) && (o->state & QStyle::State_Sunken);
    };
    const auto hot = [&](QStyle::SubControl sc) {
        return (o->activeSubControls & sc) && (o->state & QStyle::State_MouseOver);
    };
    const QRect slider = part(QStyle::SC_ScrollBarSlider);
    if (enabled && slider.isValid()) {
        if (c.bevels) {
            p->fillRect(slider, QColor(c.face));
            ClassicEdge(p, slider, Edge::Button);
        } else {
            const QRgb fill = pressed(QStyle::SC_ScrollBarSlider) ? c.thumbDown
                              : hot(QStyle::SC_ScrollBarSlider)   ? c.thumbHot
                                                                  : c.thumb;
            // One pixel of track stays visible along both sides of the thumb, across the scrolling
            // direction.
            const QRect inset = horizontal ? slider.adjusted(0, 1, 0, -1) : slider.adjusted(1, 0, -1, 0);
            Box(p, inset, fill, fill, c.radius > 0 ? 3 : 0);
        }
    }
    const struct {
        QStyle::SubControl sc;
        Direction dir;
    } arrows[] = {
        {QStyle::SC_ScrollBarSubLine, horizontal ? Direction::Left : Direction::Up},
        {QStyle::SC_ScrollBarAddLine, horizontal ? Direction::Right : Direction::Down},
    };
    for (const auto& a : arrows) {
        const QRect r = part(a.sc);
        if (!r.isValid())
            continue;
        // The colour for a button at rest. The branches below replace it where the background
        // changes, since a grey arrow would be hard to see on the dark pressed face.
        QRgb arrow = enabled ? c.arrow : 0xFFBFBFBF;
        if (c.bevels) {
            p->fillRect(r, QColor(c.face));
            ClassicEdge(p, r, pressed(a.sc) ? Edge::Pushed : Edge::Button);
            arrow = enabled ? 0xFF000000 : kShadow;
        } else if (enabled && pressed(a.sc)) {
            p->fillRect(r, QColor(c.thumbDown));
            arrow = 0xFFFFFFFF;
        } else if (enabled && hot(a.sc)) {
            p->fillRect(r, QColor(0xFFDADADA));
            arrow = 0xFF000000;
        }
        Arrow(p, r, a.dir, arrow);
    }
}

void DrawComboBox(const QStyle* style, QPainter* p, const QStyleOptionComboBox* o, const QWidget* w) {
    const LookColours& c = Colours();
    // Comes from this style's own subControlRect, so the button painted here and the area that
    // answers for it are the same.
    const QRect arrow = style->subControlRect(QStyle::CC_ComboBox, o, QStyle::SC_ComboBoxArrow, w);
    // QComboBox sets State_On while its list is open, so the control stays pressed until the list
    // closes.
    const Mode mode = ModeOf(o, o->state & QStyle::State_On);
    if (c.bevels) {
        // The classic look draws both kinds of combo box alike, as a sunken field with a raised
        // button, so it never looks at editable.
        p->fillRect(o->rect, o->palette.base());
        ClassicEdge(p, o->rect, Edge::Sunken);
        p->fillRect(arrow, QColor(c.face));
        ClassicEdge(p, arrow, mode == Mode::Down ? Edge::Pushed : Edge::Button);
        Arrow(p, arrow, Direction::Down, mode == Mode::Off ? kShadow : 0xFF000000);
        return;
    }
    if (o->editable) {
        // An editable combo box is an edit with the drop-down button inside its frame.
        p->fillRect(o->rect, mode == Mode::Off ? QColor(c.track) : o->palette.base().color());
        // The dark hot border shows only without focus, because FieldFrame prefers the accent
        // colour. The button gets a box of its own only while hot or down; at rest just the
        // chevron shows.
        FieldFrame(p, o->rect, o, mode == Mode::Hot ? 0xFF171717 : c.editBorder);
        if (mode == Mode::Hot || mode == Mode::Down)
            Box(p, arrow, mode == Mode::Down ? c.downFace : c.hotFace,
                mode == Mode::Down ? c.downBorder : c.hotBorder, 0);
    } else {
        // A drop-down list is a button.
        ButtonFace(p, o->rect, mode, false, false);
    }
    Chevron(p, arrow, mode == Mode::Off ? c.offBorder : c.arrow);
}

// An edit with two stacked arrow buttons inside its frame at the right.
void DrawSpinBox(const QStyle* style, QPainter* p, const QStyleOptionSpinBox* o, const QWidget* w) {
    const LookColours& c = Colours();
    const bool enabled = o->state & QStyle::State_Enabled;
    // The background covers the whole rectangle, and the frame and the buttons go on top of it, so
    // this has to come first. The classic look keeps the palette's colour even when disabled.
    p->fillRect(o->rect, enabled || c.bevels ? o->palette.base() : QBrush(QColor(c.track)));
    if (o->frame)
        FieldFrame(p, o->rect, o, c.editBorder, w && w->property("loupeFlatBorder").toBool());
    const struct {
        QStyle::SubControl sc;
        Direction dir;
        QAbstractSpinBox::StepEnabledFlag step;
    } buttons[] = {{QStyle::SC_SpinBoxUp, Direction::Up, QAbstractSpinBox::StepUpEnabled},
                   {QStyle::SC_SpinBoxDown, Direction::Down, QAbstractSpinBox::StepDownEnabled}};
    for (const auto& b : buttons) {
        const QRect r = style->subControlRect(QStyle::CC_SpinBox, o, b.sc, w);
        // Each button is enabled by itself. At the maximum, for example, StepUpEnabled is missing,
        // so the upper button is grey while the lower one still works.
        const bool on = enabled && (o->stepEnabled & b.step);
        const bool down = on && (o->activeSubControls & b.sc) && (o->state & QStyle::State_Sunken);
        const bool hot = on && (o->activeSubControls & b.sc) && (o->state & QStyle::State_MouseOver);
        // The mode is worked out here and not by ModeOf, because the option's state belongs to the
        // whole spin box and would show both buttons as pressed.
        ButtonFace(p, r, !on ? Mode::Off : down ? Mode::Down : hot ? Mode::Hot : Mode::Normal, false, false);
        Arrow(p, r, b.dir, !on ? c.offBorder : c.bevels ? 0xFF000000 : c.arrow);
    }
}

// Called once for the groove and once for the contents. The groove fills the whole rectangle, so
// it has to be painted first.
void DrawProgress(QPainter* p, const QStyleOptionProgressBar* o, bool contents) {
    const LookColours& c = Colours();
    if (!contents) {
        if (c.bevels) {
            p->fillRect(o->rect, QColor(c.progressTrack));
            Frame(p, o->rect, kShadow, kHighlight);
        } else {
            Box(p, o->rect, c.progressTrack, c.progressBorder, c.radius > 0 ? 2 : 0);
        }
        return;
    }
    const QRect inner = o->rect.adjusted(1, 1, -1, -1);
    const bool vertical = !(o->state & QStyle::State_Horizontal);
    // In 64 bits, since the range from a large negative minimum to a large maximum doesn't fit an
    // int, and neither may its product with the length.
    const qint64 range = qint64(o->maximum) - o->minimum;
    // A marquee (no range) shows a part moving through; a still picture shows it at the start.
    const qint64 length = vertical ? inner.height() : inner.width();
    // For a range of 0 to 200, a progress of 50 and a length of 100, this gives 50 * 100 / 200 =
    // 25 pixels. Minimum equal to maximum takes the other branch, which also avoids a division by
    // zero.
    const qint64 filled = range > 0 ? (qint64(o->progress) - o->minimum) * length / range : length / 4;
    // A vertical bar grows upwards, so its top is measured from the bottom edge. The 1 is there
    // because QRect's bottom() is the last row and not the edge after it.
    QRect bar = vertical ? QRect(inner.left(), inner.bottom() + 1 - int(filled), inner.width(), int(filled))
                         : QRect(inner.left(), inner.top(), int(filled), inner.height());
    // The bar follows the Highlight colour of the widget's palette, so a colour set on the control
    // is respected. The progress colour of the look's table isn't used here.
    const QColor colour = o->palette.color(QPalette::Highlight);
    if (!c.bevels) {
        p->fillRect(bar, colour);
        return;
    }
    // Classic bars are blocks with a gap between.
    const int block = std::max(2, (vertical ? inner.width() : inner.height()) * 2 / 3), gap = 2;
    // With 18 pixels across, a block is 12 long and the next starts 14 further on. A filled length
    // of 30 gives blocks at 0, 14 and 28, the last cut to 2 pixels, so the end of the bar is
    // exact.
    for (int at = 0; at < filled; at += block + gap) {
        const int size = std::min<int>(block, int(filled) - at);
        p->fillRect(vertical
                        ? QRect(inner.left() + 1, inner.bottom() - at - size + 1, inner.width() - 2, size)
                        : QRect(inner.left() + 1 + at, inner.top() + 1, size, inner.height() - 2),
                    colour);
    }
}

void DrawTab(QPainter* p, const QStyleOptionTab* o) {
    const LookColours& c = Colours();
    const bool selected = o->state & QStyle::State_Selected;
    const Mode mode = ModeOf(o);
    const bool south = o->shape == QTabBar::RoundedSouth || o->shape == QTabBar::TriangularSouth;
    // Drawn as a tab on top; a tab below the pages is the same picture upside down.
    p->save();
    QRect r = o->rect;
    if (south) {
        // Maps y to top + bottom + 1 - y, which turns the picture over within its own rectangle:
        // for rows 0 to 19 the edge at 0 goes to 20 and back. The drawing below needs no case for
        // tabs at the bottom.
        p->translate(0, r.top() + r.bottom() + 1);
        p->scale(1, -1);
    }
    // Unselected tabs are two pixels lower. The selected one is widened over its neighbours and
    // reaches one pixel into the page, outside its own rectangle, which works because QTabBar
    // paints the selected tab last.
    if (!selected)
        r.adjust(0, 2, 0, 0);
    else
        r.adjust(-2, 0, 2, 1); // the selected tab stands out and joins its page
    // Only the top and the sides get lines, so a classic tab is open towards its page. The right
    // side has two lines, the inner one lighter, that start a pixel lower to round off the corner.
    if (c.bevels) {
        p->fillRect(r, QColor(c.face));
        p->fillRect(QRect(r.left(), r.top(), 1, r.height()), QColor(kHighlight));
        p->fillRect(QRect(r.left(), r.top(), r.width(), 1), QColor(kHighlight));
        p->fillRect(QRect(r.right() - 1, r.top() + 1, 1, r.height() - 1), QColor(kShadow));
        p->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), QColor(kDarkShadow));
    } else {
        const QRgb fill = selected ? c.pane : mode == Mode::Hot ? c.tabHot : c.tab;
        const QRgb border = !selected && mode == Mode::Hot ? c.tabHotBorder : c.tabBorder;
        p->fillRect(r, QColor(fill));
        p->fillRect(QRect(r.left(), r.top(), r.width(), 1), QColor(border));
        p->fillRect(QRect(r.left(), r.top(), 1, r.height()), QColor(border));
        p->fillRect(QRect(r.right(), r.top(), 1, r.height()), QColor(border));
        // Closes an unselected tab against the page. The selected one leaves the line out and so
        // seems to be part of the page.
        if (!selected)
            p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(c.tabBorder));
    }
    p->restore();
}

void DrawHeader(QPainter* p, const QStyleOption* o, bool section) {
    const LookColours& c = Colours();
    // The empty area after the last section doesn't react to the mouse, whatever its state flags
    // say, and in the themed looks has no dividing line at its right.
    const Mode mode = section ? ModeOf(o) : Mode::Normal;
    if (c.bevels) {
        p->fillRect(o->rect, QColor(c.header));
        ClassicEdge(p, o->rect, mode == Mode::Down ? Edge::Pushed : Edge::Button);
        return;
    }
    p->fillRect(o->rect, QColor(mode == Mode::Down  ? c.headerDown
                                : mode == Mode::Hot ? c.headerHot
                                                    : c.header));
    if (section)
        p->fillRect(QRect(o->rect.right(), o->rect.top(), 1, o->rect.height()), QColor(c.headerLine));
}

void DrawSizeGrip(QPainter* p, const QRect& r) {
    const LookColours& c = Colours();
    // Six dots in a triangle at the bottom right corner, three on the bottom row.
    const int right = r.right() - 1, bottom = r.bottom() - 1;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col <= row; ++col) {
            // Row 2 is the bottom one. For a grip from 0 to 15, its dots start at x = 13, 9 and 5
            // with y = 13. The single dot of row 0 is at x = 13, y = 5, eight pixels higher.
            const QRect dot(right - 1 - 4 * col, bottom - 1 - 4 * (2 - row), 2, 2);
            // The white copy goes down first, one pixel to the right and below, so that the grey
            // dot covers most of it and only a lit edge remains.
            if (c.bevels)
                p->fillRect(dot.translated(1, 1), QColor(kHighlight));
            p->fillRect(dot, QColor(c.grip));
        }
}

WindowsLook Current() {
    // The chosen name, read again only when it changes.
    static QString name;
    static WindowsLook look = WindowsLook::Windows10;
    // This runs for almost every element drawn, so the names are compared with the table only
    // after a change. A change made directly through classlib::SetControlLook is noticed here too.
    if (classlib::ControlLook() != name) {
        name = classlib::ControlLook();
        // WindowsLookFromName leaves look alone when it fails, so without this fallback an unknown
        // name would keep the previous look.
        if (!WindowsLookFromName(name, &look))
            look = WindowsLook::Windows10;
    }
    return look;
}

} // namespace

// Windows 10 is also the answer for a value outside the enum, so the reference returned is always
// valid.
const LookColours& ColoursOf(WindowsLook look) {
    switch (look) {
    case WindowsLook::Windows11:
        return kWindows11;
    case WindowsLook::Classic:
        return kClassic;
    case WindowsLook::Windows10:
        break;
    }
    return kWindows10;
}

// Stores the look by its full name. Nothing is pushed to the style, which reads the name again
// when the updates below cause a paint.
void SetWindowsLook(WindowsLook look) {
    if (Current() == look)
        return;
    classlib::SetControlLook(WindowsLookName(look));
    // Before a QApplication exists, or with a plain QCoreApplication, there are no widgets to
    // repaint. The name is stored all the same and holds for widgets created later.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        for (QWidget* w : QApplication::allWidgets())
            if (TakesWindowsLook(w))
                w->update();
}

WindowsLook CurrentWindowsLook() {
    return Current();
}

// Writes to look only when it returns true, so a caller can preset a fallback or keep its old
// value. Upper and lower case don't matter: "WIN11" finds Windows11.
bool WindowsLookFromName(const QString& name, WindowsLook* look) {
    for (const LookName& n : kLookNames)
        if (name.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String(n.shortName), Qt::CaseInsensitive) == 0) {
            *look = n.look;
            return true;
        }
    return false;
}

QString WindowsLookName(WindowsLook look) {
    for (const LookName& n : kLookNames)
        if (n.look == look)
            return QLatin1String(n.name);
    // Reached only for a value without a row in kLookNames.
    return QString();
}

// Has to be called for the top widget of each tree that should have the look. Further calls only
// add the mark, since the style is installed once for the program.
void MarkWindowsLookRoot(QWidget* w) {
    w->setProperty(kRootMarker, true);
    static bool installed = false;
    // The flag is still false when this returns for lack of a QApplication, so a later call can
    // install the style.
    if (installed || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    installed = true;
    // WindowsLookStyle owns the Fusion style given to it, as QProxyStyle does with its base.
    // Fusion draws the elements that have no case here, and everything for unmarked widgets.
    widgets::InstallStyleBeneathCues(new WindowsLookStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
}

// Turning the border off for a widget that never had it does nothing, which saves it a useless
// property. Once the property exists, false is stored over it, so the setting can be switched both
// ways.
void SetFlatBorder(QWidget* w, bool flat) {
    if (flat || w->property(kFlatMarker).isValid())
        w->setProperty(kFlatMarker, flat);
}

// Starts with w itself and climbs to the top. parentWidget() also leads from a window to its
// parent, so a dialog or popup list that belongs to a marked tree is included. Null gives false,
// so a style call without a widget is left to the base style.
bool TakesWindowsLook(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w->property(kRootMarker).toBool())
            return true;
    return false;
}

WindowsLookStyle::WindowsLookStyle(QStyle* base) : QProxyStyle(base) {}

// In the switch, return means the element is completely drawn here, even where nothing is painted.
// break leaves it to the base style at the end, which is also the way out when the option isn't of
// the expected type.
void WindowsLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* o, QPainter* p,
                                     const QWidget* w) const {
    if (!TakesWindowsLook(w)) {
        QProxyStyle::drawPrimitive(element, o, p, w);
        return;
    }
    const LookColours& c = Colours();
    switch (element) {
    // This element carries no default or flat flag. Push buttons that have them are drawn by
    // CE_PushButtonBevel in drawControl.
    case PE_PanelButtonCommand:
        ButtonFace(p, o->rect, ModeOf(o), false, false);
        return;
    case PE_FrameDefaultButton:
    case PE_FrameFocusRect:
        // Other widgets still get the base style's focus rectangle, and so do buttons in the
        // classic look.
        if (qobject_cast<const QAbstractButton*>(w) && !c.bevels)
            return; // the themed looks show focus in the frame's colour
        break;
    case PE_PanelButtonTool:
        // A checked tool button looks pressed, and State_AutoRaise stands for a flat one, which
        // shows its face only under the mouse or when down.
        ButtonFace(p, o->rect, ModeOf(o, o->state & State_On), false, o->state & State_AutoRaise);
        return;
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
        CheckBox(p, o, false);
        return;
    case PE_IndicatorRadioButton:
        CheckBox(p, o, true);
        return;
    case PE_PanelLineEdit:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(o)) {
            p->fillRect(o->rect,
                        (o->state & State_Enabled) || c.bevels ? o->palette.base() : QBrush(QColor(c.track)));
            // Edits inside a combo box or spin box have a line width of 0, as the outer control
            // draws the frame. Going through proxy() lets a style placed in front of this one draw
            // the frame instead.
            if (frame->lineWidth > 0)
                proxy()->drawPrimitive(PE_FrameLineEdit, o, p, w);
            return;
        }
        break;
    case PE_FrameLineEdit:
        FieldFrame(p, o->rect, o, (o->state & State_MouseOver) ? 0xFF171717 : c.editBorder,
                   w && w->property(kFlatMarker).toBool());
        return;
    case PE_Frame:
        FieldFrame(p, o->rect, o, IsEditFrame(w) ? c.editBorder : c.listBorder,
                   w && w->property(kFlatMarker).toBool());
        return;
    case PE_FrameTabWidget:
        p->fillRect(o->rect, QColor(c.pane));
        if (c.bevels) {
            Frame(p, o->rect, kHighlight, kDarkShadow);
            Frame(p, o->rect.adjusted(1, 1, -1, -1), kLight, kShadow);
        } else {
            Frame(p, o->rect, c.tabBorder, c.tabBorder);
        }
        return;
    case PE_FrameTabBarBase:
        return; // the pane's frame draws the line under the tabs
    case PE_PanelItemViewItem:
        // The selection hides an item's own background. Without a selection, only an item that has
        // a brush is filled, and the view's background shows through the others.
        if (o->state & State_Selected) {
            p->fillRect(o->rect, QColor(c.selection));
            return;
        }
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(o);
            item && item->backgroundBrush.style() != Qt::NoBrush)
            p->fillRect(o->rect, item->backgroundBrush);
        return; // no hot tracking
    // Nothing is drawn, so the base style can't add a row background behind the items.
    case PE_PanelItemViewRow:
        return;
    case PE_PanelScrollAreaCorner:
        p->fillRect(o->rect, QColor(c.bevels ? c.face : c.track)); // the square between two scroll bars
        return;
    case PE_PanelMenuBar:
        return; // the empty area and the items fill the bar

    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight: {
        const Direction dir = element == PE_IndicatorArrowUp     ? Direction::Up
                              : element == PE_IndicatorArrowDown ? Direction::Down
                              : element == PE_IndicatorArrowLeft ? Direction::Left
                                                                 : Direction::Right;
        const QRgb colour = !(o->state & State_Enabled) ? c.offBorder : c.bevels ? 0xFF000000 : c.arrow;
        Arrow(p, o->rect, dir, colour);
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, o, p, w);
}

void WindowsLookStyle::drawControl(ControlElement element, const QStyleOption* o, QPainter* p,
                                   const QWidget* w) const {
    // The same gate and the same meaning of return and break as in drawPrimitive.
    if (!TakesWindowsLook(w)) {
        QProxyStyle::drawControl(element, o, p, w);
        return;
    }
    const LookColours& c = Colours();
    switch (element) {
    case CE_PushButtonBevel:
        if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o)) {
            // In the themed looks the button with the focus gets the accent frame too, which takes
            // the place of the focus rectangle left out in drawPrimitive.
            const bool isDefault = (b->features & QStyleOptionButton::DefaultButton) ||
                                   (!c.bevels && (b->state & State_HasFocus));
            ButtonFace(p, b->rect, ModeOf(b, b->state & State_On), isDefault,
                       b->features & QStyleOptionButton::Flat);
            if (b->features & QStyleOptionButton::HasMenu) {
                const int size = proxy()->pixelMetric(PM_MenuButtonIndicator, b, w);
                Chevron(p, QRect(b->rect.right() - size - 4, b->rect.top(), size, b->rect.height()), c.arrow);
            }
            return;
        }
        break;
    case CE_PushButtonLabel:
    case CE_CheckBoxLabel:
    case CE_RadioButtonLabel:
        // Windows writes a push button's caption in the button text colour whatever the font's
        // colour, and a themed check box's or radio button's too; without a theme those two take
        // the font's colour.
        if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(o);
            b && (element == CE_PushButtonLabel || !c.bevels)) {
            // The option is const, so the colours are changed in a copy. Both roles are set
            // because push buttons take their text from ButtonText and check boxes and radio
            // buttons from WindowText.
            QStyleOptionButton label = *b;
            const QColor text(b->state & State_Enabled ? 0xFF000000 : c.offText);
            label.palette.setColor(QPalette::ButtonText, text);
            label.palette.setColor(QPalette::WindowText, text);
            QProxyStyle::drawControl(element, &label, p, w);
            return;
        }
        break;
    case CE_MenuBarEmptyArea:
        p->fillRect(o->rect, QColor(c.bevels ? c.face : 0xFFFFFFFF));
        return;
    case CE_MenuBarItem:
        // A themed menu bar is white, its item under the mouse or open boxed in light blue.
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(o)) {
            // An open item can carry both flags. open is tested first in each pair of colours
            // below, so it keeps the pressed look while the mouse is on it.
            const bool open = item->state & State_Sunken, hot = item->state & State_Selected;
            p->fillRect(o->rect, QColor(c.bevels ? c.face : 0xFFFFFFFF));
            if (c.bevels && (open || hot))
                Frame(p, o->rect, open ? kShadow : kHighlight, open ? kHighlight : kShadow);
            else if (open || hot)
                Box(p, o->rect, open ? 0xFFCCE8FF : 0xFFE5F3FF, open ? 0xFF99D1FF : 0xFFCCE8FF, 0);
            QStyleOptionMenuItem label = *item;
            label.state &= ~(State_Selected | State_Sunken); // the base style draws the text only
            label.palette.setColor(QPalette::ButtonText, Qt::black);
            label.palette.setColor(QPalette::WindowText, Qt::black);
            label.palette.setBrush(QPalette::Window, Qt::NoBrush);
            label.palette.setBrush(QPalette::Button, Qt::NoBrush);
            p->save();
            // One pixel smaller on each side, so that the text can't run over the frame just
            // drawn.
            p->setClipRect(o->rect.adjusted(1, 1, -1, -1));
            // Calls QCommonStyle directly and so passes by the base style that QProxyStyle would
            // ask. The common version draws the caption without a background that would cover the
            // box.
            QCommonStyle::drawControl(element, &label, p, w);
            p->restore();
            return;
        }
        break;
    case CE_MenuItem:
        // The items of a drop-down list: the selection in the look's colour.
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(o)) {
            QStyleOptionMenuItem selected = *item;
            selected.palette.setColor(QPalette::Highlight, QColor(c.selection));
            QProxyStyle::drawControl(element, &selected, p, w);
            return;
        }
        break;
    case CE_ProgressBarGroove:
    case CE_ProgressBarContents:
        if (const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(o)) {
            DrawProgress(p, bar, element == CE_ProgressBarContents);
            return;
        }
        break;
    case CE_TabBarTabShape:
        // DrawTab can turn its picture upside down but not sideways, so tabs at the left or right
        // are left to the base style.
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(o);
            tab && (tab->shape == QTabBar::RoundedNorth || tab->shape == QTabBar::RoundedSouth ||
                    tab->shape == QTabBar::TriangularNorth || tab->shape == QTabBar::TriangularSouth)) {
            DrawTab(p, tab);
            return;
        }
        break;
    case CE_HeaderSection:
        DrawHeader(p, o, true);
        return;
    case CE_HeaderEmptyArea:
        DrawHeader(p, o, false);
        return;
    case CE_SizeGrip:
        DrawSizeGrip(p, o->rect);
        return;
    case CE_ShapedFrame:
        // Only a StyledPanel frame takes the look's border. It goes to the PE_Frame case, which
        // picks the edit or the list colour. Plain boxes, lines and panels keep the base style's
        // drawing.
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(o);
            frame && frame->frameShape == QFrame::StyledPanel) {
            proxy()->drawPrimitive(PE_Frame, o, p, w);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, o, p, w);
}

// The helpers get proxy() and ask it for their rectangles, so painting and mouse handling use one
// geometry even when another style stands in front. An option of another type falls through to the
// base style.
void WindowsLookStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* o, QPainter* p,
                                          const QWidget* w) const {
    if (TakesWindowsLook(w)) {
        switch (control) {
        case CC_ComboBox:
            if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(o)) {
                DrawComboBox(proxy(), p, combo, w);
                return;
            }
            break;
        case CC_ScrollBar:
            if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(o)) {
                DrawScrollBar(proxy(), p, bar, w);
                return;
            }
            break;
        case CC_SpinBox:
            if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(o)) {
                DrawSpinBox(proxy(), p, spin, w);
                return;
            }
            break;
        case CC_Slider:
            if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(o)) {
                DrawSlider(p, slider);
                return;
            }
            break;
        default:
            break;
        }
    }
    QProxyStyle::drawComplexControl(control, o, p, w);
}

QRect WindowsLookStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* o, SubControl sub,
                                       const QWidget* w) const {
    // Parts without a rectangle here, such as a combo box's list, fall through to the base style.
    if (TakesWindowsLook(w)) {
        if (control == CC_Slider) {
            if (const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(o)) {
                const SliderParts parts = LayoutSlider(slider);
                if (sub == SC_SliderHandle)
                    return parts.thumb;
                if (sub == SC_SliderGroove)
                    return parts.channel;
            }
        } else if (control == CC_SpinBox &&
                   (sub == SC_SpinBoxUp || sub == SC_SpinBoxDown || sub == SC_SpinBoxEditField)) {
            // Two buttons over the right end, inside the frame, each half the height.
            const QRect r = o->rect;
            // The thickness of the frame: two lines for the classic edge, one for the themed
            // looks.
            const int inset = ColoursOf(Current()).bevels ? 2 : 1;
            // A themed spin box of 60 by 22 has 17 wide buttons of 10 rows each at x = 42,
            // starting at y = 1 and y = 11, and an edit field from x = 2 to 41. If the inner
            // height is odd, the lower button takes the extra row. Below a width of 34 the buttons
            // shrink to half the width, so some room is left for the text.
            const int width = std::min(17, r.width() / 2), half = (r.height() - 2 * inset) / 2;
            const int left = r.right() - inset - width + 1;
            if (sub == SC_SpinBoxEditField)
                return QRect(r.left() + inset + 1, r.top() + inset, left - r.left() - inset - 1,
                             r.height() - 2 * inset);
            return sub == SC_SpinBoxUp
                       ? QRect(left, r.top() + inset, width, half)
                       : QRect(left, r.top() + inset + half, width, r.height() - 2 * inset - half);
        } else if (control == CC_ComboBox) {
            // The drop-down button: as wide as a scroll bar, inside the frame.
            const QRect r = o->rect;
            const int inset = ColoursOf(Current()).bevels ? 2 : 1;
            // 17 less the inset, so button and frame together are as wide as a scroll bar: 16 and
            // 1 in the themed looks. For a box of 100 by 21 the button is at x = 83 and the edit
            // field runs from 3 to 81.
            const int width = pixelMetric(PM_ScrollBarExtent, o, w) - inset;
            if (sub == SC_ComboBoxArrow)
                return QRect(r.right() - inset - width + 1, r.top() + inset, width, r.height() - 2 * inset);
            if (sub == SC_ComboBoxEditField)
                return QRect(r.left() + 3, r.top() + 2, r.width() - 4 - width - inset, r.height() - 4);
        }
    }
    return QProxyStyle::subControlRect(control, o, sub, w);
}

QRect WindowsLookStyle::subElementRect(SubElement element, const QStyleOption* o, const QWidget* w) const {
    if (TakesWindowsLook(w) && (element == SE_CheckBoxIndicator || element == SE_RadioButtonIndicator)) {
        // The box at the left edge (the right edge right to left), centred on the first line.
        const QRect r = o->rect;
        // The same centring as in CheckBox, which then finds a rectangle of exactly its own size.
        const int y = r.top() + (r.height() - 13) / 2;
        // 12 and not 13, because right() is itself the last of the 13 columns: for a rectangle
        // from 0 to 99 the box covers 87 to 99.
        const int x = o->direction == Qt::RightToLeft ? r.right() - 12 : r.left();
        return QRect(x, y, 13, 13);
    }
    return QProxyStyle::subElementRect(element, o, w);
}

int WindowsLookStyle::pixelMetric(PixelMetric metric, const QStyleOption* o, const QWidget* w) const {
    if (TakesWindowsLook(w)) {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            // Has to equal the size drawn by CheckBox and returned by subElementRect, or captions
            // would be placed for a box of another size.
            return 13;
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return 4;
        case PM_ScrollBarExtent:
            // Also sets the width of the combo box's button in subControlRect.
            return 17;
        case PM_ScrollBarSliderMin:
            return 8;
        case PM_SliderLength:
            // These two come from the constants that LayoutSlider uses, so a track bar asks for
            // the room its thumb really needs.
            return kThumbLength;
        case PM_SliderThickness:
        case PM_SliderControlThickness:
            return kThumbThickness;
        case PM_DefaultFrameWidth:
            // Must match the two lines of ClassicEdge, or the contents would cover the inner one.
            // The themed looks keep the base style's width.
            if (Colours().bevels)
                return 2; // the sunken edge of edits and lists
            break;
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical:
            // A pressed classic button moves its caption one pixel right and down along with the
            // bevel; a themed one only changes its colours.
            return Colours().bevels ? 1 : 0;
        default:
            break;
        }
    }
    return QProxyStyle::pixelMetric(metric, o, w);
}

int WindowsLookStyle::styleHint(StyleHint hint, const QStyleOption* o, const QWidget* w,
                                QStyleHintReturn* returnData) const {
    if (TakesWindowsLook(w)) {
        switch (hint) {
        case SH_ScrollBar_Transient:
            // Scroll bars keep their own place beside the contents and don't fade out as overlays.
            return 0;
        case SH_ItemView_ShowDecorationSelected:
            // The selection covers the item alone, without the branch or other decoration beside
            // it.
            return 0;
        default:
            break;
        }
    }
    return QProxyStyle::styleHint(hint, o, w, returnData);
}

} // namespace vcl
