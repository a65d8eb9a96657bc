/*
 * Turns the bytes of an image or a JSON vector animation into one still picture of the size asked
 * for, centred with its proportions kept. FirstFrame picks the way: text starting with a brace is
 * drawn by Renderer at the animation's in-point, other data goes through Qt's image reader and
 * Fitted. In Renderer, Layers sets up the painter for each layer and Layer draws it; for shapes,
 * Geometry collects the outlines, Trimmed shortens them and Paint fills or strokes them. All of
 * that draws on two budgets that are never refilled, so an oversized animation stops early and
 * keeps what is already painted. A null image means that nothing could be read.
 */
#include "plugins/bundled/animation.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace bundled {

namespace {

using namespace Qt::Literals::StringLiterals;

// What one frame may cost, whatever the file says: nested groups and precompositions, shapes and
// layers visited, path vertices, and the side of an image read.
constexpr int kMaxDepth = 16;
constexpr int kMaxElements = 50000;
constexpr int kMaxVertices = 200000;
constexpr int kMaxImageSide = 8192;
// Coordinates beyond this are damage, not drawing.
constexpr double kMaxCoordinate = 1e6;

// The finite test comes first because std::clamp hands NaN back unchanged. Infinities and NaN
// become 0, and 1e9 becomes 1e6.
double Clamped(double v) {
    return std::isfinite(v) ? std::clamp(v, -kMaxCoordinate, kMaxCoordinate) : 0;
}

// A property's value at frame t: a static value ({"a": 0, "k": value}), the keyframe at or before t,
// eased linearly to the next one (the in-point of an animation is mostly a keyframe), or the value
// itself in files that write it bare.
QJsonValue At(const QJsonValue& property, double t) {
    // A missing key arrives as an undefined value and leaves the same way, which is how callers
    // come to use their fallback.
    if (!property.isObject())
        return property;
    const QJsonValue k = property[u"k"_s];
    const QJsonArray frames = k.toArray();
    // An array can be a plain value such as [100, 50] or a list of keyframes. Only a first entry
    // that is an object with a time makes it keyframes.
    if (frames.isEmpty() || !frames[0].isObject() || !frames[0].toObject().contains(u"t"_s))
        return k;
    // Finds the last keyframe not later than t, relying on the file listing them in order of time.
    // Before the first keyframe it stays at 0.
    qsizetype at = 0;
    while (at + 1 < frames.size() && frames[at + 1][u"t"_s].toDouble() <= t)
        ++at;
    const QJsonObject frame = frames[at].toObject();
    // older files give each keyframe its end value; newer ones start the next keyframe with it
    QJsonValue start = frame[u"s"_s];
    if (start.isUndefined() && at > 0)
        start = frames[at - 1][u"e"_s];
    const double t0 = frame[u"t"_s].toDouble();
    // No mixing after the last keyframe, before the first, or on a hold keyframe, which keeps its
    // value until the next one.
    if (at + 1 >= frames.size() || t <= t0 || frame[u"h"_s].toInt() == 1)
        return start;
    const QJsonObject next = frames[at + 1].toObject();
    QJsonValue end = frame.contains(u"e"_s) ? frame[u"e"_s] : next[u"s"_s];
    const QJsonArray a = start.toArray(), b = end.toArray();
    const double t1 = next[u"t"_s].toDouble();
    // Only number arrays of equal length can be mixed. A path's keyframe holds an object, so it
    // keeps its start shape until the next keyframe. The time test also prevents a division by
    // zero.
    if (a.isEmpty() || a.size() != b.size() || !a[0].isDouble() || t1 <= t0)
        return start;
    // With keyframes [0, 100] at 10 and [50, 200] at 20, t = 15 gives f = 0.5 and the mix [25,
    // 150].
    const double f = std::clamp((t - t0) / (t1 - t0), 0.0, 1.0);
    QJsonArray mixed;
    for (qsizetype i = 0; i < a.size(); ++i)
        mixed.append(a[i].toDouble() + (b[i].toDouble() - a[i].toDouble()) * f);
    return mixed;
}

// A bare number gives a list of one, and an array keeps its length, with entries that are not
// numbers counted as 0. Other values give an empty list, which callers take as "not given".
std::vector<double> Numbers(const QJsonValue& v) {
    if (v.isDouble())
        return {Clamped(v.toDouble())};
    std::vector<double> numbers;
    for (const QJsonValue& n : v.toArray())
        numbers.push_back(Clamped(n.toDouble()));
    return numbers;
}

double Scalar(const QJsonValue& property, double t, double fallback) {
    const std::vector<double> n = Numbers(At(property, t));
    return n.empty() ? fallback : n[0];
}

QPointF Point(const QJsonValue& property, double t, QPointF fallback = {}) {
    // a position may be given as separate x and y
    if (property[u"s"_s].toBool() && property.toObject().contains(u"x"_s))
        return {Scalar(property[u"x"_s], t, fallback.x()), Scalar(property[u"y"_s], t, fallback.y())};
    // One number serves both axes, so a scale of [50] means (50, 50). Numbers past the second are
    // ignored.
    const std::vector<double> n = Numbers(At(property, t));
    if (n.empty())
        return fallback;
    return {n[0], n.size() > 1 ? n[1] : n[0]};
}

QColor Color(const QJsonValue& property, double t, double opacity) {
    const std::vector<double> c = Numbers(At(property, t));
    if (c.size() < 3)
        return Qt::transparent;
    // the oldest files write 0..255
    const double scale = std::max({c[0], c[1], c[2]}) > 1 ? 255.0 : 1.0;
    // The largest colour channel decides the scale for the whole colour: [255, 51, 0] is divided
    // by 255 and gives 1, 0.2 and 0.
    const auto channel = [&](double v) { return std::clamp(v / scale, 0.0, 1.0); };
    return QColor::fromRgbF(float(channel(c[0])), float(channel(c[1])), float(channel(c[2])),
                            float(std::clamp(opacity, 0.0, 1.0) * (c.size() > 3 ? channel(c[3]) : 1.0)));
}

// A layer's or group's transform (anchor, position, scale in percent, rotation in degrees) and
// its opacity (0..1).
QTransform Transform(const QJsonObject& ks, double t, double* opacity = nullptr) {
    const QPointF anchor = Point(ks[u"a"_s], t), position = Point(ks[u"p"_s], t);
    const QPointF scale = Point(ks[u"s"_s], t, {100, 100});
    const double rotation = Scalar(ks.contains(u"r"_s) ? ks[u"r"_s] : ks[u"rz"_s], t, 0);
    if (opacity)
        *opacity = std::clamp(Scalar(ks[u"o"_s], t, 100) / 100, 0.0, 1.0);
    // QTransform applies the last call to a point first: off the anchor, scaled, rotated, then
    // moved to the position. With anchor (10, 10), scale 200 and position (50, 50), the point (20,
    // 10) lands on (70, 50). Another order would turn and scale around the wrong point.
    QTransform m;
    m.translate(position.x(), position.y());
    m.rotate(rotation);
    m.scale(scale.x() / 100, scale.y() / 100);
    m.translate(-anchor.x(), -anchor.y());
    return m;
}

// Any image file Qt reads, its first frame; none of a stated size beyond the limit (Qt's own
// allocation limit guards the files that state none).
QImage ReadImage(const QByteArray& bytes) {
    // The reader keeps a pointer to this buffer, so the buffer is declared first and outlives it.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked for before read(), so an oversized image is refused before its pixels are
    // decoded.
    if (const QSize size = reader.size();
        size.isValid() && (size.width() > kMaxImageSide || size.height() > kMaxImageSide))
        return {};
    return reader.read();
}

// Draws one frame on a painter it does not own. Make a new one for each frame, as the budgets only
// count down.
class Renderer {
public:
    // Assets are looked up by id from image and precomposition layers. If an id occurs twice, the
    // later asset replaces the earlier one.
    Renderer(QPainter& painter, const QJsonObject& root) : p_(painter) {
        for (const QJsonValue& asset : root[u"assets"_s].toArray())
            assets_.insert(asset[u"id"_s].toString(), asset.toObject());
    }

    // Draws a list of layers at time t in the painter's current coordinates. The depth limit also
    // ends a precomposition that contains itself.
    void Layers(const QJsonArray& layers, double t, int depth) {
        if (depth > kMaxDepth)
            return;
        // Parents are named by their "ind" number, not by their place in the list, so they are
        // indexed before drawing starts.
        QHash<int, QJsonObject> byIndex;
        for (const QJsonValue& l : layers)
            if (l.toObject().contains(u"ind"_s))
                byIndex.insert(l[u"ind"_s].toInt(), l.toObject());
        // the first layer is the topmost
        for (qsizetype i = layers.size() - 1; i >= 0 && Take(); --i) {
            const QJsonObject layer = layers[i].toObject();
            // a track matte's source shapes another layer and is not drawn itself
            if (layer[u"td"_s].toInt() != 0 || layer[u"hd"_s].toBool())
                continue;
            // The in-point belongs to the layer's time and the out-point does not. A layer without
            // these bounds is visible at any time.
            if (t < layer[u"ip"_s].toDouble(-1e300) || t >= layer[u"op"_s].toDouble(1e300))
                continue;
            double opacity = 1;
            const QTransform m = World(layer, byIndex, t, &opacity);
            // Clip, transform and opacity set from here on belong to this layer only. The restore
            // at the end of the loop takes them all back, so nothing between the two may leave the
            // loop body early.
            p_.save();
            // a layer under a track matte shows where the matte's shapes are (or are not, inverted)
            if (const int matte = layer[u"tt"_s].toInt(); matte > 0 && i > 0) {
                // The matte is the layer listed just before this one. Its outlines are mapped by
                // its own transform, so the clip has to be set before this layer's transform goes
                // onto the painter.
                const QJsonObject source = layers[i - 1].toObject();
                QPainterPath area = World(source, byIndex, t)
                                        .map(Geometry(source[u"shapes"_s].toArray(),
                                                      source[u"shapes"_s].toArray().size(), t, depth, {}));
                // Modes 2 and 4 are the inverted ones: the area becomes a rectangle covering the
                // whole coordinate range with the matte's shapes cut out.
                if (matte == 2 || matte == 4) {
                    QPainterPath all;
                    all.addRect(
                        QRectF(-kMaxCoordinate, -kMaxCoordinate, 2 * kMaxCoordinate, 2 * kMaxCoordinate));
                    area = all.subtracted(area);
                }
                p_.setClipPath(area, Qt::IntersectClip);
            }
            p_.setTransform(m, true);
            // Opacities multiply down the nesting: a layer at 0.5 inside a precomposition at 0.5
            // is drawn at 0.25.
            p_.setOpacity(p_.opacity() * opacity);
            // its masks that add: it shows inside them
            QPainterPath masked;
            // Masks are in the layer's own coordinates, hence after its transform. Inverted masks
            // and those of other modes are passed over, and a layer left with none is not clipped.
            for (const QJsonValue& mask : layer[u"masksProperties"_s].toArray())
                if (mask[u"mode"_s].toString(u"a"_s) == "a"_L1 && !mask[u"inv"_s].toBool() && Take()) {
                    QJsonValue shape = At(mask[u"pt"_s], t);
                    // A keyframed path gives its shape in a list of one, a static path gives it
                    // bare.
                    if (shape.isArray())
                        shape = shape.toArray().first();
                    AddBezier(masked, shape.toObject());
                }
            if (!masked.isEmpty())
                p_.setClipPath(masked, Qt::IntersectClip);
            Layer(layer, t, depth);
            p_.restore();
        }
    }

    // Where a layer draws: its transform, then its parents' (opacity: its own, which parents do not
    // pass on).
    static QTransform World(const QJsonObject& layer, const QHash<int, QJsonObject>& byIndex, double t,
                            double* opacity = nullptr) {
        QTransform m = Transform(layer[u"ks"_s].toObject(), t, opacity);
        QJsonObject up = layer;
        // The step limit also ends a chain of parents that loops back on itself. A parent missing
        // from the list ends the chain too.
        for (int step = 0; step < kMaxDepth && up.contains(u"parent"_s); ++step) {
            const auto parent = byIndex.constFind(up[u"parent"_s].toInt());
            if (parent == byIndex.constEnd())
                break;
            up = *parent;
            // The parent's matrix goes on the right, so a point passes through the child's
            // transform first and then through each parent's.
            m *= Transform(up[u"ks"_s].toObject(), t);
        }
        return m;
    }

private:
    // Spends n of the element budget. The counter is never raised, so after the first refusal
    // every later call is refused too and all loops that ask here wind down.
    bool Take(int n = 1) {
        elements_ -= n;
        return elements_ >= 0;
    }

    // Expects the painter to carry the layer's transform, clip and opacity already. The caller's
    // restore also undoes the clip set here.
    void Layer(const QJsonObject& layer, double t, int depth) {
        switch (layer[u"ty"_s].toInt(-1)) {
        case 0: { // a precomposition: its own layers, in its own time, inside its size
            const QJsonObject asset = assets_.value(layer[u"refId"_s].toString());
            p_.setClipRect(QRectF(0, 0, Clamped(layer[u"w"_s].toDouble()), Clamped(layer[u"h"_s].toDouble())),
                           Qt::IntersectClip);
            // The inner layers run on their own clock: at t = 30 with a start time of 10 they are
            // drawn at 20. An unknown asset has no layers and draws nothing.
            Layers(asset[u"layers"_s].toArray(), t - layer[u"st"_s].toDouble(), depth + 1);
            break;
        }
        case 1: // a solid
            p_.fillRect(QRectF(0, 0, Clamped(layer[u"sw"_s].toDouble()), Clamped(layer[u"sh"_s].toDouble())),
                        QColor::fromString(layer[u"sc"_s].toString()));
            break;
        case 2: { // an image, embedded as a data URL
            const QJsonObject asset = assets_.value(layer[u"refId"_s].toString());
            const QString path = asset[u"p"_s].toString();
            // Only data embedded in the file is used. A path to an outside image is not opened,
            // and the layer stays empty.
            if (const qsizetype comma = path.indexOf(u','); path.startsWith(u"data:"_s) && comma > 0) {
                const QImage image = ReadImage(QByteArray::fromBase64(path.mid(comma + 1).toLatin1()));
                if (!image.isNull())
                    p_.drawImage(QRectF(0, 0, Clamped(asset[u"w"_s].toDouble(image.width())),
                                        Clamped(asset[u"h"_s].toDouble(image.height()))),
                                 image);
            }
            break;
        }
        case 4: // shapes
            Shapes(layer[u"shapes"_s].toArray(), t, depth);
            break;
        default: // null layers only move their children; text, audio and the rest draw nothing here
            break;
        }
    }

    // A trim: the part of each outline kept, from start to end (0..1), shifted by offset.
    struct Trim {
        // Fractions of an outline's length. The file's percents and degrees are converted on
        // reading: 25, 75 and an offset of 90 become 0.25, 0.75 and 0.25.
        double start, end, offset;
    };
    using Trims = std::vector<Trim>;

    // The trims of a list's items, by their place in it (at most 16: more is damage); looking
    // costs the list's length of the budget.
    using PlacedTrims = std::vector<std::pair<qsizetype, Trim>>;
    PlacedTrims TrimsOf(const QJsonArray& items, double t) {
        PlacedTrims trims;
        // The length is capped before the conversion to int, so a huge list cannot overflow it.
        // When the budget refuses, the caller's own loop is refused as well, so no outline is
        // drawn without its trims.
        if (!Take(int(std::min<qsizetype>(items.size(), kMaxElements))))
            return trims;
        for (qsizetype i = 0; i < items.size() && trims.size() < 16; ++i)
            if (const QJsonObject item = items[i].toObject();
                item[u"ty"_s].toString() == "tm"_L1 && !item[u"hd"_s].toBool())
                trims.push_back({i,
                                 {Scalar(item[u"s"_s], t, 0) / 100, Scalar(item[u"e"_s], t, 100) / 100,
                                  Scalar(item[u"o"_s], t, 0) / 360}});
        return trims;
    }

    // The trims of the list after index, then those outer gives: a trim shortens every outline
    // before it, those inside the groups before it too.
    static Trims After(const PlacedTrims& placed, qsizetype index, const Trims& outer) {
        // In a list of path, trim, path, trim, the first path gets both trims and the second path
        // only the last one.
        Trims trims;
        for (const auto& [at, trim] : placed)
            if (at > index)
                trims.push_back(trim);
        // The cap on outer trims keeps an outline at 48 trims at most (16 placed and 32 outer),
        // however deep the groups are nested.
        trims.insert(trims.end(), outer.begin(),
                     outer.begin() + qsizetype(std::min<size_t>(outer.size(), 32)));
        return trims;
    }

    // The items of a layer or group, the first on top: each fill or stroke paints the shapes
    // before it (those of the groups before it too), each group its own.
    void Shapes(const QJsonArray& items, double t, int depth, const Trims& outer = {}) {
        if (depth > kMaxDepth)
            return;
        const PlacedTrims trims = TrimsOf(items, t);
        // Goes from last to first, so that the items listed first are painted last and end on top.
        for (qsizetype i = items.size() - 1; i >= 0 && Take(); --i) {
            const QJsonObject item = items[i].toObject();
            if (item[u"hd"_s].toBool())
                continue;
            const QString type = item[u"ty"_s].toString();
            if (type == "gr"_L1) {
                const QJsonArray inner = item[u"it"_s].toArray();
                double opacity = 1;
                const QTransform m = GroupTransform(inner, t, &opacity);
                p_.save();
                p_.setTransform(m, true);
                p_.setOpacity(p_.opacity() * opacity);
                // Trims that follow the group in this list are handed down, because they shorten
                // the outlines inside it as well.
                Shapes(inner, t, depth + 1, After(trims, i, outer));
                p_.restore();
            } else if (type == "fl"_L1 || type == "st"_L1 || type == "gf"_L1 || type == "gs"_L1) {
                // The outlines are gathered anew for each fill or stroke, as each one covers a
                // different run of items. Every pass costs budget again.
                Paint(item, Geometry(items, i, t, depth, outer), t);
            }
        }
    }

    // A group keeps its transform as an item among its shapes. Without one the result is the
    // identity and opacity stays untouched, so callers set it to 1 beforehand.
    static QTransform GroupTransform(const QJsonArray& items, double t, double* opacity) {
        for (const QJsonValue& item : items)
            if (item[u"ty"_s].toString() == "tr"_L1)
                return Transform(item.toObject(), t, opacity);
        return {};
    }

    // The outlines of the items before upto, in the list's coordinates, each shortened by the trims
    // after it.
    QPainterPath Geometry(const QJsonArray& items, qsizetype upto, double t, int depth, const Trims& outer) {
        QPainterPath path;
        if (depth > kMaxDepth)
            return path;
        const PlacedTrims trims = TrimsOf(items, t);
        for (qsizetype i = 0; i < upto && Take(); ++i) {
            const QJsonObject item = items[i].toObject();
            if (item[u"hd"_s].toBool())
                continue;
            const QString type = item[u"ty"_s].toString();
            if (type == "gr"_L1) {
                const QJsonArray inner = item[u"it"_s].toArray();
                // A nested group is trimmed in its own coordinates first and mapped into this
                // list's afterwards.
                path.addPath(GroupTransform(inner, t, nullptr)
                                 .map(Geometry(inner, inner.size(), t, depth + 1, After(trims, i, outer))));
            } else if (type != "tm"_L1) {
                // Fills, strokes and unknown items give an empty outline here and so add nothing.
                // Several trims work in turn, each on what the one before it left.
                QPainterPath outline = Outline(item, t);
                for (const Trim& trim : After(trims, i, outer))
                    outline = Trimmed(outline, trim.start, trim.end, trim.offset);
                path.addPath(outline);
            }
        }
        return path;
    }

    QPainterPath Outline(const QJsonObject& item, double t) {
        QPainterPath path;
        const QString type = item[u"ty"_s].toString();
        if (type == "rc"_L1) {
            const QPointF c = Point(item[u"p"_s], t), s = Point(item[u"s"_s], t);
            // The corner radius is held to half the shorter side: a 20 by 10 rectangle has corners
            // of 5 at most.
            const double r = std::min({Scalar(item[u"r"_s], t, 0), std::abs(s.x()) / 2, std::abs(s.y()) / 2});
            // The position is the centre: (50, 50) with size (20, 10) spans (40, 45) to (60, 55).
            path.addRoundedRect(QRectF(c - s / 2, c + s / 2), r, r);
        } else if (type == "el"_L1) {
            const QPointF c = Point(item[u"p"_s], t), s = Point(item[u"s"_s], t);
            path.addEllipse(c, s.x() / 2, s.y() / 2);
        } else if (type == "sh"_L1) {
            QJsonValue shape = At(item[u"ks"_s], t);
            if (shape.isArray()) // a keyframe's value: the shape in a list of one
                shape = shape.toArray().first();
            AddBezier(path, shape.toObject());
        } else if (type == "sr"_L1) {
            AddStar(path, item, t);
        }
        return path;
    }

    void AddBezier(QPainterPath& path, const QJsonObject& shape) {
        const QJsonArray v = shape[u"v"_s].toArray(), in = shape[u"i"_s].toArray(),
                         out = shape[u"o"_s].toArray();
        // A path that does not fit in the remaining vertices is left out whole. The counter then
        // stays negative, so later paths with vertices are left out too.
        if (v.isEmpty() || (vertices_ -= int(v.size())) < 0)
            return;
        // A missing or short entry counts as (0, 0). For a tangent that puts the control point on
        // its vertex.
        const auto at = [](const QJsonArray& a, qsizetype i) {
            const std::vector<double> n = Numbers(a.at(i));
            return n.size() >= 2 ? QPointF(n[0], n[1]) : QPointF();
        };
        path.moveTo(at(v, 0));
        const qsizetype n = v.size();
        // A closed path needs one more segment, from the last vertex back to the first: four
        // vertices give four segments when closed and three when open.
        const qsizetype segments = shape[u"c"_s].toBool() ? n : n - 1;
        for (qsizetype i = 0; i < segments; ++i) {
            const qsizetype j = (i + 1) % n;
            // Tangents are stored relative to their vertex, so each is added to it to get the
            // control point.
            path.cubicTo(at(v, i) + at(out, i), at(v, j) + at(in, j), at(v, j));
        }
        if (shape[u"c"_s].toBool())
            path.closeSubpath();
    }

    void AddStar(QPainterPath& path, const QJsonObject& item, double t) {
        const int points = int(std::clamp(Scalar(item[u"pt"_s], t, 5), 3.0, 100.0));
        const bool star = item[u"sy"_s].toInt(1) == 1;
        const QPointF c = Point(item[u"p"_s], t);
        const double outer = Scalar(item[u"or"_s], t, 0), inner = Scalar(item[u"ir"_s], t, 0);
        // Angle 0 points right and y grows downwards, so taking off 90 degrees puts the first
        // corner at the top.
        const double start = (Scalar(item[u"r"_s], t, 0) - 90) * M_PI / 180;
        // A star alternates between outer and inner radius, so five points make ten corners. A
        // polygon uses the outer radius only.
        const int corners = star ? 2 * points : points;
        for (int k = 0; k < corners; ++k) {
            const double radius = star && k % 2 ? inner : outer;
            const double angle = start + 2 * M_PI * k / corners;
            const QPointF q = c + QPointF(std::cos(angle), std::sin(angle)) * radius;
            k == 0 ? path.moveTo(q) : path.lineTo(q);
        }
        path.closeSubpath();
    }

    // The part of each outline between start and end (0..1 of its length, shifted by offset).
    static QPainterPath Trimmed(const QPainterPath& path, double start, double end, double offset) {
        if (start > end)
            std::swap(start, end);
        const double length = std::clamp(end - start, 0.0, 1.0);
        // A full-length trim returns the path with its curves intact. Shorter ones are rebuilt
        // from straight pieces.
        if (length >= 1)
            return path;
        QPainterPath trimmed;
        if (length <= 0)
            return trimmed;
        // fmod keeps the sign of its input, so a start of -0.25 has to be lifted to 0.75.
        double from = std::fmod(start + offset, 1.0);
        if (from < 0)
            from += 1;
        for (const QPolygonF& outline : path.toSubpathPolygons()) {
            const auto piece = [&](double a, double b) { AddPiece(trimmed, outline, a, b); };
            if (from + length <= 1) {
                piece(from, from + length);
            } else {
                // The part kept runs over the outline's end and is drawn as two pieces: from 0.75
                // with length 0.5 gives 0.75 to 1 and 0 to 0.25.
                piece(from, 1);
                piece(0, from + length - 1);
            }
        }
        return trimmed;
    }

    static void AddPiece(QPainterPath& out, const QPolygonF& outline, double a, double b) {
        double total = 0;
        for (qsizetype i = 1; i < outline.size(); ++i)
            total += QLineF(outline[i - 1], outline[i]).length();
        // An outline without length, such as a single point, has no part to keep.
        if (total <= 0)
            return;
        const double from = a * total, to = b * total;
        double walked = 0;
        bool started = false;
        for (qsizetype i = 1; i < outline.size(); ++i) {
            const QLineF segment(outline[i - 1], outline[i]);
            const double l = segment.length();
            // Takes each segment that touches the range and cuts it at the range's ends. For two
            // segments of 10 with a = 0.25 and b = 0.75, the range is 5 to 15: the second half of
            // the first and the first half of the second. Zero-length segments are skipped, as l
            // is a divisor below.
            if (l > 0 && walked + l >= from && walked <= to) {
                const QPointF p0 = segment.pointAt(std::max(0.0, (from - walked) / l));
                const QPointF p1 = segment.pointAt(std::min(1.0, (to - walked) / l));
                // Only the first segment starts a new subpath. The rest continue it, so a stroke
                // gets joins at the corners rather than caps.
                if (!started)
                    out.moveTo(p0), started = true;
                out.lineTo(p1);
            }
            walked += l;
        }
    }

    // The path is taken by value because the fill rule is set on it here.
    void Paint(const QJsonObject& style, QPainterPath path, double t) {
        if (path.isEmpty())
            return;
        const QString type = style[u"ty"_s].toString();
        const double opacity = std::clamp(Scalar(style[u"o"_s], t, 100) / 100, 0.0, 1.0);
        const QBrush brush =
            type.startsWith(u'g') ? Gradient(style, t, opacity) : QBrush(Color(style[u"c"_s], t, opacity));
        if (type == "fl"_L1 || type == "gf"_L1) {
            path.setFillRule(style[u"r"_s].toInt(1) == 2 ? Qt::OddEvenFill : Qt::WindingFill);
            p_.fillPath(path, brush);
            return;
        }
        // The file counts caps and joins from 1. The first entry repeats the default, so a 0 or a
        // negative number clamped to 0 still finds a valid style.
        constexpr Qt::PenCapStyle kCaps[] = {Qt::FlatCap, Qt::FlatCap, Qt::RoundCap, Qt::SquareCap};
        constexpr Qt::PenJoinStyle kJoins[] = {Qt::MiterJoin, Qt::MiterJoin, Qt::RoundJoin, Qt::BevelJoin};
        QPen pen(brush, std::clamp(Scalar(style[u"w"_s], t, 1), 0.0, 1000.0));
        pen.setCapStyle(kCaps[std::clamp(style[u"lc"_s].toInt(1), 0, 3)]);
        pen.setJoinStyle(kJoins[std::clamp(style[u"lj"_s].toInt(1), 0, 3)]);
        pen.setMiterLimit(std::clamp(style[u"ml"_s].toDouble(4), 1.0, 100.0));
        p_.strokePath(path, pen);
    }

    // A gradient's stops (offset, red, green, blue each, then opacities) between its start and end.
    static QBrush Gradient(const QJsonObject& style, double t, double opacity) {
        const QJsonObject g = style[u"g"_s].toObject();
        const std::vector<double> k = Numbers(At(g[u"k"_s], t));
        const int count = std::clamp(g[u"p"_s].toInt(), 0, 64);
        const QPointF from = Point(style[u"s"_s], t), to = Point(style[u"e"_s], t);
        QGradientStops stops;
        // Stops at the announced count or when the numbers run out, so a short list gives fewer
        // stops instead of a read past its end.
        for (int i = 0; i < count && size_t(4 * i + 3) < k.size(); ++i) {
            double alpha = opacity;
            // Opacities follow all colour stops as pairs of offset and value. With two stops the
            // colours take k[0] to k[7], and the opacities are k[9] and k[11]. Without them the
            // style's opacity applies alone.
            if (const size_t a = size_t(4 * count + 2 * i + 1); a < k.size())
                alpha *= std::clamp(k[a], 0.0, 1.0);
            stops.append({std::clamp(k[size_t(4 * i)], 0.0, 1.0),
                          QColor::fromRgbF(float(std::clamp(k[size_t(4 * i + 1)], 0.0, 1.0)),
                                           float(std::clamp(k[size_t(4 * i + 2)], 0.0, 1.0)),
                                           float(std::clamp(k[size_t(4 * i + 3)], 0.0, 1.0)), float(alpha))});
        }
        // A Qt gradient without stops paints black to white, so a style that gives none gets a
        // brush that paints nothing.
        if (stops.isEmpty())
            return Qt::NoBrush;
        // Qt expects stops in ascending order. The stable sort keeps the file's order for equal
        // offsets, so a hard colour edge does not swap its sides.
        std::stable_sort(stops.begin(), stops.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        if (style[u"t"_s].toInt(1) == 2) {
            // The start point is the centre, and the distance to the end point is the radius.
            QRadialGradient radial(from, QLineF(from, to).length());
            radial.setStops(stops);
            return radial;
        }
        QLinearGradient linear(from, to);
        linear.setStops(stops);
        return linear;
    }

    QPainter& p_;
    QHash<QString, QJsonObject> assets_;
    // What is left for the whole frame, shared by all layers, groups and masks.
    int elements_ = kMaxElements;
    int vertices_ = kMaxVertices;
};

QImage Fitted(const QImage& image, QSize size) {
    if (image.isNull() || size.isEmpty())
        return {};
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the bands beside the fitted picture are never
    // painted over.
    out.fill(Qt::transparent);
    // An image of 200 by 100 in a 64 by 64 square becomes 64 by 32, with 16 empty rows above and
    // below.
    const QSizeF fitted = QSizeF(image.size()).scaled(QSizeF(size), Qt::KeepAspectRatio);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(
        QRectF(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted),
        image);
    return out;
}

} // namespace

QImage LottieFirstFrame(const QByteArray& json, QSize size) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    const QJsonObject root = document.object();
    const double w = root[u"w"_s].toDouble(), h = root[u"h"_s].toDouble();
    // Width and height are divisors below, so zero and negative sizes are refused along with text
    // that does not parse.
    if (error.error != QJsonParseError::NoError || !root.contains(u"layers"_s) ||
        !(w > 0 && w < kMaxCoordinate) || !(h > 0 && h < kMaxCoordinate) || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = std::min(size.width() / w, size.height() / h);
    // The shift is set before the scale and so counts in pixels of the result. Swapped, it would
    // be scaled as well and the drawing would sit off centre.
    painter.translate((size.width() - w * scale) / 2, (size.height() - h * scale) / 2);
    painter.scale(scale, scale);
    // Set after the scaling, so the rectangle is in the animation's own units. Layers only narrow
    // this clip, which keeps them off the bands around the frame.
    painter.setClipRect(QRectF(0, 0, w, h));
    Renderer(painter, root).Layers(root[u"layers"_s].toArray(), root[u"ip"_s].toDouble(), 0);
    return image;
}

QImage FirstFrame(const QByteArray& data, QSize size) {
    if (size.isEmpty())
        return {};
    // Leading white space does not hide the brace. Data that starts with one is not offered to the
    // image reader, even if the animation fails to parse.
    if (data.trimmed().startsWith('{'))
        return LottieFirstFrame(data, size);
    return Fitted(ReadImage(data), size);
}

} // namespace bundled
