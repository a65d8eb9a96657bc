// Pickers: date and time pickers, the month calendar and the extended combo box.

#include "classlib/vcl/control.h"
#include "classlib/vcl/extendedcontrols.h"
#include "classlib/vcl/imagelist.h"
#include "classlib/vcl/standardcontrols.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextCharFormat>
#include <QTimer>
#include <cmath>

namespace vcl {

QDateTime FromDelphiDateTime(double value) {
    // Days since 1899-12-30; the fraction is the time of day, also for days before that date.
    const double days = std::trunc(value);
    if (!std::isfinite(value) || std::abs(days) > 3e6)
        return {};
    const qint64 ms = std::llround(std::abs(value - days) * 86400000.0);
    return QDateTime(QDate(1899, 12, 30).addDays(qint64(days)), QTime(0, 0))
        .addMSecs(std::min<qint64>(ms, 86399999));
}

namespace {

using namespace Qt::Literals::StringLiterals;

// A Windows date format as Qt writes it: "tt" is the AM/PM marker.
QString QtFormat(QString format) {
    return format.replace(u"tt"_s, u"AP"_s);
}

// The user's locale; without one (the C locale) that of a Windows machine as it comes, US English,
// whose dates are numbers.
QLocale UserLocale() {
    return QLocale().language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale();
}

// The locale's short date with the year in full, as Windows shows it by default.
QString ShortDateFormat() {
    QString format = UserLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(u"yyyy"_s))
        format.replace(u"yy"_s, u"yyyy"_s);
    return format;
}

// The locale's time with seconds, without the time zone Windows never shows.
QString TimeFormat() {
    static const QRegularExpression zone(u"\\s*\\bt+\\b"_s);
    return UserLocale().timeFormat(QLocale::LongFormat).remove(zone).trimmed();
}

class TDateTimePicker : public TWindowColoredControl {
public:
    using TWindowColoredControl::TWindowColoredControl;

protected:
    QWidget* CreateWidget() override {
        auto* edit = new QDateTimeEdit();
        auto* check = new QCheckBox(edit);
        check->setObjectName(u"checkbox"_s);
        check->hide();
        // An unchecked picker shows its value greyed.
        QObject::connect(check, &QCheckBox::toggled, edit, [edit](bool on) {
            if (auto* line = edit->findChild<QLineEdit*>())
                line->setEnabled(on);
        });
        return edit;
    }
    void UpdateWidget() override {
        TWindowColoredControl::UpdateWidget();
        auto* edit = static_cast<QDateTimeEdit*>(Widget());
        const QString kind = IdentValue(u"Kind"_s);
        const bool time = kind == "dtkTime"_L1;
        // Date holds the day (and often the time), Time the time of day (and often the day too).
        const QDateTime date = FromDelphiDateTime(FloatValue(*this, u"Date"_s, 0));
        const QDateTime clock = FromDelphiDateTime(FloatValue(*this, u"Time"_s, 0));
        if (HasStoredValue(u"Date"_s) || HasStoredValue(u"Time"_s))
            edit->setDateTime(QDateTime(date.isValid() ? date.date() : QDate::currentDate(),
                                        clock.isValid() ? clock.time() : QTime(0, 0)));
        else
            edit->setDateTime(QDateTime::currentDateTime());
        QString format = StrValue(u"Format"_s);
        if (format.isEmpty()) {
            const QString dateFormat = IdentValue(u"DateFormat"_s) == "dfLong"_L1
                                           ? UserLocale().dateFormat(QLocale::LongFormat)
                                           : ShortDateFormat();
            const QString timeFormat = TimeFormat();
            format = time                       ? timeFormat
                     : kind == "dtkDateTime"_L1 ? dateFormat + u' ' + timeFormat
                                                : dateFormat;
        }
        edit->setDisplayFormat(QtFormat(format));
        const bool upDown = time || IdentValue(u"DateMode"_s) == "dmUpDown"_L1;
        edit->setCalendarPopup(!upDown);

        auto* check = edit->findChild<QCheckBox*>(u"checkbox"_s);
        auto* line = edit->findChild<QLineEdit*>();
        const bool showCheck = BoolValue(u"ShowCheckbox"_s);
        check->setVisible(showCheck);
        check->setChecked(BoolValue(u"Checked"_s, true));
        check->setGeometry(3, 0, 16, std::max(Height(), 0));
        if (line) {
            line->setTextMargins(showCheck ? 18 : 0, 0, 0, 0);
            line->setEnabled(!showCheck || check->isChecked());
        }
    }
};

class TMonthCalendar : public TWindowColoredControl {
public:
    using TWindowColoredControl::TWindowColoredControl;

protected:
    QWidget* CreateWidget() override {
        auto* calendar = new QCalendarWidget();
        calendar->setGridVisible(false);
        // Windows writes the month on white and every day in the same colour, with today's date below.
        if (QWidget* bar = calendar->findChild<QWidget*>(u"qt_calendar_navigationbar"_s))
            bar->setStyleSheet(u"QWidget#qt_calendar_navigationbar { background: white; } "
                               "QToolButton, QSpinBox { color: black; background: white; }"_s);
        QTextCharFormat plain;
        plain.setForeground(Qt::black);
        calendar->setWeekdayTextFormat(Qt::Saturday, plain);
        calendar->setWeekdayTextFormat(Qt::Sunday, plain);
        auto* today = new QLabel(calendar);
        today->setObjectName(u"today"_s);
        today->setAlignment(Qt::AlignCenter);
        today->setText(u"Today: "_s + QLocale().toString(QDate::currentDate(), ShortDateFormat()));
        calendar->layout()->addWidget(today);
        return calendar;
    }
    void UpdateWidget() override {
        TWindowColoredControl::UpdateWidget();
        auto* calendar = static_cast<QCalendarWidget*>(Widget());
        const QDateTime date = FromDelphiDateTime(FloatValue(*this, u"Date"_s, 0));
        calendar->setSelectedDate(HasStoredValue(u"Date"_s) && date.isValid() ? date.date()
                                                                              : QDate::currentDate());
        calendar->findChild<QLabel*>(u"today"_s)->setVisible(BoolValue(u"ShowToday"_s, true));
        calendar->setVerticalHeaderFormat(BoolValue(u"WeekNumbers"_s) ? QCalendarWidget::ISOWeekNumbers
                                                                      : QCalendarWidget::NoVerticalHeader);
        static const char* const days[] = {"dowMonday", "dowTuesday",  "dowWednesday", "dowThursday",
                                           "dowFriday", "dowSaturday", "dowSunday"};
        const QString first = IdentValue(u"FirstDayOfWeek"_s);
        calendar->setFirstDayOfWeek(QLocale().firstDayOfWeek());
        for (int i = 0; i < 7; ++i)
            if (first == QLatin1String(days[i]))
                calendar->setFirstDayOfWeek(Qt::DayOfWeek(i + 1));
    }
};

// A combo box whose items carry an image and an indent.
class TComboBoxEx : public TCustomComboBox {
public:
    using TCustomComboBox::TCustomComboBox;

protected:
    void UpdateWidget() override {
        TCustomComboBox::UpdateWidget();
        auto* combo = static_cast<QComboBox*>(Widget());
        combo->clear();
        combo->setEditable(IdentValue(u"Style"_s) != "csExDropDownList"_L1);
        if (auto* items = dynamic_cast<classlib::TCollection*>(SubObject(u"ItemsEx"_s)))
            for (int i = 0; i < items->Count(); ++i) {
                const classlib::TCollectionItem* item = items->Items(i);
                const int indent = int(std::clamp<qint64>(item->IntValue(u"Indent"_s, 0), 0, 20));
                combo->addItem(QString(indent * 2, u' ') + item->StrValue(u"Caption"_s));
                combo->setItemData(i, int(item->IntValue(u"ImageIndex"_s, -1)), Qt::UserRole);
            }
        combo->setCurrentIndex(int(IntValue(u"ItemIndex"_s, -1)));
        if (combo->isEditable() && combo->currentIndex() < 0)
            combo->setEditText(StrValue(u"Text"_s));
        // The image list may load after this control: its images are taken once loading is done.
        QTimer::singleShot(0, combo, [this, combo] {
            const QString name = StrValue(u"Images"_s);
            auto* images = name.isEmpty() || !Owner()
                               ? nullptr
                               : dynamic_cast<TImageList*>(Owner()->FindComponent(name));
            if (!images)
                return;
            combo->setIconSize(QSize(images->ImageWidth(), images->ImageHeight()));
            for (int i = 0; i < combo->count(); ++i)
                if (const QImage image = images->Image(combo->itemData(i, Qt::UserRole).toInt());
                    !image.isNull())
                    combo->setItemIcon(i, QIcon(QPixmap::fromImage(image)));
        });
    }
};

} // namespace

std::span<const ControlKind> PickerKinds() {
    static const ControlKind kinds[] = {
        {"TDateTimePicker", Create<TDateTimePicker>},
        {"TMonthCalendar", Create<TMonthCalendar>},
        {"TCustomComboBoxEx", Create<TComboBoxEx>},
    };
    return kinds;
}

} // namespace vcl
