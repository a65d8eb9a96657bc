#include "classlib/vcl/menus.h"

#include "classlib/vcl/controlkinds.h"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace vcl {

namespace {

template <typename T> void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

TMenuItem::~TMenuItem() {
    if (auto* item = dynamic_cast<TMenuItem*>(parent_))
        Erase(item->items_, this);
    else if (auto* menu = dynamic_cast<TMenu*>(parent_))
        menu->RemoveItem(this);
    for (TMenuItem* child : items_)
        child->parent_ = nullptr;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* item = dynamic_cast<TMenuItem*>(parent_))
        Erase(item->items_, this);
    else if (auto* menu = dynamic_cast<TMenu*>(parent_))
        menu->RemoveItem(this);
    parent_ = parent;
    if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->items_.push_back(this);
    else if (auto* menu = dynamic_cast<TMenu*>(parent))
        menu->AddItem(this);
}

void TMenu::RemoveItem(TMenuItem* item) {
    Erase(items_, item);
}

void TMainMenu::FillMenuBar(QMenuBar* bar) const {
    bar->clear();
}

QMenu* TPopupMenu::CreateMenu(QWidget* parent) const {
    return new QMenu(parent);
}

std::span<const ControlKind> MenuKinds() {
    static const ControlKind kinds[] = {
        {"TMenuItem", Create<TMenuItem>},
        {"TMainMenu", Create<TMainMenu>},
        {"TPopupMenu", Create<TPopupMenu>},
    };
    return kinds;
}

} // namespace vcl
