#pragma once
// The rewriting done the slow way, exactly as it is described: every pass that changes the text
// starts again at line 0, lines are deleted and inserted one by one, and the placeholders, tiles and
// event lines are made here as they are described, not by the engine's own code for them. The
// engine's rewriting must give the same text and records; the differential tests and the benchmark
// compare the two.

#include "classlib/stringlist.h"
#include "engine/formlists.h"
#include "engine/rewrite.h"

namespace testkit {

engine::RewriteResult LiteralRewriteFormText(engine::FormLists& view, classlib::TStringList& text,
                                             const engine::RewriteOptions& options);

} // namespace testkit
