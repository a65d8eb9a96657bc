// The settings reader: the input is the settings file. Whatever it holds, reading it takes bounded
// time and memory, a file that is no INI text is reported and kept, and a write after it yields a
// file that reads back.
#include "support/settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Viewer.INI"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    support::ReloadSettings(path);
    const bool unread = !support::SettingsProblem(path).isEmpty();
    for (const char* section : {"Main", "vm:Recent", "Vererbung", "CrashedPlugIns"})
        for (const char* key : {"File1", "Ordner", "Main", "Inherit"})
            support::ReadSetting(path, QString::fromLatin1(section), QString::fromLatin1(key), QString());
    if (support::WriteSetting(path, QStringLiteral("Main"), QStringLiteral("Key"),
                              QStringLiteral("Wert ä")) &&
        (support::ReloadSettings(path),
         support::ReadSetting(path, QStringLiteral("Main"), QStringLiteral("Key"), QString()) !=
             QStringLiteral("Wert ä")))
        std::abort(); // what was written does not read back
    if (unread && !QFileInfo::exists(path + QStringLiteral(".bak")))
        std::abort(); // the file that was not read is gone
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(folder.filePath(name));
    return 0;
}
