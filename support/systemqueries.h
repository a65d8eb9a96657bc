#pragma once
// What the support library asks the system: the kind of drive the program runs from, the user's
// configuration folder and the computer name.

#include <QString>

namespace support {

enum class DriveKind { Fixed, Mobile };

// Mobile when the block device holding folder reports itself removable; Fixed for every other
// answer, and whenever the device cannot be found (network shares, overlays, pseudo file systems).
DriveKind DriveKindOf(const QString& folder);

// The user's configuration folder: $XDG_CONFIG_HOME, else ~/.config; empty when neither is known.
QString AppDataFolder();

// The host name, at most 255 characters.
QString ComputerName();

} // namespace support
