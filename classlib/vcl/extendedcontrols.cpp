/*
 * Joins the tables of the extended families into one and turns stored property values into sets,
 * numbers, integer lists and colours for the controls that read them.
 */
#include "classlib/vcl/extendedcontrols.h"

#include "classlib/vcl/colors.h"

namespace vcl {

std::span<const ControlKind> ExtendedControlKinds() {
    // The returned span points into this vector, so it has to be static and stay unchanged once
    // filled.
    static const std::vector<ControlKind> kinds = [] {
        std::vector<ControlKind> all;
        for (auto table : {GridKinds(), ButtonRowKinds(), RangeControlKinds(), PickerKinds(),
                           ColorControlKinds(), ModernControlKinds(), FileControlKinds(), StandInKinds()})
            all.insert(all.end(), table.begin(), table.end());
        return all;
    }();
    return kinds;
}

QStringList SetElements(const TPersistent& object, const QString& name, const QStringList& fallback) {
    const classlib::TValue* v = object.Value(name);
    // A stored empty set comes back empty; only a missing value or another type gives the
    // fallback.
    return v && v->type == classlib::TValue::Type::Set ? v->set : fallback;
}

double FloatValue(const TPersistent& object, const QString& name, double fallback) {
    const classlib::TValue* v = object.Value(name);
    if (v && v->type == classlib::TValue::Type::Float)
        return v->number;
    if (v && v->type == classlib::TValue::Type::Integer)
        return double(v->integer);
    return fallback;
}

std::vector<int> IntList(const TPersistent& object, const QString& name) {
    std::vector<int> out;
    // Items that are not integers are dropped, so the ones after them move up a place.
    if (const classlib::TValue* v = object.Value(name); v && v->type == classlib::TValue::Type::List)
        for (const classlib::TValue& item : v->list)
            if (item.type == classlib::TValue::Type::Integer)
                out.push_back(int(item.integer));
    return out;
}

QColor ColorValue(const TPersistent& object, const QString& name, qint64 fallback) {
    return ToQColor(object.IntValue(name, fallback));
}

} // namespace vcl
