#pragma once
// Reading the stored values of FMX drawing objects: colours, single-precision numbers, sets with
// their older identifiers, points and sub-objects, each with the default the class gives it.

#include "classlib/persistent.h"

#include <QColor>
#include <QPointF>
#include <QString>

namespace fmx::values {

// The sub-object of a class-typed property (Fill, Stroke, Gradient, MultiResBitmap). A reading
// creates a sub-object the text did not write; that changes no stored value, hence the const.
const classlib::TPersistent* Sub(const classlib::TPersistent* object, const QString& name);

// A TAlphaColor value (claRed, xFFFF0000, or an integer written signed) as a colour.
QColor AlphaColor(quint32 argb);
QColor ColorValue(const classlib::TPersistent* object, const QString& name, quint32 fallback);

// A Single or Double property, an integer written for it too.
qreal FloatValue(const classlib::TPersistent* object, const QString& name, qreal fallback);

// Whether a set property holds element (compared with the enumeration's older names too); unset
// properties give whenUnset, so the class's full default set needs no declaration.
bool SetHas(const classlib::TPersistent* object, const QString& name, const QString& element, bool whenUnset);

// The identifier of an enumeration property, else fallback.
QString IdentOr(const classlib::TPersistent* object, const QString& name, const QString& fallback);

// A TPosition sub-object (X, Y; XE2 wrote Point = '(x,y)').
QPointF PointValue(const classlib::TPersistent* object, const QString& name, QPointF fallback);

// A binary value (PNG = {...}), empty when the property holds none.
QByteArray BinaryValue(const classlib::TPersistent* object, const QString& name);

} // namespace fmx::values
