#include "classlib/vcl/controlkinds.h"

#include <QHash>
#include <QString>

namespace vcl {

namespace {

const QHash<QString, ControlCreator>& AllKinds() {
    static const QHash<QString, ControlCreator> kinds = [] {
        QHash<QString, ControlCreator> all;
        for (auto table : {BaseControlKinds(), StandardControlKinds(), CommonControlKinds(),
                           ExtendedControlKinds(), ImageListKinds(), MenuKinds(), ActionKinds()})
            for (const ControlKind& kind : table)
                all.insert(QString::fromLatin1(kind.className).toLower(), kind.create);
        return all;
    }();
    return kinds;
}

} // namespace

ControlCreator FindControlCreator(const TClassInfo* classInfo) {
    for (const TClassInfo* cls = classInfo; cls; cls = cls->parent)
        if (ControlCreator create = AllKinds().value(cls->name.toLower()))
            return create;
    return nullptr;
}

} // namespace vcl
