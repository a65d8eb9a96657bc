#include "classlib/vcl/vcllibrary.h"

#include "classlib/classes.h"
#include "classlib/vcl/control.h"
#include "classlib/vcl/vclschema.h"
#include "classlib/widgets/widgetcontrol.h"

namespace vcl {

void InstallVclLibrary() {
    static const bool installed = [] {
        AddVclSchema(classlib::Schema());
        classlib::SetLibraryFactory(CreateVclComponent);
        // Objects inside an action manager stay as the form text has them, so the reader creates
        // every standard action by its class name.
        for (const classlib::TClassInfo* c : classlib::Schema().Classes())
            if (c->InheritsFrom(QStringLiteral("TBasicAction")))
                classlib::RegisterClass(c->name);
        widgets::InstallUiHooks();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace vcl
