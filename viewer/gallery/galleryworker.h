#pragma once
// The gallery's worker: a process of the program that renders a batch of forms, so that a form
// that brings its process down costs that process only. For each form it writes, into the
// gallery's "forms" folder, the run-time and designtime pictures, a thumbnail and NAME.json: what
// the pages show (the objects with their rectangles in either picture, properties, events with the
// unit line of each handler, missing classes, inherited parts, errors).

#include "engine/dialect.h"

#include <QString>
#include <QTextStream>

namespace viewer {

// The thumbnail's larger side, in pixels.
constexpr int kGalleryThumbnail = 240;

// Reads "NAME<tab>FORM FILE" lines from in until its end; says "START NAME" before a form and
// "DONE NAME" when its files are written, on out, flushed. The result is the exit code.
int RunGalleryWorker(const QString& outDir, bool inherit, const engine::Dialect& dialect, QTextStream& in,
                     QTextStream& out);

} // namespace viewer
