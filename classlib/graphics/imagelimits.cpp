/*
 * Cuts a picture's size down to a side limit and a total pixel limit, and words the message that
 * reports the cut.
 */
#include "classlib/graphics/imagelimits.h"

#include <algorithm>

namespace graphics {

QSize SizeWithinLimits(QSize size, ImageLimits limits) {
    int width = std::clamp(size.width(), 1, limits.side);
    int height = std::clamp(size.height(), 1, limits.side);
    // The sides are clamped first, then multiplied as 64-bit values so that large limits cannot
    // overflow int. Integer division rounds the shorter side down, keeping the product within the
    // total.
    if (qint64(width) * height > limits.pixels) {
        if (width >= height)
            height = int(std::max<qint64>(limits.pixels / width, 1));
        else
            width = int(std::max<qint64>(limits.pixels / height, 1));
    }
    return {width, height};
}

QString BeyondLimitsMessage(const QString& what, QSize whole, QSize fits, ImageLimits limits) {
    return QStringLiteral("%1 is %2 x %3 pixels, beyond the limit of %4 pixels a side and %5 pixels in "
                          "all: the image shows its top left %6 x %7")
        .arg(what)
        .arg(whole.width())
        .arg(whole.height())
        .arg(limits.side)
        .arg(limits.pixels)
        .arg(fits.width())
        .arg(fits.height());
}

} // namespace graphics
