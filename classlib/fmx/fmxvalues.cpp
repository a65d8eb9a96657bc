/*
 * Reads typed values out of stored properties and falls back to the caller's default when a
 * property is unset or holds another type. Each reader accepts a null object, so the result of Sub
 * can be passed straight on without a check. Nothing here reports an error: an unusable value
 * reads like a missing one.
 */
#include "classlib/fmx/fmxvalues.h"

#include "classlib/typinfo.h"

namespace fmx::values {

using classlib::TPersistent;
using classlib::TValue;

const TPersistent* Sub(const TPersistent* object, const QString& name) {
    return object ? const_cast<TPersistent*>(object)->SubObject(name) : nullptr;
}

QColor AlphaColor(quint32 argb) {
    // fromRgba keeps the alpha byte, which the plain QColor(QRgb) constructor would drop.
    return QColor::fromRgba(QRgb(argb));
}

QColor ColorValue(const TPersistent* object, const QString& name, quint32 fallback) {
    const TValue* v = object ? object->Value(name) : nullptr;
    if (!v || v->type != TValue::Type::Integer)
        return AlphaColor(fallback);
    // The mask keeps the low 32 bits, so a colour written signed comes out right: -65536 becomes
    // 0xFFFF0000, opaque red.
    return AlphaColor(quint32(v->integer & 0xFFFFFFFF));
}

qreal FloatValue(const TPersistent* object, const QString& name, qreal fallback) {
    const TValue* v = object ? object->Value(name) : nullptr;
    if (!v)
        return fallback;
    if (v->type == TValue::Type::Float)
        return v->number;
    // Whole numbers may be stored as integers, so both types count.
    if (v->type == TValue::Type::Integer)
        return qreal(v->integer);
    return fallback;
}

bool SetHas(const TPersistent* object, const QString& name, const QString& element, bool whenUnset) {
    const TValue* v = object ? object->Value(name) : nullptr;
    if (!v || v->type != TValue::Type::Set)
        return whenUnset;
    const classlib::TPropInfo* prop = object->ClassInfo()->FindProp(name);
    const classlib::TTypeInfo* enumType = prop && prop->type ? prop->type->elementType : nullptr;
    // Stays -1 when the property has no known element type; names are then compared as text only.
    const int wanted = enumType ? enumType->IdentOrdinal(element) : -1;
    for (const QString& e : v->set) {
        if (e.compare(element, Qt::CaseInsensitive) == 0)
            return true;
        // Two names with the same ordinal mean the same element. Requiring wanted >= 0 keeps an
        // unknown element from matching another unknown name.
        if (enumType && wanted >= 0 && enumType->IdentOrdinal(e) == wanted)
            return true;
    }
    // A stored set without the element, even an empty one, gives false rather than whenUnset.
    return false;
}

QString IdentOr(const TPersistent* object, const QString& name, const QString& fallback) {
    const QString ident = object ? object->IdentValue(name) : QString();
    return ident.isEmpty() ? fallback : ident;
}

QPointF PointValue(const TPersistent* object, const QString& name, QPointF fallback) {
    const TPersistent* pos = Sub(object, name);
    if (!pos)
        return fallback;
    // X and Y fall back separately, so a position may store just one of them.
    QPointF p(FloatValue(pos, QStringLiteral("X"), fallback.x()),
              FloatValue(pos, QStringLiteral("Y"), fallback.y()));
    const QString whole = pos->StrValue(QStringLiteral("Point"));
    if (!whole.isEmpty()) {
        // '(10,20)' gives 10 and 20, and overrides X and Y only if both parts parse.
        const QStringList parts =
            QString(whole).remove(QLatin1Char('(')).remove(QLatin1Char(')')).split(QLatin1Char(','));
        bool okX = false, okY = false;
        const double x = parts.value(0).trimmed().toDouble(&okX);
        // value(1) gives an empty string when there is no comma, so the conversion fails instead
        // of reading past the list.
        const double y = parts.value(1).trimmed().toDouble(&okY);
        if (okX && okY)
            p = QPointF(x, y);
    }
    return p;
}

QByteArray BinaryValue(const TPersistent* object, const QString& name) {
    const TValue* v = object ? object->Value(name) : nullptr;
    return v && v->type == TValue::Type::Binary ? v->binary : QByteArray();
}

} // namespace fmx::values
