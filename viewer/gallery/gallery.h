#pragma once
// --gallery PROJECT|DIR... -o OUTDIR: a project's forms as a static web site, opened from the file
// system in any browser: index.html with every form as a thumbnail, grouped by project and folder,
// filtered and sorted in the page; a page per form with its run-time and designtime pictures, an
// image map of its objects (name and class, properties and events, each handler linked to its line
// in the unit's highlighted page), its ancestors and frames and what is missing.
// Forms are rendered by worker processes (galleryworker.h), a batch each, as many at a time as
// there are cores; a manifest in OUTDIR lets the next run render only the forms whose files
// changed. Both programs write into the same folder: each renders its own forms and the index
// lists the other's that a run before left there.

#include "engine/dialect.h"
#include "viewer/cli/commandline.h"

#include <QTextStream>

namespace viewer {

// The manifest's file name in OUTDIR.
inline constexpr char kGalleryManifest[] = "gallery-manifest.json";

// Runs --gallery (and the worker of --gallery-worker); the result is the exit code.
int RunGallery(const CommandLine& commandLine, const engine::Dialect& dialect);

// The site's pages for what the forms' records in OUTDIR hold (the JSON each worker wrote); the
// pages of the forms of programName are written, the index lists all. For the tests, too.
void WriteGallerySite(const QString& outDir, const QString& programName);

} // namespace viewer
