#pragma once
// The one rule for every picture the programs make of something a form holds (the image of a form,
// the picture of a form a plug-in returned): within a limit of pixels a side and in all, a larger
// one keeps its top left part, and the message says so in one wording.

#include "classlib/limits.h"

#include <QSize>
#include <QString>

namespace graphics {

struct ImageLimits {
    int side;
    qint64 pixels;
};
// An image rendered from a form (viewer/render).
inline constexpr ImageLimits kFormImageLimits{classlib::kMaxImageSide, classlib::kMaxImagePixels};
// A picture kept as a stored bitmap, which the bitmap decoders must read back.
inline constexpr ImageLimits kBitmapLimits{classlib::kMaxBitmapSide, classlib::kMaxBitmapPixels};

// The top left part of size that fits the limits, at least one pixel a side: too many pixels in all,
// a wide picture keeps its width, a tall one its height.
QSize SizeWithinLimits(QSize size, ImageLimits limits);

// "<what> is 32767 x 32767 pixels, beyond the limit of 16384 pixels a side and 16777216 pixels in all:
// the image shows its top left 16384 x 1024".
QString BeyondLimitsMessage(const QString& what, QSize whole, QSize fits, ImageLimits limits);

} // namespace graphics
