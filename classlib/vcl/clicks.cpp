#include "classlib/vcl/clicks.h"

#include "classlib/uihooks.h"
#include "classlib/vcl/commoncontrols/common.h"
#include "classlib/vcl/control.h"
#include "classlib/vcl/menus.h"

#include <QApplication>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>

namespace vcl {

namespace {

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

    void Add(TControl* control) {
        QWidget* w = control->Widget();
        if (!w || controls_.contains(w))
            return;
        controls_.insert(w, control);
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
            // The form's popup menu replaces the menu an edit's widget would open, as in VCL.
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

    // A window that is no control's (a popup menu over an edit) belongs to no control.
    TControl* ControlOf(QWidget* w) const {
        for (; w; w = w->parentWidget()) {
            if (TControl* c = controls_.value(w))
                return c;
            if (w->isWindow())
                break;
        }
        return nullptr;
    }

    static void Fire(TControl* control, const char* event) {
        TPersistent::Fire(control->MethodProp(QLatin1String(event)), control);
    }

    void HandleMouse(QWidget* receiver, QMouseEvent* event) {
        if (event->button() != Qt::LeftButton || !FirstSight(event, event->globalPosition()))
            return;
        TControl* control = ControlOf(receiver);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressed_ = control ? control->Widget() : nullptr;
            break;
        case QEvent::MouseButtonDblClick:
            pressed_ = nullptr; // the release that ends a double click is no click of its own
            if (control)
                Fire(control, "OnDblClick");
            break;
        default: {
            QWidget* w = pressed_;
            pressed_ = nullptr;
            if (!w || !control || control->Widget() != w)
                return;
            if (w->rect().contains(w->mapFromGlobal(event->globalPosition()).toPoint()))
                Fire(control, "OnClick");
        }
        }
    }

    // True when the control's popup menu opened: the event then goes no further, so the widget
    // does not open its own menu (Qt's edit menu) as well. Unlike a click, a right click that a
    // control leaves alone travels on to its parent control, whose popup menu then opens, as the
    // parent window receives it in VCL.
    bool HandleContextMenu(QWidget* receiver, QContextMenuEvent* event) {
        TControl* control = ControlOf(receiver);
        if (!control || !control->ClassInfo()->FindProp(QStringLiteral("PopupMenu")))
            return false;
        auto* popup = dynamic_cast<TPopupMenu*>(ReferencedComponent(*control, QStringLiteral("PopupMenu")));
        // A popup menu without AutoPopup leaves the right click to the control, as VCL does.
        if (!popup || !popup->BoolValue(QStringLiteral("AutoPopup"), true))
            return false;
        QMenu* menu = popup->CreateMenu(control->Widget());
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        event->accept();
        return true;
    }

    QHash<QWidget*, TControl*> controls_;
    QPointer<QWidget> pressed_; // the widget of the control the button went down on
    EventKey last_;
};

} // namespace

void InstallClickReporting(TControl* control) {
    if (!qApp || !control->Widget())
        return;
    ClickReporter::Instance().Add(control);
    if (dynamic_cast<TCustomForm*>(control))
        ShowMainMenu(control);
}

void InstallUiHooks() {
    classlib::SetShowMessageHandler([](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
        box.exec();
    });
    classlib::SetBringToFrontHandler([](TComponent* component) {
        if (auto* control = dynamic_cast<TControl*>(component); control && control->Widget())
            control->Widget()->raise();
    });
}

} // namespace vcl
