#pragma once
// Files written by a test live in a temporary folder that goes with the test.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <utility>

namespace testsupport {

class TempFiles {
public:
    // Writes bytes to name inside the folder and returns the full path.
    QString Write(const QString& name, const QByteArray& bytes);
    QString Path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// Every file of folder, with its bytes and modification time: what a test compares to show that
// nothing was written.
std::map<QString, std::pair<QByteArray, QDateTime>> Snapshot(const QString& folder);

} // namespace testsupport
