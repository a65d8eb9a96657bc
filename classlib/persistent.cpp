/*
 * Stores property values, sub-objects and event methods per object, while the class info decides
 * which properties exist and what their defaults are. Storing by name looks up the property and
 * then goes through the virtual SetValue, so a class that overrides it gets those values too.
 * Reading falls back from the stored value to the class default. Sub-objects are created on first
 * request and owned by their holder.
 */
#include "classlib/persistent.h"

#include "classlib/errors.h"

namespace classlib {

const TValue* TPersistent::Value(const QString& name) const {
    const auto it = values_.constFind(name.toLower());
    // The pointer may lead into values_, so don't keep it across a later SetValue.
    return it != values_.constEnd() ? &*it : ClassInfo()->DefaultOf(name);
}

qint64 TPersistent::IntValue(const QString& name, qint64 fallback) const {
    const TValue* v = Value(name);
    // The fallback also covers a value of another type: a stored identifier is not converted to a
    // number here.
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
    values_.insert(prop.name.toLower(), value);
}

void TPersistent::SetValue(const QString& name, const TValue& value) {
    const TPropInfo* prop = ClassInfo()->FindProp(name);
    if (!prop)
        throw Exception(QStringLiteral("Property %1 does not exist").arg(name));
    SetValue(*prop, value);
}

TPersistent* TPersistent::SubObject(const TPropInfo& prop) {
    const TClassInfo* cls = prop.type->classInfo;
    // A component property counts as a mere reference and yields null unless it is marked
    // subComponent.
    if (prop.type->kind != TTypeKind::Class || !cls ||
        (cls->role == TClassRole::Component && !prop.subComponent))
        return nullptr;
    auto& slot = subObjects_[prop.name.toLower()];
    if (!slot)
        slot = CreateSubObject(cls);
    return slot.get();
}

TPersistent* TPersistent::SubObject(const QString& name) {
    const TPropInfo* prop = ClassInfo()->FindProp(name);
    return prop ? SubObject(*prop) : nullptr;
}

// The reader casts the sub-object of a Collection property to TCollection without a check, so an
// override must keep this mapping.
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
    methods_.insert(name, method);
}

TMethod TPersistent::MethodProp(const QString& name) const {
    return methods_.value(name);
}

void TPersistent::Fire(const TMethod& method, TObject* sender) {
    if (method.IsAssigned())
        reinterpret_cast<TMethodCode>(method.Code)(method.Data, sender);
}

TCollectionItem* TCollection::Add() {
    const TClassInfo* itemClass = ClassInfo()->itemClass;
    if (!itemClass)
        throw Exception(QStringLiteral("Collection %1 has no item class").arg(ClassName()));
    items_.push_back(std::make_unique<TCollectionItem>(itemClass));
    return items_.back().get();
}

void TStrings::SetValue(const TPropInfo& prop, const TValue& value) {
    if (prop.name.compare(QLatin1String("Strings"), Qt::CaseInsensitive) == 0 &&
        value.type == TValue::Type::List) {
        // The new list replaces the earlier lines and is not put into values_, so Value does not
        // show it.
        lines_.Clear();
        for (const TValue& line : value.list)
            lines_.Add(line.text);
        return;
    }
    TPersistent::SetValue(prop, value);
}

} // namespace classlib
