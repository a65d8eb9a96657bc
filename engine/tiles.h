#pragma once
// Designtime look: non-visual components (menus, timers, image lists, file dialogs) get a small
// coloured tile with their name beneath, as a form designer shows them.

#include "classlib/errors.h"
#include "engine/dialect.h"
#include "engine/lines.h"

#include <QString>
#include <functional>

namespace engine {

// Width in pixels of a text in the viewer's font. The viewer measures with its window font; the
// console and the tests use a fixed width per character.
using TextWidthFn = std::function<double(const QString&)>;
double FixedWidthText(const QString& text); // 6 pixels per character

// A position value that is not a whole number ("    Left = 1.5").
class EConvertError : public classlib::Exception {
    using Exception::Exception;
};

// Appends a tile and a name label for each object of a tiled class, before the root's end line.
// "  object Timer1: TTimer" / "    Left = 100" / "    Top = 50" (VCL, name 40 pixels wide) adds
//   "  Object Du_TTimer_<n>: TPanel" ... at Left 100, Top 50, and
//   "  Object HL_Label<m>: TPanel" at Left 100 + 17 - 52 div 2 = 91, Top 84, Width 52.
// The headers begin with "Object", so no later search takes a tile for an object of the form.
void AddDesigntimeTiles(Lines& lines, const Dialect& dialect, const TextWidthFn& textWidth);

// The text of the name label the tile step puts beneath a tile at left, top, for a component the
// tile step did not see (one a plug-in supplied): the dialect's tile lines of the label.
QString TileNameLabelText(const Dialect& dialect, const QString& name, int left, int top,
                          const TextWidthFn& textWidth);

// Class text as the tile step reads it: after the first ":", cut before "["; a header without ":"
// gives its whole trimmed line.  "  object Timer1: TTimer" -> "TTimer".
QString TileClassText(const QString& header);

// Delphi's StrToInt: decimal or $hex, with a sign; raises EConvertError otherwise.
int StrToInt(const QString& text);

} // namespace engine
