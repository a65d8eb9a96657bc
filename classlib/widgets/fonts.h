#pragma once
// Fonts of the original platforms on this system: each class library names the platform fonts its
// forms use and the installed families with the same metrics that stand for them; one mechanism
// registers the bundled fonts and maps a name through such a table.

#include <QString>
#include <span>

namespace widgets {

// A platform font name and an installed family of (nearly) the same metrics.
struct FontAlias {
    const char* name;
    const char* family;
};

// The Windows fonts and their stand-ins: Tahoma and MS Sans Serif from the wine fonts under their own
// names, Arial, Courier New and Times New Roman from Liberation.
std::span<const FontAlias> WindowsFontAliases();

// Whether Qt knows an installed family of that name (letter case aside).
bool HasFamily(const QString& family);

// Registers the Windows fonts that Debian ships (fonts-wine) with Qt; once per process, and a
// missing folder is no error.
void RegisterBundledFonts();

// The installed family standing for name: the first alias of name in aliases whose family is
// installed; otherwise name itself (Qt's matching finds the nearest), or fallback for an empty name.
QString MapFontFamily(const QString& name, std::span<const FontAlias> aliases, const QString& fallback);

} // namespace widgets
