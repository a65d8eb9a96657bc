#pragma once
// Menus: items hang below their menu or parent item and have no widget of their own. A main menu
// becomes a form's menu bar, a popup menu a QMenu; choosing an item reports its OnClick. An item's
// image comes from its parent item's SubMenuImages, else its menu's Images, else its action's list.

#include "classlib/component.h"

#include <vector>

class QMenu;
class QMenuBar;
class QWidget;

namespace vcl {

using classlib::TClassInfo;
using classlib::TComponent;

class TMenuItem : public TComponent {
public:
    using TComponent::TComponent;
    ~TMenuItem() override;
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return parent_; }
    void SetParentComponent(TComponent* parent) override;
    // Takes over what a linked action gives (Action = actSave): its caption above all, since an
    // item linked to an action stores none of its own.
    void ResolveReferences() override;
    const std::vector<TMenuItem*>& Items() const { return items_; }

private:
    TComponent* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
};

// TMainMenu and TPopupMenu: the top-level items of a menu.
class TMenu : public TComponent {
public:
    using TComponent::TComponent;
    const std::vector<TMenuItem*>& Items() const { return items_; }
    void AddItem(TMenuItem* item) { items_.push_back(item); }
    void RemoveItem(TMenuItem* item);

private:
    std::vector<TMenuItem*> items_;
};

class TMainMenu : public TMenu {
public:
    using TMenu::TMenu;
    // Fills bar with the menu's items (cleared first); their actions report OnClick of the items.
    void FillMenuBar(QMenuBar* bar) const;
};

class TPopupMenu : public TMenu {
public:
    using TMenu::TMenu;
    // A new menu with the items, owned by parent; its actions report OnClick of the items.
    QMenu* CreateMenu(QWidget* parent) const;
};

// A VCL shortcut (virtual key code, scShift $2000, scCtrl $4000, scAlt $8000) as a Qt key
// combination; 0 when the key has no Qt counterpart.
int ShortCutToQtKey(int shortCut);

} // namespace vcl
