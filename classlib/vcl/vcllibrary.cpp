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
        widgets::InstallUiHooks();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace vcl
