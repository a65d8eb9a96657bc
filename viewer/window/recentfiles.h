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

// Whether the side pane of the form's structure is shown (section "<computer>:View").
bool ReadStructureShown(const QString& settingsPath);
void WriteStructureShown(const QString& settingsPath, bool shown);

} // namespace viewer
