/*
 * Builds tagged property values and describes them in short phrases for messages. A factory starts
 * from a default TValue, whose tag is Null, sets the tag and fills the field that goes with it, so
 * the remaining fields keep their defaults. Describe picks its phrase by the tag and reads only
 * the matching field. Code that fills a value by hand has to keep tag and field in step the same
 * way.
 */
#include "classlib/value.h"

namespace classlib {

TValue TValue::Int(qint64 v) {
    TValue r;
    r.type = Type::Integer;
    r.integer = v;
    return r;
}

TValue TValue::Str(QString v) {
    TValue r;
    r.type = Type::String;
    r.text = std::move(v);
    return r;
}

TValue TValue::Id(QString v) {
    TValue r;
    r.type = Type::Ident;
    r.text = std::move(v);
    return r;
}

TValue TValue::Bool(bool v) {
    TValue r;
    r.type = Type::Boolean;
    r.boolean = v;
    return r;
}

TValue TValue::Float(double v, FloatKind kind) {
    TValue r;
    r.type = Type::Float;
    r.number = v;
    r.floatKind = kind;
    return r;
}

TValue TValue::SetOf(QStringList v) {
    TValue r;
    r.type = Type::Set;
    r.set = std::move(v);
    return r;
}

TValue TValue::Bin(QByteArray v) {
    TValue r;
    r.type = Type::Binary;
    r.binary = std::move(v);
    return r;
}

TValue TValue::NilValue() {
    TValue r;
    r.type = Type::Nil;
    return r;
}

QString TValue::Describe() const {
    switch (type) {
    case Type::Null:
        return QStringLiteral("nothing");
    case Type::Integer:
        return QStringLiteral("integer %1").arg(integer);
    case Type::Float:
        return QStringLiteral("float %1").arg(number);
    case Type::String:
        // Only the first 40 characters are quoted and nothing marks the cut.
        return QStringLiteral("string '%1'").arg(text.left(40));
    case Type::Ident:
        return QStringLiteral("identifier %1").arg(text);
    case Type::Boolean:
        return boolean ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Set:
        return QStringLiteral("set [%1]").arg(set.join(QStringLiteral(", ")));
    case Type::Binary:
        return QStringLiteral("binary data of %1 bytes").arg(binary.size());
    case Type::List:
        return QStringLiteral("list of %1 values").arg(list.size());
    case Type::Collection:
        return QStringLiteral("collection of %1 items").arg(items.size());
    case Type::Nil:
        return QStringLiteral("nil");
    }
    // Each enumerator returns above, so an empty text comes only from a tag outside the enum.
    return {};
}

} // namespace classlib
