/*
 * Every 20 ms the active modal widget is looked at: a message box has its text recorded and is
 * dismissed, another dialog goes to the callback.
 */
#include "tests/viewer/modalwatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace testsupport {

ModalWatch::ModalWatch(std::function<void(QDialog*)> onDialog) : onDialog_(std::move(onDialog)) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.append(box->text());
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog != handled_ && onDialog_) {
            // Remembered because later ticks see the same dialog until it closes.
            handled_ = dialog;
            onDialog_(dialog);
        }
    });
    timer_.start();
}

} // namespace testsupport
