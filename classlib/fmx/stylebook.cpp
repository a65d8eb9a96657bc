/*
 * Style book streams are split into parts, read into trees of TStyleNode and painted as the look
 * of a control. Loaded feeds AddResource, which hands each part to AddTree; the trees stay in
 * roots_, indexed by name in byName_, with their pictures cached in bitmaps_. PaintFromStyleBook
 * finds a control's style, checks that it can be drawn whole, then goes down the tree with
 * PaintNode, which places the children, fits them to the control's value and text, and draws.
 * Loading must come before painting, since a picture looked up too early is cached as missing.
 */
#include "classlib/fmx/stylebook.h"

#include "classlib/classes.h"
#include "classlib/classkinds.h"
#include "classlib/fmx/shapes.h"
#include "classlib/fmx/stylepaint.h"
#include "classlib/reader.h"
#include "classlib/streaming/objecttexttobinary.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

namespace fmx {

namespace {

using classlib::TComponent;
using classlib::TPersistent;
using stylepaint::NumberOf;
using namespace Qt::Literals::StringLiterals;

// The factory AddTree gives the reader. Whatever class the stream names, the object is a
// TStyleNode carrying that class's info, so the code below tells classes apart with
// ClassInfo()->InheritsFrom and not with a C++ cast.
TComponent* CreateStyleNode(const classlib::TClassInfo* cls, TComponent* owner) {
    return new TStyleNode(cls, owner);
}

// The word a style book's Styles item names each set's platform with.
struct PlatformWord {
    // Loaded compares set with the current style set's name and looks for platform inside an
    // item's Platform value.
    QLatin1StringView set, platform;
};
constexpr std::array kPlatformWords = {
    PlatformWord{"Windows"_L1, "Windows"_L1},
    PlatformWord{"Mac"_L1, "OSX"_L1},
    PlatformWord{"Android"_L1, "Android"_L1},
    PlatformWord{"iOS"_L1, "iOS"_L1},
};

// "FMX_STYLE 2.5", a list of (name, size) pairs, then the parts one after another.
std::vector<QByteArray> StyleParts(const QByteArray& bytes) {
    std::vector<QByteArray> parts;
    // AddResource has checked these ten characters before calling, so the scan can start behind
    // them.
    qsizetype at = 10; // after "FMX_STYLE "
    while (at < bytes.size() && bytes[at] != '\x01')
        ++at; // the version
    ++at;
    // Reading past the end gives 0, so a cut-off list ends at its next check instead of reading
    // outside the array.
    const auto byte = [&](qsizetype i) { return i < bytes.size() ? quint8(bytes[i]) : 0; };
    // Numbers are stored low byte first, so the loop starts at the highest byte: 10 02 (hex) gives
    // 0x0210, which is 528.
    const auto number = [&](qsizetype i, int size) {
        quint32 n = 0;
        for (int k = size - 1; k >= 0; --k)
            n = n << 8 | byte(i + k);
        return n;
    };
    std::vector<qsizetype> sizes;
    while (at < bytes.size() && byte(at) != 0) {
        const quint8 nameType = byte(at++);
        // The name is only measured, to step over it. AddTree takes the name from the part's own
        // StyleName.
        const qsizetype nameLength = nameType == 0x06 ? byte(at) : number(at, 4); // String, else long ones
        at += (nameType == 0x06 ? 1 : 4) + nameLength;
        const quint8 sizeType = byte(at++);
        // The marker tells how many bytes the size takes: 1, 2 or 4. Any other marker gives 0 and
        // ends the reading, as the next entry's start would be unknown.
        const int sizeBytes = sizeType == 0x02 ? 1 : sizeType == 0x03 ? 2 : sizeType == 0x04 ? 4 : 0;
        if (sizeBytes == 0 || at + sizeBytes > bytes.size())
            return parts; // not a list this reads
        sizes.push_back(qsizetype(number(at, sizeBytes)));
        at += sizeBytes;
    }
    // Steps over the zero byte that ends the list; the first part begins right behind it.
    ++at;
    // Parts have no separators, so each start depends on the sizes before it. A size that reaches
    // past the end stops the loop, and the parts already cut out are kept.
    for (const qsizetype size : sizes) {
        if (size < 0 || at + size > bytes.size())
            break;
        parts.push_back(bytes.mid(at, size));
        at += size;
    }
    return parts;
}

QString AlignOf(const TComponent& node) {
    QString align = node.IdentValue(u"Align"_s);
    // "alClient" becomes "Client". The capital after "al" is required so that a word merely
    // beginning with these letters stays whole.
    if (align.size() > 2 && align.startsWith(u"al"_s) && align[2].isUpper())
        align = align.mid(2); // XE2's names
    return align;
}

QMarginsF MarginsOf(const TComponent& node, const QString& name) {
    return QMarginsF(NumberOf(node, name + u".Left"_s), NumberOf(node, name + u".Top"_s),
                     NumberOf(node, name + u".Right"_s), NumberOf(node, name + u".Bottom"_s));
}

// Size.Width and Size.Height win; the plain Width and Height stand in where those are not stored.
QSizeF SizeOf(const TComponent& node) {
    return QSizeF(NumberOf(node, u"Size.Width"_s, NumberOf(node, u"Width"_s)),
                  NumberOf(node, u"Size.Height"_s, NumberOf(node, u"Height"_s)));
}

// The style objects of a tree placed in their parent's rectangle by their Align, Margins and the
// parent's Padding: the edges first, then what fills the rest, in text order.
std::vector<std::pair<const TStyleNode*, QRectF>> Placed(const TStyleNode& parent, const QRectF& r) {
    // The result is also the painting order: PaintNode draws edge children before the filling
    // ones, whatever their order in the text.
    std::vector<std::pair<const TStyleNode*, QRectF>> placed;
    // What the edge children have left so far. In a parent 100 by 50 without padding, a Top child
    // 10 high with a bottom margin of 2 takes a slot 12 high, so the next child starts at 12,
    // while its own rectangle stays 10 high.
    QRectF area = r.marginsRemoved(MarginsOf(parent, u"Padding"_s));
    static const QStringList kEdges = {u"Top"_s,        u"MostTop"_s,  u"Bottom"_s, u"MostBottom"_s,
                                       u"Left"_s,       u"MostLeft"_s, u"Right"_s,  u"MostRight"_s,
                                       u"Horizontal"_s, u"Vertical"_s};
    // Two passes over the same children: one aligned Client must see the area after all edges are
    // taken, even when it comes first in the text.
    for (const bool edges : {true, false})
        for (const TStyleNode* child : parent.Children()) {
            if (!child->BoolValue(u"Visible"_s, true))
                continue;
            const QString align = AlignOf(*child);
            if (kEdges.contains(align) != edges)
                continue;
            const QMarginsF m = MarginsOf(*child, u"Margins"_s);
            const QSizeF size = SizeOf(*child);
            QRectF place;
            if (align == u"Top"_s || align == u"MostTop"_s) {
                place = QRectF(area.left(), area.top(), area.width(), size.height() + m.top() + m.bottom());
                area.setTop(place.bottom());
            } else if (align == u"Bottom"_s || align == u"MostBottom"_s) {
                place = QRectF(area.left(), area.bottom() - size.height() - m.top() - m.bottom(),
                               area.width(), size.height() + m.top() + m.bottom());
                area.setBottom(place.top());
            } else if (align == u"Left"_s || align == u"MostLeft"_s) {
                place = QRectF(area.left(), area.top(), size.width() + m.left() + m.right(), area.height());
                area.setLeft(place.right());
            } else if (align == u"Right"_s || align == u"MostRight"_s) {
                place = QRectF(area.right() - size.width() - m.left() - m.right(), area.top(),
                               size.width() + m.left() + m.right(), area.height());
                area.setRight(place.left());
            } else if (align == u"Horizontal"_s) {
                // Spans the width at its own Position.Y and leaves area as it is, so later
                // children may overlap it. Vertical does the same along the height.
                place = QRectF(area.left(), area.top() + NumberOf(*child, u"Position.Y"_s), area.width(),
                               size.height() + m.top() + m.bottom());
            } else if (align == u"Vertical"_s) {
                place = QRectF(area.left() + NumberOf(*child, u"Position.X"_s), area.top(),
                               size.width() + m.left() + m.right(), area.height());
            } else if (align == u"Contents"_s) {
                // Contents takes the parent's whole rectangle, ignoring both the padding and the
                // edge children.
                place = r;
            } else if (align == u"Client"_s || align == u"Fit"_s || align == u"Scale"_s) {
                place = area;
            } else if (align == u"Center"_s) {
                // The slot with its margins is centred, not the object: a left margin of 10 and a
                // right one of 0 put the object 5 to the right of the middle.
                place = QRectF(QPointF(), size + QSizeF(m.left() + m.right(), m.top() + m.bottom()));
                place.moveCenter(area.center());
            } else if (align == u"VertCenter"_s) {
                place = QRectF(area.left(), 0, area.width(), size.height() + m.top() + m.bottom());
                place.moveTop(area.center().y() - place.height() / 2);
            } else if (align == u"HorzCenter"_s) {
                place = QRectF(0, area.top(), size.width() + m.left() + m.right(), area.height());
                place.moveLeft(area.center().x() - place.width() / 2);
            } else {
                // Positions count from the parent's corner, not from the padded area. The margins
                // added here are taken off again below, so the object ends up exactly at its
                // Position and size.
                place = QRectF(r.topLeft() + QPointF(NumberOf(*child, u"Position.X"_s),
                                                     NumberOf(*child, u"Position.Y"_s)),
                               size)
                            .marginsAdded(m);
            }
            // Each branch above builds a slot including the margins, so they can be removed here
            // once for all.
            placed.emplace_back(child, place.marginsRemoved(m));
        }
    return placed;
}

// The link of a style object: for a button style its pressed or normal link, else its source
// link; the item of scale 1, else the first.
const TPersistent* LinkOf(const TStyleNode& node, const StyledView* view) {
    // Without a view, a button style takes its normal link and an active style its plain source
    // link.
    QString links = u"SourceLink"_s;
    if (node.ClassInfo()->InheritsFrom(u"TButtonStyleObject"_s))
        links = view && view->pressed ? u"PressedLink"_s : u"NormalLink"_s;
    // A check box's or radio button's mark shows its active picture while checked.
    else if (node.ClassInfo()->InheritsFrom(u"TActiveStyleObject"_s) && view &&
             view->object.BoolValue(u"IsChecked"_s))
        links = u"ActiveLink"_s;
    // The property is looked up first because the class may not declare it. SubObject is not
    // const, hence the cast.
    const auto* collection =
        node.ClassInfo()->FindProp(links)
            ? dynamic_cast<const classlib::TCollection*>(const_cast<TStyleNode&>(node).SubObject(links))
            : nullptr;
    // Null sends PaintStyleObject to the SourceRect and CapInsets stored on the node itself.
    if (!collection || collection->Count() == 0)
        return nullptr;
    // A link without a stored Scale counts as scale 1. The tolerance accepts values that differ
    // slightly through rounding.
    for (int i = 0; i < collection->Count(); ++i)
        if (std::abs(NumberOf(*collection->Items(i), u"Scale"_s, 1) - 1) < 0.01)
            return collection->Items(i);
    return collection->Items(0);
}

// Draws the part source of image into target in nine parts: the corners keep their size, the
// edges stretch along, the middle both ways.
void DrawNineParts(QPainter& p, const QImage& image, const QRectF& source, const QMarginsF& caps,
                   const QRectF& target) {
    // Four cut lines in each direction bound three columns and three rows. With a source 30 wide,
    // caps of 10 and a target 100 wide, the source cuts are 0, 10, 20, 30 and the target cuts 0,
    // 10, 90, 100, so the middle 10 stretch to 80.
    const double xs[] = {source.left(), source.left() + caps.left(), source.right() - caps.right(),
                         source.right()};
    const double ys[] = {source.top(), source.top() + caps.top(), source.bottom() - caps.bottom(),
                         source.bottom()};
    const double xt[] = {target.left(), target.left() + caps.left(), target.right() - caps.right(),
                         target.right()};
    const double yt[] = {target.top(), target.top() + caps.top(), target.bottom() - caps.bottom(),
                         target.bottom()};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const QRectF from(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
            const QRectF to(QPointF(xt[column], yt[row]), QPointF(xt[column + 1], yt[row + 1]));
            // Caps of zero leave the outer parts empty, and a target narrower than its two caps
            // gives the middle a negative width; such parts are skipped.
            if (from.width() > 0 && from.height() > 0 && to.width() > 0 && to.height() > 0)
                p.drawImage(to, image, from);
        }
}

void PaintStyleObject(QPainter& p, const QRectF& r, const TStyleNode& node, const TFmxStyleBook& book,
                      const StyledView* view) {
    // The bitmap is shared: many style objects name the same picture through SourceLookup and each
    // cuts its own SourceRect out of it.
    const QImage image = book.Bitmap(node.StrValue(u"SourceLookup"_s));
    if (image.isNull())
        return;
    const TPersistent* link = LinkOf(node, view);
    // Both candidates store the rectangle and the caps under the same property names, so one
    // reading serves either.
    const TPersistent& holder = link ? *link : static_cast<const TPersistent&>(node);
    const QRectF source(
        QPointF(NumberOf(holder, u"SourceRect.Left"_s), NumberOf(holder, u"SourceRect.Top"_s)),
        QPointF(NumberOf(holder, u"SourceRect.Right"_s), NumberOf(holder, u"SourceRect.Bottom"_s)));
    if (source.width() <= 0 || source.height() <= 0)
        return;
    const double scale = link ? NumberOf(*link, u"Scale"_s, 1) : 1;
    QMarginsF caps(NumberOf(holder, u"CapInsets.Left"_s), NumberOf(holder, u"CapInsets.Top"_s),
                   NumberOf(holder, u"CapInsets.Right"_s), NumberOf(holder, u"CapInsets.Bottom"_s));
    // Caps of 6 in a link of scale 1.5 become 4. The check avoids dividing by zero; the caps then
    // stay as stored.
    if (scale > 0)
        caps /= scale;
    DrawNineParts(p, image, source, caps, r);
}

// The parts of a style tree that belong to one orientation of the control: a track bar's "htrack"
// and "vtrack", a progress bar's "hindicator" and "vindicator".
struct OrientedPart {
    QLatin1StringView name;
    bool vertical;
};
constexpr OrientedPart kOrientedParts[] = {
    {"htrack"_L1, false}, {"vtrack"_L1, true},      {"hthumb"_L1, false},
    {"vthumb"_L1, true},  {"hindicator"_L1, false}, {"vindicator"_L1, true},
};

// The whole name must match, in any case. The pointer leads into the constant table, so it stays
// valid and needs no freeing.
const OrientedPart* OrientedPartOf(const TStyleNode& node) {
    const QString name = node.StrValue(u"StyleName"_s);
    for (const OrientedPart& part : kOrientedParts)
        if (name.compare(part.name, Qt::CaseInsensitive) == 0)
            return &part;
    return nullptr;
}

// Whether node is a part of the other orientation than the control's (its Orientation, where it
// has one), which the control does not show.
bool OfOtherOrientation(const TStyleNode& node, const StyledView* view) {
    // A control without an Orientation property, or no control at all, filters nothing.
    if (!view || !view->object.ClassInfo()->FindProp(u"Orientation"_s))
        return false;
    const OrientedPart* part = OrientedPartOf(node);
    // The ending is compared so that a prefixed value matches too; any value that does not end in
    // "Vertical" counts as horizontal.
    return part && part->vertical != view->object.IdentValue(u"Orientation"_s).endsWith(u"Vertical"_s);
}

// The indicator of a value (a progress bar's "hindicator", a track's "highlight") reaches as far
// into its parent's area as the control's Value goes between Min and Max.
void FitToValue(const TStyleNode& node, const TStyleNode& parent, const QRectF& parentRect, QRectF& place,
                const StyledView* view) {
    if (!view)
        return;
    const QString name = node.StrValue(u"StyleName"_s).toLower();
    const OrientedPart* part = OrientedPartOf(node);
    // A highlight's name does not tell its direction, so it is taken from the parent, which must
    // be one of the tracks.
    const OrientedPart* track = name == "highlight"_L1 ? OrientedPartOf(parent) : nullptr;
    if (track && !track->name.endsWith("track"_L1))
        track = nullptr;
    if (!(part && part->name.endsWith("indicator"_L1)) && !track)
        return;
    const bool up = (part && part->name.endsWith("indicator"_L1)) ? part->vertical : track->vertical;
    const bool across = !up;
    const classlib::TComponent& o = view->object;
    const double min = NumberOf(o, u"Min"_s, 0), max = NumberOf(o, u"Max"_s, 100);
    // An empty range has no meaningful fraction, so the indicator keeps the place its Align gave
    // it.
    if (max <= min)
        return;
    // Min 0, Max 200 and Value 50 give 0.25, so an indicator in an area 120 wide becomes 30 wide.
    // Values outside the range are held at its ends.
    const double reach = std::clamp((NumberOf(o, u"Value"_s, 0) - min) / (max - min), 0.0, 1.0);
    const QRectF area = parentRect.marginsRemoved(MarginsOf(parent, u"Padding"_s));
    if (across)
        place.setWidth(area.width() * reach);
    else
        place.setHeight(area.height() * reach);
}

// A thumb ("hthumb", "vthumb") stands where the control's Value puts it along its parent's area:
// as long as the style's "ThumbSize" tag says (else as the area is thick), across the area.
void FitThumb(const TStyleNode& node, const TStyleNode& parent, const QRectF& parentRect, QRectF& place,
              const StyledView* view) {
    const OrientedPart* part = OrientedPartOf(node);
    if (!view || !part || !part->name.endsWith("thumb"_L1))
        return;
    const classlib::TComponent& o = view->object;
    const double min = NumberOf(o, u"Min"_s, 0), max = NumberOf(o, u"Max"_s, 100);
    // Unlike FitToValue, an empty range still needs a place for the thumb, so it stands at the
    // start.
    const double reach =
        max > min ? std::clamp((NumberOf(o, u"Value"_s, 0) - min) / (max - min), 0.0, 1.0) : 0.0;
    const QRectF area = parentRect.marginsRemoved(MarginsOf(parent, u"Padding"_s));
    // The thickness of the area is the default and makes a square thumb; a ThumbSize sibling's Tag
    // replaces it, with at least 1.
    double size = part->vertical ? area.width() : area.height();
    for (const TStyleNode* sibling : parent.Children())
        if (sibling->StrValue(u"StyleName"_s).compare(u"ThumbSize"_s, Qt::CaseInsensitive) == 0)
            size = std::max(1.0, double(sibling->IntValue(u"Tag"_s, qint64(size))));
    const QMarginsF m = MarginsOf(node, u"Margins"_s);
    // The thumb travels over the length minus its own size and so stays inside: in an area 100
    // wide, a thumb of 20 at half the range starts at 40, and at the maximum at 80.
    QRectF thumb = part->vertical
                       ? QRectF(area.left(), area.top() + reach * (area.height() - size), area.width(), size)
                       : QRectF(area.left() + reach * (area.width() - size), area.top(), size, area.height());
    // The place from Placed is replaced altogether, so the thumb's Align has no effect; its
    // margins still count.
    place = thumb.marginsRemoved(m);
}

// What a text object of the tree shows: the control's own text where the style's "text" object
// stands, its own Text elsewhere.
QString TextShown(const TStyleNode& node, const StyledView* view) {
    const bool controlsText =
        view && node.StrValue(u"StyleName"_s).compare(u"text"_s, Qt::CaseInsensitive) == 0;
    // Without a view, the style's own sample text shows everywhere.
    return controlsText ? view->text : node.StrValue(u"Text"_s);
}

// A text object with AutoSize, placed by its position, is as large as what it shows (a group
// box's caption), not as its stored size, which fits the style's sample text.
void FitToText(const TStyleNode& node, QRectF& place, const StyledView* view) {
    if (!node.ClassInfo()->InheritsFrom(u"TText"_s) || !node.BoolValue(u"AutoSize"_s))
        return;
    // An aligned text gets its rectangle from its parent's area, and resizing it would break that
    // layout.
    if (const QString align = AlignOf(node); !align.isEmpty() && align != "None"_L1)
        return;
    const TextLook look = TextLookOf(node, CurrentStyleSet());
    const QSizeF size = QFontMetricsF(look.font).size(Qt::TextSingleLine, TextShown(node, view));
    // The width is rounded up with 2 to spare, so that rounding does not cut off the last letter.
    // The height only grows: a stored height larger than the text stays.
    place.setSize(QSizeF(std::ceil(size.width()) + 2, std::max(place.height(), std::ceil(size.height()))));
}

void PaintNode(QPainter& p, const QRectF& r, const TStyleNode& node, const TFmxStyleBook& book,
               const StyledView* view, int depth) {
    // A TThumb can name a style that leads back to the first one through another thumb; the limit
    // ends such a circle.
    if (depth > 64)
        return;
    p.save();
    // Opacity multiplies down the tree: a node of 0.5 inside a parent of 0.5 is painted at 0.25.
    // The outer save and restore keep it from reaching siblings.
    p.setOpacity(p.opacity() * std::clamp(NumberOf(node, u"Opacity"_s, 1), 0.0, 1.0));
    auto children = Placed(node, r);
    // A child with ClipParent keeps its place free of its parent's own drawing (the gap a group
    // box's caption makes in the frame).
    QPainterPath kept;
    // The places are changed by reference and before anything is drawn, because the clip for the
    // node's own drawing needs the children's final rectangles. Text is fitted before its hole is
    // cut, so the gap matches the real caption.
    for (auto& [child, place] : children) {
        FitToValue(*child, node, r, place, view);
        FitToText(*child, place, view);
        FitThumb(*child, node, r, place, view);
        if (child->BoolValue(u"ClipParent"_s)) {
            if (kept.isEmpty())
                kept.addRect(r.adjusted(-1, -1, 1, 1));
            QPainterPath hole;
            hole.addRect(place);
            kept = kept.subtracted(hole);
        }
    }
    // This second save confines the clip to the node's own drawing. Without it the children would
    // be clipped too, and a caption would vanish in its own gap.
    p.save();
    if (!kept.isEmpty())
        p.setClipPath(kept, Qt::IntersectClip);
    const classlib::TClassInfo& cls = *node.ClassInfo();
    if (cls.InheritsFrom(u"TStyleObject"_s)) {
        PaintStyleObject(p, r, node, book, view);
    } else if (cls.InheritsFrom(u"TText"_s)) {
        stylepaint::DrawText(p, r, TextShown(node, view), TextLookOf(node, CurrentStyleSet()));
    } else if (cls.InheritsFrom(u"TThumb"_s)) {
        // A thumb draws the tree its StyleLookup names, in its own rectangle. The comparison with
        // node stops a style that names itself.
        if (const TStyleNode* look = book.FindStyle(node.StrValue(u"StyleLookup"_s)); look && look != &node)
            PaintNode(p, r, *look, book, view, depth + 1);
    } else if (cls.InheritsFrom(u"TImage"_s)) {
        const QImage image =
            MultiResBitmapImage(const_cast<TStyleNode&>(node).SubObject(u"MultiResBitmap"_s), 1.0);
        if (!image.isNull())
            p.drawImage(r, image);
    } else {
        // PaintShape paints nothing for a class that is no shape, so a pure layout object only
        // arranges its children.
        PaintShape(p, r, node);
    }
    p.restore();
    for (const auto& [child, place] : children)
        if (!OfOtherOrientation(*child, view))
            PaintNode(p, place, *child, book, view, depth + 1);
    p.restore();
}

} // namespace

// ---- nodes and books ----------------------------------------------------------------------------

TStyleNode::~TStyleNode() {
    // Parent and children hold plain pointers to each other. Clearing both sides here lets them be
    // destroyed in either order without one reaching into the other's freed memory.
    for (TStyleNode* child : children_)
        child->parent_ = nullptr;
    if (parent_)
        std::erase(parent_->children_, this);
}

// Leaving the old parent first keeps a node in one child list at a time. Null, or a parent that is
// no TStyleNode, leaves it detached. New children go to the end, which gives the order Placed
// relies on.
void TStyleNode::SetParentComponent(TComponent* parent) {
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = dynamic_cast<TStyleNode*>(parent);
    if (parent_)
        parent_->children_.push_back(this);
}

TFmxStyleBook::~TFmxStyleBook() = default;

void TFmxStyleBook::AddTree(const QByteArray& stream) {
    // Six bytes cover the signature, an optional prefix byte and the length byte, so the reads
    // below stay inside.
    if (stream.size() < 6 || !stream.startsWith("TPF0"))
        return;
    qsizetype at = 4;
    // A byte with its upper four bits set is a prefix in front of the class name, not the name's
    // length.
    if ((quint8(stream[at]) & 0xF0) == 0xF0)
        ++at;
    // The root's class is needed before the reader runs, since the root object is created here: a
    // length byte of 7 followed by "TLayout" gives "TLayout".
    const QString className = QString::fromLatin1(stream.mid(at + 1, quint8(stream[at])));
    const classlib::TClassInfo* cls = classlib::Schema().FindClass(className);
    if (!cls) {
        if (!undrawn_.contains(className))
            undrawn_.append(className);
        return;
    }
    auto root = std::make_unique<TStyleNode>(cls, nullptr);
    classlib::TReader reader(stream);
    // An unknown class inside the tree is skipped and listed instead of ending the read, so the
    // rest of the style remains usable.
    reader.SetSkipUnreadable(true);
    reader.SetFactory(CreateStyleNode);
    try {
        reader.ReadRootComponent(root.get());
    } catch (...) {
        return; // a damaged part: the book styles without it
    }
    // The class name is taken from the reader's message, so this pattern must follow that wording;
    // otherwise undrawn_ would miss classes without any error.
    static const QRegularExpression missing(u"Class (\\w+) not found"_s);
    for (const classlib::TSkippedItem& item : reader.Skipped())
        if (const auto match = missing.match(item.message);
            match.hasMatch() && !undrawn_.contains(match.captured(1)))
            undrawn_.append(match.captured(1));
    const QString name = root->StrValue(u"StyleName"_s).toLower();
    // The first tree of a name wins; a later one is kept but cannot be found by name. Only roots
    // are entered, not the named objects inside them. The index holds a plain pointer, which stays
    // valid because moving the unique_ptr does not move the node.
    if (!name.isEmpty() && !byName_.contains(name))
        byName_.insert(name, root.get());
    roots_.push_back(std::move(root));
}

// The format is told from the first bytes alone. Empty or unknown bytes match no branch and add
// nothing, so Loaded may pass on what it finds unchecked.
void TFmxStyleBook::AddResource(const QByteArray& bytes) {
    if (bytes.startsWith("FMX_STYLE ")) {
        for (const QByteArray& part : StyleParts(bytes))
            AddTree(part);
    } else if (bytes.startsWith("TPF0")) {
        AddTree(bytes);
    } else if (bytes.trimmed().startsWith("object")) {
        // The objects as text, one after another: each its own tree.
        const QList<QByteArray> lines = bytes.split('\n');
        QByteArray object;
        for (const QByteArray& line : lines) {
            object += line + '\n';
            // Nested objects end with an indented "end", so only one at the start of a line closes
            // a tree. Trimming also drops a carriage return.
            if (line.trimmed() == "end" && !line.startsWith(' ')) {
                try {
                    AddTree(QByteArray::fromStdString(
                        classlib::streaming::ObjectTextToBinary(object.toStdString())));
                } catch (...) {
                }
                // Cleared after a failure too, so that a bad object does not spoil the next.
                object.clear();
            }
        }
    }
}

void TFmxStyleBook::Loaded() {
    TComponent::Loaded();
    QLatin1StringView platform;
    // A style set without a row leaves platform empty, and the first item with data is then taken.
    for (const PlatformWord& row : kPlatformWords)
        if (CurrentStyleSet().name == row.set)
            platform = row.platform;
    const auto binaryOf = [](const TPersistent& object) {
        const classlib::TValue* v =
            object.HasStoredValue(u"ResourcesBin"_s) ? object.Value(u"ResourcesBin"_s) : nullptr;
        // A stored value of another type counts as no data.
        return v && v->type == classlib::TValue::Type::Binary ? v->binary : QByteArray();
    };
    if (const auto* styles = dynamic_cast<const classlib::TCollection*>(SubObject(u"Styles"_s))) {
        const TPersistent* chosen = nullptr;
        for (int i = 0; i < styles->Count(); ++i) {
            const TPersistent& item = *styles->Items(i);
            if (binaryOf(item).isEmpty())
                continue;
            // The first item with data is only a fallback. With items for Windows and OSX under
            // the Mac set, the Windows one is chosen first and then replaced by the OSX one.
            if (!chosen || (!platform.isEmpty() && item.StrValue(u"Platform"_s).contains(platform)))
                chosen = &item;
        }
        if (chosen)
            AddResource(binaryOf(*chosen));
    }
    // The order of the sources matters because AddTree keeps the first tree of a name: the chosen
    // Styles item comes before the book's own ResourcesBin, and that before the Resource text.
    AddResource(binaryOf(*this));
    if (const auto* resource = dynamic_cast<const classlib::TStrings*>(SubObject(u"Resource"_s)))
        if (!resource->Lines().IsEmpty())
            AddResource(resource->Lines().ToStringList().join(u'\n').toUtf8());
}

const TStyleNode* TFmxStyleBook::FindStyle(const QString& name) const {
    // AddTree stores its keys in lower case, so the search ignores case. An unknown name gives
    // null.
    return name.isEmpty() ? nullptr : byName_.value(name.toLower());
}

QImage TFmxStyleBook::Bitmap(const QString& name) const {
    if (name.isEmpty())
        return {};
    const QString key = name.toLower();
    // A missing picture is cached as a null image as well, so Drawable and the painting do not
    // search for it again.
    if (const auto found = bitmaps_.constFind(key); found != bitmaps_.cend())
        return *found;
    QImage image;
    if (const TStyleNode* node = FindStyle(name); node && node->ClassInfo()->FindProp(u"MultiResBitmap"_s))
        image = MultiResBitmapImage(const_cast<TStyleNode*>(node)->SubObject(u"MultiResBitmap"_s), 1.0);
    bitmaps_.insert(key, image);
    return image;
}

// ---- painting -----------------------------------------------------------------------------------

namespace {

// Whether the book holds the pictures the tree's style objects take: a style whose parts lie in
// the platform's own style (which the form does not carry) leaves the control its built-in look.
bool Drawable(const TStyleNode& node, const TFmxStyleBook& book, int depth = 0) {
    // Beyond the limit the style counts as not drawable, so the control falls back to its built-in
    // look.
    if (depth > 64)
        return false;
    if (node.ClassInfo()->InheritsFrom(u"TStyleObject"_s) &&
        book.Bitmap(node.StrValue(u"SourceLookup"_s)).isNull())
        return false;
    // One missing picture anywhere rejects the whole style, including in parts that are hidden or
    // belong to the other orientation. The style a TThumb names is not followed.
    return std::all_of(node.Children().begin(), node.Children().end(),
                       [&](const TStyleNode* child) { return Drawable(*child, book, depth + 1); });
}

// Whether the tree has the text object the control's text goes into.
bool HoldsText(const TStyleNode& node, int depth = 0) {
    if (depth > 64)
        return false;
    if (node.ClassInfo()->InheritsFrom(u"TText"_s) &&
        node.StrValue(u"StyleName"_s).compare(u"text"_s, Qt::CaseInsensitive) == 0)
        return true;
    return std::any_of(node.Children().begin(), node.Children().end(),
                       [&](const TStyleNode* child) { return HoldsText(*child, depth + 1); });
}

} // namespace

// Only a component the form itself finds by that name counts; no name, no match or another class
// gives null.
const TFmxStyleBook* StyleBookOf(const TComponent& form) {
    const QString name = form.IdentValue(u"StyleBook"_s);
    return name.isEmpty() ? nullptr : dynamic_cast<const TFmxStyleBook*>(form.FindComponent(name));
}

// view may be null: the tree is then painted in its normal state, with its own texts and both
// orientations.
void PaintStyleTree(QPainter& p, const QRectF& r, const TStyleNode& root, const TFmxStyleBook& book,
                    const StyledView* view) {
    PaintNode(p, r, root, book, view, 0);
}

// Each reason to refuse is checked before the first drawing call, so false means nothing was
// painted and the caller can still draw the control its own way.
bool PaintFromStyleBook(QPainter& p, const QRectF& r, const TComponent& control, const StyledView& view,
                        const QString& styleName) {
    const TComponent* form = control.Owner();
    const TFmxStyleBook* book = form ? StyleBookOf(*form) : nullptr;
    if (!book)
        return false;
    // A given styleName is tried alone, without the class names below. A StyleLookup that is empty
    // or not found goes on to them: TSpeedButton gives "SpeedButtonstyle", which FindStyle lowers
    // to its key.
    const TStyleNode* style =
        book->FindStyle(styleName.isEmpty() ? control.StrValue(u"StyleLookup"_s) : styleName);
    // The class's default style name, else its ancestors' ("speedbuttonstyle", then "buttonstyle"...).
    for (const classlib::TClassInfo* cls = control.ClassInfo();
         styleName.isEmpty() && !style && cls && cls->name != "TControl"_L1; cls = cls->parent)
        style = book->FindStyle(cls->name.mid(1) + u"style"_s);
    if (!style || !Drawable(*style, *book))
        return false;
    PaintStyleTree(p, r, *style, *book, &view);
    // A style without a text object (an edit's, whose text the control draws itself): the text in
    // the control's own text settings, inside the style's frame.
    if (!view.text.isEmpty() && !HoldsText(*style))
        stylepaint::DrawText(p, r.adjusted(4, 2, -4, -2), view.text, TextLookOf(control, CurrentStyleSet()));
    return true;
}

// The table is static because the span only points at it. Creating TFmxStyleBook for "TStyleBook"
// is what lets the cast in StyleBookOf succeed.
std::span<const classlib::ControlKind> StyleBookKinds() {
    static const classlib::ControlKind kinds[] = {{"TStyleBook", classlib::Create<TFmxStyleBook>}};
    return kinds;
}

} // namespace fmx
