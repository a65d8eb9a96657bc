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

// Registers name with the factory; the schema must declare the class. Registering again replaces.
void RegisterClass(const QString& name, TComponentFactory create);
const TRegisteredClass* FindRegisteredClass(const QString& name);
// Creates a registered class; raises Exception "Class TFoo not found" otherwise.
TComponent* CreateComponent(const QString& className, TComponent* owner);

// A factory for classes that need nothing beyond the generic component.
TComponent* CreatePlainComponent(const TClassInfo* classInfo, TComponent* owner);

} // namespace classlib
