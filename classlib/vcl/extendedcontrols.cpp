#include "classlib/vcl/extendedcontrols.h"

namespace vcl {

std::span<const ControlKind> ExtendedControlKinds() {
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
    if (const classlib::TValue* v = object.Value(name); v && v->type == classlib::TValue::Type::List)
        for (const classlib::TValue& item : v->list)
            if (item.type == classlib::TValue::Type::Integer)
                out.push_back(int(item.integer));
    return out;
}

QStringList Lines(TPersistent& object, const QString& name) {
    if (auto* strings = dynamic_cast<classlib::TStrings*>(object.SubObject(name)))
        return strings->Lines().ToStringList();
    return {};
}

QColor ShownColor(qint64 color) {
    // Windows' default system colours by index, until the shared colour table lands.
    static const QRgb system[] = {0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464,
                                  0x000000, 0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7,
                                  0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF,
                                  0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1, 0x000000};
    if ((color & 0xFF000000) == 0xFF000000 || color < 0) {
        const int index = int(color & 0xFF);
        return index < int(std::size(system)) ? QColor(system[index]) : QColor(Qt::black);
    }
    if (color == 0x1FFFFFFF)
        return QColor(Qt::transparent);
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

QColor ColorValue(const TPersistent& object, const QString& name, qint64 fallback) {
    return ShownColor(object.IntValue(name, fallback));
}

} // namespace vcl
