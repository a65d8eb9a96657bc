#pragma once
// The engine object: one per viewer window, alive for the whole run. It holds the lists that
// describe the last form file loaded, the viewer's callbacks and the created form.

#include "classlib/component.h"
#include "classlib/events.h"
#include "classlib/stringlist.h"
#include "engine/dialect.h"
#include "engine/eventindex.h"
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
    QStringList errors;   // every "Fehler: " line of slMissing after the load, in its order
    QStringList skipped;  // those of errors that name what a lenient load left out
    QStringList missing;  // the classes still missing (slMissing without its "Fehler: " lines)
    QStringList supplied; // the classes a plug-in supplied, each once, in the order supplied
};

// Puts a created form where the viewer shows it (parents and shows it) before its placeholders
// go to the plug-ins.
using PlaceForm = std::function<void(classlib::TComponent* form)>;

using classlib::TMethod;
using classlib::TNotifyEvent;
using classlib::TStringList;

class TDFMView {
public:
    explicit TDFMView(const Dialect& dialect);

    const Dialect& dialect() const { return dialect_; }

    // Appends one entry per event line of SL to slEventHandlers: "Button1:OnClick = Button1Click".
    void GetEventHandlers(const TStringList& SL);
    // The event menu of one object: empty, or heading "Button1 (TButton)", separator, and one entry
    // per index entry that contains AnObjName + ":On", in index order; then, for an object linked
    // to an action, the action's OnExecute entry in full ("actSave:OnExecute = actSaveExecute").
    std::vector<EventMenuItem> GetEventsForObject(const QString& AnObjName,
                                                  const QString& AnObjClassName) const;
    // The actions that the objects named AnObjName in slOrgDFM are linked to ("Action = actSave"
    // among an object's own properties), as the form text names them.
    QStringList LinkedActions(const QString& AnObjName) const;

    // Rewrites every object of sl whose class neither slExportedClasses nor the known-class list has
    // into a missing-class placeholder, records it, and tells whether there was one.
    void CheckForUnknownComponents(TStringList& sl, const TStringList& slExportedClasses,
                                   bool& HasUnknownClasses);
    // Adds an unknown class to slMissing and, with the object's line number, to slUnknownClassesOffset.
    void RecordUnknownClass(const QString& classText, qintptr line);

    // FMX only: the target platform chosen by the form file's name ("Windows", "Android", "Mac",
    // "iPad", "iPhone") and the scale each load resets to 1.0.
    QString APlatform;
    long double AScaleX = 1.0L;
    long double AScaleY = 1.0L;

    // The root's class as the form text of the last load names it ("TForm1"): the class whose
    // methods the form's handlers are.
    QString RootClass;
    // The text as read, after the root line was rewritten; each line keeps its line number.
    TStringList slOrgDFM{classlib::dupAccept, false};
    // Missing class names and "Fehler: " lines, sorted, each once without regard to case.
    TStringList slMissing{classlib::dupIgnore, true};
    // The event index of the last load, in text order ("Button1:OnClick = Button1Click").
    TStringList slEventHandlers{classlib::dupIgnore, false};
    // Each unknown object the rewriting replaced: class name, object's line number as value.
    TStringList slUnknownClassesOffset;
    // Unknown classes a plug-in supplied after the load.
    TStringList slFoundClasses{classlib::dupIgnore, false};

    classlib::TReaderError EventOnError;
    classlib::TMouseMoveEvent EventMouseMove;
    TNotifyEvent EventOnDblClick;
    TNotifyEvent EventOnClick;
    TNotifyEvent EventOnResize;
    bool NeedFullWin = false; // FMX: set by the viewer after each load, true when a class is missing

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

    // The plug-ins the class-supply step asks; the program's own unless a caller sets others.
    const plugins::TPlugInList* PlugIns = &plugins::ProgramPlugIns();
    // The first plug-in that lists CName (any letter case) and can supply it; null when none.
    const plugins::TDFMPlugin* GetPlugInForClass(const QString& CName) const;

    // Click interception. ObjectInspector puts MethodOnClick onto Obj's published event EventType;
    // a class without that event stays unchanged. The three others apply it to a form's components.
    void ObjectInspector(classlib::TObject* Obj, const QString& EventType, const TNotifyEvent& Event);
    void SetEventHandlerForAllObjects(classlib::TComponent* form, const QString& EventType,
                                      const TNotifyEvent& Event);
    // Gives the tiles of ObjClassName ("Du_TImageList_...") Event as their EventType (OnDblClick).
    void SetFakeEventHandlerForObjects(classlib::TComponent* form, const QString& ObjClassName,
                                       const QString& EventType, const TNotifyEvent& Event);
    void SetEventHandlerForOneObject(classlib::TComponent* form, classlib::TComponent* AnObject,
                                     const QString& EventType, const TNotifyEvent& Event);

    // Sets EventOnClick and MethodOnClick (the same handler as a raw code/data pair) together;
    // likewise for the resize handler.
    void SetClickHandler(TNotifyEvent handler);
    void SetResizeHandler(TNotifyEvent handler);

    TMethod MethodOnClick;
    TMethod MethodOnResize;

private:
    void SupplyClass(classlib::TComponent* container, classlib::TComponent* placeholder,
                     const QString& className, bool RuntimeView);
    // VCL: the returned control sits at (0, 0) in the placeholder, which takes its alignment, or
    // becomes a 32 x 32 tile (designtime) or hides (runtime) when the control is invisible. The FMX
    // dialect fits a returned form differently; it comes with the FMX controls.
    void FitSuppliedControl(classlib::TComponent* container, classlib::TComponent* placeholder,
                            classlib::TComponent* result, bool RuntimeView);
    bool IsPlaceholder(const classlib::TComponent* c) const;
    QString PlaceholderClass(const classlib::TComponent* c) const;

    const Dialect& dialect_;
    // The handlers MethodOnClick and MethodOnResize call; shared, so a copied view calls the same.
    std::shared_ptr<TNotifyEvent> clickHandler_, resizeHandler_;
    // Placeholders offered to the plug-ins during this load: each is offered once, however often
    // a walk meets it.
    std::unordered_set<const classlib::TComponent*> offered_;
};

} // namespace engine
