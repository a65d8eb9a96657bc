#include "engine/dialect.h"

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr Dialect kVcl{DialectKind::VCL, "vclloupe"_L1, ".dfm"_L1};
constexpr Dialect kFmx{DialectKind::FMX, "fmxloupe"_L1, ".fmx"_L1};

} // namespace

const Dialect& VclDialect() {
    return kVcl;
}
const Dialect& FmxDialect() {
    return kFmx;
}

} // namespace engine
