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
#include <unordered_map>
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
    bool HasStoredValue(const QString& name) const { return values_.contains(name.toLower()); }

    // Stores a value checked against prop's type; classes override to act on it.
    virtual void SetValue(const TPropInfo& prop, const TValue& value);
    // Stores by name; raises Exception when the class has no such property.
    void SetValue(const QString& name, const TValue& value);

    // The sub-object a class-typed property holds (Font, Items, Panels, a labeled edit's EditLabel);
    // null for other properties and for references to components.
    TPersistent* SubObject(const TPropInfo& prop);
    TPersistent* SubObject(const QString& name);

    // Published events hold a raw code/data pair; Fire calls it with sender.
    void SetMethodProp(const QString& name, const TMethod& method);
    TMethod MethodProp(const QString& name) const;
    static void Fire(const TMethod& method, TObject* sender);

protected:
    virtual std::unique_ptr<TPersistent> CreateSubObject(const TClassInfo* cls);

private:
    QHash<QString, TValue> values_;
    std::unordered_map<QString, std::unique_ptr<TPersistent>> subObjects_;
    QHash<QString, TMethod> methods_;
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
