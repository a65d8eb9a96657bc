#include "classlib/fmx/fmxvalues.h"
#include "classlib/fmx/paintparts.h"
#include "classlib/fmx/shapes.h"

#include <cmath>

namespace fmx {

using classlib::TCollection;
using classlib::TComponent;
using classlib::TPersistent;
using namespace values;

namespace {

using namespace Qt::Literals::StringLiterals;

// An image list's pictures are icons; a larger size asked is a mistake, not a picture to make.
constexpr qreal kMaxSide = 4096;

struct ScaledPicture {
    QImage image;
    qreal scale = 1;
};

// The readable item nearest to scale (the exact one first, a larger one on a tie).
ScaledPicture NearestItem(const TPersistent* multiResBitmap, qreal scale) {
    ScaledPicture best;
    qreal bestDistance = -1;
    const auto* items = dynamic_cast<const TCollection*>(multiResBitmap);
    for (int i = 0; items && i < items->Count(); ++i) {
        const TPersistent* item = items->Items(i);
        const qreal itemScale = FloatValue(item, u"Scale"_s, 1);
        const qreal distance = std::abs(itemScale - scale);
        if (bestDistance >= 0 &&
            (distance > bestDistance || (distance == bestDistance && itemScale < best.scale)))
            continue;
        QImage image = BitmapImage(item);
        if (image.isNull())
            continue;
        best = {std::move(image), itemScale > 0 ? itemScale : 1};
        bestDistance = distance;
    }
    return best;
}

const TPersistent* SourceNamed(const TComponent& imageList, const QString& name) {
    const auto* sources = dynamic_cast<const TCollection*>(Sub(&imageList, u"Source"_s));
    for (int i = 0; sources && i < sources->Count(); ++i)
        if (sources->Items(i)->StrValue(u"Name"_s).compare(name, Qt::CaseInsensitive) == 0)
            return sources->Items(i);
    return nullptr;
}

} // namespace

QImage MultiResBitmapImage(const TPersistent* multiResBitmap, qreal scale) {
    // A plain TBitmap (Bitmap.PNG of an image control) is its one picture.
    if (multiResBitmap && !dynamic_cast<const TCollection*>(multiResBitmap))
        return BitmapImage(multiResBitmap);
    return NearestItem(multiResBitmap, scale).image;
}

// Each layer takes its SourceRect (in the source's units at scale 1; the whole picture where the
// text gives no side) out of the source named, stretched over the whole size; later layers lie on
// earlier ones.
QImage ImageListImage(const TComponent& imageList, int index, const QSizeF& size) {
    const auto* destinations = dynamic_cast<const TCollection*>(Sub(&imageList, u"Destination"_s));
    if (!destinations || index < 0 || index >= destinations->Count() || size.width() < 1 ||
        size.height() < 1 || size.width() > kMaxSide || size.height() > kMaxSide)
        return {};
    const auto* layers = dynamic_cast<const TCollection*>(Sub(destinations->Items(index), u"Layers"_s));
    QImage result(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    bool drawn = false;
    QPainter p(&result);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; layers && i < layers->Count(); ++i) {
        const TPersistent* layer = layers->Items(i);
        const TPersistent* source = SourceNamed(imageList, layer->StrValue(u"Name"_s));
        const TPersistent* bitmaps = Sub(source, u"MultiResBitmap"_s);
        // The scale at which the picture at scale 1 fills the size asked.
        const ScaledPicture base = NearestItem(bitmaps, 1);
        if (base.image.isNull())
            continue;
        const qreal logicalWidth = base.image.width() / base.scale;
        const ScaledPicture picture =
            NearestItem(bitmaps, logicalWidth > 0 ? size.width() / logicalWidth : 1);
        // A side the text leaves out is the picture's own.
        const QSizeF whole = QSizeF(picture.image.size()) / picture.scale;
        const TPersistent* rect = Sub(layer, u"SourceRect"_s);
        QRectF from(QPointF(FloatValue(rect, u"Left"_s, 0), FloatValue(rect, u"Top"_s, 0)),
                    QPointF(FloatValue(rect, u"Right"_s, whole.width()),
                            FloatValue(rect, u"Bottom"_s, whole.height())));
        if (from.width() <= 0 || from.height() <= 0)
            from = QRectF(QPointF(0, 0), whole);
        const QRectF pixels(from.topLeft() * picture.scale, from.size() * picture.scale);
        p.drawImage(QRectF(QPointF(0, 0), size), picture.image, pixels);
        drawn = true;
    }
    p.end();
    return drawn ? result : QImage();
}

} // namespace fmx
