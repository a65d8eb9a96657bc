// The Windows set: FireMonkey's default look on Windows 10, flat light controls with thin borders,
// the blue accent for focus, check marks, selections and thumbs, Segoe UI 12 and white forms.

#include "classlib/fmx/livebindings.h"
#include "classlib/fmx/pathdata.h"
#include "classlib/fmx/stylepaint.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace fmx {

namespace {

using namespace stylepaint;
using classlib::TPersistent;

QString S(const char* text) {
    return QString::fromLatin1(text);
}

// Windows 10's control colours.
const QColor kFace(0xE1, 0xE1, 0xE1);
const QColor kFaceBorder(0xAD, 0xAD, 0xAD);
const QColor kHoverFace(0xE5, 0xF1, 0xFB);
const QColor kPressedFace(0xCC, 0xE4, 0xF7);
const QColor kPressedBorder(0x00, 0x54, 0x99);
const QColor kField(0xFF, 0xFF, 0xFF);
const QColor kFieldBorder(0x7A, 0x7A, 0x7A);
const QColor kListBorder(0xAB, 0xAD, 0xB3);
const QColor kGlyph(0x33, 0x33, 0x33);
const QColor kPrompt(0x6D, 0x6D, 0x6D);
const QColor kBar(0xF0, 0xF0, 0xF0);
const QColor kLine(0xD9, 0xD9, 0xD9);
const QColor kGridLine(0xE5, 0xE5, 0xE5);
const QColor kTrack(0x99, 0x99, 0x99);
const QColor kProgressBack(0xE6, 0xE6, 0xE6);
const QColor kProgressBorder(0xBC, 0xBC, 0xBC);
const QColor kScrollTrack(0xF0, 0xF0, 0xF0);
const QColor kScrollThumb(0xCD, 0xCD, 0xCD);
const QColor kSelected(0xCC, 0xE8, 0xFF);
const QColor kOtherMonth(0xA0, 0xA0, 0xA0);

constexpr qreal kCheckSize = 13; // check and radio boxes
constexpr qreal kTextGap = 6;    // between a box and its text
constexpr qreal kDropWidth = 20; // the drop-down part of combo boxes and date edits
constexpr qreal kTabHeight = 26; // tab headers
constexpr qreal kExpanderHeader = 25;

const classlib::TComponent& Obj(const StyledView& v) {
    return v.object;
}

// The control's text: what the control gathered, else its stored Text.
QString TextOf(const StyledView& v) {
    return v.text.isEmpty() ? Obj(v).StrValue(S("Text")) : v.text;
}

bool Checked(const StyledView& v) {
    return Obj(v).BoolValue(S("IsChecked"));
}

// The face of a push button by its state, as Windows 10 draws them.
struct Face {
    QColor fill, border;
};

Face ButtonFace(const StyledView& v, const StyleSet& set, bool pressed) {
    if (pressed)
        return {kPressedFace, kPressedBorder};
    if (v.hovered)
        return {kHoverFace, set.accent};
    return {kFace, v.focused ? set.accent : kFaceBorder};
}

bool Pressed(const StyledView& v) {
    return v.pressed || Obj(v).BoolValue(S("IsPressed"));
}

// The tool-button looks a StyleLookup names: a glyph instead of (or beside) the text, on a face
// that shows only when touched, unless the name asks for a border.
enum class ToolGlyph {
    None,
    Left,
    Right,
    Up,
    Down,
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
    bool showsText;
};

using namespace Qt::Literals::StringLiterals;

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

const ToolLookup* ToolLookupOf(const StyledView& v) {
    const QString lookup = Obj(v).StrValue(S("StyleLookup")).toLower();
    if (lookup.isEmpty())
        return nullptr;
    for (const ToolLookup& row : kToolLookups)
        if (lookup.startsWith(row.prefix))
            return &row;
    return nullptr;
}

void DrawToolGlyph(QPainter& p, ToolGlyph glyph, QPointF c, qreal size, const QColor& color) {
    const qreal h = size / 2;
    p.save();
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
        p.drawArc(ring, 90 * 16, 300 * 16);
        const QPointF tip(c.x(), c.y() - h);
        p.drawLine(tip, tip + QPointF(-size / 4, -size / 5));
        p.drawLine(tip, tip + QPointF(-size / 4, size / 5));
        break;
    }
    case ToolGlyph::Info:
        p.drawEllipse(c, h, h);
        p.drawLine(QPointF(c.x(), c.y() - h / 6), QPointF(c.x(), c.y() + h / 2));
        DrawDot(p, QPointF(c.x(), c.y() - h / 2), 1, color);
        break;
    case ToolGlyph::Search:
        p.drawEllipse(c - QPointF(size / 8, size / 8), h * 0.6, h * 0.6);
        p.drawLine(c + QPointF(size / 8, size / 8), c + QPointF(h, h));
        break;
    case ToolGlyph::Play:
        p.setBrush(color);
        p.drawPolygon(QPolygonF{c + QPointF(-h / 2, -h), c + QPointF(h, 0), c + QPointF(-h / 2, h)});
        break;
    case ToolGlyph::Pause:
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
    const ToolLookup* lookup = ToolLookupOf(v);
    if (!lookup)
        return false;
    const bool bordered = Obj(v).StrValue(S("StyleLookup")).contains(S("bordered"), Qt::CaseInsensitive);
    if (Pressed(v))
        FrameRect(p, v.rect, kPressedFace, kPressedBorder);
    else if (v.hovered)
        FrameRect(p, v.rect, kHoverFace, kHoverFace);
    else if (bordered)
        FrameRect(p, v.rect, Qt::transparent, kFaceBorder);
    const TextLook look = TextLookOf(Obj(v), set);
    const qreal size = std::clamp(std::min(v.rect.width(), v.rect.height()) * 0.45, 6.0, 16.0);
    const QString text = lookup->showsText ? TextOf(v) : QString();
    if (lookup->glyph == ToolGlyph::None || text.isEmpty()) {
        DrawToolGlyph(p, lookup->glyph, v.rect.center(), size, look.color);
        DrawText(p, v.rect.adjusted(2, 1, -2, -1), text, look);
        return true;
    }
    // The glyph before the text (back) or after it (next), both centred together.
    const qreal textWidth = QFontMetricsF(look.font).horizontalAdvance(text);
    const qreal gap = 4, whole = size + gap + textWidth;
    const qreal left = v.rect.center().x() - whole / 2;
    const bool glyphFirst = lookup->glyph != ToolGlyph::Next;
    const qreal glyphX = glyphFirst ? left + size / 2 : left + textWidth + gap + size / 2;
    const qreal textX = glyphFirst ? left + size + gap : left;
    DrawToolGlyph(p, lookup->glyph, QPointF(glyphX, v.rect.center().y()), size, look.color);
    DrawText(p, QRectF(textX, v.rect.top(), textWidth + 1, v.rect.height()), text, look,
             Qt::AlignLeft | Qt::AlignVCenter);
    return true;
}

// A path label: its Data filled in the text colour, fitted into the control (WrapMode Fit, the
// default), stretched over it, or as drawn (Original).
void PaintPathLabel(QPainter& p, const StyledView& v, const StyleSet& set) {
    const TPersistent* data = SubOf(Obj(v), S("Data"));
    const QPainterPath path = data ? PathOf(data) : QPainterPath();
    const QRectF bounds = path.boundingRect();
    if (path.isEmpty() || bounds.width() <= 0 || bounds.height() <= 0 || v.rect.isEmpty())
        return;
    const QString mode = Obj(v).IdentValue(S("WrapMode"));
    QTransform t;
    if (mode.endsWith(QLatin1String("Original"))) {
        t.translate(v.rect.left(), v.rect.top());
    } else if (mode.endsWith(QLatin1String("Stretch"))) {
        t.translate(v.rect.left(), v.rect.top());
        t.scale(v.rect.width() / bounds.width(), v.rect.height() / bounds.height());
        t.translate(-bounds.left(), -bounds.top());
    } else {
        const qreal scale = std::min(v.rect.width() / bounds.width(), v.rect.height() / bounds.height());
        t.translate(v.rect.center().x() - bounds.width() * scale / 2,
                    v.rect.center().y() - bounds.height() * scale / 2);
        t.scale(scale, scale);
        t.translate(-bounds.left(), -bounds.top());
    }
    p.setPen(Qt::NoPen);
    p.setBrush(TextLookOf(Obj(v), set).color);
    p.drawPath(t.map(path));
}

void PaintButton(QPainter& p, const StyledView& v, const StyleSet& set) {
    if (PaintToolLookup(p, v, set))
        return;
    const Face face = ButtonFace(v, set, Pressed(v));
    FrameRect(p, v.rect, face.fill, face.border);
    DrawText(p, v.rect.adjusted(4, 2, -4, -2), TextOf(v), TextLookOf(Obj(v), set));
}

void PaintCornerButton(QPainter& p, const StyledView& v, const StyleSet& set) {
    const Face face = ButtonFace(v, set, Pressed(v));
    const qreal radius = std::min(NumberOf(Obj(v), S("XRadius"), 3), v.rect.height() / 2);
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

QRectF BoxAtLeft(const QRectF& r, qreal size) {
    return QRectF(r.left() + 1, r.center().y() - size / 2, size, size);
}

void PaintCheckBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    const QRectF box = BoxAtLeft(v.rect, kCheckSize);
    const bool checked = Checked(v);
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
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    if (checked)
        DrawDot(p, box.center(), 3.5, set.accent);
    DrawText(p, v.rect.adjusted(kCheckSize + 1 + kTextGap, 0, 0, 0), TextOf(v), TextLookOf(Obj(v), set));
}

// Windows 10's toggle: a pill, accent-filled with a white knob when on, outlined with a dark knob off.
void PaintSwitch(QPainter& p, const StyledView& v, const StyleSet& set) {
    const qreal h = std::min<qreal>(v.rect.height(), 20), w = std::min<qreal>(v.rect.width(), 44);
    const QRectF pill(v.rect.left(), v.rect.center().y() - h / 2, w, h);
    const bool on = Checked(v);
    p.setPen(on ? Qt::NoPen : QPen(kGlyph, 2));
    p.setBrush(on ? QBrush(set.accent) : QBrush(kField));
    p.drawRoundedRect(pill.adjusted(1, 1, -1, -1), h / 2 - 1, h / 2 - 1);
    const qreal knob = h / 2 - 5;
    const QPointF centre(on ? pill.right() - h / 2 : pill.left() + h / 2, pill.center().y());
    DrawDot(p, centre, knob, on ? QColor(Qt::white) : kGlyph);
}

// The field of an edit: white, outlined, the accent line when focused.
void PaintField(QPainter& p, const StyledView& v, const StyleSet& set) {
    FrameRect(p, v.rect, kField, v.focused ? set.accent : (v.hovered ? kGlyph : kFieldBorder));
}

// The text of an edit, or its grey prompt when empty; right leaves room for buttons.
void PaintFieldText(QPainter& p, const StyledView& v, const StyleSet& set, const QString& text, qreal left,
                    qreal right) {
    const QRectF r = v.rect.adjusted(left + 4, 1, -right - 4, -1);
    TextLook look = TextLookOf(Obj(v), set);
    if (!text.isEmpty()) {
        const bool password = Obj(v).BoolValue(S("Password"));
        DrawText(p, r, password ? QString(text.size(), QChar(0x25CF)) : text, look);
        return;
    }
    QString prompt = Obj(v).StrValue(S("TextPrompt"));
    if (prompt.isEmpty())
        prompt = Obj(v).StrValue(S("Prompt"));
    look.color = kPrompt;
    DrawText(p, r, prompt, look);
}

void PaintEdit(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintField(p, v, set);
    PaintFieldText(p, v, set, TextOf(v), 0, 0);
}

// The drop-down part at the right of a field: a chevron.
void PaintDropPart(QPainter& p, const StyledView& v) {
    const QPointF centre(v.rect.right() - kDropWidth / 2, v.rect.center().y());
    DrawChevron(p, centre, 8, Qt::DownArrow, kGlyph);
}

void PaintComboEdit(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintField(p, v, set);
    PaintFieldText(p, v, set, TextOf(v), 0, kDropWidth);
    PaintDropPart(p, v);
}

QString NumberText(const TPersistent& object, double value) {
    const bool whole = !object.IdentValue(S("ValueType")).endsWith(QLatin1String("Float"));
    const int digits = whole ? 0 : int(NumberOf(object, S("DecimalDigits"), 2));
    return QLocale().toString(value, 'f', std::clamp(digits, 0, 15));
}

QString ValueText(const StyledView& v) {
    if (!v.text.isEmpty())
        return v.text;
    return NumberText(Obj(v), NumberOf(Obj(v), S("Value"), NumberOf(Obj(v), S("Min"), 0)));
}

// A spin box: the value and a "-" and "+" button at the right.
void PaintSpinBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintField(p, v, set);
    PaintFieldText(p, v, set, ValueText(v), 0, 2 * kDropWidth);
    for (int i = 0; i < 2; ++i) {
        const QRectF button(v.rect.right() - (2 - i) * kDropWidth, v.rect.top() + 1, kDropWidth - 1,
                            v.rect.height() - 2);
        FrameRect(p, button, kFace, kFace);
        const QPointF c = button.center();
        p.setPen(QPen(kGlyph, 1));
        p.drawLine(QPointF(c.x() - 4, c.y()), QPointF(c.x() + 4, c.y()));
        if (i == 1)
            p.drawLine(QPointF(c.x(), c.y() - 4), QPointF(c.x(), c.y() + 4));
    }
}

void PaintNumberBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintField(p, v, set);
    PaintFieldText(p, v, set, ValueText(v), 0, 0);
}

void PaintComboTrackBar(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintField(p, v, set);
    PaintFieldText(p, v, set, ValueText(v), 0, kDropWidth);
    PaintDropPart(p, v);
}

void PaintDateEdit(QPainter& p, const StyledView& v, const StyleSet& set) {
    QString text = v.text;
    const classlib::TComponent& o = Obj(v);
    if (text.isEmpty() && !o.BoolValue(S("IsEmpty"))) {
        const bool time = o.ClassName().compare(S("TTimeEdit"), Qt::CaseInsensitive) == 0 ||
                          o.IdentValue(S("Kind")) == S("Time");
        const double stored = NumberOf(o, time ? S("Time") : S("Date"), NumberOf(o, S("DateTime"), -1));
        const QDateTime moment =
            stored >= 0 ? QDateTime(DateOf(stored), TimeOf(stored)) : QDateTime::currentDateTime();
        // Format rules, else the kind of the locale's format DateFormatKind (TimeFormatKind) names.
        const QString format = o.StrValue(S("Format"));
        const QLocale::FormatType kind =
            o.IdentValue(time ? S("TimeFormatKind") : S("DateFormatKind")) == S("Long")
                ? QLocale::LongFormat
                : QLocale::ShortFormat;
        if (!format.isEmpty())
            text = DelphiDateTimeText(moment, format);
        else
            text = time ? QLocale().toString(moment.time(), kind) : QLocale().toString(moment.date(), kind);
    }
    PaintField(p, v, set);
    PaintFieldText(p, v, set, text, 0, kDropWidth);
    PaintDropPart(p, v);
}

// The selected item of a list a control stores (combo and popup boxes).
QString SelectedItem(const StyledView& v) {
    if (!v.text.isEmpty())
        return v.text;
    const int index = int(Obj(v).IntValue(S("ItemIndex"), -1));
    if (Obj(v).ClassInfo()->FindProp(S("Items")))
        if (const auto* items = dynamic_cast<const classlib::TStrings*>(SubOf(Obj(v), S("Items"))))
            if (index >= 0 && index < items->Lines().Count())
                return items->Lines()[index];
    return Obj(v).StrValue(S("Text"));
}

// A combo box without editing looks like a button with a chevron.
void PaintComboBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    const Face face = ButtonFace(v, set, v.pressed);
    FrameRect(p, v.rect, face.fill, face.border);
    DrawText(p, v.rect.adjusted(6, 1, -kDropWidth, -1), SelectedItem(v), TextLookOf(Obj(v), set));
    PaintDropPart(p, v);
}

void PaintColorComboBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    const Face face = ButtonFace(v, set, v.pressed);
    FrameRect(p, v.rect, face.fill, face.border);
    const QRectF swatch = v.rect.adjusted(4, 4, -kDropWidth - 2, -4);
    FrameRect(p, swatch, ColorOf(Obj(v), S("Color"), QColor(Qt::transparent)), kGlyph);
    PaintDropPart(p, v);
}

void PaintMemo(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintField(p, v, set);
    QString text = v.text;
    if (text.isEmpty())
        if (const auto* lines = dynamic_cast<const classlib::TStrings*>(SubOf(Obj(v), S("Lines"))))
            text = lines->Lines().ToStringList().join(QLatin1Char('\n'));
    TextLook look = TextLookOf(Obj(v), set);
    look.wordWrap = look.wordWrap || Obj(v).BoolValue(S("WordWrap"));
    DrawText(p, v.rect.adjusted(4, 3, -4, -3), text, look,
             (look.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

// Lists, trees, list views and image viewers: a white field in the list border.
void PaintListFrame(QPainter& p, const StyledView& v, const StyleSet&) {
    FrameRect(p, v.rect, kField, kListBorder);
}

// A list view: its frame, and the items a binding fills it with, each its picture (a coloured
// square), its text and its detail below.
void PaintListView(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintListFrame(p, v, set);
    const std::vector<BoundItem> items = BoundItems(Obj(v));
    if (items.empty())
        return;
    constexpr qreal kItemHeight = 44; // FireMonkey's list view item
    const qreal height = NumberOf(Obj(v), S("ItemAppearance.ItemHeight"), kItemHeight);
    const QRectF area = v.rect.adjusted(1, 1, -1, -1);
    p.save();
    p.setClipRect(area);
    const TextLook look = TextLookOf(Obj(v), set);
    TextLook small = look;
    small.font.setPixelSize(std::max(1, look.font.pixelSize() - 2));
    small.color = QColor(0x80, 0x80, 0x80);
    for (size_t i = 0; i < items.size(); ++i) {
        const QRectF row(area.left(), area.top() + qreal(i) * height, area.width(), height);
        if (row.top() >= area.bottom())
            break;
        QRectF text = row.adjusted(8, 0, -8, 0);
        if (items[i].picture.isValid()) {
            const QRectF square(row.left() + 4, row.top() + 4, height - 8, height - 8);
            p.fillRect(square, items[i].picture);
            text.setLeft(square.right() + 8);
        }
        if (items[i].detail.isEmpty()) {
            DrawText(p, text, items[i].text, look, Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            DrawText(p, text.adjusted(0, 0, 0, -height / 2), items[i].text, look,
                     Qt::AlignLeft | Qt::AlignBottom);
            DrawText(p, text.adjusted(0, height / 2, 0, 0), items[i].detail, small,
                     Qt::AlignLeft | Qt::AlignTop);
        }
        p.setPen(QColor(0xE0, 0xE0, 0xE0));
        p.drawLine(QPointF(row.left(), row.bottom() - 0.5), QPointF(row.right(), row.bottom() - 0.5));
    }
    p.restore();
}

QString ItemText(const StyledView& v) {
    QString text = TextOf(v);
    if (text.isEmpty() && Obj(v).ClassInfo()->FindProp(S("ItemData")))
        if (const TPersistent* data = SubOf(Obj(v), S("ItemData")))
            text = data->StrValue(S("Text"));
    return text;
}

void PaintListItem(QPainter& p, const StyledView& v, const StyleSet& set, qreal indent) {
    if (Obj(v).BoolValue(S("IsSelected")) || v.pressed)
        FrameRect(p, v.rect, kSelected, v.focused ? set.accent : kSelected);
    else if (v.hovered)
        FrameRect(p, v.rect, kHoverFace, kHoverFace);
    DrawText(p, v.rect.adjusted(indent, 0, -2, 0), ItemText(v), TextLookOf(Obj(v), set));
}

// A list box item's accessory at its right end: a check mark, a chevron to more, or the detail sign.
void PaintAccessory(QPainter& p, const StyledView& v, const StyleSet& set) {
    if (!Obj(v).ClassInfo()->FindProp(S("ItemData")))
        return;
    const TPersistent* data = SubOf(Obj(v), S("ItemData"));
    const QString accessory = data ? data->IdentValue(S("Accessory")) : QString();
    const QPointF c(v.rect.right() - 12, v.rect.center().y());
    if (accessory.endsWith(QLatin1String("Checkmark"))) {
        DrawCheckMark(p, QRectF(c.x() - 6, c.y() - 6, 12, 12), set.accent, 2);
    } else if (accessory.endsWith(QLatin1String("More"))) {
        DrawChevron(p, c, 8, Qt::RightArrow, kGlyph);
    } else if (accessory.endsWith(QLatin1String("Detail"))) {
        p.setPen(QPen(set.accent, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 6, 6);
        DrawChevron(p, c, 5, Qt::RightArrow, set.accent);
    }
}

void PaintListBoxItem(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintListItem(p, v, set, 4);
    PaintAccessory(p, v, set);
}

// A tree item leaves room at its left for the expand button, which shows when the control gathered
// child items (view.items): pointing down when expanded, right when not.
void PaintTreeViewItem(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintListItem(p, v, set, 18);
    if (!v.items.isEmpty())
        DrawChevron(p, QPointF(v.rect.left() + 9, v.rect.center().y()), 8,
                    Obj(v).BoolValue(S("IsExpanded")) ? Qt::DownArrow : Qt::RightArrow, kGlyph);
}

// Where a tab control puts its headers: TabPosition (PlatformDefault is Top on Windows).
enum class Tabs { Top, Bottom, None, Dots };

Tabs TabsOf(const TPersistent& o) {
    const QString position = o.IdentValue(S("TabPosition"));
    if (position.endsWith(QLatin1String("Bottom")))
        return Tabs::Bottom;
    if (position.endsWith(QLatin1String("None")))
        return Tabs::None;
    if (position.endsWith(QLatin1String("Dots")))
        return Tabs::Dots;
    return Tabs::Top;
}

qreal TabHeightOf(const TPersistent& o) {
    const qreal stored = NumberOf(o, S("TabHeight"), 0);
    return stored > 0 ? stored : kTabHeight;
}

QMarginsF TabControlContent(const classlib::TComponent& o) {
    switch (TabsOf(o)) {
    case Tabs::Top:
        return {0, TabHeightOf(o), 0, 0};
    case Tabs::Bottom:
        return {0, 0, 0, TabHeightOf(o)};
    case Tabs::Dots:
        return {0, 0, 0, 16};
    case Tabs::None:
        break;
    }
    return {};
}

void PaintTabControl(QPainter& p, const StyledView& v, const StyleSet& set) {
    const Tabs tabs = TabsOf(Obj(v));
    const QRectF page = v.rect.marginsRemoved(TabControlContent(v.object));
    FrameRect(p, page, kField, kLine);
    if (tabs == Tabs::Dots) {
        const qreal step = 12, y = v.rect.bottom() - 8;
        qreal x = v.rect.center().x() - step * (v.items.size() - 1) / 2;
        for (int i = 0; i < v.items.size(); ++i, x += step)
            DrawDot(p, QPointF(x, y), 3, i == v.itemIndex ? set.accent : kTrack);
        return;
    }
    if (tabs == Tabs::None)
        return;
    const bool bottom = tabs == Tabs::Bottom;
    const TextLook look = TextLookOf(Obj(v), set);
    const std::vector<QRectF> headers =
        TabHeaders(v.rect, v.items, look.font, TabHeightOf(Obj(v)), 10, bottom);
    for (size_t i = 0; i < headers.size(); ++i) {
        const bool active = int(i) == v.itemIndex;
        const QRectF h = headers[i];
        FrameRect(p, h, active ? kField : kBar, kLine);
        if (active) {
            // The active header opens into its page and carries the accent line at its outer edge.
            p.fillRect(QRectF(h.left() + 1, bottom ? h.top() - 1 : h.bottom() - 1, h.width() - 2, 2), kField);
            p.fillRect(QRectF(h.left(), bottom ? h.bottom() - 2 : h.top(), h.width(), 2), set.accent);
        }
        DrawText(p, h, v.items[int(i)], look, Qt::AlignCenter);
    }
}

void PaintExpander(QPainter& p, const StyledView& v, const StyleSet& set) {
    const bool expanded = Obj(v).BoolValue(S("IsExpanded"), true);
    const QRectF header(v.rect.left(), v.rect.top(), v.rect.width(),
                        std::min(kExpanderHeader, v.rect.height()));
    if (expanded && v.rect.height() > kExpanderHeader)
        FrameRect(p, v.rect.adjusted(0, kExpanderHeader - 1, 0, 0), QColor(Qt::transparent), kLine);
    FrameRect(p, header, v.hovered ? kHoverFace : kBar, kLine);
    DrawChevron(p, QPointF(header.left() + 12, header.center().y()), 8,
                expanded ? Qt::DownArrow : Qt::RightArrow, kGlyph);
    qreal textLeft = 24;
    if (Obj(v).BoolValue(S("ShowCheck"))) {
        const QRectF box = BoxAtLeft(header.adjusted(textLeft, 0, 0, 0), kCheckSize);
        FrameRect(p, box, kField, kGlyph);
        if (Checked(v))
            DrawCheckMark(p, box.adjusted(1, 1, -1, -1), set.accent, 2);
        textLeft += kCheckSize + kTextGap;
    }
    DrawText(p, header.adjusted(textLeft, 0, -4, 0), TextOf(v), TextLookOf(Obj(v), set),
             Qt::AlignLeft | Qt::AlignVCenter);
}

// The caption sits on the frame's top line, which breaks for it.
void PaintGroupBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    const TextLook look = TextLookOf(Obj(v), set);
    const QFontMetricsF metrics(look.font);
    const QString text = TextOf(v);
    const qreal top = v.rect.top() + std::floor(metrics.height() / 2) + 0.5;
    const QRectF frame(v.rect.left() + 0.5, top, v.rect.width() - 1, v.rect.bottom() - 0.5 - top);
    const qreal textLeft = v.rect.left() + 8;
    const qreal textWidth = text.isEmpty() ? 0 : std::ceil(metrics.horizontalAdvance(text)) + 4;
    p.setPen(QPen(kLine, 1));
    p.setBrush(Qt::NoBrush);
    QPolygonF line;
    line << QPointF(textLeft, frame.top()) << frame.topLeft() << frame.bottomLeft() << frame.bottomRight()
         << frame.topRight() << QPointF(std::min(textLeft + textWidth, frame.right()), frame.top());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawPolyline(line);
    DrawText(p, QRectF(textLeft + 2, v.rect.top(), textWidth, metrics.height()), text, look,
             Qt::AlignLeft | Qt::AlignVCenter);
}

void PaintPanel(QPainter& p, const StyledView& v, const StyleSet&) {
    FrameRect(p, v.rect, kBar, kLine);
}

// A callout panel: the panel's rectangle with a pointer on the side CalloutPosition names, which the
// content leaves free.
struct Callout {
    QString side;
    qreal width, length, offset;
};

Callout CalloutOf(const TPersistent& o) {
    QString side = o.IdentValue(S("CalloutPosition"));
    if (side.startsWith(QLatin1String("cp")))
        side = side.mid(2);
    return {side.isEmpty() ? S("Top") : side, NumberOf(o, S("CalloutWidth"), 23),
            NumberOf(o, S("CalloutLength"), 11), NumberOf(o, S("CalloutOffset"), 0)};
}

QMarginsF CalloutPanelContent(const classlib::TComponent& o) {
    const Callout c = CalloutOf(o);
    if (c.side == S("Left"))
        return {c.length, 0, 0, 0};
    if (c.side == S("Right"))
        return {0, 0, c.length, 0};
    if (c.side == S("Bottom"))
        return {0, 0, 0, c.length};
    return {0, c.length, 0, 0};
}

void PaintCalloutPanel(QPainter& p, const StyledView& v, const StyleSet&) {
    const Callout c = CalloutOf(Obj(v));
    const QRectF body = v.rect.marginsRemoved(CalloutPanelContent(Obj(v))).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool horizontal = c.side == S("Top") || c.side == S("Bottom");
    const qreal along = horizontal ? body.width() : body.height();
    // Offset 0 centres the pointer; a positive offset counts from the start, a negative from the end.
    const qreal centre =
        c.offset == 0 ? along / 2 : (c.offset > 0 ? c.offset + c.width / 2 : along + c.offset - c.width / 2);
    const qreal half = std::min(c.width, along) / 2;
    QPolygonF shape;
    if (c.side == S("Left")) {
        const qreal y = body.top() + centre;
        shape << body.topLeft() << body.topRight() << body.bottomRight() << body.bottomLeft()
              << QPointF(body.left(), y + half) << QPointF(body.left() - c.length, y)
              << QPointF(body.left(), y - half);
    } else if (c.side == S("Right")) {
        const qreal y = body.top() + centre;
        shape << body.topLeft() << body.topRight() << QPointF(body.right(), y - half)
              << QPointF(body.right() + c.length, y) << QPointF(body.right(), y + half) << body.bottomRight()
              << body.bottomLeft();
    } else if (c.side == S("Bottom")) {
        const qreal x = body.left() + centre;
        shape << body.topLeft() << body.topRight() << body.bottomRight() << QPointF(x + half, body.bottom())
              << QPointF(x, body.bottom() + c.length) << QPointF(x - half, body.bottom())
              << body.bottomLeft();
    } else {
        const qreal x = body.left() + centre;
        shape << body.topLeft() << QPointF(x - half, body.top()) << QPointF(x, body.top() - c.length)
              << QPointF(x + half, body.top()) << body.topRight() << body.bottomRight() << body.bottomLeft();
    }
    p.setPen(QPen(kLine, 1));
    p.setBrush(kBar);
    p.drawPolygon(shape);
}

void PaintToolBar(QPainter& p, const StyledView& v, const StyleSet&) {
    p.fillRect(v.rect, kBar);
    p.fillRect(QRectF(v.rect.left(), v.rect.bottom() - 1, v.rect.width(), 1), kLine);
}

void PaintGripDots(QPainter& p, const QRectF& r) {
    // Six dots in a triangle, pointing into the corner.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col <= row; ++col)
            DrawDot(p, QPointF(r.right() - 3 - 4 * col, r.bottom() - 3 - 4 * (2 - row)), 1, kFaceBorder);
}

void PaintStatusBar(QPainter& p, const StyledView& v, const StyleSet&) {
    p.fillRect(v.rect, kBar);
    p.fillRect(QRectF(v.rect.left(), v.rect.top(), v.rect.width(), 1), kLine);
    if (Obj(v).BoolValue(S("ShowSizeGrip"), true))
        PaintGripDots(p, v.rect);
}

void PaintSizeGrip(QPainter& p, const StyledView& v, const StyleSet&) {
    PaintGripDots(p, v.rect);
}

void PaintSplitter(QPainter& p, const StyledView& v, const StyleSet&) {
    if (!Obj(v).BoolValue(S("ShowGrip"), true))
        return;
    const bool vertical = v.rect.height() > v.rect.width();
    const QPointF c = v.rect.center();
    for (int i = -2; i <= 2; ++i)
        DrawDot(p, vertical ? QPointF(c.x(), c.y() + 4 * i) : QPointF(c.x() + 4 * i, c.y()), 1, kFaceBorder);
}

// A track with its filled part in the accent and the thumb, along the orientation.
void PaintTrackBar(QPainter& p, const StyledView& v, const StyleSet& set) {
    const bool vertical = IsVertical(Obj(v));
    const double f = ValueFraction(Obj(v));
    const QRectF r = v.rect;
    constexpr qreal thumbLong = 8, thumbWide = 22, inset = thumbLong / 2;
    if (vertical) {
        const qreal x = std::round(r.center().x()) - 1, span = r.height() - 2 * inset;
        const qreal at = r.top() + inset + span * f;
        p.fillRect(QRectF(x, r.top() + inset, 2, span), kTrack);
        p.fillRect(QRectF(x, r.top() + inset, 2, at - r.top() - inset), set.accent);
        const QRectF thumb(r.center().x() - std::min(thumbWide, r.width()) / 2, at - inset,
                           std::min(thumbWide, r.width()), thumbLong);
        FrameRect(p, thumb, v.pressed ? kGlyph : set.accent, QColor(Qt::transparent), 2);
        return;
    }
    const qreal y = std::round(r.center().y()) - 1, span = r.width() - 2 * inset;
    const qreal at = r.left() + inset + span * f;
    p.fillRect(QRectF(r.left() + inset, y, span, 2), kTrack);
    p.fillRect(QRectF(r.left() + inset, y, at - r.left() - inset, 2), set.accent);
    const QRectF thumb(at - inset, r.center().y() - std::min(thumbWide, r.height()) / 2, thumbLong,
                       std::min(thumbWide, r.height()));
    FrameRect(p, thumb, v.pressed ? kGlyph : set.accent, QColor(Qt::transparent), 2);
}

void PaintProgressBar(QPainter& p, const StyledView& v, const StyleSet& set) {
    FrameRect(p, v.rect, kProgressBack, kProgressBorder);
    const QRectF inner = v.rect.adjusted(1, 1, -1, -1);
    const double f = ValueFraction(Obj(v));
    if (IsVertical(Obj(v))) {
        const qreal h = inner.height() * f;
        p.fillRect(QRectF(inner.left(), inner.bottom() - h, inner.width(), h), set.accent);
    } else {
        p.fillRect(QRectF(inner.left(), inner.top(), inner.width() * f, inner.height()), set.accent);
    }
}

// A scroll bar: arrows at the ends (not on the small one) and the thumb sized by ViewportSize.
void PaintScrollBar(QPainter& p, const StyledView& v, const StyleSet&, bool small) {
    const classlib::TComponent& o = Obj(v);
    const bool vertical = IsVertical(o);
    p.fillRect(v.rect, kScrollTrack);
    const qreal along = vertical ? v.rect.height() : v.rect.width();
    const qreal across = vertical ? v.rect.width() : v.rect.height();
    const qreal arrow = small ? 0 : std::min(across, along / 3);
    const double min = NumberOf(o, S("Min"), 0), max = NumberOf(o, S("Max"), 100);
    const double range = max > min ? max - min : 1;
    const double viewport = std::clamp(NumberOf(o, S("ViewportSize"), 0), 0.0, range);
    const double value = std::clamp(NumberOf(o, S("Value"), min) - min, 0.0, std::max(0.0, range - viewport));
    const qreal track = along - 2 * arrow;
    const qreal thumb = std::clamp<qreal>(track * viewport / range, std::min<qreal>(16, track), track);
    const qreal start = arrow + (range > viewport ? (track - thumb) * value / (range - viewport) : 0);
    const qreal pad = small ? 1 : 2;
    const QRectF thumbRect = vertical
                                 ? QRectF(v.rect.left() + pad, v.rect.top() + start, across - 2 * pad, thumb)
                                 : QRectF(v.rect.left() + start, v.rect.top() + pad, thumb, across - 2 * pad);
    p.fillRect(thumbRect, v.pressed ? kTrack : kScrollThumb);
    if (small)
        return;
    const qreal size = std::min<qreal>(arrow * 0.5, 8);
    if (vertical) {
        DrawChevron(p, QPointF(v.rect.center().x(), v.rect.top() + arrow / 2), size, Qt::UpArrow, kGlyph);
        DrawChevron(p, QPointF(v.rect.center().x(), v.rect.bottom() - arrow / 2), size, Qt::DownArrow,
                    kGlyph);
    } else {
        DrawChevron(p, QPointF(v.rect.left() + arrow / 2, v.rect.center().y()), size, Qt::LeftArrow, kGlyph);
        DrawChevron(p, QPointF(v.rect.right() - arrow / 2, v.rect.center().y()), size, Qt::RightArrow,
                    kGlyph);
    }
}

void PaintFullScrollBar(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintScrollBar(p, v, set, false);
}

void PaintSmallScrollBar(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintScrollBar(p, v, set, true);
}

// A dial: a disc with a mark at the Value angle (degrees, counter-clockwise from the right).
void PaintArcDial(QPainter& p, const StyledView& v, const StyleSet& set) {
    const qreal d = std::min(v.rect.width(), v.rect.height()) - 2;
    if (d <= 0)
        return;
    const QRectF disc(v.rect.center().x() - d / 2, v.rect.center().y() - d / 2, d, d);
    p.setPen(QPen(kFaceBorder, 1));
    p.setBrush(kFace);
    p.drawEllipse(disc);
    const double angle = qDegreesToRadians(NumberOf(Obj(v), S("Value"), 0));
    const QPointF c = disc.center();
    p.setPen(QPen(set.accent, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::cos(angle), -std::sin(angle)) * (d / 2 - 3));
    if (Obj(v).BoolValue(S("ShowValue")))
        DrawText(p, disc, QStringLiteral("%1°").arg(std::lround(NumberOf(Obj(v), S("Value"), 0))),
                 TextLookOf(Obj(v), set), Qt::AlignCenter);
}

// The first frame of the spinning dots: a ring (or row) of dots fading from the accent.
void PaintAniIndicator(QPainter& p, const StyledView& v, const StyleSet& set) {
    constexpr int kDots = 8;
    const bool linear = Obj(v).IdentValue(S("Style")).endsWith(QLatin1String("Linear"));
    const qreal d = std::min(v.rect.width(), v.rect.height());
    for (int i = 0; i < kDots; ++i) {
        QColor c = set.accent;
        c.setAlphaF(1.0 - 0.8 * i / kDots);
        if (linear) {
            const qreal step = v.rect.width() / kDots;
            DrawDot(p, QPointF(v.rect.right() - step * (i + 0.5), v.rect.center().y()), std::min(step, d) / 4,
                    c);
        } else {
            const double a = M_PI / 2 - 2 * M_PI * i / kDots;
            const qreal radius = d / 2 - d / 10;
            DrawDot(p, v.rect.center() + QPointF(std::cos(a), -std::sin(a)) * radius, d / 14, c);
        }
    }
}

// A month grid: the month and year between arrows, the day names, six weeks with the date selected.
void PaintCalendar(QPainter& p, const StyledView& v, const StyleSet& set) {
    const classlib::TComponent& o = Obj(v);
    FrameRect(p, v.rect, kField, kLine);
    const double stored = NumberOf(o, S("Date"), -1);
    const QDate date = stored >= 0 ? DateOf(stored) : QDate::currentDate();
    const TextLook look = TextLookOf(o, set);
    const QLocale locale;
    const qreal headerHeight = 28, namesHeight = 22;
    const QRectF header(v.rect.left(), v.rect.top(), v.rect.width(), headerHeight);
    DrawText(p, header,
             locale.standaloneMonthName(date.month()) + QLatin1Char(' ') + QString::number(date.year()), look,
             Qt::AlignCenter);
    DrawChevron(p, QPointF(header.left() + 14, header.center().y()), 8, Qt::LeftArrow, kGlyph);
    DrawChevron(p, QPointF(header.right() - 14, header.center().y()), 8, Qt::RightArrow, kGlyph);

    const QString first = o.IdentValue(S("FirstDayOfWeek"));
    static const char* const kDays[] = {"dwMonday", "dwTuesday",  "dwWednesday", "dwThursday",
                                        "dwFriday", "dwSaturday", "dwSunday"};
    int firstDay = int(locale.firstDayOfWeek());
    for (int i = 0; i < 7; ++i)
        if (first == S(kDays[i]))
            firstDay = i + 1;
    const qreal cellW = (v.rect.width() - 2) / 7;
    const qreal cellH = (v.rect.height() - headerHeight - namesHeight - 2) / 6;
    for (int col = 0; col < 7; ++col) {
        const int day = (firstDay - 1 + col) % 7 + 1;
        DrawText(p, QRectF(v.rect.left() + 1 + col * cellW, header.bottom(), cellW, namesHeight),
                 locale.dayName(day, QLocale::ShortFormat).left(2), look, Qt::AlignCenter);
    }
    const QDate monthStart(date.year(), date.month(), 1);
    const QDate gridStart = monthStart.addDays(-((monthStart.dayOfWeek() - firstDay + 7) % 7));
    TextLook other = look;
    other.color = kOtherMonth;
    for (int i = 0; i < 42; ++i) {
        const QDate day = gridStart.addDays(i);
        const QRectF cell(v.rect.left() + 1 + (i % 7) * cellW,
                          header.bottom() + namesHeight + (i / 7) * cellH, cellW, cellH);
        TextLook dayLook = day.month() == date.month() ? look : other;
        if (day == date) {
            FrameRect(p, cell.adjusted(1, 1, -1, -1), set.accent, set.accent);
            dayLook.color = Qt::white;
        }
        DrawText(p, cell, QString::number(day.day()), dayLook, Qt::AlignCenter);
    }
}

void PaintLabel(QPainter& p, const StyledView& v, const StyleSet& set) {
    DrawText(p, v.rect, TextOf(v), TextLookOf(Obj(v), set));
}

// A grid: the header row with the column headers, then the lines of rows and columns.
// A grid's columns: the TColumn objects inside it in text order, with their Header and width;
// else the headers the view gathered, at the default width.
struct GridColumn {
    QString header;
    qreal width;
};

std::vector<GridColumn> GridColumns(const StyledView& v) {
    constexpr qreal kColumnWidth = 64;
    std::vector<GridColumn> columns;
    const classlib::TComponent& o = Obj(v);
    if (const classlib::TComponent* owner = o.Owner())
        for (int i = 0; i < owner->ComponentCount(); ++i) {
            const classlib::TComponent* c = owner->Components(i);
            if (c->GetParentComponent() != &o || !c->ClassInfo()->InheritsFrom(S("TColumn")) ||
                !c->BoolValue(S("Visible"), true))
                continue;
            const qreal width = NumberOf(*c, S("Size.Width"), NumberOf(*c, S("Width"), kColumnWidth));
            columns.push_back({c->StrValue(S("Header")), std::max<qreal>(width, 0)});
        }
    if (columns.empty())
        if (const std::optional<BoundGrid> bound = BoundGridOf(o))
            for (const auto& [header, width] : bound->columns)
                columns.push_back({header, std::max<qreal>(width, 0)});
    if (columns.empty())
        for (const QString& header : v.items)
            columns.push_back({header, kColumnWidth});
    return columns;
}

void PaintGrid(QPainter& p, const StyledView& v, const StyleSet& set) {
    const classlib::TComponent& o = Obj(v);
    FrameRect(p, v.rect, kField, kListBorder);
    const QRectF inner = v.rect.adjusted(1, 1, -1, -1);
    const std::vector<GridColumn> columns = GridColumns(v);
    const classlib::TValue* options = o.HasStoredValue(S("Options")) ? o.Value(S("Options")) : nullptr;
    const auto option = [&](const char* name) {
        return !options || options->type != classlib::TValue::Type::Set || options->set.contains(S(name));
    };
    const bool header = option("Header") && o.BoolValue(S("ShowHeader"), true);
    const qreal headerHeight = header ? 24 : 0;
    const qreal rowHeight = std::max<qreal>(NumberOf(o, S("RowHeight"), 21), 4);
    qreal columnsRight = inner.left();
    for (const GridColumn& column : columns)
        columnsRight += column.width;
    p.save();
    p.setClipRect(inner);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kGridLine, 1));
    if (option("RowLines"))
        for (qreal y = inner.top() + headerHeight + rowHeight - 1; y < inner.bottom(); y += rowHeight)
            p.drawLine(QPointF(inner.left(), y), QPointF(std::min(columnsRight, inner.right()), y));
    if (option("ColLines")) {
        qreal x = inner.left();
        for (const GridColumn& column : columns) {
            x += column.width;
            p.drawLine(QPointF(x - 1, inner.top() + headerHeight), QPointF(x - 1, inner.bottom()));
        }
    }
    if (header) {
        const QRectF band(inner.left(), inner.top(), inner.width(), headerHeight);
        p.fillRect(band, kBar);
        p.setPen(QPen(kLine, 1));
        p.drawLine(band.bottomLeft() - QPointF(0, 1), band.bottomRight() - QPointF(0, 1));
        const TextLook look = TextLookOf(o, set);
        qreal x = band.left();
        for (const GridColumn& column : columns) {
            const QRectF cell(x, band.top(), column.width, headerHeight);
            p.setPen(QPen(kLine, 1));
            p.drawLine(cell.topRight() - QPointF(1, 0), cell.bottomRight() - QPointF(1, 1));
            DrawText(p, cell.adjusted(4, 0, -4, 0), column.header, look, Qt::AlignLeft | Qt::AlignVCenter);
            x += column.width;
        }
    }
    // The records a binding fills the grid with, a row each.
    if (const std::optional<BoundGrid> bound = BoundGridOf(o)) {
        const TextLook look = TextLookOf(o, set);
        qreal y = inner.top() + headerHeight;
        for (const QStringList& row : bound->rows) {
            if (y >= inner.bottom())
                break;
            qreal x = inner.left();
            for (qsizetype c = 0; c < row.size() && size_t(c) < columns.size(); ++c) {
                DrawText(p, QRectF(x, y, columns[size_t(c)].width, rowHeight).adjusted(4, 0, -4, 0), row[c],
                         look, Qt::AlignLeft | Qt::AlignVCenter);
                x += columns[size_t(c)].width;
            }
            y += rowHeight;
        }
    }
    p.restore();
}

// The small buttons inside edits: a cross clears, a magnifier searches.
void PaintEditButtonFace(QPainter& p, const StyledView& v) {
    if (Pressed(v))
        p.fillRect(v.rect, kPressedFace);
    else if (v.hovered)
        p.fillRect(v.rect, kHoverFace);
}

void PaintClearEditButton(QPainter& p, const StyledView& v, const StyleSet&) {
    PaintEditButtonFace(p, v);
    const QPointF c = v.rect.center();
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
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(-1, -1), r, r);
    p.drawLine(c + QPointF(r * 0.7 - 1, r * 0.7 - 1), c + QPointF(r * 0.7 + 3, r * 0.7 + 3));
}

// An advertisement banner before its ad has loaded.
void PaintBannerAd(QPainter& p, const StyledView& v, const StyleSet& set) {
    FrameRect(p, v.rect, kBar, kLine);
    TextLook look = TextLookOf(Obj(v), set);
    look.color = kPrompt;
    DrawText(p, v.rect, QStringLiteral("Ad"), look, Qt::AlignCenter);
}

void PaintDropTarget(QPainter& p, const StyledView& v, const StyleSet& set) {
    p.setPen(QPen(kFaceBorder, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(v.rect.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    DrawText(p, v.rect.adjusted(4, 4, -4, -4), TextOf(v), TextLookOf(Obj(v), set), Qt::AlignCenter);
}

void PaintGrip(QPainter& p, QPointF centre, qreal radius, const StyleSet& set) {
    p.setPen(QPen(set.accent, 1));
    p.setBrush(QColor(0xE5, 0xF1, 0xFB));
    p.drawEllipse(centre, radius, radius);
}

// A selection: a thin accent frame with round grips at its corners.
void PaintSelection(QPainter& p, const StyledView& v, const StyleSet& set) {
    const qreal grip = std::max<qreal>(NumberOf(Obj(v), S("GripSize"), 3), 1);
    p.setPen(QPen(set.accent, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(v.rect.adjusted(0.5, 0.5, -0.5, -0.5));
    for (const QPointF& corner :
         {v.rect.topLeft(), v.rect.topRight(), v.rect.bottomLeft(), v.rect.bottomRight()})
        PaintGrip(p, corner, grip, set);
}

void PaintSelectionPoint(QPainter& p, const StyledView& v, const StyleSet& set) {
    const qreal grip = std::max<qreal>(NumberOf(Obj(v), S("GripSize"), 3), 1);
    PaintGrip(p, v.rect.center(), std::min(grip, std::min(v.rect.width(), v.rect.height()) / 2), set);
}

// Image viewers and image controls: their picture in a white field with the list border.
void PaintImageViewer(QPainter& p, const StyledView& v, const StyleSet&) {
    FrameRect(p, v.rect, kField, kListBorder);
}

// ---- list parts, search boxes ---------------------------------------------------------------------

// A group header: a grey band with its text; a group footer: a lighter band with grey text.
void PaintListGroupHeader(QPainter& p, const StyledView& v, const StyleSet& set) {
    p.fillRect(v.rect, QColor(0xE6, 0xE6, 0xE6));
    TextLook look = TextLookOf(Obj(v), set);
    look.font.setBold(true);
    DrawText(p, v.rect.adjusted(6, 0, -2, 0), ItemText(v), look);
}

void PaintListGroupFooter(QPainter& p, const StyledView& v, const StyleSet& set) {
    p.fillRect(v.rect, kBar);
    TextLook look = TextLookOf(Obj(v), set);
    look.color = kPrompt;
    DrawText(p, v.rect.adjusted(6, 0, -2, 0), ItemText(v), look);
}

constexpr qreal kSearchGlyph = 20; // the magnifier's room at a search box's left

void DrawMagnifier(QPainter& p, QPointF c, qreal r, const QColor& color) {
    p.save();
    p.setPen(QPen(color, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(-1, -1), r, r);
    p.drawLine(c + QPointF(r * 0.7 - 1, r * 0.7 - 1), c + QPointF(r * 0.7 + 3, r * 0.7 + 3));
    p.restore();
}

// A search box: an edit with the magnifier before its text.
void PaintSearchBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintField(p, v, set);
    DrawMagnifier(p, QPointF(v.rect.left() + kSearchGlyph / 2, v.rect.center().y()),
                  std::min<qreal>(5, v.rect.height() / 4), kGlyph);
    PaintFieldText(p, v, set, TextOf(v), kSearchGlyph - 2, 0);
}

// ---- colour controls ------------------------------------------------------------------------------

// The grey and white squares behind a colour that is not opaque.
void DrawChecker(QPainter& p, const QRectF& r) {
    p.save();
    p.setClipRect(r);
    p.fillRect(r, Qt::white);
    constexpr qreal kSquare = 4;
    for (qreal y = r.top(); y < r.bottom(); y += kSquare)
        for (qreal x = r.left() + (int((y - r.top()) / kSquare) % 2) * kSquare; x < r.right();
             x += 2 * kSquare)
            p.fillRect(QRectF(x, y, kSquare, kSquare), QColor(0xCC, 0xCC, 0xCC));
    p.restore();
}

void PaintColorBox(QPainter& p, const StyledView& v, const StyleSet&) {
    DrawChecker(p, v.rect);
    p.fillRect(v.rect, ColorOf(Obj(v), S("Color"), Qt::white));
}

// Hue, saturation and luminance from 0 to 1 as FireMonkey keeps them.
QColor Hsl(double hue, double sat, double lum, double alpha = 1) {
    return QColor::fromHslF(float(std::clamp(hue - std::floor(hue), 0.0, 1.0)),
                            float(std::clamp(sat, 0.0, 1.0)), float(std::clamp(lum, 0.0, 1.0)),
                            float(std::clamp(alpha, 0.0, 1.0)));
}

// The saturation across and the luminance up of one hue, with a ring where the chosen colour lies.
void DrawQuad(QPainter& p, const QRectF& r, double hue, double sat, double lum) {
    const QSize size(std::clamp(int(r.width()), 1, 512), std::clamp(int(r.height()), 1, 512));
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           Hsl(hue, double(x) / std::max(1, size.width() - 1),
                               1 - double(y) / std::max(1, size.height() - 1))
                               .rgb());
    p.drawImage(r, image);
    const QPointF at(r.left() + sat * r.width(), r.top() + (1 - lum) * r.height());
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at, 4, 4);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(at, 5.5, 5.5);
}

// The hues from top to bottom, with a marker at hue.
void DrawHueBar(QPainter& p, const QRectF& r, double hue) {
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    for (int i = 0; i <= 6; ++i)
        gradient.setColorAt(i / 6.0, Hsl(i / 6.0 - (i == 6 ? 1e-6 : 0), 1, 0.5));
    p.fillRect(r, gradient);
    const qreal y = r.top() + std::clamp(hue, 0.0, 1.0) * r.height();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() - 1, y - 2, r.width() + 1, 4));
}

void PaintColorQuad(QPainter& p, const StyledView& v, const StyleSet&) {
    const TPersistent& o = Obj(v);
    DrawQuad(p, v.rect, NumberOf(o, S("Hue"), 0), NumberOf(o, S("Sat"), 0.5), NumberOf(o, S("Lum"), 0.5));
}

void PaintColorPicker(QPainter& p, const StyledView& v, const StyleSet&) {
    const QColor color = ColorOf(Obj(v), S("Color"), Qt::red);
    DrawHueBar(p, v.rect, std::max(0.0, double(color.hslHueF())));
}

// A colour panel: the quad of the colour's hue, the hue bar at its right and, with UseAlpha, the
// opacity bar below, as FireMonkey composes it.
void PaintColorPanel(QPainter& p, const StyledView& v, const StyleSet&) {
    constexpr qreal kBarWidth = 16, kGap = 4;
    const QColor color = ColorOf(Obj(v), S("Color"), Qt::white);
    const bool alpha = Obj(v).BoolValue(S("UseAlpha"), true);
    const QRectF r = v.rect;
    const qreal bottom = alpha ? r.bottom() - kBarWidth - kGap : r.bottom();
    const QRectF quad(r.left(), r.top(), r.width() - kBarWidth - kGap, bottom - r.top());
    const double hue = std::max(0.0, double(color.hslHueF()));
    DrawQuad(p, quad, hue, color.hslSaturationF(), color.lightnessF());
    DrawHueBar(p, QRectF(quad.right() + kGap, r.top(), kBarWidth, quad.height()), hue);
    if (!alpha)
        return;
    const QRectF bar(r.left(), bottom + kGap, quad.width(), kBarWidth);
    DrawChecker(p, bar);
    QColor clear = color;
    clear.setAlpha(0);
    QColor opaque = color;
    opaque.setAlpha(255);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, clear);
    gradient.setColorAt(1, opaque);
    p.fillRect(bar, gradient);
    const qreal x = bar.left() + color.alphaF() * bar.width();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x - 2, bar.top() - 1, 4, bar.height() + 1));
}

// A colour list box: the named colours, each a swatch and its name, the one Color names selected.
void PaintColorListBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    FrameRect(p, v.rect, kField, kListBorder);
    const QColor chosen = ColorOf(Obj(v), S("Color"), QColor(Qt::transparent));
    const TextLook look = TextLookOf(Obj(v), set);
    const qreal rowHeight = std::max<qreal>(NumberOf(Obj(v), S("ItemHeight"), 0), 19);
    p.save();
    p.setClipRect(v.rect.adjusted(1, 1, -1, -1));
    qreal y = v.rect.top() + 1;
    for (const QString& name : QColor::colorNames()) {
        if (y >= v.rect.bottom())
            break;
        const QColor color = QColor::fromString(name);
        const QRectF row(v.rect.left() + 1, y, v.rect.width() - 2, rowHeight);
        if (color.rgba() == chosen.rgba())
            p.fillRect(row, kSelected);
        FrameRect(p, QRectF(row.left() + 4, row.top() + 3, rowHeight * 1.5, rowHeight - 6), color, kGlyph);
        DrawText(p, row.adjusted(rowHeight * 1.5 + 10, 0, -2, 0), name.left(1).toUpper() + name.mid(1), look);
        y += rowHeight;
    }
    p.restore();
}

// ---- navigators, live views ------------------------------------------------------------------------

// The navigator's buttons in their order, with the set member that shows each.
enum class NavGlyph { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh, Apply, Undo };

struct NavButton {
    QLatin1StringView member;
    NavGlyph glyph;
    bool shownByDefault;
};

constexpr NavButton kNavButtons[] = {
    {"nbFirst"_L1, NavGlyph::First, true},         {"nbPrior"_L1, NavGlyph::Prior, true},
    {"nbNext"_L1, NavGlyph::Next, true},           {"nbLast"_L1, NavGlyph::Last, true},
    {"nbInsert"_L1, NavGlyph::Insert, true},       {"nbDelete"_L1, NavGlyph::Delete, true},
    {"nbEdit"_L1, NavGlyph::Edit, true},           {"nbPost"_L1, NavGlyph::Post, true},
    {"nbCancel"_L1, NavGlyph::Cancel, true},       {"nbRefresh"_L1, NavGlyph::Refresh, true},
    {"nbApplyUpdates"_L1, NavGlyph::Apply, false}, {"nbCancelUpdates"_L1, NavGlyph::Undo, false},
};

void DrawNavGlyph(QPainter& p, NavGlyph glyph, QPointF c, qreal s, const QColor& color) {
    const qreal h = s / 2;
    p.save();
    p.setPen(QPen(color, 1.5));
    p.setBrush(color);
    const auto triangle = [&](qreal dir, qreal dx) {
        p.drawPolygon(QPolygonF{c + QPointF(dx - dir * h / 2, -h), c + QPointF(dx + dir * h / 2, 0),
                                c + QPointF(dx - dir * h / 2, h)});
    };
    switch (glyph) {
    case NavGlyph::First:
        triangle(-1, h / 3);
        p.drawLine(c + QPointF(-h * 0.6, -h), c + QPointF(-h * 0.6, h));
        break;
    case NavGlyph::Prior:
        triangle(-1, 0);
        break;
    case NavGlyph::Next:
        triangle(1, 0);
        break;
    case NavGlyph::Last:
        triangle(1, -h / 3);
        p.drawLine(c + QPointF(h * 0.6, -h), c + QPointF(h * 0.6, h));
        break;
    case NavGlyph::Insert:
        p.drawLine(c + QPointF(-h, 0), c + QPointF(h, 0));
        p.drawLine(c + QPointF(0, -h), c + QPointF(0, h));
        break;
    case NavGlyph::Delete:
        p.drawLine(c + QPointF(-h, 0), c + QPointF(h, 0));
        break;
    case NavGlyph::Edit:
        p.drawPolygon(QPolygonF{c + QPointF(-h, h / 2), c + QPointF(0, -h / 2), c + QPointF(h, h / 2)});
        break;
    case NavGlyph::Post:
        p.setBrush(Qt::NoBrush);
        DrawCheckMark(p, QRectF(c.x() - h, c.y() - h, s, s), color, 1.5);
        break;
    case NavGlyph::Cancel:
    case NavGlyph::Undo:
        p.drawLine(c + QPointF(-h, -h), c + QPointF(h, h));
        p.drawLine(c + QPointF(-h, h), c + QPointF(h, -h));
        break;
    case NavGlyph::Refresh:
    case NavGlyph::Apply:
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - h, c.y() - h, s, s), 90 * 16, 300 * 16);
        break;
    }
    p.restore();
}

// A bind navigator: its visible buttons side by side (or one below the other), each a button face
// with its glyph.
void PaintBindNavigator(QPainter& p, const StyledView& v, const StyleSet& set) {
    const classlib::TValue* stored =
        Obj(v).HasStoredValue(S("VisibleButtons")) ? Obj(v).Value(S("VisibleButtons")) : nullptr;
    std::vector<NavGlyph> glyphs;
    for (const NavButton& button : kNavButtons)
        if (stored && stored->type == classlib::TValue::Type::Set
                ? stored->set.contains(QString(button.member))
                : button.shownByDefault)
            glyphs.push_back(button.glyph);
    if (glyphs.empty())
        return;
    const bool vertical = IsVertical(Obj(v));
    const qreal step = (vertical ? v.rect.height() : v.rect.width()) / qreal(glyphs.size());
    const TextLook look = TextLookOf(Obj(v), set);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const QRectF button =
            vertical ? QRectF(v.rect.left(), v.rect.top() + step * qreal(i), v.rect.width(), step)
                     : QRectF(v.rect.left() + step * qreal(i), v.rect.top(), step, v.rect.height());
        const Face face = ButtonFace(v, set, false);
        FrameRect(p, button, face.fill, face.border);
        const qreal size = std::clamp(std::min(button.width(), button.height()) * 0.4, 4.0, 12.0);
        DrawNavGlyph(p, glyphs[i], button.center(), size, look.color);
    }
}

// A live view that shows nothing here: a framed field with a band saying what it would show.
void PaintStandIn(QPainter& p, const StyledView& v, const StyleSet& set, const QColor& ground,
                  const QString& band, const QString& middle) {
    FrameRect(p, v.rect, ground, kListBorder);
    TextLook look = TextLookOf(Obj(v), set);
    const qreal bandHeight = std::min<qreal>(24, v.rect.height() / 3);
    const QRectF top(v.rect.left() + 1, v.rect.top() + 1, v.rect.width() - 2, bandHeight);
    p.fillRect(top, kBar);
    p.setPen(QPen(kLine, 1));
    p.drawLine(QPointF(top.left(), top.bottom() - 0.5), QPointF(top.right(), top.bottom() - 0.5));
    look.ellipsis = true;
    DrawText(p, top.adjusted(6, 0, -6, 0), band, look, Qt::AlignLeft | Qt::AlignVCenter);
    look.color = kPrompt;
    DrawText(p, v.rect.adjusted(6, bandHeight + 4, -6, -4), middle, look, Qt::AlignCenter);
}

// A web browser: the platform's own view, without frame, white before a page has loaded (which it
// only does at run time, from its URL).
void PaintWebBrowser(QPainter& p, const StyledView& v, const StyleSet&) {
    p.fillRect(v.rect, kField);
}

// A map view: what its stored values say of the map, on a map's pale ground with a pin.
void PaintMapView(QPainter& p, const StyledView& v, const StyleSet& set) {
    const classlib::TComponent& o = Obj(v);
    QString mapType = o.IdentValue(S("MapType"));
    QStringList facts{S("Zoom %1").arg(QLocale().toString(NumberOf(o, S("Zoom"), 0), 'g', 4))};
    for (const char* angle : {"Bearing", "Tilt"})
        if (o.HasStoredValue(S(angle)))
            facts << S("%1 %2°").arg(S(angle), QLocale().toString(NumberOf(o, S(angle), 0), 'g', 4));
    PaintStandIn(p, v, set, QColor(0xE8, 0xF0, 0xE0), facts.join(S(", ")),
                 S("Karte") + (mapType.isEmpty() ? QString() : S(" (") + mapType + S(")")));
    const QPointF pin(v.rect.center().x(), v.rect.center().y() - 14);
    if (v.rect.height() > 60)
        DrawDot(p, pin, 5, QColor(0xD0, 0x30, 0x30));
}

constexpr QMarginsF kNoRoom(0, 0, 0, 0);
constexpr QMarginsF kBorder(1, 1, 1, 1);
constexpr Qt::Alignment kCentred = Qt::AlignCenter;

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

const StyleSet& WindowsStyle() {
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
