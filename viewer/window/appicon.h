#pragma once
// The programs' own icon, a form under a loupe, drawn for the window as desktop/<program>.svg draws it
// for the menu entry (Qt here reads no SVG without its SVG module).

#include <QIcon>

namespace viewer {

QIcon AppIcon();

} // namespace viewer
