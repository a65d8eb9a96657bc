#pragma once
// Run-time type information of the class library: the published properties of each class, their
// types, and the identifiers their values use. Everything here is data read from a schema text
// (see schema.h); nothing is generated from C++ declarations.

#include "classlib/value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

namespace classlib {

struct TClassInfo;

enum class TTypeKind {
    Integer,
    Int64,
    Char,
    Enumeration,
    Boolean,
    Set,
    Float,
    String,
    Class,
    Method,
    Variant,
    Any
};

struct TTypeInfo {
    QString name;
    TTypeKind kind = TTypeKind::Any;
    qint64 minValue = 0; // integers: the range a value must fit
    qint64 maxValue = 0;
    QStringList idents; // enumeration: identifiers in ordinal order
    // Enumeration: the first Delphi version ("11", "12") that has an identifier, by its lower-case
    // name; identifiers not named here are in 10.4 or before.
    QHash<QString, QString> identSince;
    const TTypeInfo* elementType = nullptr; // set: its enumeration
    // Integers named by identifiers (clRed, crHandPoint); in an enumeration, older names of its
    // identifiers with their ordinals (alTop for Top). Keys lower case.
    QHash<QString, qint64> constants;
    QString hexPrefix; // integers: an identifier of this prefix and hex digits is their number (xFF1F2F3F)
    const TClassInfo* classInfo = nullptr; // class-typed properties

    int IdentOrdinal(
        const QString& ident) const; // -1 when not an identifier of this enumeration (or an older name)
    bool ConstantValue(const QString& ident, qint64& value) const;
    // The first Delphi version that has ident (or an older name of it); empty: 10.4 or before.
    QString IdentSince(const QString& ident) const;
};

// What a class is to the reader: the root of its ancestry decides.
enum class TClassRole { Persistent, Component, Collection, CollectionItem, Strings };

struct TPropInfo {
    QString name;
    const TTypeInfo* type = nullptr;
    bool streamedOnly =
        false; // written by the class for streaming, not published (ExplicitLeft, Picture.Data)
    // A component the owning class creates itself (EditLabel of a labeled edit, Dialog of a file
    // action): its properties are written with dotted names like a sub-object's, though the type is
    // a component class; a value naming another component is a reference as usual.
    bool subComponent = false;
    QString since; // the first Delphi version that publishes it ("11", "12"); empty: 10.4 or before
};

// A property name as a hash key that ignores the letter case of ASCII letters, as Pascal
// identifiers do, without making a lower-case copy for every look-up.
struct TPropName {
    QString text;
    friend bool operator==(const TPropName& a, const TPropName& b) {
        return a.text.size() == b.text.size() && a.text.compare(b.text, Qt::CaseInsensitive) == 0;
    }
};
size_t qHash(const TPropName& key, size_t seed = 0) noexcept;

struct TClassInfo {
    QString name;
    const TClassInfo* parent = nullptr;
    TClassRole role = TClassRole::Persistent;
    const TClassInfo* itemClass = nullptr; // collections: the class of their items
    std::vector<TPropInfo> ownProps;
    std::vector<std::pair<QString, TValue>> ownDefaults; // values the constructor sets (Width of a button)
    // A sub-object whose objects a class of the project may add to (a list view appearance's): a name
    // it does not know is read past, and the class is named by this property of the component read.
    QString openNamedBy;

    // Own and inherited property by name, without regard to case; null when the class has none.
    const TPropInfo* FindProp(const QString& propName) const;
    // All published properties (not the streamed-only ones), own and inherited, sorted by name;
    // collected once per class, on first use.
    const std::vector<const TPropInfo*>& PublishedProps() const;
    bool InheritsFrom(const QString& className) const;
    bool PublishesEvent(const QString& eventName) const;
    // The default a constructor gives the property, nearest class first; null when none.
    const TValue* DefaultOf(const QString& propName) const;

private:
    friend class TSchema;
    QHash<TPropName, const TPropInfo*> allProps_; // own and inherited
    // What is the same for every object of the class, made when first asked for and dropped when
    // the schema changes the class.
    mutable std::atomic<bool> cached_{false};
    mutable std::mutex cacheMutex_;
    mutable std::vector<const TPropInfo*> published_;
    mutable QHash<TPropName, const TValue*> defaults_; // nearest class's default first
    void FillCaches() const;
    void DropCaches();
};

} // namespace classlib
