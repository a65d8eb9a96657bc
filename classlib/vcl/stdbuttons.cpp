// Buttons, bit and speed buttons, check boxes and radio buttons.
#include "classlib/vcl/actions.h"
#include "classlib/vcl/commoncontrols/common.h"
#include "classlib/vcl/standardcontrols.h"

#include <QCheckBox>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace vcl {

namespace {

using namespace Qt::Literals::StringLiterals;

// Turns the properties of buttons, bit and speed buttons, check boxes and radio buttons into Qt
// widgets. Tables keyed by identifier give the predefined kinds their captions and symbols, and
// TButton keeps the kind it last left so both survive a change to a custom one. UpdateWidget
// carries the values over: a plain button hands its style and hint to a QPushButton subclass that
// paints itself, while a glyph button only picks its image there and reads the other properties
// anew in Paint. Check boxes and radio buttons share one UpdateWidget, which tells them apart by
// the Qt class of the widget.
struct KindCaption {
    const char* kind;
    const char* caption;
};

// The captions a bit button of a predefined kind shows until the text gives its own.
constexpr KindCaption kKindCaptions[] = {
    {"bkOK", "OK"},          {"bkCancel", "Cancel"}, {"bkHelp", "&Help"},  {"bkYes", "&Yes"},
    {"bkNo", "&No"},         {"bkClose", "&Close"},  {"bkAbort", "Abort"}, {"bkRetry", "&Retry"},
    {"bkIgnore", "&Ignore"}, {"bkAll", "&All"},
};

// An empty result means the kind has no row in the table, and TButton uses that as its test for a
// predefined kind. A new row therefore needs a caption that is not empty.
QString KindCaptionOf(const QString& kind) {
    for (const KindCaption& k : kKindCaptions)
        if (kind.compare(QLatin1String(k.kind), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(k.caption);
    return {};
}

enum class Symbol { Tick, DoubleTick, Cross, Question, NoEntry, Door, Retry, Exclamation };

struct KindGlyph {
    const char* kind;
    Symbol symbol;
    // Written as 0xRRGGBB without alpha: QColor made from a QRgb ignores the alpha byte and is
    // opaque.
    QRgb colour;
};

// The pictures VCL gives the predefined kinds, drawn as simple symbols in their colours.
constexpr KindGlyph kKindGlyphs[] = {
    {"bkOK", Symbol::Tick, 0x008000},        {"bkYes", Symbol::Tick, 0x008000},
    {"bkAll", Symbol::DoubleTick, 0x008000}, {"bkCancel", Symbol::Cross, 0xC00000},
    {"bkAbort", Symbol::Cross, 0xC00000},    {"bkNo", Symbol::NoEntry, 0xC00000},
    {"bkHelp", Symbol::Question, 0x0000C0},  {"bkClose", Symbol::Door, 0x806000},
    {"bkRetry", Symbol::Retry, 0x008000},    {"bkIgnore", Symbol::Exclamation, 0x404040},
};

// Returns a null image for a kind without a row, which lets TGlyphButton::UpdateWidget go on to
// the image list.
QImage DrawKindGlyph(const QString& kind) {
    const auto row = std::find_if(std::begin(kKindGlyphs), std::end(kKindGlyphs), [&](const KindGlyph& k) {
        return kind.compare(QLatin1String(k.kind), Qt::CaseInsensitive) == 0;
    });
    if (row == std::end(kKindGlyphs))
        return {};
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is drawn on it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour(row->colour);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (row->symbol) {
    case Symbol::Tick:
        p.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(6.5, 12), QPointF(13, 3.5)}));
        break;
    case Symbol::DoubleTick:
        p.drawPolyline(QPolygonF({QPointF(1, 8), QPointF(4, 11.5), QPointF(9, 3.5)}));
        p.drawPolyline(QPolygonF({QPointF(6, 8), QPointF(9, 11.5), QPointF(15, 3.5)}));
        break;
    case Symbol::Cross:
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case Symbol::NoEntry:
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        p.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
        break;
    case Symbol::Question:
    case Symbol::Exclamation: {
        QFont font;
        // A size in pixels, not points, keeps the character within the 16-pixel image at any
        // screen resolution.
        font.setPixelSize(14);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter,
                   QLatin1String(row->symbol == Symbol::Question ? "?" : "!"));
        break;
    }
    case Symbol::Door:
        p.setPen(QPen(colour, 1.5));
        p.drawRect(QRectF(4.5, 1.5, 8, 13));
        p.drawPoint(QPointF(10.5, 8.5));
        break;
    case Symbol::Retry:
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock. The
        // arc starts at the top, (8, 3), and runs 270 degrees round to the right-hand side,
        // leaving the upper right quarter open; the two lines below form an arrow head with its
        // tip at that start.
        p.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
        p.drawLine(QPointF(8, 3), QPointF(11, 1));
        p.drawLine(QPointF(8, 3), QPointF(11, 5.5));
        break;
    }
    return image;
}

// A button as TButton's Style draws it: push (Qt's own), split (an arrow part at the right, parted
// by a line) or command link (flat, a green arrow, the caption in bold and the hint beneath).
class StyledButton : public QPushButton {
public:
    enum class Kind { Push, Split, CommandLink };
    // Both values are read only while painting, so storing them and asking for a repaint is
    // enough.
    void SetKind(Kind kind, const QString& note) {
        kind_ = kind;
        note_ = note;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        switch (kind_) {
        case Kind::Push:
            QPushButton::paintEvent(event);
            break;
        case Kind::Split:
            PaintSplit();
            break;
        case Kind::CommandLink:
            PaintCommandLink();
            break;
        }
    }

private:
    // The width of the arrow part of a split button, as Windows' comctl32 gives it at 96 dpi.
    static constexpr int kSplitWidth = 16;
    // A command link's arrow and where its texts start.
    static constexpr int kLinkArrow = 16, kLinkMargin = 10, kLinkTextLeft = 36;
    static constexpr QRgb kLinkArrowColour = 0xFF2E8B24, kLinkText = 0xFF151C55;

    // The style draws the bevel alone; the line, the arrow and the caption are then laid over it,
    // with the caption centred in the part left of the line.
    void PaintSplit() {
        QPainter p(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
        const QRect r = rect();
        // For a button 100 wide, r.right() is 99, so the line stands at 83, the arrow takes 87 to
        // 94 and the caption is centred in the 83 pixels before the line.
        const int split = r.right() - kSplitWidth;
        p.setPen(QColor(widgets::kBevelShadow));
        p.drawLine(split, r.top() + 4, split, r.bottom() - 4);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = QRect(split + 4, r.center().y() - 4, kSplitWidth - 8, 8);
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.setFont(font());
        p.drawText(QRect(r.left(), r.top(), split - r.left(), r.height()),
                   Qt::AlignCenter | widgets::MnemonicFlag(), text());
    }

    void PaintCommandLink() {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect r = rect();
        // A command link has no face at rest; the bevel appears only while it is pressed or under
        // the mouse.
        if (isDown() || underMouse()) {
            QStyleOptionButton option;
            initStyleOption(&option);
            option.text.clear();
            option.icon = QIcon();
            style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);
        }
        // The arrow: a shaft and a head pointing right.
        const QRectF a(kLinkMargin, kLinkMargin + 2, kLinkArrow, kLinkArrow);
        p.setPen(QPen(QColor(kLinkArrowColour), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The arrow's square spans 10 to 26 across and 12 to 28 down. The shaft runs from x 11 to
        // 25 at y 20, and the head goes from (19, 14) through the tip at (25, 20) to (19, 26).
        p.drawLine(QPointF(a.left() + 1, a.center().y()), QPointF(a.right() - 1, a.center().y()));
        p.drawPolyline(
            QPolygonF({QPointF(a.center().x() + 1, a.top() + 2), QPointF(a.right() - 1, a.center().y()),
                       QPointF(a.center().x() + 1, a.bottom() - 2)}));
        p.setRenderHint(QPainter::Antialiasing, false);
        QFont caption = font();
        caption.setBold(true);
        const QColor textColour =
            isEnabled() ? QColor(kLinkText) : palette().color(QPalette::Disabled, QPalette::ButtonText);
        const QRect textRect = r.adjusted(kLinkTextLeft, kLinkMargin, -kLinkMargin, -kLinkMargin);
        p.setFont(caption);
        p.setPen(textColour);
        const QFontMetrics captionMetrics(caption);
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | widgets::MnemonicFlag() | Qt::TextSingleLine,
                   text());
        if (note_.isEmpty())
            return;
        p.setFont(font());
        // The caption is kept to a single line, so its height plus 2 pixels is all the note must
        // move down. With a caption 15 pixels high the note starts at y 27.
        p.drawText(textRect.adjusted(0, captionMetrics.height() + 2, 0, 0),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note_);
    }

    Kind kind_ = Kind::Push;
    QString note_;
};

struct ButtonStyleRow {
    const char* style;
    StyledButton::Kind kind;
};

constexpr ButtonStyleRow kButtonStyles[] = {
    {"bsPushButton", StyledButton::Kind::Push},
    {"bsSplitButton", StyledButton::Kind::Split},
    {"bsCommandLink", StyledButton::Kind::CommandLink},
};

// An empty or unknown style falls back to a push button, so a button whose Style is not given
// looks plain.
StyledButton::Kind ButtonKindOf(const QString& style) {
    for (const ButtonStyleRow& row : kButtonStyles)
        if (style.compare(QLatin1String(row.style), Qt::CaseInsensitive) == 0)
            return row.kind;
    return StyledButton::Kind::Push;
}

} // namespace

// ---- buttons -------------------------------------------------------------------------------------

void TButton::SetValue(const TPropInfo& prop, const TValue& value) {
    // Turning a predefined kind into bkCustom keeps what the button showed, as VCL does.
    if (prop.name.compare(QLatin1String("Kind"), Qt::CaseInsensitive) == 0) {
        // The old kind has to be read here, before TControl::SetValue overwrites it.
        if (const QString kind = IdentValue(u"Kind"_s); !KindCaptionOf(kind).isEmpty()) {
            keptKind_ = kind;
            // Going from bkOK to bkCustom without a caption stores "OK"; a caption already stored
            // is left as it is.
            if (!HasStoredValue(u"Caption"_s))
                Store(u"Caption"_s, TValue::Str(KindCaptionOf(kind)));
        }
    }
    TControl::SetValue(prop, value);
}

// The current kind wins while it is a predefined one; otherwise the kept kind is used, which is
// empty if the button never had one.
QString TButton::KindShown() const {
    const QString kind = IdentValue(u"Kind"_s);
    return KindCaptionOf(kind).isEmpty() ? keptKind_ : kind;
}

QString TButton::Caption() const {
    // A stored caption wins even when it is empty, so a bit button can show its symbol alone.
    if (HasStoredValue(u"Caption"_s))
        return StrValue(u"Caption"_s);
    return KindCaptionOf(KindShown());
}

QWidget* TButton::CreateWidget() {
    return new StyledButton();
}

// Needs a widget that is a QPushButton. TGlyphButton creates a different widget and so must not
// call this method from its own UpdateWidget.
void TButton::UpdateWidget() {
    TControl::UpdateWidget();
    auto* button = static_cast<QPushButton*>(Widget());
    button->setText(Caption());
    button->setDefault(BoolValue(u"Default"_s));
    if (auto* styled = dynamic_cast<StyledButton*>(button))
        styled->SetKind(ButtonKindOf(IdentValue(u"Style"_s)), StrValue(u"CommandLinkHint"_s));
    const TImageList* images = ListImages();
    button->setIcon(ImageIcon(images, int(IntValue(u"ImageIndex"_s, -1))));
    if (images)
        button->setIconSize(QSize(images->ImageWidth(), images->ImageHeight()));
}

TImageList* TButton::ListImages() const {
    return ImagesOrActionImages(*this, ReferencedImages(*this, u"Images"_s));
}

bool TGlyphButton::IsSpeedButton() const {
    return ClassInfo()->InheritsFrom(u"TSpeedButton"_s);
}

QWidget* TGlyphButton::CreateWidget() {
    // The callback holds a bare pointer to this control, so the control must stay alive as long as
    // its widget can paint.
    auto* w = new PaintedWidget([this](QPainter& p, const QRect& r) { Paint(p, r); });
    w->setAttribute(Qt::WA_Hover); // drawn again as the mouse comes and goes: the hot look
    return w;
}

// The image is chosen in order: the button's own Glyph, then the symbol of its kind, then the
// image list. Speed buttons skip the second step. Each later source is tried only while glyph_ is
// still null.
void TGlyphButton::UpdateWidget() {
    glyph_ = GlyphImage(*this, "Glyph", int(IntValue(u"NumGlyphs"_s, 1)));
    if (glyph_.isNull() && !IsSpeedButton())
        glyph_ = DrawKindGlyph(KindShown());
    // Without a glyph of its own the button shows its image list's image, or its action's.
    if (const TImageList* images = ListImages(); glyph_.isNull() && images)
        glyph_ = images->Image(int(IntValue(u"ImageIndex"_s, -1)));
    // Calls TControl's version past TButton's, which would cast this widget to a QPushButton.
    TControl::UpdateWidget();
    Widget()->update();
}

void TGlyphButton::Paint(QPainter& p, const QRect& r) {
    QWidget* w = Widget();
    const bool down = BoolValue(u"Down"_s);
    // A flat speed button shows its face only while down or under the mouse, as a tool bar's.
    QStyleOptionButton option;
    // initFrom fills in the rectangle and the state from the widget, so it must come before the
    // lines that change them.
    option.initFrom(w);
    option.rect = r;
    option.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
    if (BoolValue(u"Default"_s))
        option.features |= QStyleOptionButton::DefaultButton;
    if (IsSpeedButton() && BoolValue(u"Flat"_s))
        option.features |= QStyleOptionButton::Flat;
    w->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, w);
    // Glyph and caption as one block, placed by Layout; Margin -1 centres it, Spacing -1 spreads it.
    const VclFont font = Font();
    // Must be set before the caption is measured, because p.fontMetrics() describes the painter's
    // current font.
    p.setFont(font.font);
    const QString caption = Caption();
    // The mnemonic's ampersand is left out of the measure: "&Help" is as wide as "Help".
    const QSize text = caption.isEmpty()
                           ? QSize()
                           : p.fontMetrics().boundingRect(QRect(), Qt::TextHideMnemonic, caption).size();
    const QSize glyph = glyph_.isNull() ? QSize() : glyph_.size();
    const QString layout = IdentOr(*this, "Layout", "blGlyphLeft");
    const bool vertical = layout == QLatin1String("blGlyphTop") || layout == QLatin1String("blGlyphBottom");
    const bool glyphFirst = layout == QLatin1String("blGlyphLeft") || layout == QLatin1String("blGlyphTop");
    const int room = vertical ? r.height() : r.width();
    const int glyphLen = vertical ? glyph.height() : glyph.width();
    const int textLen = vertical ? text.height() : text.width();
    // The gap counts only when both parts exist. A missing part has the size of a default QSize,
    // -1 by -1, which the tests against 0 also rule out.
    int spacing = (glyphLen > 0 && textLen > 0) ? int(IntValue(u"Spacing"_s, 4)) : 0;
    int margin = int(IntValue(u"Margin"_s, -1));
    // Spacing is settled first because the centring of the margin below needs it. With 100 pixels
    // of room, a glyph of 16 and a text of 30, both set to -1 give a spacing of 54 / 3 = 18 and
    // then a margin of 18, three equal gaps. A margin of 10 gives a spacing of 44 / 2 = 22, which
    // centres the second part in what is left.
    if (spacing < 0)
        spacing = margin < 0 ? (room - glyphLen - textLen) / 3 : (room - margin - glyphLen - textLen) / 2;
    if (margin < 0)
        margin = (room - glyphLen - textLen - spacing) / 2;
    const int offset = down ? 1 : 0;
    const int firstLen = glyphFirst ? glyphLen : textLen;
    // With the same sizes, a spacing of 4 and a centred margin of 25, blGlyphLeft puts the glyph
    // at 25 and the text at 45, while blGlyphRight puts the text at 25 and the glyph at 59.
    const int glyphAt = margin + (glyphFirst ? 0 : firstLen + spacing);
    const int textAt = margin + (glyphFirst ? firstLen + spacing : 0);
    if (!glyph_.isNull()) {
        const QPoint at = vertical ? QPoint((r.width() - glyph.width()) / 2, glyphAt)
                                   : QPoint(glyphAt, (r.height() - glyph.height()) / 2);
        // A disabled button's glyph is faded by opacity, which is put back to full before the
        // caption is drawn; the caption turns grey through its pen instead.
        p.setOpacity(Enabled() ? 1.0 : 0.4);
        p.drawImage(at + QPoint(offset, offset), glyph_);
        p.setOpacity(1.0);
    }
    if (!caption.isEmpty()) {
        const QPoint at = vertical ? QPoint((r.width() - text.width()) / 2, textAt)
                                   : QPoint(textAt, (r.height() - text.height()) / 2);
        p.setPen(Enabled() ? ToQColor(font.color, Qt::black) : ToQColor(clGrayText));
        p.drawText(QRect(at + QPoint(offset, offset), text), widgets::MnemonicFlag(), caption);
    }
}

// ---- check boxes and radio buttons ---------------------------------------------------------------

QWidget* TCustomCheckBox::CreateWidget() {
    return new QCheckBox();
}

// QRadioButton is no QCheckBox, so the inherited UpdateWidget takes its two-state branch for it.
QWidget* TRadioButton::CreateWidget() {
    return new QRadioButton();
}

void TCustomCheckBox::UpdateWidget() {
    TControl::UpdateWidget();
    // The cast goes only as far as QAbstractButton, the base that both widget classes share.
    auto* button = static_cast<QAbstractButton*>(Widget());
    button->setText(StrValue(u"Caption"_s));
    // taLeftJustify puts the caption left of the box.
    button->setLayoutDirection(
        IdentValue(u"Alignment"_s) == QLatin1String("taLeftJustify") ? Qt::RightToLeft : Qt::LeftToRight);
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        const QString state = IdentValue(u"State"_s);
        // A grayed state needs the third state even where AllowGrayed is off.
        box->setTristate(BoolValue(u"AllowGrayed"_s) || state == QLatin1String("cbGrayed"));
        // cbGrayed outranks Checked; after it, either cbChecked or a true Checked ticks the box,
        // so a form may give just one of them.
        box->setCheckState(state == QLatin1String("cbGrayed") ? Qt::PartiallyChecked
                           : state == QLatin1String("cbChecked") || BoolValue(u"Checked"_s) ? Qt::Checked
                                                                                            : Qt::Unchecked);
    } else {
        button->setChecked(BoolValue(u"Checked"_s));
    }
}

} // namespace vcl
