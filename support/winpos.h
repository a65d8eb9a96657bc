#pragma once
// A window's placement in the settings file, so that it reopens where it was closed. The entry is
// keyed by the monitor size and the computer ("1920x1080:OFFICE7:WinPos"), the value holds the
// edges and the show state: "100^50^1124^818^1^" (left, top, right, bottom, 1 normal / 2 minimised
// / 3 maximised).

#include <QString>

class QWidget;

namespace support {

// Writes the placement of window under name; a file that cannot be written is reported to the
// user in German (once per run, ReportWriteFailure) and changes nothing else.
void StoreWindowPlacement(QWidget* window, const QString& settingsPath, const QString& name);

// Applies the stored placement, moved back onto the screens when it lies off them. False when
// there is no entry for this monitor size and computer, or when the entry is damaged.
bool RestoreWindowPlacement(QWidget* window, const QString& settingsPath, const QString& name);

} // namespace support
