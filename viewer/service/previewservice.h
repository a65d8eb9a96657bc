#pragma once
// The preview service for editors (`--serve`): one viewer session without a window, driven by
// JSON-RPC 2.0 over standard input and output with the Language Server Protocol's framing. An
// editor opens a form (its file, or the text it holds unsaved), sends each change of the text, and
// gets the form's picture with the map of its controls; it asks what a point or a line of the text
// is about. docs/preview-protocol.md describes every method.

#include "engine/dialect.h"

namespace viewer {

// Serves requests from file descriptor input, answers to output, until the input ends or "exit"
// comes; the result is the exit code (1 for an "exit" without "shutdown" before it).
int ServePreview(const engine::Dialect& dialect, int input, int output);

// The program's service entry (--serve): standard input and output; whatever else writes to
// standard output goes to standard error, so that only answers reach the client.
int RunPreviewService(const engine::Dialect& dialect);

} // namespace viewer
