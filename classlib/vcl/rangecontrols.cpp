// Controls over a range of numbers: progress and track bars, up-downs, spin edits and buttons.

#include "classlib/vcl/control.h"
#include "classlib/vcl/extendedcontrols.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

namespace vcl {

namespace {

using namespace Qt::Literals::StringLiterals;

// Reads an integer property and limits it to the range of int before narrowing: a stored
// 5000000000 gives 2147483647 instead of a wrapped number.
int Int(const TPersistent& o, const QString& name, int fallback) {
    return int(std::clamp<qint64>(o.IntValue(name, fallback), INT_MIN, INT_MAX));
}

class TProgressBar : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override {
        auto* bar = new QProgressBar();
        bar->setTextVisible(false);
        return bar;
    }
    void UpdateWidget() override {
        TControl::UpdateWidget();
        auto* bar = static_cast<QProgressBar*>(Widget());
        // A Max below Min is raised to it, so Min 50 with Max 20 gives 50..50. The clamp of
        // Position below relies on this order.
        const int min = Int(*this, u"Min"_s, 0), max = std::max(Int(*this, u"Max"_s, 100), min);
        const bool marquee = IdentValue(u"Style"_s) == "pbstMarquee"_L1;
        // QProgressBar shows its moving busy bar when both ends of the range are 0.
        bar->setRange(marquee ? 0 : min, marquee ? 0 : max);
        // Clamped here because QProgressBar ignores a value outside its range instead of moving to
        // the nearest end.
        bar->setValue(std::clamp(Int(*this, u"Position"_s, 0), min, max));
        bar->setOrientation(IdentValue(u"Orientation"_s) == "pbVertical"_L1 ? Qt::Vertical : Qt::Horizontal);
        // The bar's colour: the theme's green, red for an error state, yellow when paused.
        const QString state = IdentValue(u"State"_s);
        QColor color = state == "pbsError"_L1    ? QColor(0xDA, 0x26, 0x26)
                       : state == "pbsPaused"_L1 ? QColor(0xDA, 0xCB, 0x26)
                                                 : QColor(0x06, 0xB0, 0x25);
        // An explicit BarColor overrides the colour chosen by State; clDefault stands for none
        // given.
        if (const TColor barColor = IntValue(u"BarColor"_s, clDefault); barColor != clDefault)
            color = ToQColor(barColor);
        QPalette pal = bar->palette();
        pal.setColor(QPalette::Highlight, color);
        if (const TColor back = IntValue(u"BackgroundColor"_s, clDefault); back != clDefault)
            for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
                pal.setColor(role, ToQColor(back));
        bar->setPalette(pal);
    }
};

class TTrackBar : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override { return new QSlider(); }
    void UpdateWidget() override {
        TControl::UpdateWidget();
        auto* slider = static_cast<QSlider*>(Widget());
        const bool vertical = IdentValue(u"Orientation"_s) == "trVertical"_L1;
        slider->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
        slider->setInvertedAppearance(vertical); // a vertical track bar has its minimum on top
        const int min = Int(*this, u"Min"_s, 0), max = std::max(Int(*this, u"Max"_s, 10), min);
        // The range has to come before the value, which Qt fits into the range in force: under a
        // new slider's 0..99 a Position of 150 would be cut to 99, even with Max 200.
        slider->setRange(min, max);
        slider->setValue(Int(*this, u"Position"_s, 0));
        slider->setPageStep(Int(*this, u"PageSize"_s, 2));
        slider->setSingleStep(Int(*this, u"LineSize"_s, 1));
        const QString style = IdentValue(u"TickStyle"_s), marks = IdentValue(u"TickMarks"_s);
        // The first match wins, so tsNone hides the ticks whatever TickMarks says. On a vertical
        // slider Qt takes above as left and below as right.
        const QSlider::TickPosition position = style == "tsNone"_L1      ? QSlider::NoTicks
                                               : marks == "tmBoth"_L1    ? QSlider::TicksBothSides
                                               : marks == "tmTopLeft"_L1 ? QSlider::TicksAbove
                                                                         : QSlider::TicksBelow;
        slider->setTickPosition(position);
        // Manual ticks are set by code only: the form shows the two ends.
        slider->setTickInterval(style == "tsManual"_L1 ? max - min
                                                       : std::max(Int(*this, u"Frequency"_s, 1), 1));
    }
};

// Two arrow buttons, stacked or side by side, sharing the control's area.
class UpDownView : public QWidget {
public:
    // Arrange reads this but nothing watches it, so call Arrange after a change.
    bool vertical = true;
    // Both buttons are children of the view, which deletes them with itself.
    QToolButton* up = new QToolButton(this);
    QToolButton* down = new QToolButton(this);

    // The second button takes what the halving leaves over, so no gap remains: a height of 21 is
    // split into 10 for up and 11 for down. Side by side, down is on the left and up on the right.
    void Arrange() {
        const int w = width(), h = height();
        up->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
        down->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
        if (vertical) {
            up->setGeometry(0, 0, w, h / 2);
            down->setGeometry(0, h / 2, w, h - h / 2);
        } else {
            down->setGeometry(0, 0, w / 2, h);
            up->setGeometry(w / 2, 0, w - w / 2, h);
        }
    }

protected:
    void resizeEvent(QResizeEvent*) override { Arrange(); }
};

// A click steps Position within Min..Max (or around with Wrap); the associated edit, beside which
// the up-down sits, shows the position.
class TUpDown : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override {
        auto* view = new UpDownView();
        view->up->setObjectName(u"up"_s);
        view->down->setObjectName(u"down"_s);
        for (QToolButton* button : {view->up, view->down}) {
            // Holding a button down repeats its clicked signal, and each one makes a step.
            button->setAutoRepeat(true);
            // The handler runs on the control while the connection belongs to the view, so the
            // control must live as long as its view can be clicked. The direction is captured as a
            // flag, fixed when the button is connected.
            QObject::connect(button, &QToolButton::clicked, view,
                             [this, up = button == view->up] { Step(up); });
        }
        return view;
    }
    // Virtual so that a derived control can fix the direction whatever Orientation holds.
    virtual bool Vertical() const { return IdentValue(u"Orientation"_s) != "udHorizontal"_L1; }

    void UpdateWidget() override {
        // With an associate the stored place is overwritten at each update. For one at Left 40 and
        // 100 wide, an up-down 17 wide goes to 140, or to 23 with udLeft. Without one, the stored
        // place stands.
        if (TControl* buddy = Associate()) {
            const bool left = IdentValue(u"AlignButton"_s) == "udLeft"_L1;
            Store(u"Left"_s,
                  classlib::TValue::Int(left ? buddy->Left() - Width() : buddy->Left() + buddy->Width()));
            Store(u"Top"_s, classlib::TValue::Int(buddy->Top()));
            Store(u"Height"_s, classlib::TValue::Int(buddy->Height()));
        }
        // Comes after the place is stored, so the base class works with the new values.
        TControl::UpdateWidget();
        auto* view = static_cast<UpDownView*>(Widget());
        view->vertical = Vertical();
        // Called directly because a changed orientation alone causes no resize event.
        view->Arrange();
        ShowPosition(Int(*this, u"Position"_s, 0));
    }

private:
    // Looks the control up by name at each call, so no pointer is kept that could go stale. One
    // with another parent is refused, since its Left and Top would be measured from a different
    // origin.
    TControl* Associate() const {
        const QString name = StrValue(u"Associate"_s);
        auto* buddy =
            name.isEmpty() || !Owner() ? nullptr : dynamic_cast<TControl*>(Owner()->FindComponent(name));
        return buddy && buddy->Parent() == Parent() ? buddy : nullptr;
    }

    // Counts from the stored Position, not from the edit's text. With 0..100, a step up from 98 by
    // 5 gives 103, which becomes 100, or 0 with Wrap: wrapping lands on the opposite end and drops
    // the excess.
    void Step(bool up) {
        const int min = Int(*this, u"Min"_s, 0), max = Int(*this, u"Max"_s, 100);
        const int increment = Int(*this, u"Increment"_s, 1);
        int position = Int(*this, u"Position"_s, 0) + (up ? increment : -increment);
        if (position > max)
            position = BoolValue(u"Wrap"_s) ? min : max;
        if (position < min)
            position = BoolValue(u"Wrap"_s) ? max : min;
        // Stored before it is shown, as the next step and the next UpdateWidget start from this
        // value.
        Store(u"Position"_s, classlib::TValue::Int(position));
        ShowPosition(position);
    }

    // The associated edit shows the position, with thousands separated unless Thousands is off.
    void ShowPosition(int position) const {
        // Without an associate, or before it has a widget, there is nowhere to show the number;
        // the position itself is kept all the same.
        TControl* buddy = Associate();
        if (!buddy || !buddy->Widget())
            return;
        // The associate's widget may be a line edit itself or contain one, as a QSpinBox does. If
        // neither holds, nothing is shown.
        auto* edit = qobject_cast<QLineEdit*>(buddy->Widget());
        if (!edit)
            edit = buddy->Widget()->findChild<QLineEdit*>();
        if (edit)
            edit->setText(BoolValue(u"Thousands"_s, true) ? QLocale().toString(position)
                                                          : QString::number(position));
    }
};

// The spin button of the samples: always an up and a down button.
class TSpinButton : public TUpDown {
public:
    using TUpDown::TUpDown;

protected:
    // Orientation is ignored here; stepping, placing and showing the position are inherited.
    bool Vertical() const override { return true; }
};

class TSpinEdit : public TWindowColoredControl {
public:
    using TWindowColoredControl::TWindowColoredControl;

protected:
    QWidget* CreateWidget() override { return new QSpinBox(); }
    void UpdateWidget() override {
        TWindowColoredControl::UpdateWidget();
        auto* spin = static_cast<QSpinBox*>(Widget());
        // Crossed limits are swapped below: MinValue 10 with MaxValue 5 allows 5..10. A single
        // limit counts against the other's 0, so MaxValue 20 alone allows 0..20.
        const int min = Int(*this, u"MinValue"_s, 0), max = Int(*this, u"MaxValue"_s, 0);
        // Both limits at zero (or crossed) leave the value unlimited.
        if (min == 0 && max == 0)
            spin->setRange(INT_MIN, INT_MAX);
        else
            spin->setRange(std::min(min, max), std::max(min, max));
        spin->setSingleStep(Int(*this, u"Increment"_s, 1));
        // Set after the range, because Qt cuts the value to the current one: a new spin box ends
        // at 99 and would turn 500 into 99.
        spin->setValue(Int(*this, u"Value"_s, 0));
        spin->setReadOnly(BoolValue(u"ReadOnly"_s) || !BoolValue(u"EditorEnabled"_s, true));
    }
};

} // namespace

// The span refers to the table without copying it, so the table must be static to outlive the
// call.
std::span<const ControlKind> RangeControlKinds() {
    static const ControlKind kinds[] = {
        {"TProgressBar", Create<TProgressBar>}, {"TTrackBar", Create<TTrackBar>},
        {"TCustomUpDown", Create<TUpDown>},     {"TSpinButton", Create<TSpinButton>},
        {"TSpinEdit", Create<TSpinEdit>},
    };
    return kinds;
}

} // namespace vcl
