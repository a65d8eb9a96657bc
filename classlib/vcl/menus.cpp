/*
 * Builds Qt menus from a tree of menu items. Items link themselves into their parent's list
 * through SetParentComponent; AddItems later walks those lists and makes one QAction each,
 * recursing for submenus. The actions copy the properties as they are at that moment, so later
 * changes need a new fill, while OnClick is looked up at the click.
 */
#include "classlib/vcl/menus.h"

#include "classlib/vcl/actions.h"
#include "classlib/vcl/commoncontrols/common.h"
#include "classlib/vcl/controlkinds.h"
#include "classlib/vcl/imagelist.h"

#include <QActionGroup>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace vcl {

namespace {

template <typename T> void Erase(std::vector<T*>& list, T* item) {
    // Keeps the order of the remaining items and does not delete the removed one.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Virtual key codes that are not their own character, and their Qt keys.
struct KeyRow {
    int vk;
    int qt;
};
constexpr KeyRow kKeys[] = {
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},    {0x0D, Qt::Key_Return},   {0x1B, Qt::Key_Escape},
    {0x20, Qt::Key_Space},     {0x21, Qt::Key_PageUp}, {0x22, Qt::Key_PageDown}, {0x23, Qt::Key_End},
    {0x24, Qt::Key_Home},      {0x25, Qt::Key_Left},   {0x26, Qt::Key_Up},       {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},      {0x2D, Qt::Key_Insert}, {0x2E, Qt::Key_Delete},
};
constexpr KeyRow kModifiers[] = {{0x2000, Qt::SHIFT}, {0x4000, Qt::CTRL}, {0x8000, Qt::ALT}};

int QtKeyOf(int vk) {
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return vk; // Qt's keys for letters and digits are their upper-case characters
    // Function keys run in step in both numberings: 0x74 is 4 past 0x70 and gives F5.
    if (vk >= 0x70 && vk <= 0x87)
        return Qt::Key_F1 + (vk - 0x70);
    for (const KeyRow& row : kKeys)
        if (row.vk == vk)
            return row.qt;
    return 0;
}

// Adds the actions of items to target (a menu bar or a menu); radio items of one parent and group
// index are exclusive. images: the list the items' image indexes refer to, when their menu has one.
void AddItems(QWidget* target, const std::vector<TMenuItem*>& items, TImageList* images) {
    // The map belongs to one call and so to one parent, which keeps equal group indexes in
    // different submenus apart.
    QHash<qint64, QActionGroup*> radioGroups;
    for (TMenuItem* item : items) {
        const QString caption = item->StrValue(QStringLiteral("Caption"));
        QAction* action = nullptr;
        if (caption == QLatin1String("-")) {
            action = new QAction(target);
            action->setSeparator(true);
        } else if (!item->Items().empty()) {
            auto* sub = new QMenu(caption, target);
            TImageList* subImages = ReferencedImages(*item, QStringLiteral("SubMenuImages"));
            // A submenu without its own list passes on the one it was given, so the menu's images
            // reach down through nested levels.
            AddItems(sub, item->Items(), subImages ? subImages : images);
            action = sub->menuAction();
        } else {
            action = new QAction(caption, target);
        }
        action->setEnabled(item->BoolValue(QStringLiteral("Enabled"), true));
        action->setVisible(item->BoolValue(QStringLiteral("Visible"), true));
        if (item->BoolValue(QStringLiteral("Checked")) || item->BoolValue(QStringLiteral("RadioItem"))) {
            action->setCheckable(true);
            action->setChecked(item->BoolValue(QStringLiteral("Checked")));
        }
        if (item->BoolValue(QStringLiteral("RadioItem"))) {
            // The reference points into the map, so assigning group also stores it for the next
            // item with this index.
            QActionGroup*& group = radioGroups[item->IntValue(QStringLiteral("GroupIndex"))];
            if (!group)
                group = new QActionGroup(target);
            group->addAction(action);
        }
        if (const int key = ShortCutToQtKey(int(item->IntValue(QStringLiteral("ShortCut"))))) {
            action->setShortcut(QKeySequence(key));
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut); // the viewer's own keys win
        }
        if (const QString hint = item->StrValue(QStringLiteral("Hint")); !hint.isEmpty())
            action->setStatusTip(hint.section(QLatin1Char('|'), -1)); // "short|long": the long one
        action->setIcon(ImageIcon(ImagesOrActionImages(*item, images),
                                  int(item->IntValue(QStringLiteral("ImageIndex"), -1))));
        // Separators and items that open a submenu fire no OnClick. The action can outlive its
        // item, so the lambda checks the token before it touches the pointer.
        if (item->Items().empty() && !action->isSeparator())
            QObject::connect(action, &QAction::triggered, action, [item, alive = item->AliveToken()] {
                if (!alive.expired())
                    classlib::TPersistent::Fire(item->MethodProp(QStringLiteral("OnClick")), item);
            });
        target->addAction(action);
    }
}

} // namespace

// The low byte is the key, the higher bits the modifiers: 0x4053 is 0x53, "S", plus 0x4000, so
// Ctrl+S. An unknown key gives 0 even with modifiers, and AddItems then sets no shortcut.
int ShortCutToQtKey(int shortCut) {
    const int key = QtKeyOf(shortCut & 0xFF);
    if (!key)
        return 0;
    int combined = key;
    for (const KeyRow& row : kModifiers)
        if (shortCut & row.vk)
            combined |= row.qt;
    return combined;
}

// Takes the item out of its parent's list and clears the children's back pointers, so neither side
// is left pointing at a destroyed item. The children themselves are not deleted.
TMenuItem::~TMenuItem() {
    if (auto* item = dynamic_cast<TMenuItem*>(parent_))
        Erase(item->items_, this);
    else if (auto* menu = dynamic_cast<TMenu*>(parent_))
        menu->RemoveItem(this);
    for (TMenuItem* child : items_)
        child->parent_ = nullptr;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
    // Leaves the old parent's list first, so the item is never listed under two parents.
    if (auto* item = dynamic_cast<TMenuItem*>(parent_))
        Erase(item->items_, this);
    else if (auto* menu = dynamic_cast<TMenu*>(parent_))
        menu->RemoveItem(this);
    parent_ = parent;
    // Items are appended, so the order of these calls is the order shown. A parent that is neither
    // item nor menu is remembered but lists nothing.
    if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->items_.push_back(this);
    else if (auto* menu = dynamic_cast<TMenu*>(parent))
        menu->AddItem(this);
}

void TMenuItem::ResolveReferences() {
    TakeFromAction(*this);
}

void TMenu::RemoveItem(TMenuItem* item) {
    Erase(items_, item);
}

void TMainMenu::FillMenuBar(QMenuBar* bar) const {
    // Filling again replaces the entries instead of doubling them.
    bar->clear();
    AddItems(bar, Items(), ReferencedImages(*this, QStringLiteral("Images")));
}

QMenu* TPopupMenu::CreateMenu(QWidget* parent) const {
    // Each call builds a new menu. It belongs to parent, or to the caller when parent is null.
    auto* menu = new QMenu(parent);
    AddItems(menu, Items(), ReferencedImages(*this, QStringLiteral("Images")));
    return menu;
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
