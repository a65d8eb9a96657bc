#include "support/screenscale.h"

#include <QGuiApplication>
#include <QScreen>

namespace support {

namespace {

double gScreenScale = 1.0;

} // namespace

double ScreenScaleFactor() {
    return gScreenScale;
}

double RefreshScreenScaleFactor() {
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->logicalDotsPerInchY() > 0)
        gScreenScale = screen->logicalDotsPerInchY() / 96.0;
    return gScreenScale;
}

} // namespace support
