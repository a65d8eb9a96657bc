#pragma once
// The settings file of the programs: one INI file, its path fixed once at start, read once (the first
// access), written once per change. A file that is not a regular one, is larger than a settings file
// can be or cannot be parsed is not read: the program runs on the defaults, and the first write
// renames the file to a backup beside it before it writes a new one.

#include "support/systemqueries.h"

#include <QString>
#include <utility>
#include <vector>

namespace support {

// Where the settings of a program file live. Beside the program on a removable drive; otherwise in
// the configuration folder, subfolder "quillbyte", named after the program file with ".INI".
// An empty appDataFolder gives the relative path "quillbyte/<name>.INI".
QString VclSettingsPath(const QString& programFile, const QString& appDataFolder, DriveKind driveKind);

// That path for this program, without creating anything (a command that only reads its settings).
QString ProgramSettingsPath();
// Computes the path for this program, creates its folder (failures show at the first write) and
// reads the file.
void InitSettingsPath();
// InitSettingsPath, and German month names and "." / ":" separators as the format of dates and times.
void InitSettings();
// The path InitSettings computed.
const QString& SettingsFilePath();

// The value of key in section, or fallback when the file, section or key is missing; empty when
// section or key is empty.
QString ReadSetting(const QString& path, const QString& section, const QString& key, const QString& fallback);
// Writes the values of section's keys, creating the file, in one write and only when one of them
// changes; keys another copy of the program wrote since are kept. False when the file cannot be
// written.
bool WriteSettings(const QString& path, const QString& section,
                   const std::vector<std::pair<QString, QString>>& values);
bool WriteSetting(const QString& path, const QString& section, const QString& key, const QString& value);
// Forgets what was read of path: the next access reads the file anew (a reader that replaced it).
void ReloadSettings(const QString& path);
// The German message for a settings file that was not read (why, the defaults, the backup's
// name); empty when it was read or does not exist.
QString SettingsProblem(const QString& path);

// The German message shown when the settings file cannot be written.
QString WriteFailureMessage(const QString& path);

} // namespace support
