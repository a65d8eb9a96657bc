#pragma once
// The rewriting: a form text becomes a text the class library can read with the viewer's classes,
// in the runtime ("RT") or designtime ("DT") look.

#include "classlib/stringlist.h"
#include "engine/lines.h"
#include "engine/tiles.h"

#include <QString>

namespace engine {

struct FormLists;
struct Dialect;

struct RewriteOptions {
    bool RuntimeView = true;                // false: the designtime look
    TextWidthFn textWidth = FixedWidthText; // measures the names under designtime tiles
};

struct RewriteResult {
    bool isFrame = false; // the text is read into a frame
    QString rootClass;    // "TForm1", for the created form's caption
    QString rootName;     // "Form1", the root's name before a form's root is renamed
};

// Rewrites text in place and fills slOrgDFM, slEventHandlers, slMissing and slUnknownClassesOffset
// of lists (the caller empties them first). Raises EConvertError when a tiled component's position
// is not a whole number (designtime look).
RewriteResult RewriteFormText(FormLists& lists, classlib::TStringList& text, const RewriteOptions& options);

// The single steps, in the order the rewriting runs them.

// A frame: at least three lines, line 3 sets " Width =" or line 0 is "inherited ...", the root sets
// no caption, and none of the root's own lines sets a property that forms publish and frames do not
// (a captionless form of old Delphi versions writes its Width on line 3 too, but also Position).
bool IsFrameText(const classlib::TStringList& text);
// Whether a root property line (before the first child) names a property of TForm that TFrame
// lacks; false while the class library declares neither.
bool RootSetsFormOnlyProperty(const classlib::TStringList& text);
// "inherited Form2: TForm2" -> "object frmDynaForm: TfrmDynaForm" (forms only).
void RenameRoot(classlib::TStringList& text);
// Deletes the root's first line with pattern before its first child (" Visible = True").
void DeleteRootSetting(Lines& lines, QLatin1StringView pattern);
// The first "StyleName =" from the first action manager on reads "StyleName = 'Platform Default'".
void SetActionManagerStyle(Lines& lines);
// The root keeps position, size, caption, font, icon, scaling, alignment, tab order, scroll bars,
// colour, active control, menu and design size (FMX also its fill and padding); its other properties
// go, continuation lines with them.
void FilterRootProperties(Lines& lines, const Dialect& dialect);
// "Font.Name" -> keep ("Font." is an entry), "PopupMenu" -> drop, "TextHeight" -> keep.
bool RootKeepsProperty(const QString& key, const Dialect& dialect);
// Where the root filter stops: the first child header, whatever its keyword, or the root's end line.
bool EndsRootProperties(const QString& line);

} // namespace engine
