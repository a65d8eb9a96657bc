#pragma once
// Event assignments of a form text: recognised, indexed before they are deleted, and offered per
// object as the items of a popup menu (the viewer turns the items into its menu).

#include "classlib/stringlist.h"
#include "engine/dialect.h"
#include "engine/formlists.h"

#include <QString>
#include <QStringList>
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

// Appends one entry per event line of SL to slEventHandlers: "Button1:OnClick = Button1Click";
// events before the first object line (the root's) get an empty name: ":OnCreate = FormCreate".
void GetEventHandlers(FormLists& lists, const classlib::TStringList& SL);

// The event menu of one object: empty, or heading "Button1 (TButton)", separator, and one entry
// per index entry that contains AnObjName + ":On", in index order; then, for an object linked
// to an action, the action's OnExecute entry in full ("actSave:OnExecute = actSaveExecute").
std::vector<EventMenuItem> GetEventsForObject(const FormLists& lists, const QString& AnObjName,
                                              const QString& AnObjClassName);

// The actions that the objects named AnObjName in slOrgDFM are linked to ("Action = actSave"
// among an object's own properties), as the form text names them.
QStringList LinkedActions(const FormLists& lists, const QString& AnObjName);

} // namespace engine
