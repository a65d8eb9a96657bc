// Labels, static texts, edits, memos, list boxes and combo boxes.
#include "classlib/vcl/standardcontrols.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <climits>

namespace vcl {

namespace {

using namespace Qt::Literals::StringLiterals;

// VCL measures an empty caption as one blank, so an empty auto-sized label keeps a height.
QString MeasuredText(const QString& text) {
    // A lone ampersand gets the blank as well; all other text comes back unchanged.
    return text.isEmpty() || text == QLatin1String("&") ? text + QLatin1Char(' ') : text;
}

QString ApplyCharCase(const QString& text, const QString& charCase) {
    if (charCase == QLatin1String("ecUpperCase"))
        return text.toUpper();
    if (charCase == QLatin1String("ecLowerCase"))
        return text.toLower();
    return text;
}

} // namespace

// ---- labels --------------------------------------------------------------------------------------

bool TCustomLabel::PaintsBackground() const {
    // Transparent can only switch the background off; otherwise the base class decides.
    return !BoolValue(u"Transparent"_s) && TControl::PaintsBackground();
}

QWidget* TCustomLabel::CreateWidget() {
    // Only paints; the size is settled beforehand in UpdateWidget().
    return new PaintedWidget([this](QPainter& p, const QRect& r) { PaintText(p, r); });
}

int TCustomLabel::TextFlags() const {
    int flags = int(HorizontalAlignment(IdentOr(*this, "Alignment", "taLeftJustify")) |
                    VerticalAlignment(IdentOr(*this, "Layout", "tlTop")));
    if (BoolValue(u"WordWrap"_s))
        flags |= Qt::TextWordWrap;
    // The TextHideMnemonic bit records whether ampersands mark shortcuts. PaintText() and
    // UpdateWidget() both test it, so the text is measured the same way as it is drawn.
    flags |= BoolValue(u"ShowAccelChar"_s, true) ? Qt::TextHideMnemonic : Qt::TextDontClip;
    return flags;
}

void TCustomLabel::PaintText(QPainter& p, const QRect& r) const {
    const VclFont font = Font();
    p.setPen(Enabled() ? ToQColor(font.color, Qt::black) : ToQColor(clGrayText));
    const int flags = TextFlags();
    widgets::DrawWindowsText(p, r, Qt::Alignment(flags), Text(), font.font, flags & Qt::TextWordWrap,
                             flags & Qt::TextHideMnemonic);
}

void TCustomLabel::UpdateWidget() {
    // Worked out once: a parent's font, for each of many labels, costs as much as the measuring.
    const VclFont font = Font();
    if (BoolValue(u"AutoSize"_s, true)) {
        const bool wrap = BoolValue(u"WordWrap"_s);
        // The current width matters for wrapped text, where it decides the line breaks and so the
        // height.
        const QSize needed = widgets::WindowsTextSize(font.font, MeasuredText(Text()), Width(), wrap,
                                                      TextFlags() & Qt::TextHideMnemonic);
        // A wrapping label keeps its width and only its height follows the text.
        const int width = wrap ? Width() : needed.width();
        // Has to come before the new Width is stored, because the old right edge is Left() +
        // Width(). A label at 100 with a width of 80 that now needs 50 moves to 130, and its right
        // edge stays at 180.
        if (IdentValue(u"Alignment"_s) == QLatin1String("taRightJustify"))
            Store(u"Left"_s, TValue::Int(Left() + Width() - width)); // the right edge stays
        Store(u"Width"_s, TValue::Int(width));
        Store(u"Height"_s, TValue::Int(needed.height()));
    }
    // Passes on the font fetched above, and comes after the new bounds are stored so that they are
    // the ones in force.
    UpdateWidgetWith(font);
    Widget()->update();
}

QWidget* TCustomStaticText::CreateWidget() {
    return new PaintedWidget([this](QPainter& p, const QRect& r) {
        const QString border = IdentOr(*this, "BorderStyle", "sbsNone");
        // Either border takes one pixel on each side from the text's area; any other style leaves
        // the whole rectangle to PaintText().
        QRect inner = r;
        if (border == QLatin1String("sbsSingle")) {
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            inner.adjust(1, 1, -1, -1);
        } else if (border == QLatin1String("sbsSunken")) {
            DrawBevel(p, r, false, 1);
            inner.adjust(1, 1, -1, -1);
        }
        PaintText(p, inner);
    });
}

// ---- edits ---------------------------------------------------------------------------------------

QWidget* TCustomEdit::CreateWidget() {
    return new QLineEdit();
}

void TCustomEdit::UpdateWidget() {
    TControl::UpdateWidget();
    // The cast relies on CreateWidget() returning a QLineEdit; a derived class that overrides it
    // must keep to that.
    auto* edit = static_cast<QLineEdit*>(Widget());
    // The case is changed only in what is shown; the stored Text keeps its own.
    edit->setText(ApplyCharCase(StrValue(u"Text"_s), IdentValue(u"CharCase"_s)));
    // setText() leaves the cursor at the end, which would scroll a long text to its tail; position
    // 0 shows its beginning.
    edit->setCursorPosition(0);
    edit->setReadOnly(BoolValue(u"ReadOnly"_s));
    edit->setPlaceholderText(StrValue(u"TextHint"_s));
    const QString password = StrValue(u"PasswordChar"_s);
    // Three values mean no password: an empty string, the literal text #0, and a NUL character.
    // The empty test must come first, as password[0] needs a character to look at.
    edit->setEchoMode(!password.isEmpty() && password != QLatin1String("#0") && password[0] != QChar(0)
                          ? QLineEdit::Password
                          : QLineEdit::Normal);
    // Zero or less sets no limit here. A positive limit cuts text that is already in the edit:
    // with MaxLength 3, "Hello" becomes "Hel".
    if (const int max = int(IntValue(u"MaxLength"_s)); max > 0)
        edit->setMaxLength(max);
    edit->setAlignment(HorizontalAlignment(IdentOr(*this, "Alignment", "taLeftJustify")) | Qt::AlignVCenter);
    edit->setFrame(IdentOr(*this, "BorderStyle", "bsSingle") != QLatin1String("bsNone"));
}

TCustomLabeledEdit::~TCustomLabeledEdit() {
    // The label is a child of the edit's parent widget, not of the edit, so it would not go away
    // together with the edit's own widget.
    delete label_.data();
}

void TCustomLabeledEdit::UpdateWidget() {
    TCustomEdit::UpdateWidget();
    QWidget* parentWidget = Widget()->parentWidget();
    // The label needs a parent to sit beside the edit, so it is made at the first update at which
    // the edit's widget has one, and reused after that.
    if (!label_ && parentWidget) {
        label_ = new PaintedWidget([this](QPainter& p, const QRect& r) {
            const VclFont font = Font();
            p.setFont(font.font);
            p.setPen(ToQColor(font.color, Qt::black));
            const classlib::TPersistent* sub = SubObject(u"EditLabel"_s);
            p.drawText(r, widgets::MnemonicFlag() | Qt::AlignLeft | Qt::AlignVCenter,
                       sub ? sub->StrValue(u"Caption"_s) : QString());
        });
    }
    if (label_) {
        // Repeated on each update so that the label follows the edit to a new parent. Changing the
        // parent hides a widget, so setVisible() has to come afterwards.
        label_->setParent(parentWidget);
        label_->setFont(Font().font);
        label_->setVisible(Visible() && parentWidget);
        // Caption, font or position may have changed without the edit moving, so the label is
        // placed anew here too.
        BoundsChanged();
    }
}

void TCustomLabeledEdit::BoundsChanged() {
    // The bounds can change before UpdateWidget() has made the label.
    if (!label_)
        return;
    const classlib::TPersistent* sub = SubObject(u"EditLabel"_s);
    const QString caption = sub ? sub->StrValue(u"Caption"_s) : QString();
    const QSize size =
        QFontMetrics(Font().font).boundingRect(QRect(), Qt::TextHideMnemonic, MeasuredText(caption)).size();
    const QRect edit = BoundsRect();
    const int spacing = int(IntValue(u"LabelSpacing"_s, 3));
    const QString position = IdentOr(*this, "LabelPosition", "lpAbove");
    // lpAbove, and any value not matched below. With the edit's top at 50, a caption 15 high and a
    // spacing of 3, the label starts at 32 and leaves rows 47 to 49 free.
    QPoint at(edit.left(), edit.top() - size.height() - spacing);
    // QRect's bottom() and right() are the last pixel inside, hence the + 1 here and for lpRight.
    // An edit at 50 with a height of 21 has its bottom at 70, so with a spacing of 3 the label
    // starts at 74. To the left or right it is centred on the edit's height.
    if (position == QLatin1String("lpBelow"))
        at = QPoint(edit.left(), edit.bottom() + 1 + spacing);
    else if (position == QLatin1String("lpLeft"))
        at = QPoint(edit.left() - size.width() - spacing, edit.top() + (edit.height() - size.height()) / 2);
    else if (position == QLatin1String("lpRight"))
        at = QPoint(edit.right() + 1 + spacing, edit.top() + (edit.height() - size.height()) / 2);
    label_->setGeometry(QRect(at, size));
}

// ---- memos ---------------------------------------------------------------------------------------

QWidget* TCustomMemo::CreateWidget() {
    auto* memo = new QTextEdit();
    // Pasted text loses its formatting, so the memo holds plain text only.
    memo->setAcceptRichText(false);
    return memo;
}

void TCustomMemo::UpdateWidget() {
    TControl::UpdateWidget();
    auto* memo = static_cast<QTextEdit*>(Widget());
    // Replaces the whole document, so it has to come before the block format, which reaches only
    // the paragraphs that exist when it is merged.
    memo->setPlainText(LinesOf(*this, "Lines").join(QLatin1Char('\n')));
    // Lines as far apart as Windows sets them.
    QTextCursor all(memo->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat spacing;
    spacing.setLineHeight(LineHeight(Font().font), QTextBlockFormat::FixedHeight);
    spacing.setAlignment(HorizontalAlignment(IdentOr(*this, "Alignment", "taLeftJustify")));
    // Merging changes only the properties set in spacing, here line height and alignment, for
    // every selected block.
    all.mergeBlockFormat(spacing);
    memo->document()->setDocumentMargin(2);
    memo->setReadOnly(BoolValue(u"ReadOnly"_s));
    memo->setLineWrapMode(BoolValue(u"WordWrap"_s, true) ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    const QString bars = IdentOr(*this, "ScrollBars", "ssNone");
    const bool vertical = bars == QLatin1String("ssVertical") || bars == QLatin1String("ssBoth");
    const bool horizontal = bars == QLatin1String("ssHorizontal") || bars == QLatin1String("ssBoth");
    // The bars follow the ScrollBars property alone: they are shown even when the text fits and
    // stay away even when it does not.
    memo->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo->setFrameShape(IdentOr(*this, "BorderStyle", "bsSingle") == QLatin1String("bsNone")
                            ? QFrame::NoFrame
                            : QFrame::StyledPanel);
}

// ---- lists ---------------------------------------------------------------------------------------

QWidget* TCustomListBox::CreateWidget() {
    return new QListWidget();
}

void TCustomListBox::UpdateWidget() {
    TControl::UpdateWidget();
    auto* list = static_cast<QListWidget*>(Widget());
    QStringList items = LinesOf(*this, "Items");
    // Sorted before the items are added, so ItemIndex below counts in the sorted order.
    if (BoolValue(u"Sorted"_s))
        items.sort(Qt::CaseInsensitive);
    list->clear();
    list->addItems(items);
    // A list item shows a check box only once it has a check state, so each one gets it
    // explicitly.
    if (Checkable())
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Unchecked);
    if (const int height = int(IntValue(u"ItemHeight"_s));
        height > 0 && IdentValue(u"Style"_s) != QLatin1String("lbStandard"))
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSizeHint(QSize(0, height));
    // Has to follow addItems(), as clear() drops the current row along with the items. The default
    // of -1 selects nothing.
    list->setCurrentRow(int(IntValue(u"ItemIndex"_s, -1)));
    list->setFrameShape(IdentOr(*this, "BorderStyle", "bsSingle") == QLatin1String("bsNone")
                            ? QFrame::NoFrame
                            : QFrame::StyledPanel);
}

QWidget* TCustomComboBox::CreateWidget() {
    return new QComboBox();
}

void TCustomComboBox::UpdateWidget() {
    TControl::UpdateWidget();
    auto* combo = static_cast<QComboBox*>(Widget());
    QStringList items = LinesOf(*this, "Items");
    if (BoolValue(u"Sorted"_s))
        items.sort(Qt::CaseInsensitive);
    // The prefix test takes in every style that begins with csOwnerDraw. These styles only choose
    // from the list; the others also let the user type.
    const bool list = IdentValue(u"Style"_s).startsWith(QLatin1String("csDropDownList")) ||
                      IdentValue(u"Style"_s).startsWith(QLatin1String("csOwnerDraw"));
    combo->clear();
    combo->setEditable(!list);
    combo->addItems(items);
    // Needed even for -1, since filling an empty combo box can make its first item current.
    combo->setCurrentIndex(int(IntValue(u"ItemIndex"_s, -1)));
    // lineEdit() is null unless the combo box is editable. The text is set after the index,
    // because choosing an index writes that item's text into the edit.
    if (!list) {
        combo->lineEdit()->setText(StrValue(u"Text"_s));
        combo->lineEdit()->setCursorPosition(0);
        combo->lineEdit()->setPlaceholderText(StrValue(u"TextHint"_s));
    }
}

} // namespace vcl
