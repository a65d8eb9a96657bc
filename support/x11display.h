#pragma once
// The process's own connection to the X11 display that $DISPLAY names, apart from any connection Qt
// holds: what it asks works whatever platform Qt runs on (xcb, offscreen, Wayland with XWayland).

#include <QString>

struct xcb_connection_t;

namespace support {

// The connection, opened at the first call and kept; opened anew after it broke. Null without an X11
// display (DISPLAY unset or empty, the server not reached); reason, when given, then says why.
xcb_connection_t* X11Connection(QString* reason = nullptr);
// The display's default screen (the number in $DISPLAY) of the open connection.
int X11ScreenNumber();

// The vertical resolution the X server states for its default screen, in dots per inch: the screen's
// height in pixels by its height in millimetres, rounded to whole dots as xdpyinfo reports them
// (Xvfb -dpi, xrandr --dpi).
// 0 without a display.
double X11DotsPerInchY();

} // namespace support
