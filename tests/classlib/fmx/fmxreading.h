#pragma once
// Reads FMX form streams into plain components, without widgets: what the drawing tools and the
// style sets need.

#include "classlib/classes.h"
#include "classlib/fmx/fmxschema.h"
#include "tests/testsupport/formreading.h"

#include <memory>
#include <string>

namespace fmxtest {

// Every component class of the FMX schema, created as a plain component.
inline void InstallFmxClasses() {
    static const bool installed = [] {
        fmx::AddFmxSchema(classlib::Schema());
        for (const classlib::TClassInfo* cls : classlib::Schema().Classes())
            if (cls->InheritsFrom(QStringLiteral("TComponent")))
                classlib::RegisterClass(cls->name, classlib::CreatePlainComponent);
        return true;
    }();
    Q_UNUSED(installed);
}

// A binary stream read into a TForm; leniently, what does not fit is left out, else it raises.
inline std::unique_ptr<classlib::TComponent> ReadForm(const std::string& stream, bool lenient) {
    InstallFmxClasses();
    return testsupport::ReadFormStream(stream, QStringLiteral("TForm"), lenient);
}

} // namespace fmxtest
