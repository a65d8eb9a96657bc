/*
 * Joins the seven family tables into one lookup on the first call and answers every later query
 * for a class from that same object.
 */
#include "classlib/vcl/controlkinds.h"

namespace vcl {

ControlCreator FindControlCreator(const TClassInfo* classInfo) {
    static const classlib::TControlKinds kinds{BaseControlKinds(),   StandardControlKinds(),
                                               CommonControlKinds(), ExtendedControlKinds(),
                                               ImageListKinds(),     MenuKinds(),
                                               ActionKinds()};
    return kinds.Find(classInfo);
}

} // namespace vcl
