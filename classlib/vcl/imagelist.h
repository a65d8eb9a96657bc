#pragma once
// Image lists: the images that buttons, tool bars, views and menus refer to by index. The stream
// stores them as one "Bitmap" (or, in newer versions, "Images") block that Loaded decodes.

#include "classlib/component.h"

#include <QImage>
#include <vector>

class QPainter;

namespace vcl {

using classlib::TClassInfo;
using classlib::TComponent;

class TImageList : public TComponent {
public:
    using TComponent::TComponent;

    int ImageWidth() const { return int(IntValue(QStringLiteral("Width"), 16)); }
    int ImageHeight() const { return int(IntValue(QStringLiteral("Height"), 16)); }
    int Count() const { return int(images_.size()); }
    // Image index as 32-bit ARGB, transparent where the list masks it; null outside the list.
    QImage Image(int index) const;
    // Draws image index with its top-left corner at (x, y); a disabled image is drawn greyed.
    void Draw(QPainter& painter, int x, int y, int index, bool enabled = true) const;
    void SetImages(std::vector<QImage> images) { images_ = std::move(images); }

    void Loaded() override;

private:
    std::vector<QImage> images_;
};

} // namespace vcl
