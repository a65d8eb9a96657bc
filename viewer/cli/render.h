#pragma once
// Renders a form file as the viewer shows it, headless, into a PNG image.

#include "engine/dialect.h"
#include "viewer/cli/commandline.h"

#include <QByteArray>
#include <QImage>
#include <QTextStream>
#include <QWidget>
#include <memory>

namespace classlib {
class TComponent;
} // namespace classlib

namespace viewer {

// Loads commandLine.file in the chosen look, shows the form offscreen at its own size (or at
// --size), and writes the image to commandLine.output as OutputFile writes (an output that cannot be
// written raises classlib::EFOpenError). Errors go to err; the result is the exit code. A thumbnail
// (--thumbnail SIZE) is the same image scaled down to fit SIZE x SIZE, written whenever a form
// was created.
int RenderForm(const CommandLine& commandLine, const engine::Dialect& dialect, QTextStream& err);

// Shows form offscreen as --render does, at its own size or (width > 0) at width x height, and
// returns the widget that shows it; null when the form has none. A form larger than an image may be
// is shown inside frame, a window of the image's size, which must outlive the form.
QWidget* ShowFormOffscreen(classlib::TComponent* form, int width, int height,
                           std::unique_ptr<QWidget>& frame);
// The part of a form's widget of size whole that an image takes: its top left, within the image
// limits.
QSize FormImageSize(QSize whole);
// image as PNG bytes (with a colour table when it has at most 256 colours); false with the
// writer's error.
bool EncodePng(const QImage& image, QByteArray& png, QString& error);

// image scaled down, smoothly, to fit size x size; an image that fits already stays as it is.
QImage FitThumbnail(const QImage& image, int size);

} // namespace viewer
