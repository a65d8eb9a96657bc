#pragma once
// Renders a form file as the viewer shows it, headless, into a PNG image.

#include "engine/dialect.h"
#include "viewer/cli/commandline.h"

#include <QImage>
#include <QTextStream>

namespace viewer {

// Loads commandLine.file in the chosen look, shows the form offscreen at its own size (or at
// --size), and writes the image to commandLine.output as OutputFile writes (an output that cannot be
// written raises classlib::EFOpenError). Errors go to err; the result is the exit code. A thumbnail
// (--thumbnail SIZE) is the same image scaled down to fit SIZE x SIZE, written whenever a form
// was created.
int RenderForm(const CommandLine& commandLine, const engine::Dialect& dialect, QTextStream& err);

// image as PNG bytes, with a colour table when it has at most 256 colours (smaller, much faster);
// empty when it cannot be encoded.
QByteArray EncodePng(const QImage& image);

// image scaled down, smoothly, to fit size x size; an image that fits already stays as it is.
QImage FitThumbnail(const QImage& image, int size);

} // namespace viewer
