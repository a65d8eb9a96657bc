#pragma once
// A property value as the component stream carries it, before a class gives it its type.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>
#include <vector>

namespace classlib {

struct TValue;

// One item of a collection value: its optional order value, then its properties.
struct TCollectionItemValue {
    std::vector<std::pair<QString, TValue>> properties;
    // Made where TValue is complete (below): clang would otherwise instantiate them here.
    TCollectionItemValue();
    TCollectionItemValue(const TCollectionItemValue&);
    TCollectionItemValue(TCollectionItemValue&&) noexcept;
    TCollectionItemValue& operator=(const TCollectionItemValue&);
    TCollectionItemValue& operator=(TCollectionItemValue&&) noexcept;
    ~TCollectionItemValue();
};

struct TValue {
    enum class Type { Null, Integer, Float, String, Ident, Boolean, Set, Binary, List, Collection, Nil };
    // Which float the stream named: the text form marks Single, Currency and Date with a suffix.
    enum class FloatKind { Extended, Single, Currency, Date, Double };

    Type type = Type::Null;
    qint64 integer = 0;
    double number = 0;
    FloatKind floatKind = FloatKind::Extended;
    bool boolean = false;
    QString text;                            // String, Ident
    QStringList set;                         // Set
    QByteArray binary;                       // Binary
    std::vector<TValue> list;                // List
    std::vector<TCollectionItemValue> items; // Collection

    static TValue Int(qint64 v);
    static TValue Str(QString v);
    static TValue Id(QString v);
    static TValue Bool(bool v);
    static TValue Float(double v, FloatKind kind = FloatKind::Extended);
    static TValue SetOf(QStringList v);
    static TValue Bin(QByteArray v);
    static TValue NilValue();

    bool IsNull() const { return type == Type::Null; }
    // A short description for error messages: "integer", "string 'abc'", "identifier alTop".
    QString Describe() const;
};

inline TCollectionItemValue::TCollectionItemValue() = default;
inline TCollectionItemValue::TCollectionItemValue(const TCollectionItemValue&) = default;
inline TCollectionItemValue::TCollectionItemValue(TCollectionItemValue&&) noexcept = default;
inline TCollectionItemValue& TCollectionItemValue::operator=(const TCollectionItemValue&) = default;
inline TCollectionItemValue& TCollectionItemValue::operator=(TCollectionItemValue&&) noexcept = default;
inline TCollectionItemValue::~TCollectionItemValue() = default;

} // namespace classlib
