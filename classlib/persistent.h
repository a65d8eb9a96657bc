#pragma once
// Objects with published properties. A persistent object keeps the values the stream gave it by
// property name; what a class does with a value (a control moves its widget) it does in SetValue.
// Class-typed properties hold sub-objects (Font, Items, Panels), created on first use.

#include "classlib/events.h"
#include "classlib/stringlist.h"
#include "classlib/typinfo.h"
#include "classlib/value.h"

#include <QHash>
#include <memory>
#include <vector>

namespace classlib {

class TObject {
public:
    explicit TObject(const TClassInfo* classInfo) : classInfo_(classInfo) {}
    virtual ~TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    const TClassInfo* ClassInfo() const { return classInfo_; }
    const QString& ClassName() const { return classInfo_->name; }

private:
    const TClassInfo* classInfo_;
};

class TPersistent : public TObject {
public:
    using TObject::TObject;

    // The value stored for the property, else the class's default for it, else null.
    const TValue* Value(const QString& name) const;
    qint64 IntValue(const QString& name, qint64 fallback = 0) const;
    QString StrValue(const QString& name) const;
    bool BoolValue(const QString& name, bool fallback = false) const;
    QString IdentValue(const QString& name) const;
    bool HasStoredValue(const QString& name) const { return Stored(name) != nullptr; }

    // Stores a value checked against prop's type; classes override to act on it.
    virtual void SetValue(const TPropInfo& prop, const TValue& value);
    // Stores by name; raises Exception when the class has no such property.
    void SetValue(const QString& name, const TValue& value);

    // The sub-object a class-typed property holds (Font, Items, Panels, a labeled edit's EditLabel);
    // null for other properties and for references to components.
    TPersistent* SubObject(const TPropInfo& prop);
    TPersistent* SubObject(const QString& name);
    // The same for reading only: the sub-object made so far, else one shared by every object whose
    // property was never set, holding nothing and answering with its class's defaults. Reading a
    // control's Margins or Font then makes no object of its own.
    const TPersistent* SubObjectForReading(const QString& name) const;

    // Published events hold a raw code/data pair; Fire calls it with sender.
    void SetMethodProp(const QString& name, const TMethod& method);
    TMethod MethodProp(const QString& name) const;
    static void Fire(const TMethod& method, TObject* sender);

protected:
    virtual std::unique_ptr<TPersistent> CreateSubObject(const TClassInfo* cls);

private:
    const TValue* Stored(const QString& name) const;

    // The values the stream set, by the property's own name. An object holds a handful, so a flat
    // list is both quicker to search than a hash and a fraction of its memory; a name is compared
    // as given first, since callers mostly spell it as the schema does.
    std::vector<std::pair<QString, TValue>> values_;
    std::vector<std::pair<QString, std::unique_ptr<TPersistent>>> subObjects_; // by property name, as values_
    std::vector<std::pair<QString, TMethod>> methods_; // by the event's name as given, as values_
};

// Code of a TMethod: called with the method's Data and the sender.
using TMethodCode = void (*)(void* data, TObject* sender);

class TCollectionItem : public TPersistent {
public:
    using TPersistent::TPersistent;
};

class TCollection : public TPersistent {
public:
    using TPersistent::TPersistent;
    int Count() const { return int(items_.size()); }
    TCollectionItem* Items(int index) const { return items_[size_t(index)].get(); }
    TCollectionItem* Add();
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TCollectionItem>> items_;
};

// A string list as a property (Items, Lines); its lines stream as the list value "Strings".
class TStrings : public TPersistent {
public:
    using TPersistent::TPersistent;
    TStringList& Lines() { return lines_; }
    const TStringList& Lines() const { return lines_; }
    void SetValue(const TPropInfo& prop, const TValue& value) override;

private:
    TStringList lines_;
};

} // namespace classlib
