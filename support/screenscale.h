#pragma once
// The screen scale factor of the FMX front end: the screen's vertical pixels per inch / 96, one
// value for the process, 1 until first computed.

namespace support {

double ScreenScaleFactor();
// Computes the factor anew from the primary screen (unchanged without one) and returns it. On X11
// the pixels per inch are those the X server states for its screen.
double RefreshScreenScaleFactor();
// The factor for a screen stated at dpi pixels per inch: dpi / 96 in the quarter steps Windows
// offers (100 dpi 1.0, 120 dpi 1.25, 144 dpi 1.5).
double ScaleOfDotsPerInch(double dpi);
// The scale Qt itself draws the primary screen's windows at (its device pixel ratio; 1 without a
// screen): of the screen scale factor, this part needs no scaling of the window's own.
double ScreenPixelRatio();

} // namespace support
