#include "classlib/vcl/controlkinds.h"

namespace vcl {

std::span<const ControlKind> ExtendedControlKinds() {
    return {};
}

} // namespace vcl
