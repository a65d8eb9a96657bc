#pragma once
// Reads form text into a live VCL form, as the class library's reader does for the viewer.

#include "classlib/classes.h"
#include "classlib/vcl/control.h"
#include "classlib/vcl/vcllibrary.h"
#include "tests/testsupport/formreading.h"

#include <memory>

namespace testsupport {

// Every component class of the VCL schema, registered for the reader once.
inline void RegisterVclClasses() {
    static const bool registered = [] {
        vcl::InstallVclLibrary();
        for (const classlib::TClassInfo* cls : classlib::Schema().Classes())
            if (cls->InheritsFrom(QStringLiteral("TComponent")))
                classlib::RegisterClass(cls->name);
        return true;
    }();
    Q_UNUSED(registered);
}

inline std::unique_ptr<vcl::TControl> ReadVclForm(const QString& text) {
    RegisterVclClasses();
    return ReadFormText<vcl::TControl>(text, QStringLiteral("TForm"));
}

inline vcl::TControl* ControlOf(vcl::TControl* form, const char* name) {
    if (form->Name() == QLatin1String(name))
        return form;
    return dynamic_cast<vcl::TControl*>(form->FindComponent(QString::fromLatin1(name)));
}

} // namespace testsupport
