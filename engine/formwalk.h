#pragma once
// The one walk over what a form shows as its components. A frame placed on a form owns its own
// controls, so the form's components alone miss them: clicks, tiles, class supply and lookups by
// name all go through this walk so that they agree on what belongs to a form.

#include "classlib/component.h"

#include <QLatin1StringView>
#include <type_traits>

namespace engine {

// How a visited component belongs to the walked form.
enum class FormMember {
    Own,     // the form owns it and it is no frame (a form it owns comes as Own too, not entered)
    OfFrame, // a frame the form owns owns it
    Frame,   // a frame the form owns, visited after the components it owns
};

inline bool IsFrame(const classlib::TComponent* c) {
    return c->ClassName() == QLatin1StringView("TFrame");
}

// Calls visit(component, owner, member) for each component of form in order; owner is form, or
// the frame for OfFrame. visit may return false to end the walk (a void visit walks all); the
// result says whether the walk went to its end. Components the visits add to the form come after
// those counted at the start and are not visited; removing some ends the walk early. A frame's
// components are counted as they go, so a placeholder a frame trades for a new component is met.
template <class Visit> bool ForEachFormMember(classlib::TComponent* form, Visit&& visit) {
    const auto call = [&](classlib::TComponent* c, classlib::TComponent* owner, FormMember member) {
        if constexpr (std::is_void_v<decltype(visit(c, owner, member))>) {
            visit(c, owner, member);
            return true;
        } else {
            return bool(visit(c, owner, member));
        }
    };
    const int count = form->ComponentCount();
    for (int i = 0; i < count && i < form->ComponentCount(); ++i) {
        classlib::TComponent* c = form->Components(i);
        if (!IsFrame(c)) {
            if (!call(c, form, FormMember::Own))
                return false;
            continue;
        }
        for (int j = 0; j < c->ComponentCount(); ++j)
            if (!call(c->Components(j), c, FormMember::OfFrame))
                return false;
        if (!call(c, form, FormMember::Frame))
            return false;
    }
    return true;
}

} // namespace engine
