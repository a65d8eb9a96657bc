#pragma once
// The extended controls (grids, range and picker controls, colour and file controls, stand-ins for
// what cannot run here): their family tables and the property readings they share.

#include "classlib/persistent.h"
#include "classlib/vcl/control.h"
#include "classlib/vcl/controlkinds.h"

#include <QColor>
#include <QDateTime>
#include <vector>

namespace vcl {

using classlib::TPersistent;

std::span<const ControlKind> GridKinds();
std::span<const ControlKind> ButtonRowKinds();
std::span<const ControlKind> RangeControlKinds();
std::span<const ControlKind> PickerKinds();
std::span<const ControlKind> ColorControlKinds();
std::span<const ControlKind> ModernControlKinds();
std::span<const ControlKind> FileControlKinds();
std::span<const ControlKind> StandInKinds();

// A set property's elements; fallback when the form leaves the property at its default.
QStringList SetElements(const TPersistent& object, const QString& name, const QStringList& fallback);
double FloatValue(const TPersistent& object, const QString& name, double fallback = 0);
// The integers of a list value such as ColWidths = (64 30 30).
std::vector<int> IntList(const TPersistent& object, const QString& name);
// A Delphi TDateTime (days since 1899-12-30, the fraction the time of day); invalid when out of range.
QDateTime FromDelphiDateTime(double value);
// A colour property as shown on screen.
QColor ColorValue(const TPersistent& object, const QString& name, qint64 fallback);

} // namespace vcl
