#pragma once
// Event assignments of a form text: recognised, indexed before they are deleted, and offered per
// object as the items of a popup menu (the viewer turns the items into its menu).

#include "classlib/stringlist.h"
#include "engine/dialect.h"

#include <QString>
#include <vector>

namespace engine {

// " On" stands before " = ":  "    OnClick = Button1Click" and "    OnlineMode = True" are event
// lines; "    Caption = 'Switch On'" and "    OnClick" are not.
bool IsEventLine(const QString& line);

// What DeleteEventAssignments removes: event lines, "BeforeExecute = ..." lines and, in the VCL
// dialect, assignments to a dialog's events ("    Dialog.OnAccept = OpenAccept").
bool IsEventAssignment(const QString& line, const Dialect& dialect);

// Removes every event assignment from sl; the other lines keep their order and values.
void DeleteEventAssignments(classlib::TStringList& sl, const Dialect& dialect);

// One item of an object's event menu.
struct EventMenuItem {
    enum class Kind { Heading, Separator, Entry };
    Kind kind;
    QString caption; // "Button1 (TButton)", "-", "OnClick = Button1Click"
    QString entry;   // Entry: the whole index entry "Button1:OnClick = Button1Click"
    bool enabled;    // the heading is disabled
};

} // namespace engine
