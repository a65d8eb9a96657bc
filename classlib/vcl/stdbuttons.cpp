// Buttons, bit and speed buttons, check boxes and radio buttons.
#include "classlib/vcl/standardcontrols.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace vcl {

namespace {

QString S(const char* s) {
    return QString::fromLatin1(s);
}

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

QString KindCaptionOf(const QString& kind) {
    for (const KindCaption& k : kKindCaptions)
        if (kind.compare(QLatin1String(k.kind), Qt::CaseInsensitive) == 0)
            return S(k.caption);
    return {};
}

} // namespace

// ---- buttons -------------------------------------------------------------------------------------

void TButton::SetValue(const TPropInfo& prop, const TValue& value) {
    // Turning a predefined kind into bkCustom keeps what the button showed, as VCL does.
    if (prop.name.compare(QLatin1String("Kind"), Qt::CaseInsensitive) == 0 && !HasStoredValue(S("Caption")))
        if (const QString caption = KindCaptionOf(IdentValue(S("Kind"))); !caption.isEmpty())
            Store(S("Caption"), TValue::Str(caption));
    TControl::SetValue(prop, value);
}

QString TButton::Caption() const {
    if (HasStoredValue(S("Caption")))
        return StrValue(S("Caption"));
    return KindCaptionOf(IdentValue(S("Kind")));
}

QWidget* TButton::CreateWidget() {
    return new QPushButton();
}

void TButton::UpdateWidget() {
    TControl::UpdateWidget();
    auto* button = static_cast<QPushButton*>(Widget());
    button->setText(Caption());
    button->setDefault(BoolValue(S("Default")));
}

bool TGlyphButton::IsSpeedButton() const {
    return ClassInfo()->InheritsFrom(S("TSpeedButton"));
}

QWidget* TGlyphButton::CreateWidget() {
    return new PaintedWidget([this](QPainter& p, const QRect& r) { Paint(p, r); });
}

void TGlyphButton::UpdateWidget() {
    glyph_ = GlyphImage(*this, "Glyph", int(IntValue(S("NumGlyphs"), 1)));
    TControl::UpdateWidget();
    Widget()->update();
}

void TGlyphButton::Paint(QPainter& p, const QRect& r) {
    QWidget* w = Widget();
    const bool down = BoolValue(S("Down"));
    if (!(IsSpeedButton() && BoolValue(S("Flat")) && !down)) {
        QStyleOptionButton option;
        option.initFrom(w);
        option.rect = r;
        option.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
        if (BoolValue(S("Default")))
            option.features |= QStyleOptionButton::DefaultButton;
        w->style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, w);
    }
    // Glyph and caption as one block, placed by Layout; Margin -1 centres it, Spacing -1 spreads it.
    const VclFont font = Font();
    p.setFont(font.font);
    const QString caption = Caption();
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
    int spacing = (glyphLen > 0 && textLen > 0) ? int(IntValue(S("Spacing"), 4)) : 0;
    int margin = int(IntValue(S("Margin"), -1));
    if (spacing < 0)
        spacing = margin < 0 ? (room - glyphLen - textLen) / 3 : (room - margin - glyphLen - textLen) / 2;
    if (margin < 0)
        margin = (room - glyphLen - textLen - spacing) / 2;
    const int offset = down ? 1 : 0;
    const int firstLen = glyphFirst ? glyphLen : textLen;
    const int glyphAt = margin + (glyphFirst ? 0 : firstLen + spacing);
    const int textAt = margin + (glyphFirst ? firstLen + spacing : 0);
    if (!glyph_.isNull()) {
        const QPoint at = vertical ? QPoint((r.width() - glyph.width()) / 2, glyphAt)
                                   : QPoint(glyphAt, (r.height() - glyph.height()) / 2);
        p.setOpacity(Enabled() ? 1.0 : 0.4);
        p.drawImage(at + QPoint(offset, offset), glyph_);
        p.setOpacity(1.0);
    }
    if (!caption.isEmpty()) {
        const QPoint at = vertical ? QPoint((r.width() - text.width()) / 2, textAt)
                                   : QPoint(textAt, (r.height() - text.height()) / 2);
        p.setPen(Enabled() ? ToQColor(font.color, Qt::black) : ToQColor(clGrayText));
        p.drawText(QRect(at + QPoint(offset, offset), text), Qt::TextHideMnemonic, caption);
    }
}

// ---- check boxes and radio buttons ---------------------------------------------------------------

QWidget* TCustomCheckBox::CreateWidget() {
    return new QCheckBox();
}

QWidget* TRadioButton::CreateWidget() {
    return new QRadioButton();
}

void TCustomCheckBox::UpdateWidget() {
    TControl::UpdateWidget();
    auto* button = static_cast<QAbstractButton*>(Widget());
    button->setText(StrValue(S("Caption")));
    // taLeftJustify puts the caption left of the box.
    button->setLayoutDirection(
        IdentValue(S("Alignment")) == QLatin1String("taLeftJustify") ? Qt::RightToLeft : Qt::LeftToRight);
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        const QString state = IdentValue(S("State"));
        box->setTristate(BoolValue(S("AllowGrayed")) || state == QLatin1String("cbGrayed"));
        box->setCheckState(state == QLatin1String("cbGrayed") ? Qt::PartiallyChecked
                           : state == QLatin1String("cbChecked") || BoolValue(S("Checked")) ? Qt::Checked
                                                                                            : Qt::Unchecked);
    } else {
        button->setChecked(BoolValue(S("Checked")));
    }
}

} // namespace vcl
