#pragma once
// The first frame of an animated picture, as an animated image control shows it before it plays:
// a Lottie animation (JSON) drawn from its shape, solid, image and precomposition layers at its
// in-point, or the first image of a GIF, WebP, PNG or any file Qt's image readers know. Damaged or
// hostile data gives a null image, never more work than its size allows.

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace bundled {

// The first frame fitted into size (aspect kept, centred), on a transparent ground; null when the
// data is no picture or animation that can be read.
QImage FirstFrame(const QByteArray& data, QSize size);

// The first frame of a Lottie animation's JSON text, fitted into size; null when it is none.
QImage LottieFirstFrame(const QByteArray& json, QSize size);

} // namespace bundled
