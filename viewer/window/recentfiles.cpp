/*
 * Keeps the list of recent files and the switch of the structure pane in the settings file, in
 * sections that begin with the computer's name, so computers that share one file keep separate
 * values. Reading and adding both start from the stored list, but only reading drops vanished
 * files: one on a drive that is away for now stays stored and shows up again later. The menu names
 * are worked out from a list alone, without the settings.
 */
#include "viewer/window/recentfiles.h"

#include "support/settings.h"
#include "support/systemqueries.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>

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
    // An empty key is skipped and does not end the list, so files after a gap are kept; of equal
    // entries the first stays.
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
    // Entries are compared as text, so a relative path has to be made absolute before it can match
    // its stored entry.
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList files = StoredList(settingsPath);
    files.removeAll(file);
    files.prepend(file);
    bool written = true;
    // All keys are written, the unused ones emptied, so nothing is left of a longer list. The
    // write stands before the && so that an earlier failure does not keep the later keys from
    // being written.
    for (int i = 0; i < kRecentFilesMax; ++i)
        written = support::WriteSetting(settingsPath, RecentSection(), Key(i),
                                        i < files.size() ? files[i] : QString()) &&
                  written;
    return written;
}

QStringList RecentFileNames(const QStringList& files) {
    // The folders of each file, innermost first.
    std::vector<QStringList> folders;
    for (const QString& file : files) {
        QStringList parts = QFileInfo(file).absolutePath().split(u'/', Qt::SkipEmptyParts);
        std::reverse(parts.begin(), parts.end());
        folders.push_back(parts);
    }
    // The last depth folders of file i in reading order: for "/home/app/forms", depth 2 gives
    // "app/forms". A depth beyond the folder's length gives the whole of it.
    const auto tail = [&](qsizetype i, qsizetype depth) {
        QStringList part = folders[size_t(i)].mid(0, depth);
        std::reverse(part.begin(), part.end());
        return part.join(u'/');
    };
    QStringList names;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString name = QFileInfo(files[i]).fileName();
        qsizetype depth = 1;
        // Deeper until no other file of that name shares the folder's end (or the whole is shown).
        const auto shared = [&] {
            for (qsizetype j = 0; j < files.size(); ++j)
                if (j != i && QFileInfo(files[j]).fileName() == name && tail(j, depth) == tail(i, depth))
                    return true;
            return false;
        };
        // For app/forms and lib/forms, depth 1 gives "forms" twice, so depth 2 is taken. The bound
        // on depth ends the loop for a file listed twice, whose folders agree at every depth.
        while (depth < folders[size_t(i)].size() && shared())
            ++depth;
        // The whole folder is named as the absolute path it is.
        const QString folder =
            (depth >= folders[size_t(i)].size() && depth > 1 ? u"/"_s : QString()) + tail(i, depth);
        // A file directly in the root directory has no folder parts and is shown by its name
        // alone.
        names.append(folder.isEmpty() ? name : name + u"  ("_s + folder + u')');
    }
    return names;
}

bool ReadStructureShown(const QString& settingsPath) {
    // Only "1" counts as shown; any other stored text reads as hidden.
    return support::ReadSetting(settingsPath, ViewSection(), u"Structure"_s, u"0"_s) == u"1"_s;
}

void WriteStructureShown(const QString& settingsPath, bool shown) {
    support::WriteSetting(settingsPath, ViewSection(), u"Structure"_s, shown ? u"1"_s : u"0"_s);
}

} // namespace viewer
