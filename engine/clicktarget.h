#pragma once
// What a click on an object of the created form is about, as the dialect's tables say: a tile
// stands for the component its name-and-class text names and does what its tile row says; a
// placeholder stands for the class its caption (FMX: text) names. The viewer shows the result.

#include "classlib/component.h"
#include "engine/dialect.h"
#include "engine/eventindex.h"
#include "engine/formlists.h"

#include <QString>
#include <vector>

namespace engine {

struct ClickTarget {
    TileClick action = TileClick::Self;
    // The object the click is about: the clicked one, or the component its tile stands for; null
    // for a tile whose component the form lacks, when there is nothing to show.
    classlib::TComponent* component = nullptr;
    QString info; // the component's name and class: "Timer1 (TTimer)"
    // Self and Events: the component's event menu (GetEventsForObject), maybe empty. A placeholder's
    // is looked up for the class it stands for, also under the name it had before the class-supply
    // step renamed it (Grid12 -> Grid1).
    std::vector<EventMenuItem> events;
};

// The component of form named name; components of a frame (class "TFrame") count too.
classlib::TComponent* FindFormComponent(classlib::TComponent* form, const QString& name);

// "Timer1" from a tile whose name-and-class text is "Timer1: TTimer".
QString TileComponentName(const Dialect& dialect, const classlib::TComponent* tile);

// The click on sender, an object of form, whose events the lists index.
ClickTarget ResolveClick(const FormLists& lists, classlib::TComponent* form, classlib::TComponent* sender);

} // namespace engine
