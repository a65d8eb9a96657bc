#include "classlib/fmx/fmxlibrary.h"

#include "classlib/classes.h"
#include "classlib/fmx/controls.h"
#include "classlib/fmx/fmxschema.h"
#include "classlib/uihooks.h"
#include "classlib/widgets/widgetcontrol.h"

namespace fmx {

namespace {

// Stands in for the application's main form while no window is there: created forms have an
// owner, as in FireMonkey. It lives for the whole run, like a main form.
TComponent* StandInMainForm() {
    static TComponent* standIn =
        new TComponent(classlib::Schema().FindClass(QStringLiteral("TFmxObject")), nullptr);
    return standIn;
}

} // namespace

void InstallFmxLibrary() {
    static const bool installed = [] {
        AddFmxSchema(classlib::Schema());
        classlib::SetLibraryFactory(CreateFmxComponent);
        // Every component class the schema declares, the created form's class and the carrier of a
        // frame among them: the known-class list decides what becomes a placeholder, and the reader
        // creates what a plug-in's text or an action list names beyond it.
        for (const classlib::TClassInfo* c : classlib::Schema().Classes())
            if (c->InheritsFrom(QStringLiteral("TComponent")))
                classlib::RegisterClass(c->name);
        if (!classlib::MainForm())
            classlib::SetMainFormHandler(StandInMainForm);
        widgets::InstallUiHooks();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace fmx
