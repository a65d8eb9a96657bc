// The macOS, Android and iOS style sets: each draws the controls whose look tells the platforms
// apart most (buttons, edits, check boxes, radio buttons, switches) in its own way and leaves the
// other classes to the Windows rows. The Mac set also defines the custom button look "bnFMXStyle1".

#include "classlib/fmx/stylepaint.h"

namespace fmx {

namespace {

using namespace stylepaint;

// The colours a set's painters differ in.
struct Palette {
    // A face and faceBorder of the same colour, as in kAndroid and kIOS, make a button without a
    // visible outline. The field colours also serve check boxes and radio buttons that are not
    // checked.
    QColor face, faceBorder, pressed, field, fieldBorder, accent, text;
    qreal radius;     // of buttons and fields
    // Also selects the radio button's look: a ring with a coloured dot instead of a filled disc.
    bool underlined;  // Android: fields are a line, not a box
    bool capsButtons; // Android: button texts in capitals
};

const Palette kMac{QColor(0xFF, 0xFF, 0xFF),
                   QColor(0xB8, 0xB8, 0xB8),
                   QColor(0x6A, 0xA6, 0xF8),
                   QColor(0xFF, 0xFF, 0xFF),
                   QColor(0xB0, 0xB0, 0xB0),
                   QColor(0x1A, 0x82, 0xFB),
                   QColor(0x1E, 0x1E, 0x1E),
                   5,
                   false,
                   false};
const Palette kAndroid{QColor(0xD6, 0xD7, 0xD7),
                       QColor(0xD6, 0xD7, 0xD7),
                       QColor(0xBC, 0xBD, 0xBD),
                       QColor(0xFA, 0xFA, 0xFA),
                       QColor(0x75, 0x75, 0x75),
                       QColor(0x00, 0x96, 0x88),
                       QColor(0x21, 0x21, 0x21),
                       2,
                       true,
                       true};
// The text colour here is that of the buttons only; IOSStyle sets black for the rest.
const Palette kIOS{QColor(0xFF, 0xFF, 0xFF),
                   QColor(0xFF, 0xFF, 0xFF),
                   QColor(0xD9, 0xD9, 0xD9),
                   QColor(0xFF, 0xFF, 0xFF),
                   QColor(0xC7, 0xC7, 0xCC),
                   QColor(0x00, 0x7A, 0xFF),
                   QColor(0x00, 0x7A, 0xFF),
                   8,
                   false,
                   false};

// Either source is enough, so a button stored as pressed looks so without a mouse button held on
// it.
bool IsPressed(const StyledView& v) {
    return v.pressed || v.object.BoolValue(QStringLiteral("IsPressed"), false);
}

// The palette is a template argument, so each set gets painters of its own with the plain
// signature a style row takes. The palettes must therefore be objects with static storage.
template <const Palette& P> void Button(QPainter& p, const StyledView& v, const StyleSet& set) {
    // The radius is capped at half the height, so the corners of a low button do not overlap: at a
    // height of 12, kIOS gets 6 instead of 8.
    FrameRect(p, v.rect, IsPressed(v) ? P.pressed : P.face, P.faceBorder,
              std::min(P.radius, v.rect.height() / 2));
    TextLook look = TextLookOf(v.object, set);
    // Replaces the colour TextLookOf gave, so the buttons of this set keep the palette's colour.
    if (&P == &kIOS)
        look.color = P.text;
    // Only the drawn text is in capitals; the view's text is unchanged.
    DrawText(p, v.rect.adjusted(4, 2, -4, -2), P.capsButtons ? v.text.toUpper() : v.text, look,
             Qt::AlignCenter);
}

// A tool bar's speed button (a tool-button StyleLookup: "detailstoolbutton", "arrowuptoolbutton...")
// is its glyph on the bar, as the Windows set draws it; the other speed buttons are buttons.
template <const Palette& P> void SpeedButton(QPainter& p, const StyledView& v, const StyleSet& set) {
    if (v.object.StrValue(QStringLiteral("StyleLookup"))
            .contains(QLatin1String("toolbutton"), Qt::CaseInsensitive))
        if (const StyleRow* row = FindStyleRow(WindowsStyle(), v.object.ClassInfo()); row && row->paint) {
            row->paint(p, v, set);
            return;
        }
    Button<P>(p, v, set);
}

template <const Palette& P> void Edit(QPainter& p, const StyledView& v, const StyleSet& set) {
    if (P.underlined) {
        // No box is filled here, so what lies behind the edit shows through. The line stays 1.5
        // above the bottom edge to remain inside the control.
        p.setPen(QPen(v.focused ? P.accent : P.fieldBorder, 1));
        p.drawLine(QPointF(v.rect.left() + 2, v.rect.bottom() - 1.5),
                   QPointF(v.rect.right() - 2, v.rect.bottom() - 1.5));
    } else {
        FrameRect(p, v.rect, P.field, v.focused ? P.accent : P.fieldBorder,
                  std::min(P.radius, v.rect.height() / 2));
    }
    DrawText(p, v.rect.adjusted(6, 1, -6, -1), v.text, TextLookOf(v.object, set));
}

// The box keeps its size of 16 whatever the control's height, centred vertically: in a control 20
// high it starts 2 below the top.
template <const Palette& P> void CheckBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    const qreal size = 16;
    const QRectF box(v.rect.left() + 1, v.rect.center().y() - size / 2, size, size);
    const bool checked = v.object.BoolValue(QStringLiteral("IsChecked"), false);
    // The button radius is too round for so small a box: kMac (5) and kIOS (8) get 4, kAndroid (2)
    // gets 2.
    FrameRect(p, box, checked ? P.accent : P.field, checked ? P.accent : P.fieldBorder, P.radius > 4 ? 4 : 2);
    if (checked)
        DrawCheckMark(p, box.adjusted(3, 3, -3, -3), Qt::white, 2);
    // The box ends 17 from the left and the text starts at 22, which leaves a gap of 5.
    DrawText(p, v.rect.adjusted(size + 6, 0, 0, 0), v.text, TextLookOf(v.object, set));
}

template <const Palette& P> void RadioButton(QPainter& p, const StyledView& v, const StyleSet& set) {
    const qreal size = 16;
    const QPointF centre(v.rect.left() + 1 + size / 2, v.rect.center().y());
    const bool checked = v.object.BoolValue(QStringLiteral("IsChecked"), false);
    // When checked, an underlined palette draws a thick accent ring around the field colour; the
    // others fill the disc with the accent, so their dot has to be white.
    p.setPen(QPen(checked ? P.accent : P.fieldBorder, checked && P.underlined ? 2 : 1));
    p.setBrush(checked && !P.underlined ? P.accent : P.field);
    // Half a unit less than the full radius keeps an outline of width 1 inside the 16 by 16
    // square.
    p.drawEllipse(centre, size / 2 - 0.5, size / 2 - 0.5);
    if (checked)
        DrawDot(p, centre, P.underlined ? 4 : 3, P.underlined ? P.accent : QColor(Qt::white));
    DrawText(p, v.rect.adjusted(size + 6, 0, 0, 0), v.text, TextLookOf(v.object, set));
}

template <const Palette& P> void Switch(QPainter& p, const StyledView& v, const StyleSet&) {
    const bool on = v.object.BoolValue(QStringLiteral("IsChecked"), false);
    const qreal h = std::min(v.rect.height(), 31.0);
    const QRectF track(v.rect.left(), v.rect.center().y() - h / 2, std::min(v.rect.width(), h * 1.65), h);
    FrameRect(p, track, on ? P.accent : QColor(0xE5, 0xE5, 0xEA), on ? P.accent : QColor(0xD0, 0xD0, 0xD0),
              h / 2);
    const qreal knob = h - 4;
    const qreal x = on ? track.right() - knob - 2 : track.left() + 2;
    p.setPen(QPen(QColor(0, 0, 0, 40), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}

#define ROWS(P)                                                                                              \
    {"TButton"_L1, Dimmed<Button<P>>, {2, 2, 2, 2}, nullptr, Qt::AlignCenter},                               \
        {"TSpeedButton"_L1, Dimmed<SpeedButton<P>>, {2, 2, 2, 2}, nullptr, Qt::AlignCenter},                 \
        {"TCustomEdit"_L1, Dimmed<Edit<P>>, {3, 3, 3, 3}}, {"TCheckBox"_L1, Dimmed<CheckBox<P>>, {}},        \
        {"TRadioButton"_L1, Dimmed<RadioButton<P>>, {}}, {                                                   \
        "TSwitch"_L1, Dimmed<Switch<P>>, {}                                                                  \
    }

using namespace Qt::Literals::StringLiterals;

const StyleRow kMacRows[] = {ROWS(kMac)};
const StyleRow kAndroidRows[] = {ROWS(kAndroid)};
const StyleRow kIOSRows[] = {ROWS(kIOS)};

#undef ROWS

// The look the viewer's own Size and FMX buttons ask for: the Mac set's blue default button.
const CustomLook kMacLooks[] = {
    {"bnFMXStyle1"_L1, QColor(0x1A, 0x82, 0xFB), QColor(0x0D, 0x6E, 0xE0), QColor(Qt::white), 5},
};

} // namespace

// The open stand-ins for the platforms' fonts come from Debian's packages: Roboto (fonts-roboto)
// is Android's own font; Liberation Sans (fonts-liberation) keeps the widths of Helvetica, which the
// macOS and iOS styles name, within a few per cent, nearer than any other packaged family.
const StyleSet& MacStyle() {
    // Built once, at the first call, which also makes sure that the Windows set it refers to
    // exists. The reference returned stays valid until the program ends.
    static const StyleSet set{.name = "Mac"_L1,
                              .fontFamily = "Liberation Sans"_L1,
                              .fontSize = 13,
                              .text = kMac.text,
                              .formFill = QColor(0xEC, 0xEC, 0xEC),
                              .accent = kMac.accent,
                              .rows = kMacRows,
                              .platformFont = "Helvetica Neue"_L1,
                              .base = &WindowsStyle(),
                              .looks = kMacLooks};
    return set;
}

const StyleSet& AndroidStyle() {
    // Designated initialisers must follow the order of StyleSet's members. Those left out, such as
    // looks here, take their defaults.
    static const StyleSet set{.name = "Android"_L1,
                              .fontFamily = "Roboto"_L1,
                              .fontSize = 14,
                              .text = kAndroid.text,
                              .formFill = QColor(0xFA, 0xFA, 0xFA),
                              .accent = kAndroid.accent,
                              .rows = kAndroidRows,
                              .platformFont = "Roboto"_L1,
                              .base = &WindowsStyle()};
    return set;
}

const StyleSet& IOSStyle() {
    // The form's grey fill is what sets off the white buttons, which have no outline of another
    // colour.
    static const StyleSet set{.name = "iOS"_L1,
                              .fontFamily = "Liberation Sans"_L1,
                              .fontSize = 14,
                              .text = QColor(0, 0, 0),
                              .formFill = QColor(0xEF, 0xEF, 0xF4),
                              .accent = kIOS.accent,
                              .rows = kIOSRows,
                              .platformFont = "Helvetica Neue"_L1,
                              .base = &WindowsStyle()};
    return set;
}

const StyleSet* PlatformStyleSet(QStringView platform) {
    static constexpr struct {
        QStringView platform;
        const StyleSet& (*set)();
    } kPlatforms[] = {
        {u"Windows", WindowsStyle}, {u"Mac", MacStyle},    {u"Android", AndroidStyle},
        {u"iPad", IOSStyle},        {u"iPhone", IOSStyle},
    };
    for (const auto& row : kPlatforms)
        if (platform == row.platform)
            return &row.set();
    return nullptr;
}

} // namespace fmx
