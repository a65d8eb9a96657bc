#pragma once
// The process-wide class registry: classes found by name, without regard to case, and created
// through their factory. The schema describes what each registered class publishes.

#include "classlib/component.h"
#include "classlib/schema.h"

#include <QString>

namespace classlib {

using TComponentFactory = TComponent* (*)(const TClassInfo* classInfo, TComponent* owner);

struct TRegisteredClass {
    const TClassInfo* classInfo;
    TComponentFactory create;
};

// The schema of this process's class library; a program adds its dialect's declarations at start.
TSchema& Schema();

// The factory of the class library that this program links (the VCL or FMX controls): it can create
// every class its schema declares. Until one is installed, classes are created as plain components.
void SetLibraryFactory(TComponentFactory create);

// Registers name for the reader; the schema must declare the class. Registering again replaces.
void RegisterClass(const QString& name, TComponentFactory create);
void RegisterClass(const QString& name); // with the library's factory
const TRegisteredClass* FindRegisteredClass(const QString& name);
// Creates a registered class; raises Exception "Class TFoo not found" otherwise.
TComponent* CreateComponent(const QString& className, TComponent* owner);

// A factory for classes that need nothing beyond the generic component.
TComponent* CreatePlainComponent(const TClassInfo* classInfo, TComponent* owner);

} // namespace classlib
