#pragma once
// FireMonkey's bitmap effects (FMX.Effects), drawn on the picture of the control they are children
// of: shadow and glow beneath it, inner glow, blur and bevel on it, the reflection below it. The
// picture work is plain image processing; a Qt graphics effect hands it the widget's picture, so
// the control keeps its clicks.

#include "classlib/component.h"

#include <QColor>
#include <QImage>
#include <QMargins>
#include <span>
#include <vector>

class QGraphicsEffect;

namespace fmx {

enum class EffectKind { Shadow, Glow, InnerGlow, Blur, Bevel, Reflection };

// One effect's stored values with FireMonkey's defaults.
struct EffectLook {
    EffectKind kind;
    QColor color;          // ShadowColor or GlowColor, Opacity applied
    double softness = 0;   // Softness
    double direction = 45; // Direction in degrees (shadow, bevel)
    double distance = 0;   // Distance (shadow)
    double size = 0;       // Size (bevel)
    double length = 0.5;   // Length: the share of the height reflected
    double offset = 0;     // Offset: the gap above the reflection
    double opacity = 1;    // Opacity of the reflection
};

// The effects among objects that draw, in text order: effect classes that are Enabled and wait for
// no Trigger.
std::vector<EffectLook> EffectsOf(std::span<const classlib::TComponent* const> objects);

// How far the effects reach beyond a picture of size (in its pixels).
QMargins EffectReach(const std::vector<EffectLook>& effects, QSize size);

// The picture with the effects applied; image holds the control inside reach (EffectReach) of
// transparent room, and the result has image's size. scale: device pixels per logical pixel.
QImage ApplyEffectLooks(const QImage& image, QMargins reach, const std::vector<EffectLook>& effects,
                        double scale = 1);

// A graphics effect drawing effects on a widget; null when there are none.
QGraphicsEffect* MakeGraphicsEffect(std::vector<EffectLook> effects);

} // namespace fmx
