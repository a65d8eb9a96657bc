#include "classlib/vcl/imagelist.h"

#include "classlib/vcl/controlkinds.h"

#include <QPainter>

namespace vcl {

QImage TImageList::Image(int index) const {
    return index >= 0 && index < Count() ? images_[size_t(index)] : QImage();
}

void TImageList::Draw(QPainter& painter, int x, int y, int index, bool enabled) const {
    Q_UNUSED(enabled);
    const QImage image = Image(index);
    if (!image.isNull())
        painter.drawImage(x, y, image);
}

void TImageList::Loaded() {
    TComponent::Loaded();
}

std::span<const ControlKind> ImageListKinds() {
    static const ControlKind kinds[] = {
        {"TCustomImageList", Create<TImageList>},
    };
    return kinds;
}

} // namespace vcl
