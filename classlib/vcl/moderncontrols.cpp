// The newer Windows-look controls: search box, toggle switch and activity indicator.

#include "classlib/vcl/control.h"
#include "classlib/vcl/extendedcontrols.h"
#include "classlib/vcl/standardcontrols.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace vcl {

namespace {

using namespace Qt::Literals::StringLiterals;

// Draws the icon in code: the handle starts at (6.5, 9.5), just outside the lower left of the
// circle of radius 4, and runs on to the corner.
QIcon MagnifierIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.6));
    p.drawEllipse(QPointF(9.5, 6.5), 4, 4);
    p.drawLine(QPointF(6.5, 9.5), QPointF(2.5, 13.5));
    return QIcon(pixmap);
}

class TSearchBox : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;

protected:
    QWidget* CreateWidget() override {
        // The cast is unchecked, so the base class has to go on creating a QLineEdit here.
        auto* edit = static_cast<QLineEdit*>(TCustomEdit::CreateWidget());
        edit->addAction(MagnifierIcon(), QLineEdit::TrailingPosition);
        return edit;
    }
};

// A pill-shaped track with a round thumb, and the state's caption beside it; a click toggles.
class ToggleView : public QWidget {
public:
    // UpdateWidget of the toggle switch sets this from State; a click flips only this flag and
    // leaves the stored State as it is.
    bool on = false;
    bool showCaption = true;
    bool captionLeft = false; // Alignment taLeftJustify: the caption before the switch
    QString captionOn = u"On"_s, captionOff = u"Off"_s;
    int switchWidth = 50, switchHeight = 20;
    // An invalid colour means none was set; paintEvent then picks its own.
    QColor frameColor, thumbColor;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A caption on the left takes the room of the wider caption, so the switch stays put.
        const QFontMetrics fm = fontMetrics();
        const int captionWidth =
            std::max(fm.horizontalAdvance(captionOn), fm.horizontalAdvance(captionOff)) + 5;
        const int x = showCaption && captionLeft ? captionWidth : 0;
        // A control lower than SwitchHeight squeezes the track rather than cutting it off.
        const int h = std::min(switchHeight, height());
        // The inset of 1.5 on each side keeps the outline, which is drawn centred on the track's
        // edge, inside the widget. The default switch of 50 by 20, given enough room, has a track
        // of 47 by 17.
        const QRectF track(x + 1.5, (height() - h) / 2.0 + 1.5, std::min(switchWidth, width() - x) - 3.0,
                           h - 3.0);
        const qreal r = track.height() / 2;
        const QColor accent = isEnabled() ? palette().color(QPalette::Highlight) : QColor(0xCC, 0xCC, 0xCC);
        const QColor frame = frameColor.isValid() ? frameColor : QColor(0x33, 0x33, 0x33);
        p.setPen(QPen(on ? accent : frame, 1.5));
        p.setBrush(on ? accent : QColor(Qt::transparent));
        p.drawRoundedRect(track, r, r);
        // The thumb keeps 3 pixels from the track. In a track 17 high it is 11 across, and its
        // centre lies 3 + 5.5 = 8.5 from the end, which is also the corner radius, so thumb and
        // rounded end share a centre.
        const qreal d = track.height() - 6;
        const QPointF centre(on ? track.right() - 3 - d / 2 : track.left() + 3 + d / 2, track.center().y());
        p.setPen(Qt::NoPen);
        // A colour of its own wins in both states; otherwise the thumb is white on the filled
        // track and takes the frame's colour on the empty one.
        p.setBrush(thumbColor.isValid() ? thumbColor : on ? QColor(Qt::white) : frame);
        p.drawEllipse(centre, d / 2, d / 2);
        if (showCaption) {
            p.setPen(palette().color(QPalette::WindowText));
            const QRect text = captionLeft ? QRect(0, 0, captionWidth, height())
                                           : QRect(switchWidth + 5, 0, width() - switchWidth - 5, height());
            p.drawText(text, Qt::AlignVCenter, on ? captionOn : captionOff);
        }
    }
    void mousePressEvent(QMouseEvent*) override {
        on = !on;
        update();
    }
};

// Copies the stored properties into the view's fields, from which the view paints without asking
// the control again.
class TToggleSwitch : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override { return new ToggleView(); }
    void UpdateWidget() override {
        TControl::UpdateWidget();
        auto* view = static_cast<ToggleView*>(Widget());
        // Any other value, or none, counts as off.
        view->on = IdentValue(u"State"_s) == "tssOn"_L1;
        view->showCaption = BoolValue(u"ShowStateCaption"_s, true);
        view->captionLeft = IdentValue(u"Alignment"_s) == "taLeftJustify"_L1;
        if (TPersistent* captions = SubObject(u"StateCaptions"_s)) {
            // Asking for a stored value first lets a caption the form leaves out keep the view's
            // own "On" or "Off".
            if (captions->HasStoredValue(u"CaptionOn"_s))
                view->captionOn = captions->StrValue(u"CaptionOn"_s);
            if (captions->HasStoredValue(u"CaptionOff"_s))
                view->captionOff = captions->StrValue(u"CaptionOff"_s);
        }
        // Clamped while still 64 bits wide, so a huge number cannot wrap when narrowed: 5000
        // becomes 1000, and 0 becomes 10.
        view->switchWidth = int(std::clamp<qint64>(IntValue(u"SwitchWidth"_s, 50), 10, 1000));
        view->switchHeight = int(std::clamp<qint64>(IntValue(u"SwitchHeight"_s, 20), 6, 1000));
        const auto optional = [&](const char* name) {
            return HasStoredValue(QLatin1String(name)) ? ColorValue(*this, QLatin1String(name), 0) : QColor();
        };
        view->frameColor = optional("FrameColor");
        view->thumbColor = optional("ThumbColor");
        view->update();
    }
};

// Dots on a circle, brightest at the head; with Animate the head goes round.
class ActivityView : public QWidget {
public:
    int size = 24;
    bool white = false;
    // How many eighths of a turn the dots have advanced, 0 to 7.
    int frame = 0;
    QTimer timer;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(width() / 2.0, height() / 2.0);
        // Circle and dots scale together and stay inside the square: size 24 gives a radius of 9.6
        // and dots of radius 2, reaching 11.6 of the 12 available.
        const qreal radius = size / 2.0 - size / 10.0, dot = size / 16.0 + 0.5;
        for (int i = 0; i < 8; ++i) {
            // Dots sit 45 degrees apart, clockwise because y grows downwards. In frame 1 the
            // brightest dot, 7, moves to 8 * 45 = 360 degrees, where dot 0 was in frame 0.
            const qreal angle = (i + frame) * M_PI / 4;
            QColor color = white ? QColor(Qt::white) : QColor(Qt::black);
            // Opacity climbs from 0.25 for dot 0 to 1 for dot 7, the head.
            color.setAlphaF(0.25 + 0.75 * i / 7.0);
            p.setPen(Qt::NoPen);
            p.setBrush(color);
            p.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * radius, dot, dot);
        }
    }
};

class TActivityIndicator : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override {
        auto* view = new ActivityView();
        // With the view as context the connection ends when the view does. The timer stays idle
        // until UpdateWidget starts it.
        QObject::connect(&view->timer, &QTimer::timeout, view, [view] {
            view->frame = (view->frame + 1) % 8;
            view->update();
        });
        return view;
    }
    void UpdateWidget() override {
        // Names and pixel sizes pair up by index: aisLarge is entry 2, so 48. A name not in the
        // list leaves the 24 set before the loop.
        static const char* const sizes[] = {"aisSmall", "aisMedium", "aisLarge", "aisXLarge"};
        static const int pixels[] = {24, 32, 48, 64};
        auto* view = static_cast<ActivityView*>(Widget());
        view->size = 24;
        for (int i = 0; i < 4; ++i)
            if (IdentValue(u"IndicatorSize"_s) == QLatin1String(sizes[i]))
                view->size = pixels[i];
        // The indicator is as large as its size says, whatever the stored extent.
        Store(u"Width"_s, classlib::TValue::Int(view->size));
        Store(u"Height"_s, classlib::TValue::Int(view->size));
        // Runs after the two Store calls, so that whatever the base class reads of the extent is
        // already the indicator's.
        TControl::UpdateWidget();
        view->white = IdentValue(u"IndicatorColor"_s) == "aicWhite"_L1;
        // Milliseconds per step. The lower bound matters, as a QTimer with interval 0 fires
        // whenever the event loop is idle.
        view->timer.setInterval(int(std::clamp<qint64>(IntValue(u"FrameDelay"_s, 50), 10, 10000)));
        if (BoolValue(u"Animate"_s))
            view->timer.start();
        else
            view->timer.stop();
        // Needed with the timer stopped too, since a new size or colour would otherwise wait for
        // some other repaint.
        view->update();
    }
};

} // namespace

// The table is static because the returned span only points at it.
std::span<const ControlKind> ModernControlKinds() {
    static const ControlKind kinds[] = {
        {"TSearchBox", Create<TSearchBox>},
        {"TToggleSwitch", Create<TToggleSwitch>},
        {"TActivityIndicator", Create<TActivityIndicator>},
    };
    return kinds;
}

} // namespace vcl
