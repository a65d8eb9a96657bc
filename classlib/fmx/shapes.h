#pragma once
// FireMonkey's drawing objects as Qt paint tools: brushes (Fill), strokes (Stroke), the shape
// classes that draw themselves with them, and the pictures of MultiResBitmap collections and image
// lists. Works on the objects' stored values alone, without widgets, so form text can test it.

#include "classlib/component.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <span>

namespace fmx {

// A brush sub-object (TBrush: Kind, Color, Gradient, Bitmap) as a Qt brush over area; Kind None,
// or no brush, gives Qt::NoBrush.
QBrush BrushOf(const classlib::TPersistent* brush, const QRectF& area);

// A stroke sub-object (TStrokeBrush: Kind, Color, Thickness, Dash, Cap, Join) as a pen; Kind None,
// or no stroke, gives Qt::NoPen.
QPen PenOf(const classlib::TPersistent* stroke, const QRectF& area);

// Paints object when its class (or an ancestor) is a shape (TRectangle, TRoundRect, TEllipse,
// TCircle, TLine, TPie, TArc, TPath, TPolygon, TCalloutRectangle, the callout of TCalloutPanel)
// into r, the object's own rectangle in local coordinates, with its Fill, Stroke, Corners, Sides
// and radii. False, with nothing painted, for any other class.
bool PaintShape(QPainter& p, const QRectF& r, const classlib::TComponent& object);

// Paints a chart class (TChart) into r: its frame, axes and the series among its children
// (TBarSeries, THorizBarSeries, TPieSeries, line series...) drawn from the points the text stores,
// else a framed stand-in naming the class. False, with nothing painted, for any other class.
bool PaintChart(QPainter& p, const QRectF& r, const classlib::TComponent& chart,
                std::span<const classlib::TComponent* const> series);

// The picture of a MultiResBitmap collection for scale: the item of that scale, else the nearest
// one; null when the collection holds no readable picture. A plain TBitmap (the Bitmap of
// TImageControl and TImageViewer) gives its own picture, whatever the scale.
QImage MultiResBitmapImage(const classlib::TPersistent* multiResBitmap, qreal scale);

// The picture of item index of an FMX image list (its Destination's layers, drawn from the
// Source collection) at size; null when the list has no such item or no picture for it.
QImage ImageListImage(const classlib::TComponent& imageList, int index, const QSizeF& size);

} // namespace fmx
