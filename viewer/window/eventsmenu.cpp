/*
 * Rebuilds the popup from the engine's items at each opening and emits the text of the assignment
 * the user chooses.
 */
#include "viewer/window/eventsmenu.h"

#include <QAction>
#include <QCursor>

namespace viewer {

using namespace Qt::Literals::StringLiterals;

TEventsMenu::TEventsMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(u"PopEvents"_s);
}

void TEventsMenu::Open(const std::vector<engine::EventMenuItem>& items) {
    // Deletes the actions of the last opening and their connections with them.
    clear();
    for (const engine::EventMenuItem& item : items) {
        if (item.kind == engine::EventMenuItem::Kind::Separator) {
            addSeparator();
            continue;
        }
        // "&" would become a shortcut mark; the item keeps its text as data.
        QAction* action = addAction(QString(item.caption).replace(u"&"_s, u"&&"_s));
        action->setData(item.caption);
        action->setEnabled(item.enabled);
        // Items of other kinds get no connection, so choosing one emits nothing.
        if (item.kind == engine::EventMenuItem::Kind::Entry)
            connect(action, &QAction::triggered, this,
                    [this, text = item.caption] { emit handlerChosen(text); });
    }
    // Returns at once; the choice arrives later as handlerChosen.
    popup(QCursor::pos());
}

} // namespace viewer
