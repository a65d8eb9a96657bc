#pragma once
// Image lists: the images that buttons, tool bars, views and menus refer to by index. The stream
// stores them as one "Bitmap" (or, in newer versions, "Images") block, decoded once the whole form is
// read: by Loaded, or before it when a component loaded earlier (the form's menu bar) asks for images.

#include "classlib/component.h"

#include <QImage>
#include <functional>
#include <vector>

class QPainter;

namespace vcl {

using classlib::TClassInfo;
using classlib::TComponent;

class TImageList : public TComponent {
public:
    using TComponent::TComponent;

    // The size the stored images have; without images the Width/Height properties.
    int ImageWidth() const;
    int ImageHeight() const;
    int Count() const;
    // Image index as 32-bit ARGB, transparent where the list masks it; null outside the list.
    QImage Image(int index) const;
    // Draws image index with its top-left corner at (x, y); a disabled image is drawn greyed.
    void Draw(QPainter& painter, int x, int y, int index, bool enabled = true) const;
    void SetImages(std::vector<QImage> images);
    // count images, each made by make(index) the first time it is asked for: a list whose images
    // are files of another component (an image collection's PNG files) decodes those drawn only.
    void SetImageMaker(int count, std::function<QImage(int index)> make);

    // After the reading, references to the list may ask for its images.
    void ResolveReferences() override { read_ = true; }
    // Decodes the Bitmap property into the images. Bytes that are no image list leave the list
    // empty and say why in LoadError, so one broken list does not stop the form.
    void Loaded() override;
    const QString& LoadError() const { return loadError_; }

private:
    // Decodes the Bitmap property once the whole stream is read; until then there are no images.
    void Decode() const;

    bool read_ = false;
    mutable bool decoded_ = false;
    mutable std::vector<QImage> images_;
    mutable int width_ = 0;
    mutable int height_ = 0;
    mutable bool greysAsGrayscale_ = false;
    mutable QString loadError_;
    std::function<QImage(int)> make_; // with SetImageMaker: makes the images not made yet
    mutable std::vector<bool> made_;
};

} // namespace vcl
