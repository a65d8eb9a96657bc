/*
 * Turns a tree of menu item components into Qt actions, recursing where an item has items below
 * it. Text, enabled, visible and checked states are copied while building; the OnClick handler is
 * looked up only when an action fires.
 */
#include "classlib/fmx/menus.h"

#include "classlib/fmx/actions.h"

#include <QMenu>
#include <QMenuBar>

namespace fmx {

namespace {

using namespace Qt::Literals::StringLiterals;

bool IsMenuItem(const TComponent* c) {
    return c->ClassInfo()->InheritsFrom(u"TMenuItem"_s);
}

// Adds an action for each item below parent to target (a menu or a menu bar).
void AddItems(QWidget* target, const TComponent& parent) {
    for (TComponent* item : MenuItems(parent)) {
        const QString text = ActionText(*item).value_or(item->StrValue(u"Text"_s));
        QAction* action = nullptr;
        // Tested before the children, so items below a "-" item are not added.
        if (text == u"-"_s) {
            action = new QAction(target);
            action->setSeparator(true);
        } else if (const std::vector<TComponent*> items = MenuItems(*item); !items.empty()) {
            auto* sub = new QMenu(text, target);
            AddItems(sub, *item);
            action = sub->menuAction();
        } else {
            action = new QAction(text, target);
            // The action can outlive its item, so the token is checked before the raw pointer is
            // used.
            QObject::connect(action, &QAction::triggered, action, [item, alive = item->AliveToken()] {
                if (!alive.expired())
                    classlib::TPersistent::Fire(item->MethodProp(u"OnClick"_s), item);
            });
        }
        action->setEnabled(item->BoolValue(u"Enabled"_s, true));
        action->setVisible(item->BoolValue(u"Visible"_s, true));
        if (item->BoolValue(u"IsChecked"_s)) {
            // Must come first: Qt ignores setChecked on an action that is not checkable.
            action->setCheckable(true);
            action->setChecked(true);
        }
        target->addAction(action);
    }
}

} // namespace

std::vector<TComponent*> MenuItems(const TComponent& parent) {
    std::vector<TComponent*> items;
    // Items are found through the owner's component list, so a parent without an owner yields
    // none.
    if (const TComponent* owner = parent.Owner())
        for (int i = 0; i < owner->ComponentCount(); ++i)
            if (TComponent* c = owner->Components(i); c->GetParentComponent() == &parent && IsMenuItem(c))
                items.push_back(c);
    return items;
}

QMenu* CreateMenu(const TComponent& menu, QWidget* parent) {
    auto* result = new QMenu(parent);
    AddItems(result, menu);
    return result;
}

void FillMenuBar(const TComponent& menu, QMenuBar* bar) {
    // Without this, a second fill would append the items again.
    bar->clear();
    AddItems(bar, menu);
}

} // namespace fmx
