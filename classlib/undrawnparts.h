#pragma once
// Components whose part of a form's look holds objects the class library cannot draw (a style
// book's trees with objects of a class it lacks). The engine names each such class once in the
// missing list: the form is drawn without them.

#include <QStringList>

namespace classlib {

class IUndrawnParts {
public:
    virtual ~IUndrawnParts() = default;
    // The classes of the objects left undrawn, once each, in the order met.
    virtual QStringList Undrawn() const = 0;
};

} // namespace classlib
