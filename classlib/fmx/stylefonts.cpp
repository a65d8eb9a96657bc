#include "classlib/fmx/styleset.h"
#include "classlib/widgets/fonts.h"

namespace fmx {

namespace {

// The platform fonts of the style sets and their open stand-ins, nearest first. Roboto (Debian's
// fonts-roboto-unhinted) comes closest to Segoe UI of the fonts Debian packages: line height 1.32
// against 1.33 em, lower and upper case letters within 1.5 % of its widths; Tahoma, the VCL's stand-in,
// keeps the widths but sets lines a fifth closer.
constexpr widgets::FontAlias kStyleFontAliases[] = {
    {"Segoe UI", "Roboto"},
    {"Segoe UI", "Tahoma"},
    // The weights Windows installs as families of their own.
    {"Segoe UI Semibold", "Roboto Medium"},
    {"Segoe UI Semilight", "Roboto Light"},
    {"Segoe UI Light", "Roboto Light"},
    {"Segoe UI Black", "Roboto Black"},
};

} // namespace

void InstallStyleFonts() {
    widgets::RegisterBundledFonts();
}

QString StyleFontFamily(const QString& name) {
    InstallStyleFonts();
    const QString family = widgets::MapFontFamily(name, kStyleFontAliases, QString());
    if (family.compare(name.trimmed(), Qt::CaseInsensitive) != 0)
        return family;
    // Not a style font: the Windows fonts a form names stand in as they do for the VCL.
    return widgets::MapFontFamily(name, widgets::WindowsFontAliases(), QString());
}

} // namespace fmx
