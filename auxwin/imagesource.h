#pragma once
// What the image list window shows and exports: a row of images of one size. The window knows
// nothing of the class library that holds them.

#include <QSize>

class QPainter;

namespace auxwin {

class TImageSource {
public:
    virtual ~TImageSource() = default;
    virtual int Count() const = 0;
    virtual QSize ImageSize() const = 0;
    // Draws image index with its top left corner at x, y, transparent parts left as they are.
    virtual void Draw(QPainter& painter, int x, int y, int index) const = 0;
};

} // namespace auxwin
