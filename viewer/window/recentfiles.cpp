#include "viewer/window/recentfiles.h"

#include "support/settings.h"
#include "support/systemqueries.h"

#include <QFileInfo>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

QString RecentSection() {
    return support::ComputerName() + u":Recent"_s;
}

QString ViewSection() {
    return support::ComputerName() + u":View"_s;
}

QString Key(int index) {
    return u"File"_s + QString::number(index + 1);
}

// The stored list as it is, vanished files included.
QStringList StoredList(const QString& settingsPath) {
    QStringList files;
    for (int i = 0; i < kRecentFilesMax; ++i) {
        const QString file = support::ReadSetting(settingsPath, RecentSection(), Key(i), QString());
        if (!file.isEmpty() && !files.contains(file))
            files.append(file);
    }
    return files;
}

} // namespace

QStringList ReadRecentFiles(const QString& settingsPath) {
    QStringList files = StoredList(settingsPath);
    files.removeIf([](const QString& file) { return !QFileInfo::exists(file); });
    return files;
}

bool AddRecentFile(const QString& settingsPath, const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList files = StoredList(settingsPath);
    files.removeAll(file);
    files.prepend(file);
    std::vector<std::pair<QString, QString>> keys;
    for (int i = 0; i < kRecentFilesMax; ++i)
        keys.emplace_back(Key(i), i < files.size() ? files[i] : QString());
    return support::WriteSettings(settingsPath, RecentSection(), keys);
}

bool ReadStructureShown(const QString& settingsPath) {
    return support::ReadSetting(settingsPath, ViewSection(), u"Structure"_s, u"0"_s) == u"1"_s;
}

void WriteStructureShown(const QString& settingsPath, bool shown) {
    support::WriteSetting(settingsPath, ViewSection(), u"Structure"_s, shown ? u"1"_s : u"0"_s);
}

} // namespace viewer
