#include "classlib/fmx/actions.h"

namespace fmx {

using namespace Qt::Literals::StringLiterals;

std::optional<QString> ActionText(const classlib::TComponent& object) {
    const QString name = object.IdentValue(u"Action"_s);
    // Looked for up the owners: a control a plug-in made in place of a placeholder (the buttons of a
    // grid panel layout) is owned by the plug-in's form, the action by the form.
    const classlib::TComponent* action = nullptr;
    for (const classlib::TComponent* owner = object.Owner(); owner && !name.isEmpty() && !action;
         owner = owner->Owner())
        action = owner->FindComponent(name);
    if (!action)
        return std::nullopt;
    if (const QString custom = action->StrValue(u"CustomText"_s); !custom.isEmpty())
        return custom;
    if (action->HasStoredValue(u"Text"_s))
        return action->StrValue(u"Text"_s);
    return std::nullopt;
}

} // namespace fmx
