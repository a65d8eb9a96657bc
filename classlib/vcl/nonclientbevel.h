#pragma once
// The bevel BevelKind puts around a windowed control: Windows draws it in the control's non-client
// area, next to the client area, which shrinks by it. Each cut that BevelInner and BevelOuter give
// takes BevelWidth pixels of the side; its line is one pixel (outer line outermost) and the rest of
// the ring shows the control's colour. Every class that publishes BevelKind has it. A panel's
// BevelInner, BevelOuter and BevelWidth draw its client area instead; its window's bevel has the
// cuts every windowed control starts with (inner raised, outer lowered, a pixel each).

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <functional>

class QPainter;
class QWidget;

namespace classlib {
class TPersistent;
} // namespace classlib

namespace vcl {

struct NonClientBevel {
    QMargins edges; // the ring's width on each side; none: no bevel
    // The lines from the outside in, top-left and bottom-right colour each; lines is how many.
    QRgb topLeft[2] = {0, 0}, bottomRight[2] = {0, 0};
    int lines = 0;
    QColor fill; // the ring beyond its lines
};

// The bevel of control's BevelKind; what it takes of the control's look is asked only when it has
// one: its Ctl3D (without it the one-dimensional edge) and its colour.
struct BevelSurroundings {
    std::function<bool()> ctl3D;
    std::function<QColor()> colour;
};
NonClientBevel NonClientBevelOf(const classlib::TPersistent& control, const BevelSurroundings& around);
void PaintNonClientBevel(QPainter& p, const QRect& whole, const NonClientBevel& bevel);

// Keeps the bevel drawn around w, on w's parent, following w's geometry and visibility: ring is
// the widget that draws it, made when bevel has edges and removed when it has none.
void ShowNonClientBevel(QWidget* w, const NonClientBevel& bevel, QPointer<QWidget>& ring);

} // namespace vcl
