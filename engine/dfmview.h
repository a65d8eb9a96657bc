#pragma once
// The engine object: one per viewer window, alive for the whole run. It is the facade over the two
// halves of a load: the text steps on the lists of the last load (FormLists) and the live form.

#include "classlib/component.h"
#include "classlib/events.h"
#include "engine/dialect.h"
#include "engine/eventindex.h"
#include "engine/formlists.h"
#include "engine/tiles.h"
#include "plugins/pluginlist.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace engine {

// What one load as the viewer performs it (TDFMView::LoadForm) gave.
struct FormLoad {
    bool created = false; // FormDyna holds the form, read completely, placed and post-processed
    // The error that ended the load before a form was read: the file cannot be read, or its text
    // cannot be parsed ("Line 4: ..." with the line of the file). Empty otherwise.
    QString failure;
    QStringList errors;  // every "Fehler: " line of slMissing after the load, in its order
    QStringList skipped; // those of errors that name what a lenient load left out
    // Those of errors that name where the stream of a damaged binary form was read past: the form
    // shows what could be read around the damage.
    QStringList damage;
    QStringList missing;  // the classes still missing (slMissing without its "Fehler: " lines)
    QStringList supplied; // the classes a plug-in supplied, each once, in the order supplied
    // The missing list's lines for ancestors and frames whose form file was not found (inheritance
    // on); they are not among missing.
    QStringList unresolved;
    // The classes of "inherited" and "inline" objects shown as placeholders: the form is not whole.
    QStringList inheritedPlaceholders;
    // The missing list's lines for references to other forms' objects that stay open; not among
    // missing either.
    QStringList openReferences;
    // The missing list's lines for classes of objects the form's look uses that are not drawn (a
    // style book's); not among missing either.
    QStringList undrawn;
    // The project the form was read in ("App (Debug, Win32)") and its file; empty without one.
    QString project;
    QString projectFile;
    // Every file the load read (engine/formtext.h), the named one among them, and the unit beside each
    // form file: what a command never writes.
    QStringList filesRead;
};

// Whether an entry of the missing list is one of the load's notes rather than a class name: an
// error, an ancestor, frame or reference not found, the project they were sought in, a style's
// object left undrawn.
bool IsNoteLine(const QString& entry);

// Puts a created form where the viewer shows it (parents and shows it) before its placeholders
// go to the plug-ins.
using PlaceForm = std::function<void(classlib::TComponent* form)>;

using classlib::TMethod;
using classlib::TNotifyEvent;

// The engine object: the lists of the last load (the text steps' record), the viewer's click
// handler and the created form, with the operations under the names the viewers use.
class TDFMView {
public:
    explicit TDFMView(const Dialect& dialect);

    const Dialect& dialect() const { return Lists.dialect(); }

    // The lists of the last load and the settings of the next; the text steps take them alone.
    FormLists Lists;

    // The text steps on this object's lists (eventindex.h, unknownclasses.h).
    void GetEventHandlers(const TStringList& SL);
    std::vector<EventMenuItem> GetEventsForObject(const QString& AnObjName,
                                                  const QString& AnObjClassName) const;
    void CheckForUnknownComponents(TStringList& sl, const TStringList& slExportedClasses,
                                   bool& HasUnknownClasses);

    // The form created by the last load; null before the first and during each load. The engine
    // never frees it: the viewer does, before it asks for the next form.
    classlib::TComponent* FormDyna = nullptr;

    // Loads a form file into FormDyna, in the runtime look (RunTimeView) or the designtime look.
    // True: FormDyna holds the new form, without parent, not shown. False: reading failed and
    // slMissing holds a "Fehler: " line; FormDyna holds what was read. An unreadable file and form
    // text that cannot be parsed raise their exception.
    bool GetDynaForm(const QString& Filename, bool RunTimeView);
    // VCL: the same, then shows the form modally and frees it.
    bool ShowDynaFormModal(const QString& Filename, bool RuntimeView);
    bool ShowDynaFormModalPrim(const QString& Filename, bool RuntimeView);
    // Set: the loads read leniently. What the class library cannot take (a property the class does
    // not publish, a value that does not fit, an object of a class it cannot create, with its
    // children) is left out and named by a "Fehler: " line with its line, object and property; the
    // rest of the form is created. Off by default: the first such item ends the load.
    bool Lenient = false;
    // The "Fehler: " lines of what the last load left out (lenient loads only).
    QStringList SkippedItems;
    // Measures a name under a designtime tile; the viewer sets its window font's metrics.
    TextWidthFn TextWidth = FixedWidthText;

    // The load as the viewer performs it, the one sequence of the window and the console commands:
    // GetDynaForm; a form read completely goes to place (none: it stays unplaced) and then through
    // SetMissingClasses. Raises nothing: what ends the load early is its failure, and an error of
    // the post-processing becomes a "Fehler: " line. The caller frees FormDyna, also after a failure.
    FormLoad LoadForm(const QString& Filename, bool RunTimeView, const PlaceForm& place = {});
    // Set: the next LoadForm adds a "Fehler: " line for each plug-in library skipped at start
    // (PlugIns->Skipped()) and clears it. The window reports them so, once; the console commands
    // print them themselves.
    bool ReportSkippedPlugIns = false;

    // After a successful load, once the form is parented and shown: offers each missing-class
    // placeholder to the plug-ins, drops supplied classes from slMissing, and relays the form out.
    void SetMissingClasses(classlib::TComponent* form, bool RuntimeView);

    // The walk over one form or frame: hands each placeholder it owns (or a frame it owns owns) to
    // the plug-ins, walks the forms it owns, then queues one relayout of the form.
    void SetMissingClassObjects(classlib::TComponent* form, bool RuntimeView);

    // The plug-ins the class-supply step asks (FormLists::PlugIns) are the program's own unless a
    // caller sets others.
    // The first plug-in that lists CName (any letter case) and can supply it; null when none.
    const plugins::TDFMPlugin* GetPlugInForClass(const QString& CName) const;

    // Click interception: the viewer's click handler, MethodOnClick, goes onto published events.
    // ObjectInspector puts it onto Obj's event EventType; a class without that event stays
    // unchanged. The others apply it to a form's components: every one's OnClick, the tiles of
    // ObjClassName ("Du_TImageList_...") as their EventType (OnDblClick), one named component.
    void ObjectInspector(classlib::TObject* Obj, const QString& EventType);
    void SetEventHandlerForAllObjects(classlib::TComponent* form);
    void SetFakeEventHandlerForObjects(classlib::TComponent* form, const QString& ObjClassName,
                                       const QString& EventType);
    void SetEventHandlerForOneObject(classlib::TComponent* form, classlib::TComponent* AnObject,
                                     const QString& EventType);

    // The viewer's click handler, kept as the raw code/data pair MethodOnClick that the
    // components' events receive.
    void SetClickHandler(TNotifyEvent handler);
    TMethod MethodOnClick;

private:
    void RenewSuppliedReferences(classlib::TComponent* form);
    // Hands each of ImportedObjects to its plug-in, as a component of form under its own name.
    void SupplyImportedObjects(classlib::TComponent* form);
    void SupplyClass(classlib::TComponent* container, classlib::TComponent* placeholder,
                     const QString& className, bool RuntimeView);

    // The handler MethodOnClick calls; shared, so a copied view calls the same.
    std::shared_ptr<TNotifyEvent> clickHandler_;
    // Placeholders offered to the plug-ins during this load: each is offered once, however often
    // a walk meets it.
    std::unordered_set<const classlib::TComponent*> offered_;
    // Names (lower case) of the components plug-ins supplied during this load: references to them
    // read before they existed are followed again after the walk.
    QStringList supplied_;
};

} // namespace engine
