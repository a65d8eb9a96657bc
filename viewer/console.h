#pragma once
// The console commands of both programs: they print to stdout and stderr and return the exit code.

#include "engine/dialect.h"
#include "viewer/commandline.h"

namespace viewer {

int RunConsoleCommand(const CommandLine& commandLine, const engine::Dialect& dialect);

} // namespace viewer
