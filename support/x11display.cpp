#include "support/x11display.h"

#include <cstdlib>
#include <xcb/xcb.h>

namespace support {

namespace {

using namespace Qt::Literals::StringLiterals;

xcb_connection_t* gConnection = nullptr;
int gScreen = 0;

} // namespace

xcb_connection_t* X11Connection(QString* reason) {
    if (gConnection && !xcb_connection_has_error(gConnection))
        return gConnection;
    if (gConnection) { // the server went away: try again, it may be back
        xcb_disconnect(gConnection);
        gConnection = nullptr;
    }
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        if (reason)
            *reason = u"no X11 display (DISPLAY is not set)"_s;
        return nullptr;
    }
    xcb_connection_t* connection = xcb_connect(display, &gScreen);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection); // an error connection is freed the same way
        if (reason)
            *reason = u"cannot open the X11 display \"%1\""_s.arg(QString::fromLocal8Bit(display));
        return nullptr;
    }
    gConnection = connection;
    return gConnection;
}

int X11ScreenNumber() {
    return gScreen;
}

double X11DotsPerInchY() {
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return 0;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < gScreen && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem || it.data->height_in_millimeters == 0)
        return 0;
    // Whole pixels per inch, as the X server's tools report them (and as Windows counts them): a
    // screen stated at 144 dpi is 159 mm high for 900 pixels, 143.77 dpi unrounded.
    return qRound(it.data->height_in_pixels * 25.4 / it.data->height_in_millimeters);
}

} // namespace support
