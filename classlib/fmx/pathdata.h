#pragma once
// FMX path data: the SVG-like text of TPathData.Data (M L H V C S Q T A Z, lower case relative)
// and the point stream of Data.Path, as Qt paths.

#include "classlib/persistent.h"

#include <QPainterPath>

namespace fmx {

// The path of a text; on a malformed one, the path read up to there, and error says where.
QPainterPath PathFromText(const QString& data, QString* error = nullptr);
// The path of the binary point stream: a count, then per point a kind byte (move, line, curve,
// close) and two Singles; a curve takes three points.
QPainterPath PathFromPoints(const QByteArray& stream, QString* error = nullptr);
// A TPathData sub-object: its text when it has one, else its point stream.
QPainterPath PathOf(const classlib::TPersistent* pathData, QString* error = nullptr);

} // namespace fmx
