/*
 * Shows modal message boxes and limits write failure reports to one for each path in a run.
 */
#include "support/messages.h"

#include "support/settings.h"

#include <QApplication>
#include <QMessageBox>
#include <QSet>

namespace support {

void ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ReportWriteFailure(const QString& path) {
    static QSet<QString> reported; // user-interface thread only
    if (!reported.contains(path)) {
        // Noted before the box opens: its event loop may run code that reports the same path
        // again.
        reported.insert(path);
        ShowMessage(WriteFailureMessage(path));
    }
}

} // namespace support
