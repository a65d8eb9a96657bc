#pragma once
// Which C++ class stands for which class of a class library: tables of class names and creators,
// looked up for a class and then its ancestors, so a class without an entry is created as its
// nearest listed ancestor. Each library keeps one table per family of controls.

#include "classlib/component.h"

#include <QHash>
#include <QString>
#include <initializer_list>
#include <span>

namespace classlib {

using ControlCreator = TComponent* (*)(const TClassInfo* classInfo, TComponent* owner);

struct ControlKind {
    const char* className;
    ControlCreator create;
};

template <typename T> TComponent* Create(const TClassInfo* classInfo, TComponent* owner) {
    return new T(classInfo, owner);
}

// The entries of several tables, found by class name without regard to case.
class TControlKinds {
public:
    TControlKinds(std::initializer_list<std::span<const ControlKind>> tables);
    // The creator for a class: its own entry or its nearest ancestor's; null when none is listed.
    ControlCreator Find(const TClassInfo* classInfo) const;

private:
    QHash<QString, ControlCreator> kinds_;
};

} // namespace classlib
