// The Windows set's edits: fields with their text or prompt, combo edits, spin and number boxes,
// date and time edits with the calendar, combo boxes, memos and search boxes.

#include "classlib/fmx/windowslook.h"

#include <QLocale>
#include <algorithm>

namespace fmx::windows {

namespace {

// The field of an edit: white, outlined, the accent line when focused.
void PaintField(QPainter& p, const StyledView& v, const StyleSet& set) {
    // Focus outranks hover, so moving the mouse over a focused field does not change its outline.
    FrameRect(p, v.rect, kField, v.focused ? set.accent : (v.hovered ? kGlyph : kFieldBorder));
}

// The text of an edit, or its grey prompt when empty; right leaves room for buttons.
void PaintFieldText(QPainter& p, const StyledView& v, const StyleSet& set, const QString& text, qreal left,
                    qreal right) {
    // left and right are the widths the caller reserves for glyphs or buttons; the 4 pixels of
    // padding are added to them here, so callers must not include it.
    const QRectF r = v.rect.adjusted(left + 4, 1, -right - 4, -1);
    TextLook look = TextLookOf(Obj(v), set);
    if (!text.isEmpty()) {
        const bool password = Obj(v).BoolValue(u"Password"_s);
        // One dot stands for each UTF-16 unit, so the length of the text stays visible. The prompt
        // takes the path below and is not masked.
        DrawText(p, r, password ? QString(text.size(), QChar(0x25CF)) : text, look);
        return;
    }
    // TextPrompt wins, and Prompt is read only when it is empty.
    QString prompt = Obj(v).StrValue(u"TextPrompt"_s);
    if (prompt.isEmpty())
        prompt = Obj(v).StrValue(u"Prompt"_s);
    // Only the colour changes, so the prompt keeps the font and alignment the typed text would
    // have.
    look.color = kPrompt;
    DrawText(p, r, prompt, look);
}

} // namespace

void PaintEdit(QPainter& p, const StyledView& v, const StyleSet& set) {
    // The field goes first because its fill would cover text drawn before it; the other painters
    // here keep the same order.
    PaintField(p, v, set);
    PaintFieldText(p, v, set, TextOf(v), 0, 0);
}

namespace {

// The drop-down part at the right of a field: a chevron.
void PaintDropPart(QPainter& p, const StyledView& v) {
    // The chevron is centred in the last kDropWidth pixels, so callers must keep their text out of
    // that strip.
    const QPointF centre(v.rect.right() - kDropWidth / 2, v.rect.center().y());
    DrawChevron(p, centre, 8, Qt::DownArrow, kGlyph);
}

} // namespace

void PaintComboEdit(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintField(p, v, set);
    PaintFieldText(p, v, set, TextOf(v), 0, kDropWidth);
    PaintDropPart(p, v);
}

namespace {

QString NumberText(const TPersistent& object, double value) {
    // The comparison is by ending and case-sensitive; any other ValueType, an empty one included,
    // shows a whole number.
    const bool whole = !object.IdentValue(u"ValueType"_s).endsWith(QLatin1String("Float"));
    const int digits = whole ? 0 : int(NumberOf(object, u"DecimalDigits"_s, 2));
    // Fixed notation rounds to the digits asked for: 2.7 becomes 3 as a whole number, and 2.5 with
    // two digits gets 2.50, with the separators of the default locale. The clamp keeps a stored
    // digit count within 0 to 15.
    return QLocale().toString(value, 'f', std::clamp(digits, 0, 15));
}

QString ValueText(const StyledView& v) {
    if (!v.text.isEmpty())
        return v.text;
    // The fallbacks nest: Value, then Min, then 0. A box with only Min = 5 stored shows 5.
    return NumberText(Obj(v), NumberOf(Obj(v), u"Value"_s, NumberOf(Obj(v), u"Min"_s, 0)));
}

} // namespace

// A spin box: the value and a "-" and "+" button at the right.
void PaintSpinBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintField(p, v, set);
    PaintFieldText(p, v, set, ValueText(v), 0, 2 * kDropWidth);
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the left button (minus), index 1 the right one (plus). The missing pixel of
        // width separates the two and keeps the right one off the field's outline, as the smaller
        // height does above and below.
        const QRectF button(v.rect.right() - (2 - i) * kDropWidth, v.rect.top() + 1, kDropWidth - 1,
                            v.rect.height() - 2);
        FrameRect(p, button, kFace, kFace);
        const QPointF c = button.center();
        p.setPen(QPen(kGlyph, 1));
        // Both buttons get the horizontal stroke; the second adds the vertical one that turns it
        // into a plus.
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
    // Text already in the view wins. With IsEmpty set the text stays empty, so PaintFieldText
    // falls back to the prompt.
    if (text.isEmpty() && !o.BoolValue(u"IsEmpty"_s)) {
        // The class name is compared as a whole, so a descendant of TTimeEdit counts as a time
        // edit only through its Kind.
        const bool time = o.ClassName().compare(u"TTimeEdit"_s, Qt::CaseInsensitive) == 0 ||
                          o.IdentValue(u"Kind"_s) == u"Time"_s;
        // The property for the kind comes first, then DateTime; -1 marks that neither has a value,
        // and the current moment is then shown. Zero counts as a value, which for a time is
        // midnight.
        const double stored = NumberOf(o, time ? u"Time"_s : u"Date"_s, NumberOf(o, u"DateTime"_s, -1));
        const QDateTime moment =
            stored >= 0 ? QDateTime(DateOf(stored), TimeOf(stored)) : QDateTime::currentDateTime();
        // Format rules, else the kind of the locale's format DateFormatKind (TimeFormatKind) names.
        const QString format = o.StrValue(u"Format"_s);
        // Anything but Long, a missing value included, selects the short format.
        const QLocale::FormatType kind =
            o.IdentValue(time ? u"TimeFormatKind"_s : u"DateFormatKind"_s) == u"Long"_s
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

namespace {

// The selected item of a list a control stores (combo and popup boxes).
QString SelectedItem(const StyledView& v) {
    // The view's text comes first, then the item at ItemIndex, then the stored Text. The last also
    // serves when the index is -1 or beyond the list, since the item is read only after a range
    // check.
    if (!v.text.isEmpty())
        return v.text;
    const int index = int(Obj(v).IntValue(u"ItemIndex"_s, -1));
    if (Obj(v).ClassInfo()->FindProp(u"Items"_s))
        if (const auto* items = dynamic_cast<const classlib::TStrings*>(SubOf(Obj(v), u"Items"_s)))
            if (index >= 0 && index < items->Lines().Count())
                return items->Lines()[index];
    return Obj(v).StrValue(u"Text"_s);
}

} // namespace

// A combo box without editing looks like a button with a chevron.
void PaintComboBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    // The face follows the view's pressed flag directly, where the push buttons ask Pressed.
    const Face face = ButtonFace(v, set, v.pressed);
    FrameRect(p, v.rect, face.fill, face.border);
    DrawText(p, v.rect.adjusted(6, 1, -kDropWidth, -1), SelectedItem(v), TextLookOf(Obj(v), set));
    PaintDropPart(p, v);
}

void PaintColorComboBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    const Face face = ButtonFace(v, set, v.pressed);
    FrameRect(p, v.rect, face.fill, face.border);
    const QRectF swatch = v.rect.adjusted(4, 4, -kDropWidth - 2, -4);
    // The swatch is painted over the face. Without a stored Color it is transparent, so just its
    // outline shows.
    FrameRect(p, swatch, ColorOf(Obj(v), u"Color"_s, QColor(Qt::transparent)), kGlyph);
    PaintDropPart(p, v);
}

void PaintMemo(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintField(p, v, set);
    QString text = v.text;
    // The stored Lines serve only while the view has no text; the cast yields null for an object
    // that is not a TStrings, which leaves the memo empty.
    if (text.isEmpty())
        if (const auto* lines = dynamic_cast<const classlib::TStrings*>(SubOf(Obj(v), u"Lines"_s)))
            text = lines->Lines().ToStringList().join(QLatin1Char('\n'));
    TextLook look = TextLookOf(Obj(v), set);
    // TextLookOf skips the control's WordWrap when a stored StyledSettings names Other, so it is
    // read again here. Either source can turn wrapping on, and neither can turn off what the other
    // asks for.
    look.wordWrap = look.wordWrap || Obj(v).BoolValue(u"WordWrap"_s);
    DrawText(p, v.rect.adjusted(4, 3, -4, -3), text, look,
             (look.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

// A month grid: the month and year between arrows, the day names, six weeks with the date selected.
void PaintCalendar(QPainter& p, const StyledView& v, const StyleSet& set) {
    const classlib::TComponent& o = Obj(v);
    FrameRect(p, v.rect, kField, kLine);
    // -1 stands for no stored date; today is then both shown and highlighted.
    const double stored = NumberOf(o, u"Date"_s, -1);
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

    const QString first = o.IdentValue(u"FirstDayOfWeek"_s);
    static const char* const kDays[] = {"dwMonday", "dwTuesday",  "dwWednesday", "dwThursday",
                                        "dwFriday", "dwSaturday", "dwSunday"};
    // Qt numbers the days from Monday = 1 to Sunday = 7, the order of kDays. The locale's first
    // day stays unless FirstDayOfWeek matches one of these names.
    int firstDay = int(locale.firstDayOfWeek());
    for (int i = 0; i < 7; ++i)
        if (first == QString::fromLatin1(kDays[i]))
            firstDay = i + 1;
    const qreal cellW = (v.rect.width() - 2) / 7;
    // The 2 is a pixel of frame on either side. A calendar 172 high leaves 120 for six rows of 20.
    const qreal cellH = (v.rect.height() - headerHeight - namesHeight - 2) / 6;
    for (int col = 0; col < 7; ++col) {
        // Going through zero-based numbers wraps the week: with firstDay = 7 the columns are 7, 1,
        // 2 and so on, Sunday first.
        const int day = (firstDay - 1 + col) % 7 + 1;
        DrawText(p, QRectF(v.rect.left() + 1 + col * cellW, header.bottom(), cellW, namesHeight),
                 locale.dayName(day, QLocale::ShortFormat).left(2), look, Qt::AlignCenter);
    }
    const QDate monthStart(date.year(), date.month(), 1);
    // Steps back to the first day of the week. For a month starting on Wednesday (3) and weeks on
    // Sunday (7), (3 - 7 + 7) % 7 = 3 days; adding 7 keeps the remainder from going negative. A
    // month starting on that day needs no step.
    const QDate gridStart = monthStart.addDays(-((monthStart.dayOfWeek() - firstDay + 7) % 7));
    TextLook other = look;
    other.color = kOtherMonth;
    // Six weeks hold any month: at most 6 leading days and 31 of its own make 37.
    for (int i = 0; i < 42; ++i) {
        const QDate day = gridStart.addDays(i);
        const QRectF cell(v.rect.left() + 1 + (i % 7) * cellW,
                          header.bottom() + namesHeight + (i / 7) * cellH, cellW, cellH);
        // Comparing the month number is enough, because 42 days cannot reach the same month of
        // another year.
        TextLook dayLook = day.month() == date.month() ? look : other;
        if (day == date) {
            FrameRect(p, cell.adjusted(1, 1, -1, -1), set.accent, set.accent);
            dayLook.color = Qt::white;
        }
        DrawText(p, cell, QString::number(day.day()), dayLook, Qt::AlignCenter);
    }
}

namespace {

void DrawMagnifier(QPainter& p, QPointF c, qreal r, const QColor& color) {
    // The state is restored so that the field text drawn next does not inherit this pen.
    p.save();
    p.setPen(QPen(color, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(-1, -1), r, r);
    p.drawLine(c + QPointF(r * 0.7 - 1, r * 0.7 - 1), c + QPointF(r * 0.7 + 3, r * 0.7 + 3));
    p.restore();
}

} // namespace

// A search box: an edit with the magnifier before its text.
void PaintSearchBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintField(p, v, set);
    DrawMagnifier(p, QPointF(v.rect.left() + kSearchGlyph / 2, v.rect.center().y()),
                  std::min<qreal>(5, v.rect.height() / 4), kGlyph);
    // With the padding PaintFieldText adds, the text starts kSearchGlyph + 2 pixels from the left
    // edge, just past the strip the magnifier is centred in.
    PaintFieldText(p, v, set, TextOf(v), kSearchGlyph - 2, 0);
}

} // namespace fmx::windows
