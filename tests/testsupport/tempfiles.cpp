/*
 * Writes a test's input files and records the state of a folder as a map from path to content and
 * time, so that two records compare with ==.
 */
#include "tests/testsupport/tempfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

QString TempFiles::Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath()); // "sub/Unit1.dfm" makes its folder
    QFile file(path);
    // Ends the whole program, so callers can use the returned path without a check.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(path));
    return path;
}

} // namespace testsupport

namespace testsupport {

std::map<QString, std::pair<QByteArray, QDateTime>> Snapshot(const QString& folder) {
    std::map<QString, std::pair<QByteArray, QDateTime>> files;
    // Subfolders are not entered.
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files[file.fileName()] = {file.readAll(), QFileInfo(file).lastModified()};
    }
    return files;
}

} // namespace testsupport
