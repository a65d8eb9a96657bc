#pragma once
// The main scan of the rewriting: strips disturbing lines, reads embedded frames as objects, and
// replaces inherited objects and objects of unknown classes by placeholders.

#include "engine/lines.h"

namespace engine {

struct FormLists;

// The scan is defined as walks that start again at line 0 after every change, keeping the
// current class and depth across walks; it ends when a walk makes no change. This gives the same
// text and records at a cost that grows with the form: see mainscan.cpp.
void RunMainScan(Lines& lines, FormLists& lists, bool runtimeView);

} // namespace engine
