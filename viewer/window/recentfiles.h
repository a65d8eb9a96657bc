#pragma once
// The files opened last, kept in the settings file beside the window placement: section
// "<computer>:Recent", keys "File1" (the most recent) to "File<kRecentFilesMax>".

#include <QString>
#include <QStringList>

namespace viewer {

inline constexpr int kRecentFilesMax = 10;

// The list as stored, most recent first; paths that no longer exist are left out.
QStringList ReadRecentFiles(const QString& settingsPath);
// Puts path (made absolute) first, drops an earlier entry of it and what lies beyond the limit,
// and stores the list; false when the settings file cannot be written.
bool AddRecentFile(const QString& settingsPath, const QString& path);

// The names the menu shows for files: each file's name with as much of its folder as tells it
// apart from the other files of that name ("Unit1.dfm  (app/forms)" beside "Unit1.dfm  (lib/forms)"),
// at least the folder's own name.
QStringList RecentFileNames(const QStringList& files);

// Whether the side pane of the form's structure is shown (section "<computer>:View").
bool ReadStructureShown(const QString& settingsPath);
void WriteStructureShown(const QString& settingsPath, bool shown);

} // namespace viewer
