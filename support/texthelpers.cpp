/*
 * Splits and searches strings with positions counted from 1, and handles folder paths. CountFields
 * and GetField share one rule, that a trailing separator opens no further field, so a loop from 1
 * to the count reaches each field.
 */
#include "support/texthelpers.h"

#include "support/platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace support {

int CountFields(QChar sep, const QString& text) {
    if (text.isEmpty())
        return 0;
    const int separators = int(text.count(sep));
    return text.back() == sep ? separators : separators + 1;
}

QString GetField(QChar sep, const QString& text, int n) {
    if (n <= 0 || text.isEmpty())
        return {};
    qsizetype start = 0;
    for (int field = 1;; ++field) {
        const qsizetype end = text.indexOf(sep, start);
        // Here the last field has no closing separator. For "a^" and n = 2, start is 2, the text's
        // size, so the result is empty.
        if (end < 0)
            return field == n && start < text.size() ? text.mid(start) : QString();
        if (field == n)
            return text.mid(start, end - start);
        start = end + 1;
    }
}

int PosFrom(int start, const QString& text, const QString& sought) {
    if (start < 1)
        start = 1;
    if (sought.isEmpty() || start > text.size())
        return 0;
    // Position 3 is index 2: in "abcabc" the search for "a" hits index 3, returned as 4.
    const qsizetype found = text.indexOf(sought, start - 1, Qt::CaseSensitive);
    return found < 0 ? 0 : int(found + 1);
}

QString ProgramFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before the application object exists (plug-ins load first): the canonical folder, as Qt gives it.
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(platform::ProgramFileFolder())))
        .canonicalFilePath();
}

QString IncludeTrailingPathDelimiter(const QString& path) {
    if (path.isEmpty() || path.back() == PathDelimiter)
        return path;
    return path + PathDelimiter;
}

} // namespace support
