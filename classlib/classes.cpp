/*
 * Classes are kept in one hash keyed by lower-cased name, each entry pairing the schema's class
 * info with a creating function. The schema must know a class before it is registered.
 * CreateComponent then finds the entry and calls its function with that info and the owner.
 */
#include "classlib/classes.h"

#include "classlib/errors.h"
#include "support/texthelpers.h"

#include <QHash>

namespace classlib {

namespace {

QHash<QString, TRegisteredClass>& Registry() {
    static QHash<QString, TRegisteredClass> registry;
    return registry;
}

TComponentFactory& LibraryFactory() {
    static TComponentFactory factory = CreatePlainComponent;
    return factory;
}

} // namespace

void SetLibraryFactory(TComponentFactory create) {
    LibraryFactory() = create;
}

// The factory is read now and stored in the entry, so a later SetLibraryFactory leaves classes
// registered before it as they are.
void RegisterClass(const QString& name) {
    RegisterClass(name, LibraryFactory());
}

TSchema& Schema() {
    static TSchema schema;
    return schema;
}

void RegisterClass(const QString& name, TComponentFactory create) {
    const TClassInfo* info = Schema().FindClass(name);
    if (!info)
        throw Exception(QStringLiteral("Class %1 has no published-property schema").arg(name));
    Registry().insert(support::AsciiLower(name), {info, create});
}

// The pointer leads into the hash, so a later registration may invalidate it.
const TRegisteredClass* FindRegisteredClass(const QString& name) {
    const auto it = Registry().constFind(support::AsciiLower(name));
    return it == Registry().constEnd() ? nullptr : &*it;
}

TComponent* CreateComponent(const QString& className, TComponent* owner) {
    const TRegisteredClass* cls = FindRegisteredClass(className);
    if (!cls)
        throw Exception(QStringLiteral("Class %1 not found").arg(className));
    return cls->create(cls->classInfo, owner);
}

TComponent* CreatePlainComponent(const TClassInfo* classInfo, TComponent* owner) {
    return new TComponent(classInfo, owner);
}

} // namespace classlib
