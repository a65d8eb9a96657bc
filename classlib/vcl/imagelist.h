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

    // The size the stored images have; before Loaded (or without images) the Width/Height properties.
    int ImageWidth() const { return width_ > 0 ? width_ : int(IntValue(QStringLiteral("Width"), 16)); }
    int ImageHeight() const { return height_ > 0 ? height_ : int(IntValue(QStringLiteral("Height"), 16)); }
    int Count() const { return int(images_.size()); }
    // Image index as 32-bit ARGB, transparent where the list masks it; null outside the list.
    QImage Image(int index) const;
    // Draws image index with its top-left corner at (x, y); a disabled image is drawn greyed.
    void Draw(QPainter& painter, int x, int y, int index, bool enabled = true) const;
    void SetImages(std::vector<QImage> images) { images_ = std::move(images); }

    // Decodes the Bitmap property into the images. Bytes that are no image list leave the list
    // empty and say why in LoadError, so one broken list does not stop the form.
    void Loaded() override;
    const QString& LoadError() const { return loadError_; }

private:
    std::vector<QImage> images_;
    int width_ = 0;
    int height_ = 0;
    bool greysAsGrayscale_ = false;
    QString loadError_;
};

} // namespace vcl
