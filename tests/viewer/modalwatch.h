#pragma once
// Answers the modal windows a test's actions open: message boxes are read and closed, other
// dialogs are handed to the test. The watch polls on a timer, so it works while a modal loop runs.

#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace testsupport {

class ModalWatch {
public:
    // onDialog: called once for each modal window that is no message box; it must close it.
    explicit ModalWatch(std::function<void(QDialog*)> onDialog = {});
    QStringList messages; // texts of the message boxes closed, in order

private:
    QTimer timer_;
    std::function<void(QDialog*)> onDialog_;
    QDialog* handled_ = nullptr;
};

} // namespace testsupport
