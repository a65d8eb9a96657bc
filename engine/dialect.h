#pragma once
// The two dialects of the engine. What differs between VCL and FMX form texts lives in one table
// per dialect, side by side, never in scattered tests of the dialect.

#include <QLatin1StringView>

namespace engine {

enum class DialectKind { VCL, FMX };

struct Dialect {
    DialectKind kind;
    QLatin1StringView programName;   // "vclloupe"
    QLatin1StringView formExtension; // ".dfm"
};

const Dialect& VclDialect();
const Dialect& FmxDialect();

} // namespace engine
