#pragma once
// The screen scale factor of the FMX front end: the screen's vertical pixels per inch / 96, one
// value for the process, 1 until first computed.

namespace support {

double ScreenScaleFactor();
// Computes the factor anew from the primary screen (unchanged without one) and returns it.
double RefreshScreenScaleFactor();

} // namespace support
