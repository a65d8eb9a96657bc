#pragma once
// Files written by a test live in a temporary folder that goes with the test.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class TempFiles {
public:
    // Writes bytes to name inside the folder and returns the full path.
    QString Write(const QString& name, const QByteArray& bytes);
    QString Path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace testsupport
