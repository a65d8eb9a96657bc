/*
 * Ties each dialect to its install function and its way from a component to a widget, and manages
 * the one form a test has loaded. The constructor installs the library before any form is read,
 * LoadForm replaces the form, and the destructor frees the last one.
 */
#include "tests/testsupport/formfixture.h"

#include "classlib/fmx/control.h"
#include "classlib/fmx/fmxlibrary.h"
#include "classlib/vcl/control.h"
#include "classlib/vcl/vcllibrary.h"

namespace testsupport {

namespace {

// The cast gives null both for a null pointer and for a component that is no control.
QWidget* VclWidget(classlib::TComponent* c) {
    auto* control = dynamic_cast<vcl::TControl*>(c);
    return control ? control->Widget() : nullptr;
}

QWidget* FmxWidget(classlib::TComponent* c) {
    auto* control = dynamic_cast<fmx::TFmxControl*>(c);
    return control ? control->Widget() : nullptr;
}

} // namespace

const DialectLibrary& VclLibrary() {
    // Built at the first call, so it does not depend on the order in which global objects are
    // initialised.
    static const DialectLibrary library{engine::VclDialect(), vcl::InstallVclLibrary, VclWidget};
    return library;
}

const DialectLibrary& FmxLibrary() {
    static const DialectLibrary library{engine::FmxDialect(), fmx::InstallFmxLibrary, FmxWidget};
    return library;
}

FormFixture::FormFixture(const DialectLibrary& library) : library_(library), view(library.dialect) {
    library.install();
}

FormFixture::~FormFixture() {
    delete view.FormDyna;
}

bool FormFixture::LoadForm(const QByteArray& text, bool runtime, const QString& baseName) {
    delete view.FormDyna;
    // Cleared before loading, so a failed load cannot leave a freed form for the destructor to
    // delete again.
    view.FormDyna = nullptr;
    return view.GetDynaForm(files.Write(baseName + QString(library_.dialect.formExtension), text), runtime);
}

classlib::TComponent* FormFixture::Find(const char* name, const classlib::TComponent* owner) const {
    if (!owner)
        owner = view.FormDyna;
    return owner ? owner->FindComponent(QString::fromLatin1(name)) : nullptr;
}

} // namespace testsupport
