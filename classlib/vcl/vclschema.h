#pragma once
// The published-property schema of the VCL classes this program can create.

#include "classlib/schema.h"

namespace vcl {

// Adds every VCL declaration to schema and resolves it.
void AddVclSchema(classlib::TSchema& schema);

} // namespace vcl
