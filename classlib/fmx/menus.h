#pragma once
// FMX menus. Menu items make no widget of their own: they hang below a main menu, a popup menu, a
// menu bar or another item. A popup menu opens as a menu on a right click of a control that names
// it; a main menu fills a menu bar of the window that shows the form. Choosing an item without
// items of its own reports its OnClick, as a click on a control does.

#include "classlib/component.h"

#include <vector>

class QMenu;
class QMenuBar;
class QWidget;

namespace fmx {

using classlib::TComponent;

// The menu items below parent (a menu, a menu bar or an item), in text order.
std::vector<TComponent*> MenuItems(const TComponent& parent);

// A new menu with the items of menu (a popup menu), owned by parent.
QMenu* CreateMenu(const TComponent& menu, QWidget* parent);

// Fills bar, cleared first, with the items of menu (a main menu).
void FillMenuBar(const TComponent& menu, QMenuBar* bar);

} // namespace fmx
