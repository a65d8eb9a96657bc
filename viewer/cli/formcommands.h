#pragma once
// The console commands that create forms and so need widgets (on the offscreen platform):
// --check and --render.

#include "engine/dialect.h"
#include "viewer/cli/commandline.h"

namespace viewer {

int RunFormCommand(const CommandLine& commandLine, const engine::Dialect& dialect);

} // namespace viewer
