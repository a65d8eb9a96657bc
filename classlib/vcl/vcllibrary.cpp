#include "classlib/vcl/vcllibrary.h"

#include "classlib/classes.h"
#include "classlib/vcl/clicks.h"
#include "classlib/vcl/control.h"
#include "classlib/vcl/vclschema.h"

namespace vcl {

void InstallVclLibrary() {
    static const bool installed = [] {
        AddVclSchema(classlib::Schema());
        classlib::SetLibraryFactory(CreateVclComponent);
        InstallUiHooks();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace vcl
