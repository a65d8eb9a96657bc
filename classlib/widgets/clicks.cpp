#include "classlib/widgets/clicks.h"

#include "classlib/component.h"

#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace widgets {

namespace {

using classlib::TComponent;
using classlib::TPersistent;

// One filter on the application sees every mouse event before any widget does; the control is
// found by walking up from the receiving widget to the nearest widget a control shows.
class ClickReporter : public QObject {
public:
    static ClickReporter& Instance() {
        static ClickReporter* reporter = [] {
            auto* r = new ClickReporter(qApp);
            qApp->installEventFilter(r);
            return r;
        }();
        return *reporter;
    }

    void Add(TComponent* control, QWidget* w, std::function<QMenu*()> popupMenu) {
        if (controls_.contains(w))
            return;
        controls_.insert(w, {control, std::move(popupMenu)});
        connect(w, &QObject::destroyed, this, [this, w] { controls_.remove(w); });
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (receiver->isWidgetType())
                HandleMouse(static_cast<QWidget*>(receiver), static_cast<QMouseEvent*>(event));
            break;
        case QEvent::ContextMenu:
            // The form's popup menu replaces the menu an edit's widget would open, as on Windows.
            if (receiver->isWidgetType())
                return HandleContextMenu(static_cast<QWidget*>(receiver),
                                         static_cast<QContextMenuEvent*>(event));
            break;
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;

    // An event a widget ignores travels on to its parent; only its first receiver counts, as a
    // platform click goes to one control alone.
    struct EventKey {
        QEvent::Type type = QEvent::None;
        quint64 timestamp = 0;
        QPointF global;
        bool operator==(const EventKey&) const = default;
    };

    bool FirstSight(const QInputEvent* event, QPointF global) {
        const EventKey key{event->type(), event->timestamp(), global};
        if (key == last_)
            return false;
        last_ = key;
        return true;
    }

    struct Reporting {
        TComponent* control = nullptr;
        std::function<QMenu*()> popupMenu;
    };

    // The widget of the control that w belongs to, or null: a window that is no control's (a
    // popup menu over an edit) belongs to no control.
    QWidget* ControlWidgetOf(QWidget* w) const {
        for (; w; w = w->parentWidget()) {
            if (controls_.contains(w))
                return w;
            if (w->isWindow())
                break;
        }
        return nullptr;
    }

    void Fire(QWidget* controlWidget, const char* event) const {
        TComponent* control = controls_.value(controlWidget).control;
        TPersistent::Fire(control->MethodProp(QLatin1String(event)), control);
    }

    void HandleMouse(QWidget* receiver, QMouseEvent* event) {
        if (event->button() != Qt::LeftButton || !FirstSight(event, event->globalPosition()))
            return;
        QWidget* control = ControlWidgetOf(receiver);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressed_ = control;
            break;
        case QEvent::MouseButtonDblClick:
            pressed_ = nullptr; // the release that ends a double click is no click of its own
            if (control)
                Fire(control, "OnDblClick");
            break;
        default: {
            QWidget* w = pressed_;
            pressed_ = nullptr;
            if (!w || !control || control != w)
                return;
            if (w->rect().contains(w->mapFromGlobal(event->globalPosition()).toPoint()))
                Fire(control, "OnClick");
        }
        }
    }

    // True when the control's popup menu opened: the event then goes no further, so the widget
    // does not open its own menu (Qt's edit menu) as well. Unlike a click, a right click that a
    // control leaves alone travels on to its parent control, whose popup menu then opens, as the
    // parent window receives it on Windows.
    bool HandleContextMenu(QWidget* receiver, QContextMenuEvent* event) {
        const auto found = controls_.constFind(ControlWidgetOf(receiver));
        QMenu* menu = found != controls_.constEnd() && found->popupMenu ? found->popupMenu() : nullptr;
        if (!menu)
            return false;
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        event->accept();
        return true;
    }

    QHash<QWidget*, Reporting> controls_;
    QPointer<QWidget> pressed_; // the widget of the control the button went down on
    EventKey last_;
};

} // namespace

void InstallClickReporting(TComponent* control, QWidget* widget, std::function<QMenu*()> popupMenu) {
    if (qApp && widget)
        ClickReporter::Instance().Add(control, widget, std::move(popupMenu));
}

} // namespace widgets
