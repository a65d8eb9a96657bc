#pragma once
// The events popup: what the form text assigns to a clicked object, its title and a separator
// first. Choosing an assignment ("OnClick = Button1Click") asks for the jump to its method.

#include "engine/eventindex.h"

#include <QMenu>
#include <vector>

namespace viewer {

class TEventsMenu : public QMenu {
    Q_OBJECT
public:
    explicit TEventsMenu(QWidget* parent = nullptr);

    // Fills the popup with items and opens it at the mouse.
    void Open(const std::vector<engine::EventMenuItem>& items);

signals:
    // An assignment was chosen; itemText as the form text writes it.
    void handlerChosen(const QString& itemText);
};

} // namespace viewer
