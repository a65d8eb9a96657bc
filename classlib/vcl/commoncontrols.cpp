#include "classlib/vcl/controlkinds.h"

namespace vcl {

std::span<const ControlKind> CommonControlKinds() {
    return {};
}

} // namespace vcl
