#pragma once
// The settings file of vclloupe: one INI file, its path fixed once at start, opened anew for every
// read and write so that nothing of it is cached between accesses.

#include "support/systemqueries.h"

#include <QString>

namespace support {

// Where the settings of a program file live. Beside the program on a removable drive; otherwise in
// the configuration folder, subfolder "quillbyte", named after the program file with ".INI".
// An empty appDataFolder gives the relative path "quillbyte/<name>.INI".
QString VclSettingsPath(const QString& programFile, const QString& appDataFolder, DriveKind driveKind);

// That path for this program, without creating anything (a command that only reads its settings).
QString ProgramSettingsPath();
// Computes the path for this program, creates its folder (failures show at the first write) and
// makes German month names and "." / ":" separators the format of dates and times.
void InitSettings();
// The path InitSettings computed.
const QString& SettingsFilePath();

// The value of key in section, or fallback when the file, section or key is missing; empty when
// section or key is empty.
QString ReadSetting(const QString& path, const QString& section, const QString& key, const QString& fallback);
// Writes the value, creating the file; false when the file cannot be written.
bool WriteSetting(const QString& path, const QString& section, const QString& key, const QString& value);

// The German message shown when the settings file cannot be written.
QString WriteFailureMessage(const QString& path);

} // namespace support
