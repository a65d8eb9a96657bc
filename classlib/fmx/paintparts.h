#pragma once
// Pieces the FMX paint tools share: bitmaps from their stored data and the stroke's line style.

#include "classlib/persistent.h"

#include <QImage>
#include <QPen>

namespace fmx {

// The picture a TBitmap (or a bitmap item) stores: PNG, or the older Data stream; null when none.
QImage BitmapImage(const classlib::TPersistent* bitmap);

// Dash (Solid Dash Dot DashDot DashDotDot Custom), Cap (Flat Round), Join (Miter Round Bevel). A
// Custom dash takes its pattern from the stroke's CustomDash stream; without one it is solid.
void ApplyStrokeStyle(QPen& pen, const QString& dash, const QString& cap, const QString& join,
                      const classlib::TPersistent* stroke);

} // namespace fmx
