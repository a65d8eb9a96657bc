#pragma once
// VCL fonts on this system: Windows font names map to installed fonts with the same metrics, and a
// TFont's Height, Size, Style and Color become a QFont sized in pixels plus a text colour.

#include "classlib/persistent.h"
#include "classlib/vcl/colors.h"
#include "classlib/widgets/painting.h"

#include <QFont>
#include <QString>

namespace vcl {

// Registers the Windows fonts that Debian ships (fonts-wine) with Qt; once per process, and a
// missing folder is no error. Their bold faces that draw thin strokes are thickened by Qt.
void RegisterBundledFonts();

// The installed family that stands for a Windows font name: Tahoma and MS Sans Serif from the wine
// fonts, Arial, Courier New and Times New Roman from Liberation, others by Qt's nearest match.
QString MapFontFamily(const QString& windowsName);

// The Height of a TFont the text leaves at its defaults (Tahoma 8 at 96 dpi).
inline constexpr int kDefaultFontHeight = -11;

// Pixel size of the characters (em height) for a TFont's Height and Size at 96 dpi: a negative
// Height is that size, a positive Height is the cell height (ascent plus descent), and Height 0
// falls back to Size in points.
int FontPixelSize(const QString& family, int height, int size);

// The distance between lines of text as Windows sets them, shared with the other class libraries.
using widgets::LineHeight;

struct VclFont {
    QFont font;
    TColor color = clWindowText;
};

// The defaults of a TFont that the form text leaves out.
VclFont DefaultVclFont();

// A TFont sub-object's values over the defaults (Charset is ignored: Qt picks glyphs by character).
// A bitmap font (MS Sans Serif) keeps its nearest size when one is close and the style is regular,
// sized by its cell; otherwise its vector stand-in draws it, as on Windows.
VclFont FontFromProperties(const classlib::TPersistent& font);

} // namespace vcl
