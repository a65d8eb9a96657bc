#include "classlib/fmx/shapes.h"

namespace fmx {

QBrush BrushOf(const classlib::TPersistent*, const QRectF&) {
    return Qt::NoBrush;
}

QPen PenOf(const classlib::TPersistent*, const QRectF&) {
    return Qt::NoPen;
}

bool PaintShape(QPainter&, const QRectF&, const classlib::TComponent&) {
    return false;
}

bool PaintChart(QPainter&, const QRectF&, const classlib::TComponent&,
                std::span<const classlib::TComponent* const>) {
    return false;
}

QImage MultiResBitmapImage(const classlib::TPersistent*, qreal) {
    return {};
}

QImage ImageListImage(const classlib::TComponent&, int, const QSizeF&) {
    return {};
}

} // namespace fmx
