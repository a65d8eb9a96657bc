/*
 * Flattens the tables into one hash under lower-case names and walks a class's parent chain until
 * a name is found; a name listed twice keeps the later creator.
 */
#include "classlib/classkinds.h"

namespace classlib {

TControlKinds::TControlKinds(std::initializer_list<std::span<const ControlKind>> tables) {
    for (auto table : tables)
        for (const ControlKind& kind : table)
            kinds_.insert(QString::fromLatin1(kind.className).toLower(), kind.create);
}

ControlCreator TControlKinds::Find(const TClassInfo* classInfo) const {
    for (const TClassInfo* cls = classInfo; cls; cls = cls->parent)
        if (ControlCreator create = kinds_.value(cls->name.toLower()))
            return create;
    return nullptr;
}

} // namespace classlib
