/*
 * Fills a 3D viewport with its Color and then has the scene painted over that ground, and lists
 * the viewport and 3D object classes with their creating functions.
 */
#include "classlib/fmx/viewport3d.h"

#include "classlib/fmx/fmxvalues.h"
#include "classlib/fmx/scene3d.h"

namespace fmx {

void TFmxViewport3D::Paint(QPainter& p, const QRectF& r) {
    p.fillRect(r, values::ColorValue(this, QStringLiteral("Color"), 0xFFFFFFFF));
    scene3d::PaintScene(p, r, *this, LayerSurface);
}

std::span<const ControlKind> Scene3DKinds() {
    using classlib::Create;
    static const ControlKind kinds[] = {
        {"TViewport3D", Create<TFmxViewport3D>},
        {"TControl3D", Create<TFmxChild>},
    };
    return kinds;
}

} // namespace fmx
