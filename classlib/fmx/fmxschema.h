#pragma once
// The published-property schema of the FMX classes a FireMonkey form names.

#include "classlib/schema.h"

namespace fmx {

// Adds every FMX declaration to schema and resolves it.
void AddFmxSchema(classlib::TSchema& schema);

} // namespace fmx
