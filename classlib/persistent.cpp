/*
 * Keeps the property values of an object in flat lists and answers reads from them, falling back
 * on the defaults of the object's class. Writes by name look up the property first and then pass
 * through the virtual SetValue, so a subclass can act on the value or keep it elsewhere, as the
 * string list does with its lines. Sub-objects are made on first writable access, while read-only
 * access to one not yet made gets an instance shared per class. Event handlers sit in a list of
 * their own.
 */
#include "classlib/persistent.h"

#include "classlib/errors.h"

#include <mutex>
#include <unordered_map>

namespace classlib {

namespace {

// The first letters are compared before the whole names in either case: names of one length mostly
// differ there already ("Left", "Font").
bool SameName(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    // Must come before front(), which needs a non-empty string; the sizes are equal here, so both
    // are empty.
    if (a.isEmpty())
        return true;
    const char16_t x = a.front().unicode(), y = b.front().unicode();
    // Setting bit 0x20 folds ASCII case: 'L' (0x4C) and 'l' (0x6C) both give 0x6C and go on to the
    // full comparison, while 'L' and 'F' end here.
    if (x != y && (x | 0x20) != (y | 0x20))
        return false;
    return a == b || a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// The pointer goes into values_, so a later SetValue that appends a property may leave it
// dangling.
const TValue* TPersistent::Stored(const QString& name) const {
    for (const auto& [key, value] : values_)
        if (SameName(key, name))
            return &value;
    return nullptr;
}

const TValue* TPersistent::Value(const QString& name) const {
    const TValue* stored = Stored(name);
    return stored ? stored : ClassInfo()->DefaultOf(name);
}

// A value of another type counts as absent: an identifier gives the fallback and is not converted
// to a number.
qint64 TPersistent::IntValue(const QString& name, qint64 fallback) const {
    const TValue* v = Value(name);
    return v && v->type == TValue::Type::Integer ? v->integer : fallback;
}

QString TPersistent::StrValue(const QString& name) const {
    const TValue* v = Value(name);
    return v && (v->type == TValue::Type::String || v->type == TValue::Type::Ident) ? v->text : QString();
}

bool TPersistent::BoolValue(const QString& name, bool fallback) const {
    const TValue* v = Value(name);
    return v && v->type == TValue::Type::Boolean ? v->boolean : fallback;
}

QString TPersistent::IdentValue(const QString& name) const {
    const TValue* v = Value(name);
    return v && v->type == TValue::Type::Ident ? v->text : QString();
}

void TPersistent::SetValue(const TPropInfo& prop, const TValue& value) {
    for (auto& [key, stored] : values_)
        if (SameName(key, prop.name)) {
            // The entry keeps the spelling it was first stored under; only the value changes.
            stored = value;
            return;
        }
    values_.emplace_back(prop.name, value);
}

void TPersistent::SetValue(const QString& name, const TValue& value) {
    const TPropInfo* prop = ClassInfo()->FindProp(name);
    if (!prop)
        throw Exception(QStringLiteral("Property %1 does not exist").arg(name));
    // Calls the virtual overload, so overrides see values set by name too. The value's type is not
    // checked on this path.
    SetValue(*prop, value);
}

TPersistent* TPersistent::SubObject(const TPropInfo& prop) {
    const TClassInfo* cls = prop.type->classInfo;
    if (prop.type->kind != TTypeKind::Class || !cls ||
        (cls->role == TClassRole::Component && !prop.subComponent))
        return nullptr;
    for (const auto& [key, object] : subObjects_)
        if (SameName(key, prop.name))
            return object.get();
    // The object lives on the heap, so the returned pointer stays valid when the list grows.
    return subObjects_.emplace_back(prop.name, CreateSubObject(cls)).second.get();
}

const TPersistent* TPersistent::SubObjectForReading(const QString& name) const {
    for (const auto& [key, object] : subObjects_)
        if (SameName(key, name))
            return object.get();
    const TPropInfo* prop = ClassInfo()->FindProp(name);
    if (!prop || prop->type->kind != TTypeKind::Class || !prop->type->classInfo ||
        (prop->type->classInfo->role == TClassRole::Component && !prop->subComponent))
        return nullptr;
    // The map is shared by all objects in the process, so the lock covers both lookup and
    // creation. Entries are never removed, which keeps returned pointers valid after the lock is
    // released.
    static std::mutex guard;
    static std::unordered_map<const TClassInfo*, std::unique_ptr<TPersistent>> unset;
    const std::lock_guard lock(guard);
    auto& shared = unset[prop->type->classInfo];
    if (!shared)
        shared = const_cast<TPersistent*>(this)->CreateSubObject(prop->type->classInfo);
    return shared.get();
}

TPersistent* TPersistent::SubObject(const QString& name) {
    const TPropInfo* prop = ClassInfo()->FindProp(name);
    return prop ? SubObject(*prop) : nullptr;
}

std::unique_ptr<TPersistent> TPersistent::CreateSubObject(const TClassInfo* cls) {
    switch (cls->role) {
    case TClassRole::Collection:
        return std::make_unique<TCollection>(cls);
    case TClassRole::Strings:
        return std::make_unique<TStrings>(cls);
    case TClassRole::CollectionItem:
        return std::make_unique<TCollectionItem>(cls);
    case TClassRole::Persistent:
    case TClassRole::Component:
        break;
    }
    return std::make_unique<TPersistent>(cls);
}

void TPersistent::SetMethodProp(const QString& name, const TMethod& method) {
    // Event names are matched exactly, case included, unlike property names.
    for (auto& [key, stored] : methods_)
        if (key == name) {
            stored = method;
            return;
        }
    methods_.emplace_back(name, method);
}

TMethod TPersistent::MethodProp(const QString& name) const {
    for (const auto& [key, method] : methods_)
        if (key == name)
            return method;
    return {};
}

void TPersistent::Fire(const TMethod& method, TObject* sender) {
    if (method.IsAssigned())
        reinterpret_cast<TMethodCode>(method.Code)(method.Data, sender);
}

TCollectionItem* TCollection::Add() {
    const TClassInfo* itemClass = ClassInfo()->itemClass;
    if (!itemClass)
        throw Exception(QStringLiteral("Collection %1 has no item class").arg(ClassName()));
    // The collection owns the item; the returned pointer holds until Clear or the collection's
    // end, even when more items are added.
    items_.push_back(std::make_unique<TCollectionItem>(itemClass));
    return items_.back().get();
}

void TStrings::SetValue(const TPropInfo& prop, const TValue& value) {
    if (prop.name.compare(QLatin1String("Strings"), Qt::CaseInsensitive) == 0 &&
        value.type == TValue::Type::List) {
        // The list replaces all earlier lines and never reaches values_, so Value("Strings") does
        // not return it; readers use Lines().
        lines_.Clear();
        for (const TValue& line : value.list)
            lines_.Add(line.text);
        return;
    }
    TPersistent::SetValue(prop, value);
}

} // namespace classlib
