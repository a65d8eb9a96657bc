// The Windows set's colour controls: colour boxes, quads, pickers, panels and colour list boxes.

#include "classlib/fmx/windowslook.h"

#include <algorithm>
#include <cmath>

namespace fmx::windows {

namespace {

// The grey and white squares behind a colour that is not opaque.
void DrawChecker(QPainter& p, const QRectF& r) {
    p.save();
    p.setClipRect(r);
    p.fillRect(r, Qt::white);
    constexpr qreal kSquare = 4;
    for (qreal y = r.top(); y < r.bottom(); y += kSquare)
        for (qreal x = r.left() + (int((y - r.top()) / kSquare) % 2) * kSquare; x < r.right();
             x += 2 * kSquare)
            p.fillRect(QRectF(x, y, kSquare, kSquare), QColor(0xCC, 0xCC, 0xCC));
    p.restore();
}

} // namespace

void PaintColorBox(QPainter& p, const StyledView& v, const StyleSet&) {
    DrawChecker(p, v.rect);
    p.fillRect(v.rect, ColorOf(Obj(v), u"Color"_s, Qt::white));
}

namespace {

// Hue, saturation and luminance from 0 to 1 as FireMonkey keeps them.
QColor Hsl(double hue, double sat, double lum, double alpha = 1) {
    return QColor::fromHslF(float(std::clamp(hue - std::floor(hue), 0.0, 1.0)),
                            float(std::clamp(sat, 0.0, 1.0)), float(std::clamp(lum, 0.0, 1.0)),
                            float(std::clamp(alpha, 0.0, 1.0)));
}

// The saturation across and the luminance up of one hue, with a ring where the chosen colour lies.
void DrawQuad(QPainter& p, const QRectF& r, double hue, double sat, double lum) {
    const QSize size(std::clamp(int(r.width()), 1, 512), std::clamp(int(r.height()), 1, 512));
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           Hsl(hue, double(x) / std::max(1, size.width() - 1),
                               1 - double(y) / std::max(1, size.height() - 1))
                               .rgb());
    p.drawImage(r, image);
    const QPointF at(r.left() + sat * r.width(), r.top() + (1 - lum) * r.height());
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at, 4, 4);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(at, 5.5, 5.5);
}

// The hues from top to bottom, with a marker at hue.
void DrawHueBar(QPainter& p, const QRectF& r, double hue) {
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    for (int i = 0; i <= 6; ++i)
        gradient.setColorAt(i / 6.0, Hsl(i / 6.0 - (i == 6 ? 1e-6 : 0), 1, 0.5));
    p.fillRect(r, gradient);
    const qreal y = r.top() + std::clamp(hue, 0.0, 1.0) * r.height();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() - 1, y - 2, r.width() + 1, 4));
}

} // namespace

void PaintColorQuad(QPainter& p, const StyledView& v, const StyleSet&) {
    const TPersistent& o = Obj(v);
    DrawQuad(p, v.rect, NumberOf(o, u"Hue"_s, 0), NumberOf(o, u"Sat"_s, 0.5), NumberOf(o, u"Lum"_s, 0.5));
}

void PaintColorPicker(QPainter& p, const StyledView& v, const StyleSet&) {
    const QColor color = ColorOf(Obj(v), u"Color"_s, Qt::red);
    DrawHueBar(p, v.rect, std::max(0.0, double(color.hslHueF())));
}

// A colour panel: the quad of the colour's hue, the hue bar at its right and, with UseAlpha, the
// opacity bar below, as FireMonkey composes it.
void PaintColorPanel(QPainter& p, const StyledView& v, const StyleSet&) {
    constexpr qreal kBarWidth = 16, kGap = 4;
    const QColor color = ColorOf(Obj(v), u"Color"_s, Qt::white);
    const bool alpha = Obj(v).BoolValue(u"UseAlpha"_s, true);
    const QRectF r = v.rect;
    const qreal bottom = alpha ? r.bottom() - kBarWidth - kGap : r.bottom();
    const QRectF quad(r.left(), r.top(), r.width() - kBarWidth - kGap, bottom - r.top());
    const double hue = std::max(0.0, double(color.hslHueF()));
    DrawQuad(p, quad, hue, color.hslSaturationF(), color.lightnessF());
    DrawHueBar(p, QRectF(quad.right() + kGap, r.top(), kBarWidth, quad.height()), hue);
    if (!alpha)
        return;
    const QRectF bar(r.left(), bottom + kGap, quad.width(), kBarWidth);
    DrawChecker(p, bar);
    QColor clear = color;
    clear.setAlpha(0);
    QColor opaque = color;
    opaque.setAlpha(255);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, clear);
    gradient.setColorAt(1, opaque);
    p.fillRect(bar, gradient);
    const qreal x = bar.left() + color.alphaF() * bar.width();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(x - 2, bar.top() - 1, 4, bar.height() + 1));
}

// A colour list box: the named colours, each a swatch and its name, the one Color names selected.
void PaintColorListBox(QPainter& p, const StyledView& v, const StyleSet& set) {
    FrameRect(p, v.rect, kField, kListBorder);
    const QColor chosen = ColorOf(Obj(v), u"Color"_s, QColor(Qt::transparent));
    const TextLook look = TextLookOf(Obj(v), set);
    const qreal rowHeight = std::max<qreal>(NumberOf(Obj(v), u"ItemHeight"_s, 0), 19);
    p.save();
    p.setClipRect(v.rect.adjusted(1, 1, -1, -1));
    qreal y = v.rect.top() + 1;
    for (const QString& name : QColor::colorNames()) {
        if (y >= v.rect.bottom())
            break;
        const QColor color = QColor::fromString(name);
        const QRectF row(v.rect.left() + 1, y, v.rect.width() - 2, rowHeight);
        if (color.rgba() == chosen.rgba())
            p.fillRect(row, kSelected);
        FrameRect(p, QRectF(row.left() + 4, row.top() + 3, rowHeight * 1.5, rowHeight - 6), color, kGlyph);
        DrawText(p, row.adjusted(rowHeight * 1.5 + 10, 0, -2, 0), name.left(1).toUpper() + name.mid(1), look);
        y += rowHeight;
    }
    p.restore();
}

} // namespace fmx::windows
