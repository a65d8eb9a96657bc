/*
 * Builds header buttons and narrows event receivers down to the widgets of one window.
 */
#include "viewer/window/tools/toolsite.h"

#include <QMainWindow>
#include <QToolButton>

namespace viewer {

QToolButton* HeaderButton(QWidget* parent, const QString& name, const QString& text, const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(false);
    return button;
}

QWidget* WidgetOfWindow(QObject* watched, const QMainWindow& window) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // A dialog opened over the window is its own window(), so its widgets yield null.
    return widget && widget->window() == &window ? widget : nullptr;
}

} // namespace viewer
