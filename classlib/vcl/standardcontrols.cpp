#include "classlib/vcl/controlkinds.h"

namespace vcl {

std::span<const ControlKind> StandardControlKinds() {
    return {};
}

} // namespace vcl
