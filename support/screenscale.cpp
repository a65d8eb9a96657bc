#include "support/screenscale.h"

#include "support/x11display.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace support {

namespace {

using namespace Qt::Literals::StringLiterals;

double gScreenScale = 1.0;

// The screen's vertical pixels per inch. On X11 the X server's own statement: Qt reports 96 there
// unless the desktop sets Xft.dpi, in which case it scales by itself (its device pixel ratio).
double DotsPerInchY(const QScreen& screen) {
    if (QGuiApplication::platformName() == u"xcb"_s)
        if (const double dpi = X11DotsPerInchY(); dpi > 0)
            return dpi;
    return screen.logicalDotsPerInchY() * screen.devicePixelRatio();
}

} // namespace

double ScreenScaleFactor() {
    return gScreenScale;
}

double RefreshScreenScaleFactor() {
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && DotsPerInchY(*screen) > 0)
        gScreenScale = ScaleOfDotsPerInch(DotsPerInchY(*screen));
    return gScreenScale;
}

double ScaleOfDotsPerInch(double dpi) {
    // Windows states a screen's pixels per inch in steps of a quarter of 96; an X server states what
    // the monitor measures (100, 101, 93 ...), which would blur the form by a few per cent.
    return std::max(0.25, std::round(dpi / 96.0 * 4.0) / 4.0);
}

double ScreenPixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

} // namespace support
