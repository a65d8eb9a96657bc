// The Windows set's buttons: push, speed and corner buttons, the tool-button looks a StyleLookup
// names, check boxes, radio buttons and switches, the small buttons inside edits.

#include "classlib/fmx/windowslook.h"

#include <QFontMetricsF>
#include <algorithm>

namespace fmx::windows {

namespace {

// The tool-button looks a StyleLookup names: a glyph instead of (or beside) the text, on a face
// that shows only when touched, unless the name asks for a border.
enum class ToolGlyph {
    // A row with None still makes PaintToolLookup take over the painting, so the control gets the
    // flat face with text alone; DrawToolGlyph draws nothing for it.
    None,
    Left,
    Right,
    Up,
    Down,
    // Back and Next share the chevrons of Left and Right, but their table rows keep the text, and
    // Next also moves the glyph behind it.
    Back,
    Next,
    Plus,
    Refresh,
    Info,
    Search,
    Play,
    Pause,
    Stop
};

struct ToolLookup {
    QLatin1StringView prefix; // the lookup name, or the start of it ("arrowuptoolbuttonborderedleft")
    ToolGlyph glyph;
    // When false, PaintToolLookup drops the control's text even if it has one, and the glyph sits
    // alone in the middle.
    bool showsText;
};

// Prefixes must be in lower case, because ToolLookupOf lowers the name before it compares. The
// first match wins; no prefix here is the start of another, so the order does not matter until a
// row breaks that.
constexpr ToolLookup kToolLookups[] = {
    {"arrowlefttoolbutton"_L1, ToolGlyph::Left, false}, {"arrowrighttoolbutton"_L1, ToolGlyph::Right, false},
    {"arrowuptoolbutton"_L1, ToolGlyph::Up, false},     {"arrowdowntoolbutton"_L1, ToolGlyph::Down, false},
    {"backtoolbutton"_L1, ToolGlyph::Back, true},       {"priortoolbutton"_L1, ToolGlyph::Back, true},
    {"nexttoolbutton"_L1, ToolGlyph::Next, true},       {"additembutton"_L1, ToolGlyph::Plus, false},
    {"addtoolbutton"_L1, ToolGlyph::Plus, false},       {"refreshtoolbutton"_L1, ToolGlyph::Refresh, false},
    {"infotoolbutton"_L1, ToolGlyph::Info, false},      {"detailstoolbutton"_L1, ToolGlyph::Info, false},
    {"searchtoolbutton"_L1, ToolGlyph::Search, false},  {"playtoolbutton"_L1, ToolGlyph::Play, false},
    {"pausetoolbutton"_L1, ToolGlyph::Pause, false},    {"stoptoolbutton"_L1, ToolGlyph::Stop, false},
    {"toolbutton"_L1, ToolGlyph::None, true},           {"speedbuttonstyle"_L1, ToolGlyph::None, true},
};

// The result points into the static table, so callers may keep it; null means that the name is
// empty or matches no row.
const ToolLookup* ToolLookupOf(const StyledView& v) {
    const QString lookup = Obj(v).StrValue(u"StyleLookup"_s).toLower();
    if (lookup.isEmpty())
        return nullptr;
    for (const ToolLookup& row : kToolLookups)
        if (lookup.startsWith(row.prefix))
            return &row;
    return nullptr;
}

// c is the centre and size the full extent, so h is the reach to either side. The painter is saved
// and restored around the switch, so the pen and brush set here do not leak into the text drawn
// afterwards.
void DrawToolGlyph(QPainter& p, ToolGlyph glyph, QPointF c, qreal size, const QColor& color) {
    const qreal h = size / 2;
    p.save();
    // Flat caps end the strokes exactly at the computed points, and the mitre join keeps the
    // corners of the play triangle sharp.
    p.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case ToolGlyph::Left:
    case ToolGlyph::Back:
        DrawChevron(p, c, size, Qt::LeftArrow, color, 1.5);
        break;
    case ToolGlyph::Right:
    case ToolGlyph::Next:
        DrawChevron(p, c, size, Qt::RightArrow, color, 1.5);
        break;
    case ToolGlyph::Up:
        DrawChevron(p, c, size, Qt::UpArrow, color, 1.5);
        break;
    case ToolGlyph::Down:
        DrawChevron(p, c, size, Qt::DownArrow, color, 1.5);
        break;
    case ToolGlyph::Plus:
        p.drawLine(QPointF(c.x() - h, c.y()), QPointF(c.x() + h, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - h), QPointF(c.x(), c.y() + h));
        break;
    case ToolGlyph::Refresh: {
        const QRectF ring(c.x() - h, c.y() - h, size, size);
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. This one
        // starts at the top (90) and sweeps 300 degrees to 30, which leaves a gap at the upper
        // right for the arrowhead to point into.
        p.drawArc(ring, 90 * 16, 300 * 16);
        const QPointF tip(c.x(), c.y() - h);
        p.drawLine(tip, tip + QPointF(-size / 4, -size / 5));
        p.drawLine(tip, tip + QPointF(-size / 4, size / 5));
        break;
    }
    case ToolGlyph::Info:
        p.drawEllipse(c, h, h);
        // For size 12 (h = 6) the stem runs from 1 above the centre to 3 below it, and the dot
        // lies 3 above.
        p.drawLine(QPointF(c.x(), c.y() - h / 6), QPointF(c.x(), c.y() + h / 2));
        DrawDot(p, QPointF(c.x(), c.y() - h / 2), 1, color);
        break;
    case ToolGlyph::Search:
        // The lens is shifted up and left to leave room for the handle. For size 16 its centre is
        // at (-2, -2) with radius 4.8, and the handle starts at (2, 2), about 5.7 away and so just
        // outside the ring.
        p.drawEllipse(c - QPointF(size / 8, size / 8), h * 0.6, h * 0.6);
        p.drawLine(c + QPointF(size / 8, size / 8), c + QPointF(h, h));
        break;
    case ToolGlyph::Play:
        p.setBrush(color);
        p.drawPolygon(QPolygonF{c + QPointF(-h / 2, -h), c + QPointF(h, 0), c + QPointF(-h / 2, h)});
        break;
    case ToolGlyph::Pause:
        // The bars lie symmetrically about the centre: with h = 5 they cover -3.5 to -1 and 1 to
        // 3.5.
        p.fillRect(QRectF(c.x() - h * 0.7, c.y() - h, h * 0.5, size), color);
        p.fillRect(QRectF(c.x() + h * 0.2, c.y() - h, h * 0.5, size), color);
        break;
    case ToolGlyph::Stop:
        p.fillRect(QRectF(c.x() - h * 0.8, c.y() - h * 0.8, size * 0.8, size * 0.8), color);
        break;
    case ToolGlyph::None:
        break;
    }
    p.restore();
}

// A button whose StyleLookup names a tool button: flat until touched, with the named glyph.
bool PaintToolLookup(QPainter& p, const StyledView& v, const StyleSet& set) {
    // Nothing is painted before the lookup is known, so a false result lets the caller draw its
    // ordinary button from scratch.
    const ToolLookup* lookup = ToolLookupOf(v);
    if (!lookup)
        return false;
    const bool bordered = Obj(v).StrValue(u"StyleLookup"_s).contains(u"bordered"_s, Qt::CaseInsensitive);
    // Pressed outranks hovered, and both outrank the border, so a bordered button shows its plain
    // outline only at rest.
    if (Pressed(v))
        FrameRect(p, v.rect, kPressedFace, kPressedBorder);
    else if (v.hovered)
        FrameRect(p, v.rect, kHoverFace, kHoverFace);
    else if (bordered)
        FrameRect(p, v.rect, Qt::transparent, kFaceBorder);
    const TextLook look = TextLookOf(Obj(v), set);
    // The glyph follows the shorter side within limits: a side of 22 gives 9.9, a side of 10 is
    // raised from 4.5 to 6, and one of 40 is cut from 18 to 16.
    const qreal size = std::clamp(std::min(v.rect.width(), v.rect.height()) * 0.45, 6.0, 16.0);
    const QString text = lookup->showsText ? TextOf(v) : QString();
    // With None the glyph call paints nothing and the text has the whole button; with a glyph the
    // text is empty here, so the glyph can take the centre.
    if (lookup->glyph == ToolGlyph::None || text.isEmpty()) {
        DrawToolGlyph(p, lookup->glyph, v.rect.center(), size, look.color);
        DrawText(p, v.rect.adjusted(2, 1, -2, -1), text, look);
        return true;
    }
    // The glyph before the text (back) or after it (next), both centred together.
    const qreal textWidth = QFontMetricsF(look.font).horizontalAdvance(text);
    // For a centre at x = 50, size 10 and text 40 wide, whole is 54 and left is 23. Glyph first:
    // its centre is 28 and the text starts at 37. Text first: it starts at 23 and the glyph's
    // centre is 72.
    const qreal gap = 4, whole = size + gap + textWidth;
    const qreal left = v.rect.center().x() - whole / 2;
    const bool glyphFirst = lookup->glyph != ToolGlyph::Next;
    const qreal glyphX = glyphFirst ? left + size / 2 : left + textWidth + gap + size / 2;
    const qreal textX = glyphFirst ? left + size + gap : left;
    DrawToolGlyph(p, lookup->glyph, QPointF(glyphX, v.rect.center().y()), size, look.color);
    // The alignment is passed explicitly because textX is already worked out; the look's own
    // alignment could shift the text away from the glyph. The extra pixel is slack beyond the
    // measured width.
    DrawText(p, QRectF(textX, v.rect.top(), textWidth + 1, v.rect.height()), text, look,
             Qt::AlignLeft | Qt::AlignVCenter);
    return true;
}

} // namespace

void PaintButton(QPainter& p, const StyledView& v, const StyleSet& set) {
    if (PaintToolLookup(p, v, set))
        return;
    const Face face = ButtonFace(v, set, Pressed(v));
    FrameRect(p, v.rect, face.fill, face.border);
    DrawText(p, v.rect.adjusted(4, 2, -4, -2), TextOf(v), TextLookOf(Obj(v), set));
}

// Unlike push and speed buttons, this one does not consult the tool lookups, so a tool-button
// StyleLookup leaves its face unchanged.
void PaintCornerButton(QPainter& p, const StyledView& v, const StyleSet& set) {
    const Face face = ButtonFace(v, set, Pressed(v));
    // Half the height is the largest radius that still fits the ends: XRadius 50 on a button 20
    // high becomes 10. Without a value it is 3.
    const qreal radius = std::min(NumberOf(Obj(v), u"XRadius"_s, 3), v.rect.height() / 2);
    FrameRect(p, v.rect, face.fill, face.border, radius);
    DrawText(p, v.rect.adjusted(4, 2, -4, -2), TextOf(v), TextLookOf(Obj(v), set));
}

// Flat until touched: a speed button shows its face only under the mouse or pressed.
void PaintSpeedButton(QPainter& p, const StyledView& v, const StyleSet& set) {
    if (PaintToolLookup(p, v, set))
        return;
    if (Pressed(v))
        FrameRect(p, v.rect, kPressedFace, kPressedBorder);
    else if (v.hovered)
        FrameRect(p, v.rect, kHoverFace, kHoverFace);
    DrawText(p, v.rect.adjusted(2, 1, -2, -1), TextOf(v), TextLookOf(Obj(v), set));
}

// The one pixel at the left is counted again in the text offsets of PaintCheckBox and
// PaintRadioButton; change them together.
QRectF BoxAtLeft(const QRectF& r, qreal size) {
    return QRectF(r.left() + 1, r.center().y() - size / 2, size, size);
}

void PaintCheckBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    const QRectF box = BoxAtLeft(v.rect, kCheckSize);
    const bool checked = Checked(v);
    // Hover and focus colour the outline like a checked box, so the mark alone tells the checked
    // state.
    FrameRect(p, box, kField, checked || v.hovered || v.focused ? set.accent : kGlyph);
    if (checked)
        DrawCheckMark(p, box.adjusted(1, 1, -1, -1), set.accent, 2);
    DrawText(p, v.rect.adjusted(kCheckSize + 1 + kTextGap, 0, 0, 0), TextOf(v), TextLookOf(Obj(v), set));
}

void PaintRadioButton(QPainter& p, const StyledView& v, const StyleSet& set) {
    const QRectF box = BoxAtLeft(v.rect, kCheckSize);
    const bool checked = Checked(v);
    p.setPen(QPen(checked || v.hovered || v.focused ? set.accent : kGlyph, 1));
    p.setBrush(kField);
    // The pen is centred on the path, so half a pixel of inset keeps its outline inside the box.
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    if (checked)
        DrawDot(p, box.center(), 3.5, set.accent);
    DrawText(p, v.rect.adjusted(kCheckSize + 1 + kTextGap, 0, 0, 0), TextOf(v), TextLookOf(Obj(v), set));
}

// Windows 10's toggle: a pill, accent-filled with a white knob when on, outlined with a dark knob off.
void PaintSwitch(QPainter& p, const StyledView& v, const StyleSet& set) {
    // The pill is at most 44 by 20 and shrinks with a smaller control. In a larger one it stays at
    // the left edge, centred vertically.
    const qreal h = std::min<qreal>(v.rect.height(), 20), w = std::min<qreal>(v.rect.width(), 44);
    const QRectF pill(v.rect.left(), v.rect.center().y() - h / 2, w, h);
    const bool on = Checked(v);
    p.setPen(on ? Qt::NoPen : QPen(kGlyph, 2));
    p.setBrush(on ? QBrush(set.accent) : QBrush(kField));
    // The inset is half the 2-pixel pen of the off state, and the radius is half the height that
    // remains: for h = 20, 9 on an 18-pixel shape, which makes the ends full half circles.
    p.drawRoundedRect(pill.adjusted(1, 1, -1, -1), h / 2 - 1, h / 2 - 1);
    const qreal knob = h / 2 - 5;
    // The knob's centre is half the pill's height from its end: in a 44 by 20 pill, x = 10 when
    // off and 34 when on.
    const QPointF centre(on ? pill.right() - h / 2 : pill.left() + h / 2, pill.center().y());
    DrawDot(p, centre, knob, on ? QColor(Qt::white) : kGlyph);
}

namespace {

// The small buttons inside edits: a cross clears, a magnifier searches.
void PaintEditButtonFace(QPainter& p, const StyledView& v) {
    // With neither state nothing is filled, so the edit's own field stays visible behind the
    // glyph.
    if (Pressed(v))
        p.fillRect(v.rect, kPressedFace);
    else if (v.hovered)
        p.fillRect(v.rect, kHoverFace);
}

} // namespace

void PaintClearEditButton(QPainter& p, const StyledView& v, const StyleSet&) {
    PaintEditButtonFace(p, v);
    const QPointF c = v.rect.center();
    // The arms reach a third of the shorter side but at most 4: a side of 9 gives 3, one of 18
    // gives 4 instead of 6.
    const qreal h = std::min<qreal>(4, std::min(v.rect.width(), v.rect.height()) / 3);
    p.setPen(QPen(kGlyph, 1.2));
    p.drawLine(c + QPointF(-h, -h), c + QPointF(h, h));
    p.drawLine(c + QPointF(-h, h), c + QPointF(h, -h));
}

void PaintSearchEditButton(QPainter& p, const StyledView& v, const StyleSet&) {
    PaintEditButtonFace(p, v);
    const QPointF c = v.rect.center();
    const qreal r = std::min<qreal>(4, std::min(v.rect.width(), v.rect.height()) / 4);
    p.setPen(QPen(kGlyph, 1.2));
    // Without this, a brush left on the painter would fill the lens and hide the face.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(-1, -1), r, r);
    // 0.7 is about the cosine of 45 degrees, so the handle starts on the ring's edge, with the
    // same shift of -1. For r = 4 it runs from (1.8, 1.8) to (5.8, 5.8).
    p.drawLine(c + QPointF(r * 0.7 - 1, r * 0.7 - 1), c + QPointF(r * 0.7 + 3, r * 0.7 + 3));
}

} // namespace fmx::windows
