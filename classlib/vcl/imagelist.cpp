/*
 * Holds a list of images that is filled from the stored Bitmap block, handed over whole, or made
 * one by one on demand. The size, count and image getters first run Decode, which does nothing
 * until the component has been read and then does its work once. Draw goes through Image, so a
 * lazily made image is created by its first drawing.
 */
#include "classlib/vcl/imagelist.h"

#include "classlib/graphics/imageliststream.h"
#include "classlib/graphics/picture.h"
#include "classlib/vcl/controlkinds.h"

#include <QPainter>
#include <algorithm>

namespace vcl {

namespace {

// A TColor that names a plain RGB colour ($00BBGGRR); clNone, clDefault and system colours do not.
bool IsPlainColour(qint64 colour) {
    return colour >= 0 && colour <= 0xFFFFFF;
}

// The low byte is red: 0x0000FF gives qRgb(255, 0, 0), fully opaque.
QRgb FromColorRef(quint32 bgr) {
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

int TImageList::ImageWidth() const {
    // Decode must come first because it sets width_; if that stays 0, the Width property counts,
    // or 16 when it isn't stored.
    Decode();
    return width_ > 0 ? width_ : int(IntValue(QStringLiteral("Width"), 16));
}

int TImageList::ImageHeight() const {
    Decode();
    return height_ > 0 ? height_ : int(IntValue(QStringLiteral("Height"), 16));
}

int TImageList::Count() const {
    Decode();
    return int(images_.size());
}

QImage TImageList::Image(int index) const {
    if (index < 0 || index >= Count())
        return QImage();
    // Count has already run Decode here. The flag is set before the call, so a maker that returns
    // a null image isn't asked again.
    if (make_ && !made_[size_t(index)]) {
        made_[size_t(index)] = true;
        images_[size_t(index)] = make_(index);
    }
    return images_[size_t(index)];
}

void TImageList::SetImages(std::vector<QImage> images) {
    images_ = std::move(images);
    make_ = nullptr;
    // Keeps a later Loaded from replacing these images with the stored Bitmap.
    decoded_ = true;
}

void TImageList::SetImageMaker(int count, std::function<QImage(int index)> make) {
    // A negative count gives an empty list; made_ must stay as long as images_, since Image
    // indexes both.
    images_.assign(size_t(std::max(count, 0)), QImage());
    made_.assign(images_.size(), false);
    make_ = std::move(make);
    decoded_ = true;
}

void TImageList::Draw(QPainter& painter, int x, int y, int index, bool enabled) const {
    const QImage image = Image(index);
    if (image.isNull())
        return;
    if (enabled)
        painter.drawImage(x, y, image);
    else
        painter.drawImage(x, y,
                          graphics::DisabledImage(image, greysAsGrayscale_
                                                             ? graphics::DisabledLook::Grayscale
                                                             : graphics::DisabledLook::Embossed));
}

void TImageList::Loaded() {
    TComponent::Loaded();
    read_ = true;
    Decode();
}

void TImageList::Decode() const {
    if (decoded_ || !read_)
        return;
    // Set before the outcome is known, so a missing or unreadable Bitmap is tried only once.
    decoded_ = true;
    const classlib::TValue* bitmap = Value(QStringLiteral("Bitmap"));
    if (!bitmap || bitmap->type != classlib::TValue::Type::Binary)
        return;
    std::optional<graphics::ImageListData> list = graphics::DecodeImageListStream(bitmap->binary);
    if (!list) {
        loadError_ = QStringLiteral("%1.Bitmap: Failed to read ImageList data").arg(Name());
        return;
    }
    width_ = list->width;
    height_ = list->height;
    greysAsGrayscale_ = list->colour32 || IdentValue(QStringLiteral("ColorDepth")) == u"cd32Bit";
    // The stream's background colour; a list saved without one may still name it in BkColor.
    if (list->bkColor != graphics::kClrNone)
        graphics::FillImageBackground(list->images, FromColorRef(list->bkColor));
    else if (const qint64 bk = IntValue(QStringLiteral("BkColor"), -1); IsPlainColour(bk))
        graphics::FillImageBackground(list->images, FromColorRef(quint32(bk)));
    images_ = std::move(list->images);
}

std::span<const ControlKind> ImageListKinds() {
    static const ControlKind kinds[] = {
        {"TCustomImageList", Create<TImageList>},
    };
    return kinds;
}

} // namespace vcl
