/*
 * Splits a form's window into a menu strip and a client widget below it, and runs windows modally
 * in a local event loop. SetMenuBarHeight only stores the height; the next Arrange, called
 * directly or by a resize, applies it.
 */
#include "classlib/widgets/formframe.h"

#include <QEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <algorithm>

namespace widgets {

FormFrame::FormFrame() : client_(new QWidget(this)) {}

void FormFrame::SetMenuBarHeight(int height) {
    menuBarHeight_ = std::max(0, height);
}

void FormFrame::Arrange() {
    client_->setGeometry(0, menuBarHeight_, width(), std::max(0, height() - menuBarHeight_));
    if (auto* bar = findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        bar->resize(std::max(width(), bar->sizeHint().width()), bar->height());
}

void FormFrame::resizeEvent(QResizeEvent* event) {
    Arrange();
    QWidget::resizeEvent(event);
}

void ShowModalWindow(QWidget* w, const QString& title) {
    // Runs until the window closes: a filter on its close event ends the local loop.
    struct CloseWatch : QObject {
        QEventLoop loop;
        bool eventFilter(QObject*, QEvent* event) override {
            // Hide counts too, so a window hidden without being closed still lets the caller
            // return.
            if (event->type() == QEvent::Close || event->type() == QEvent::Hide)
                loop.quit();
            return false;
        }
    } watch;
    w->installEventFilter(&watch);
    w->setWindowTitle(title);
    // Set before show, because Qt does not apply a modality change to a window that is already
    // visible.
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    watch.loop.exec();
    w->removeEventFilter(&watch);
    w->hide();
}

} // namespace widgets
