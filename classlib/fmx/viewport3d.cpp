#include "classlib/fmx/viewport3d.h"

#include "classlib/fmx/fmxvalues.h"
#include "classlib/fmx/scene3d.h"

#include <QPainter>
#include <QWidget>

namespace fmx {

void TFmxViewport3D::Paint(QPainter& p, const QRectF& r) {
    p.fillRect(r, values::ColorValue(this, QStringLiteral("Color"), 0xFFFFFFFF));
    scene3d::PaintScene(p, r, *this, LayerSurface);
}

QImage LayerSurface(const classlib::TComponent& layer, QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    bool any = false;
    for (const TComponent* owner : {&layer, static_cast<const TComponent*>(layer.Owner())})
        for (int i = 0; owner && i < owner->ComponentCount(); ++i)
            if (auto* control = dynamic_cast<TFmxControl*>(owner->Components(i));
                control && control->Holder() == &layer && control->Widget() && control->Visible()) {
                control->Widget()->render(&p, control->Widget()->pos(), QRegion(), QWidget::DrawChildren);
                any = true;
            }
    return any ? picture : QImage();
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
