/*
 * Turns the effect objects stored under a control into plain EffectLook values and paints them on
 * a picture of that control. EffectsOf builds the looks, and MakeGraphicsEffect wraps them in a
 * graphics effect. When Qt asks for the bounds, EffectReach answers with the extra room needed;
 * when Qt draws, the padded picture goes through ApplyEffectLooks. Room and drawing both take
 * their blur size from BlurRadius, so a change there moves both. The pixel code works on 32-bit
 * premultiplied ARGB, where no colour channel may exceed alpha.
 */
#include "classlib/fmx/effects.h"

#include "classlib/fmx/fmxvalues.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QPixmap>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

namespace fmx {

namespace {

using namespace Qt::Literals::StringLiterals;
using values::ColorValue;
using values::FloatValue;

// The effect classes and the defaults FireMonkey's constructors give them.
struct EffectRow {
    // Matched with InheritsFrom, so a descendant class takes its ancestor's row; the first
    // matching row wins.
    QLatin1StringView className;
    EffectKind kind;
    // Empty for the kinds that have no colour; EffectsOf then skips reading one.
    QLatin1StringView colorProp;
    quint32 color;
    double softness, opacity;
};
constexpr std::array kEffectRows = {
    EffectRow{"TShadowEffect"_L1, EffectKind::Shadow, "ShadowColor"_L1, 0xFF000000, 0.3, 0.6},
    EffectRow{"TInnerGlowEffect"_L1, EffectKind::InnerGlow, "GlowColor"_L1, 0xFFFFD700, 0.4, 0.9},
    EffectRow{"TGlowEffect"_L1, EffectKind::Glow, "GlowColor"_L1, 0xFFFFD700, 0.4, 0.9},
    EffectRow{"TBlurEffect"_L1, EffectKind::Blur, {}, 0, 0.3, 1},
    EffectRow{"TBevelEffect"_L1, EffectKind::Bevel, {}, 0, 0, 1},
    EffectRow{"TReflectionEffect"_L1, EffectKind::Reflection, {}, 0, 0, 0.5},
};

// Softness 1 blurs as far as this many pixels, three times over.
constexpr double kSoftnessPixels = 10;
// Bounds the blur, and with it the padding: three passes of 40 reach 120 pixels.
constexpr int kMaxRadius = 40;

// The box radius in device pixels: softness 0.3 at scale 1 gives 3, at scale 2 gives 6. A positive
// softness that rounds to 0, such as 0.04, still gives 1.
int BlurRadius(double softness, double scale) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(softness > 0))
        return 0;
    return std::clamp(int(std::lround(softness * kSoftnessPixels * scale)), 1, kMaxRadius);
}

// One box pass along a line of count pixels, stride apart; outside the line is transparent.
void BoxLine(QRgb* line, int count, int stride, int radius, std::vector<QRgb>& copy) {
    // The line is overwritten in place while the running sum still has to subtract old values, so
    // those are read from a copy. The caller passes the same vector each time to save allocations.
    copy.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        copy[size_t(i)] = line[i * stride];
    // Sums of alpha, red, green and blue over the window from i - radius to i + radius.
    std::array<int, 4> sum{};
    const auto add = [&](QRgb c, int sign) {
        sum[0] += sign * qAlpha(c);
        sum[1] += sign * qRed(c);
        sum[2] += sign * qGreen(c);
        sum[3] += sign * qBlue(c);
    };
    // Primes the window with the pixels before index radius; the loop below adds the pixel at
    // radius on its first turn.
    for (int i = 0; i < std::min(radius, count); ++i)
        add(copy[size_t(i)], 1);
    // The divisor stays the full width near the ends, which is what makes the outside count as
    // transparent. With radius 1, alphas 0, 255, 0 become 85, 85, 85.
    const int width = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
        if (i + radius < count)
            add(copy[size_t(i + radius)], 1);
        if (i - radius - 1 >= 0)
            add(copy[size_t(i - radius - 1)], -1);
        // All channels share one divisor and round down, so colour stays at or below alpha and the
        // pixel remains valid premultiplied.
        line[i * stride] = qRgba(sum[1] / width, sum[2] / width, sum[3] / width, sum[0] / width);
    }
}

// Three box passes each way: close to a Gaussian; image is premultiplied ARGB.
void Blur(QImage& image, int radius) {
    if (radius <= 0 || image.isNull())
        return;
    std::vector<QRgb> copy;
    const int w = image.width(), h = image.height();
    // The non-const bits() detaches shared pixel data, so other copies of the image keep their
    // content.
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    // Stride in pixels, taken from the real row length rather than from the width.
    const int stride = int(image.bytesPerLine() / 4);
    // Three passes carry colour at most 3 * radius pixels outwards, the distance EffectReach
    // reserves.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            BoxLine(bits + y * stride, w, 1, radius, copy);
        for (int x = 0; x < w; ++x)
            BoxLine(bits + x, h, stride, radius, copy);
    }
}

// The picture's coverage in one colour: alpha times gain, capped, times the colour's alpha.
QImage Tinted(const QImage& mask, QColor color, double gain = 1) {
    QImage out(mask.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < mask.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            // The gain applies before the cap: with gain 3, alpha 51 gives 0.6 and anything from
            // 85 up gives the colour's full alpha.
            const double a = std::min(1.0, qAlpha(in[x]) / 255.0 * gain) * color.alphaF();
            // Colour is scaled by the same factor as alpha to give a premultiplied pixel.
            to[x] = qRgba(int(color.red() * a), int(color.green() * a), int(color.blue() * a), int(255 * a));
        }
    }
    return out;
}

// The fill is needed because a new QImage holds uninitialised pixels. Tinted and InnerGlow can do
// without it, since they write every pixel.
QImage Blank(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A halo or shadow of the picture's shape drawn beneath it.
void Underlay(QImage& picture, const EffectLook& e, double scale) {
    // The mask has the picture's size, so whatever is shifted or blurred past the border is cut
    // off; the padding has to be there beforehand.
    QImage mask = Blank(picture.size());
    {
        // The inner scope ends this painter before Blur writes to the mask's pixels directly.
        QPainter p(&mask);
        // Angle 0 points right and y grows downwards, so 45 degrees with distance 3 shifts the
        // shadow about 2.1 pixels right and 2.1 down.
        const double angle = qDegreesToRadians(e.direction);
        p.drawImage(QPointF(e.distance * scale * std::cos(angle), e.distance * scale * std::sin(angle)),
                    picture);
    }
    Blur(mask, BlurRadius(e.softness, scale));
    // A glow spreads: the blurred edge keeps its full colour a little way out.
    const QImage shade = Tinted(mask, e.color, e.kind == EffectKind::Glow ? 3 : 1);
    QPainter p(&picture);
    // Paints beneath what is there, so the shade shows where the picture is transparent or
    // translucent.
    p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    p.drawImage(0, 0, shade);
}

// The colour glowing inward from the shape's edges, on the shape only.
void InnerGlow(QImage& picture, const EffectLook& e, double scale) {
    // The inverse of the shape's coverage. Blurring it makes the surroundings bleed in over the
    // shape's edges, strongest at the edge and weaker further in.
    QImage outside(picture.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(outside.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            to[x] = qRgba(0, 0, 0, 255 - qAlpha(in[x]));
    }
    Blur(outside, BlurRadius(e.softness, scale));
    // At a straight edge the blurred coverage is about one half, so gain 2 brings the colour to
    // about full strength there.
    QImage glow = Tinted(outside, e.color, 2);
    {
        QPainter p(&glow);
        // Multiplies the glow by the picture's alpha, which removes everything outside the shape.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, picture);
    }
    QPainter p(&picture);
    p.drawImage(0, 0, glow);
}

// Light falling along Direction: the edges it meets lighter, the far edges darker, Size deep.
void Bevel(QImage& picture, const EffectLook& e, double scale) {
    // Only the alpha of this copy is used: blurred, it serves as a height map that rises from the
    // edges towards the middle.
    QImage height = Blank(picture.size());
    {
        QPainter p(&height);
        p.drawImage(0, 0, picture);
    }
    // A third of Size, because the three blur passes add up: Size 10 at scale 1 gives radius 3,
    // reaching 9 pixels.
    const int radius = std::clamp(int(std::lround(e.size * scale / 3)), 1, kMaxRadius);
    Blur(height, radius);
    const double angle = qDegreesToRadians(e.direction);
    // The sampling step along the light, in whole pixels: radius 3 at 45 degrees gives 2 and 2.
    const int dx = int(std::lround(std::cos(angle) * radius)),
              dy = int(std::lround(std::sin(angle) * radius));
    // Samples beyond the image count as height 0, like transparent ground, so a shape touching the
    // border still gets an edge.
    const auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= height.width() || y >= height.height())
            return 0;
        return qAlpha(height.pixel(x, y));
    };
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int a = qAlpha(line[x]);
            if (a == 0)
                continue;
            // Height ahead along the light minus height behind. With light falling to the lower
            // right, the upper left edge rises and comes out positive, the lower right edge
            // negative.
            const double slope = std::clamp((at(x + dx, y + dy) - at(x - dx, y - dy)) / 255.0, -1.0, 1.0);
            const int towards = slope > 0 ? a : 0; // premultiplied white or black
            // At most 80 per cent of the way to white or black. On an opaque pixel, slope 0.5
            // gives k 0.4 and moves a channel of 100 to 162.
            const double k = std::abs(slope) * 0.8;
            line[x] = qRgba(int(qRed(line[x]) + (towards - qRed(line[x])) * k),
                            int(qGreen(line[x]) + (towards - qGreen(line[x])) * k),
                            int(qBlue(line[x]) + (towards - qBlue(line[x])) * k), a);
        }
    }
}

// The control mirrored below itself, Offset lower, its upper Length share fading out downwards.
void Reflection(QImage& picture, QRect control, const EffectLook& e, double scale) {
    // A control 40 pixels high with Length 0.5 reflects 20 rows.
    const int rows = int(std::lround(control.height() * std::clamp(e.length, 0.0, 1.0)));
    if (rows <= 0)
        return;
    // Flipped before cropping, so row 0 is the control's bottom row and the kept rows are those
    // nearest the mirror line.
    QImage mirrored = picture.copy(control).mirrored(false, true).copy(0, 0, control.width(), rows);
    for (int y = 0; y < rows; ++y) {
        // With opacity 0.5 and 20 rows, row 0 gets 0.5, row 10 gets 0.25 and row 19 gets 0.025.
        // Alpha and colour are scaled alike to stay premultiplied.
        const double fade = std::clamp(e.opacity, 0.0, 1.0) * (1.0 - double(y) / rows);
        auto* line = reinterpret_cast<QRgb*>(mirrored.scanLine(y));
        for (int x = 0; x < mirrored.width(); ++x)
            line[x] = qRgba(int(qRed(line[x]) * fade), int(qGreen(line[x]) * fade),
                            int(qBlue(line[x]) * fade), int(qAlpha(line[x]) * fade));
    }
    QPainter p(&picture);
    // QRect::bottom() is the last row inside the control, hence the 1 to start just below it.
    p.drawImage(QPointF(control.left(), control.bottom() + 1 + e.offset * scale), mirrored);
}

} // namespace

// Keeps the order of objects and skips those that match no row.
std::vector<EffectLook> EffectsOf(std::span<const classlib::TComponent* const> objects) {
    std::vector<EffectLook> looks;
    for (const classlib::TComponent* o : objects) {
        const auto row = std::find_if(kEffectRows.begin(), kEffectRows.end(), [&](const EffectRow& r) {
            return o->ClassInfo()->InheritsFrom(QString(r.className));
        });
        if (row == kEffectRows.end() || !o->BoolValue(u"Enabled"_s, true) ||
            !o->StrValue(u"Trigger"_s).isEmpty())
            continue;
        // Kinds without a colour property keep this default colour, which their drawing does not
        // read.
        EffectLook look{.kind = row->kind, .color = {}};
        const double opacity = std::clamp(FloatValue(o, u"Opacity"_s, row->opacity), 0.0, 1.0);
        if (!row->colorProp.isEmpty()) {
            look.color = ColorValue(o, QString(row->colorProp), row->color);
            // Opacity is folded into the colour's alpha: an opaque shadow colour with opacity 0.6
            // ends at alpha 0.6.
            look.color.setAlphaF(float(look.color.alphaF() * opacity));
        }
        look.softness = std::max(0.0, FloatValue(o, u"Softness"_s, row->softness));
        look.direction = FloatValue(o, u"Direction"_s, 45);
        // Only a shadow stands off its control; a glow surrounds it evenly.
        if (row->kind == EffectKind::Shadow)
            look.distance = std::clamp(FloatValue(o, u"Distance"_s, 3), -1000.0, 1000.0);
        // Size, Distance and Offset are limited so that a wild stored value cannot ask for huge
        // padding or blur.
        look.size = std::clamp(FloatValue(o, u"Size"_s, 10), 0.0, 100.0);
        look.length = FloatValue(o, u"Length"_s, 0.5);
        look.offset = std::clamp(FloatValue(o, u"Offset"_s, 0), -1000.0, 1000.0);
        // Kept separately for the reflection, which has no colour to carry it.
        look.opacity = opacity;
        looks.push_back(look);
    }
    return looks;
}

// Takes the largest need on each side rather than the sum, since the effects share the same room.
QMargins EffectReach(const std::vector<EffectLook>& effects, QSize size) {
    QMargins reach;
    const auto grow = [&reach](int l, int t, int r, int b) {
        reach = QMargins(std::max(reach.left(), l), std::max(reach.top(), t), std::max(reach.right(), r),
                         std::max(reach.bottom(), b));
    };
    for (const EffectLook& e : effects) {
        // Three passes of the radius plus one spare pixel: softness 0.3 gives 10.
        const int blur = 3 * BlurRadius(e.softness, 1) + 1;
        switch (e.kind) {
        case EffectKind::Shadow: {
            const double angle = qDegreesToRadians(e.direction);
            // Room is added on both sides whatever the direction. Distance 3 at 45 degrees rounds
            // up to 3, so a shadow of softness 0.3 needs 13 on every side.
            const int dx = int(std::ceil(std::abs(e.distance * std::cos(angle))));
            const int dy = int(std::ceil(std::abs(e.distance * std::sin(angle))));
            grow(blur + dx, blur + dy, blur + dx, blur + dy);
            break;
        }
        case EffectKind::Glow:
        case EffectKind::InnerGlow: // room around the shape, so its outer edge glows inward too
        case EffectKind::Blur:
            grow(blur, blur, blur, blur);
            break;
        case EffectKind::Reflection:
            grow(0, 0, 0,
                 int(std::ceil(std::max(0.0, e.offset + size.height() * std::clamp(e.length, 0.0, 1.0)))));
            break;
        // A bevel changes pixels of the shape alone and needs no room.
        default:
            break;
        }
    }
    return reach;
}

QImage ApplyEffectLooks(const QImage& image, QMargins reach, const std::vector<EffectLook>& effects,
                        double scale) {
    // Every helper below reads the pixels as premultiplied 32-bit values, so this conversion must
    // come first.
    QImage picture = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Where the control sits inside the padding. Margins larger than the picture leave an invalid
    // rectangle, and the reflection is then skipped.
    const QRect control = picture.rect().marginsRemoved(reach);
    // What changes the picture itself first, then what lies beneath it, the reflection of all last.
    for (const EffectLook& e : effects)
        if (e.kind == EffectKind::Blur)
            Blur(picture, BlurRadius(e.softness, scale));
        else if (e.kind == EffectKind::InnerGlow)
            InnerGlow(picture, e, scale);
        else if (e.kind == EffectKind::Bevel)
            Bevel(picture, e, scale);
    // The shape is taken from the picture as it is by now, so a blurred control casts a blurred
    // shadow, and a second underlay also follows the first.
    for (const EffectLook& e : effects)
        if (e.kind == EffectKind::Shadow || e.kind == EffectKind::Glow)
            Underlay(picture, e, scale);
    for (const EffectLook& e : effects)
        if (e.kind == EffectKind::Reflection && control.isValid())
            Reflection(picture, control, e, scale);
    return picture;
}

namespace {

// Connects the looks to Qt: it reports the enlarged bounds, then replaces the source picture with
// the processed one.
class PictureEffect : public QGraphicsEffect {
public:
    explicit PictureEffect(std::vector<EffectLook> effects) : effects_(std::move(effects)) {}

    QRectF boundingRectFor(const QRectF& rect) const override {
        return rect.marginsAdded(QMarginsF(EffectReach(effects_, rect.size().toSize())));
    }

protected:
    void draw(QPainter* painter) override {
        QPoint offset;
        // Fetched in device pixels and padded to boundingRectFor; offset receives the picture's
        // top left corner on the device.
        const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, PadToEffectiveBoundingRect);
        if (pixmap.isNull())
            return;
        const QRect source = sourceBoundingRect(Qt::DeviceCoordinates).toAlignedRect();
        const QRect padded(offset, pixmap.size());
        // The reach is measured from the pixmap actually received, not computed again. A source
        // starting at 15 in a pixmap starting at 5 gives a left margin of 10; a side without
        // padding gives 0.
        const QMargins reach(
            std::max(0, source.left() - padded.left()), std::max(0, source.top() - padded.top()),
            std::max(0, padded.right() - source.right()), std::max(0, padded.bottom() - source.bottom()));
        const double scale = painter->device() ? painter->device()->devicePixelRatio() : 1;
        const QImage out = ApplyEffectLooks(pixmap.toImage(), reach, effects_, scale);
        painter->save();
        // The offset is already in device coordinates, so the painter's transform must not apply
        // again; restore() brings it back.
        painter->setWorldTransform(QTransform());
        painter->drawImage(offset, out);
        painter->restore();
    }

private:
    std::vector<EffectLook> effects_;
};

} // namespace

// The effect is created without a parent; the widget it is set on takes ownership.
QGraphicsEffect* MakeGraphicsEffect(std::vector<EffectLook> effects) {
    return effects.empty() ? nullptr : new PictureEffect(std::move(effects));
}

} // namespace fmx
