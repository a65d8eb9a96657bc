/*
 * Paints the window icon once for each of seven pixel sizes and collects the pixmaps in one QIcon,
 * so that Qt can pick a fitting one.
 */
#include "viewer/window/appicon.h"

#include <QPainter>
#include <QPixmap>

namespace viewer {

namespace {

// The 64 x 64 drawing of the SVG, at size.
QPixmap Draw(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's content is undefined; without this the corners would not be transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Coordinates and pen widths below are in 64ths of the icon: at size 16 the factor is 0.25,
    // and the pen of width 4 draws 1 pixel.
    p.scale(size / 64.0, size / 64.0);
    const QColor blue(0x1f, 0x5f, 0xa8), dark(0x0c, 0x3a, 0x6e), light(0xc8, 0xdc, 0xff);
    p.setPen(QPen(blue, 2));
    p.setBrush(QColor(0xf4, 0xf4, 0xf4));
    p.drawRoundedRect(QRectF(5, 7, 46, 40), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(5, 7, 46, 9), 3, 3);
    p.setPen(QPen(blue, 1));
    p.setBrush(light);
    p.drawRect(QRectF(11, 21, 18, 6));
    p.drawRect(QRectF(11, 31, 26, 6));
    p.setPen(QPen(dark, 4));
    p.setBrush(QColor(255, 255, 255, 153));
    p.drawEllipse(QPointF(40, 40), 12, 12);
    p.setPen(QPen(dark, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(49, 49), QPointF(58, 58));
    return pixmap;
}

} // namespace

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(Draw(size));
    return icon;
}

} // namespace viewer
