#pragma once
// The texts a user reads on a window of the viewer's own, to tell the language they are in.

#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// Whether a text reads as German: an umlaut, or a word the viewer's German texts use and English
// ones do not.
bool LooksGerman(const QString& text);

// The texts the widgets under root show (captions, tool tips, column titles, menu entries; the menus
// filled as they open), not those of the form it shows inside formArea.
QStringList ViewerTexts(QWidget& root, const QWidget* formArea);

} // namespace testsupport
