#pragma once
// Which kind of file the viewer was given, judged by its name alone.

#include <QString>

namespace viewer {

// The extension of the file-name part, dot included and lower-cased; empty when there is none.
// "/x/Unit1.PAS" -> ".pas", "/x.y/Makefile" -> "".
QString ExtensionOf(const QString& path);

// Whether the extension of path is listed in list (".pas;.dpr"). A substring test, as the lists
// are written: ".p" and ".in" count too, and no extension never does.
bool ExtensionIn(const QString& path, const QString& list);

// Whether the path, ASCII letters lower-cased, contains formExtension (".dfm") anywhere; a folder
// "old.dfm" counts.
bool IsFormPath(const QString& path, const QString& formExtension);

// path with its extension replaced by extension (".pas"); one is added when there is none.
QString ChangeFileExt(const QString& path, const QString& extension);

// The file-name part of path, without folder.
QString FileNameOf(const QString& path);

} // namespace viewer
