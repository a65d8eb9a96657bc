#include "classlib/fmx/actions.h"

namespace fmx {

using namespace Qt::Literals::StringLiterals;

std::optional<QString> ActionText(const classlib::TComponent& object) {
    const QString name = object.IdentValue(u"Action"_s);
    const classlib::TComponent* action =
        name.isEmpty() || !object.Owner() ? nullptr : object.Owner()->FindComponent(name);
    if (!action)
        return std::nullopt;
    if (const QString custom = action->StrValue(u"CustomText"_s); !custom.isEmpty())
        return custom;
    if (action->HasStoredValue(u"Text"_s))
        return action->StrValue(u"Text"_s);
    return std::nullopt;
}

} // namespace fmx
