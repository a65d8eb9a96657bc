#pragma once
// TViewport3D: a 2D control that shows the 3D objects inside it on its Color, through the scene's
// camera (scene3d.h); the 3D objects are parts without widgets.

#include "classlib/fmx/control.h"

namespace fmx {

class TFmxViewport3D : public TFmxControl {
public:
    using TFmxControl::TFmxControl;

protected:
    void Paint(QPainter& p, const QRectF& r) override;
};

// The viewport and the 3D objects (TControl3D and descendants, parts of their viewport or form).
std::span<const ControlKind> Scene3DKinds();

} // namespace fmx
