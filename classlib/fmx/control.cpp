#include "classlib/fmx/control.h"

#include "classlib/classes.h"
#include "classlib/errors.h"
#include "classlib/fmx/effects.h"
#include "classlib/fmx/fmxvalues.h"
#include "classlib/fmx/livebindings.h"
#include "classlib/fmx/menus.h"
#include "classlib/fmx/scene3d.h"
#include "classlib/fmx/shapes.h"
#include "classlib/fmx/stylebook.h"
#include "classlib/widgets/formframe.h"
#include "classlib/widgets/painting.h"

#include <QGraphicsEffect>
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>

namespace fmx {

namespace {

using namespace Qt::Literals::StringLiterals;

bool Is(const TPropInfo& prop, QLatin1StringView name) {
    return prop.name.compare(name, Qt::CaseInsensitive) == 0;
}

// Sub-objects are made on first use, also when only read.
classlib::TPersistent* Sub(const TFmxControl* c, const QString& name) {
    // A class without the property gives null, which NumberOf and BoundsOf accept, so reads can be
    // chained without a test in between.
    return c->ClassInfo()->FindProp(name) ? const_cast<TFmxControl*>(c)->SubObject(name) : nullptr;
}

// Coordinates a widget can take; form text may hold anything.
constexpr double kMaxExtent = 32767;

// NaN and infinity become 0 and not a limit; finite values are clamped. 50000 becomes 32767, and
// -5 stays -5 for a position but becomes 0 where a size passes 0 as lo.
double Cut(double v, double lo = -kMaxExtent) {
    return std::isfinite(v) ? std::clamp(v, lo, kMaxExtent) : 0;
}

// Margins and Padding, each side within what a widget can take, so that the rectangles they make
// stay far inside the integer range when rounded.
QMarginsF BoundsOf(const classlib::TPersistent* p) {
    if (!p)
        return {};
    return QMarginsF(Cut(NumberOf(p, u"Left"_s)), Cut(NumberOf(p, u"Top"_s)), Cut(NumberOf(p, u"Right"_s)),
                     Cut(NumberOf(p, u"Bottom"_s)));
}

// The sizes a class has when its text names none, as FireMonkey's constructors give them.
struct DefaultSizeRow {
    QLatin1StringView className;
    double width, height;
};
// The order of the rows has no effect on which one wins, because DefaultSize walks from the class
// to its ancestors and searches the whole table at each step.
constexpr std::array kDefaultSizes = {
    DefaultSizeRow{"TLabel"_L1, 120, 17},
    DefaultSizeRow{"TCustomButton"_L1, 80, 22},
    DefaultSizeRow{"TCustomEdit"_L1, 100, 22},
    DefaultSizeRow{"TCheckBox"_L1, 120, 19},
    DefaultSizeRow{"TRadioButton"_L1, 120, 19},
    DefaultSizeRow{"TCustomComboBox"_L1, 100, 22},
    DefaultSizeRow{"TCustomTrack"_L1, 100, 20},
    DefaultSizeRow{"TProgressBar"_L1, 100, 20},
    DefaultSizeRow{"TScrollBar"_L1, 100, 18},
    DefaultSizeRow{"TCustomSwitch"_L1, 78, 27},
    DefaultSizeRow{"TListBoxItem"_L1, 19, 19},
    DefaultSizeRow{"TTreeViewItem"_L1, 19, 19},
    DefaultSizeRow{"TSplitter"_L1, 5, 5},
    DefaultSizeRow{"TLine"_L1, 50, 50},
    DefaultSizeRow{"TLayout"_L1, 50, 50},
    DefaultSizeRow{"TText"_L1, 50, 17},
    DefaultSizeRow{"TToolBar"_L1, 100, 40},
    DefaultSizeRow{"TStatusBar"_L1, 100, 22},
    DefaultSizeRow{"TCustomDateTimeEdit"_L1, 100, 22},
    DefaultSizeRow{"TAniIndicator"_L1, 50, 50},
};

// The alignment a class's constructor gives it, which its text then leaves out.
struct DefaultAlignRow {
    QLatin1StringView className;
    TAlignLayout align;
};
constexpr std::array kDefaultAligns = {
    DefaultAlignRow{"TToolBar"_L1, TAlignLayout::Top},
    DefaultAlignRow{"TStatusBar"_L1, TAlignLayout::Bottom},
};

// The order FireMonkey aligns in: the outermost edges first, then the inner edges; the rest share
// what is left without taking from it.
constexpr std::array kEdgeOrder = {TAlignLayout::MostTop,   TAlignLayout::MostBottom, TAlignLayout::MostLeft,
                                   TAlignLayout::MostRight, TAlignLayout::Top,        TAlignLayout::Bottom,
                                   TAlignLayout::Left,      TAlignLayout::Right};
// These do not shrink the free area, so their order decides only who is placed first. An alignment
// other than None must stand in this list or in kEdgeOrder: AlignChildren places aligned controls
// by walking the two, and one found in neither would keep its old bounds.
constexpr std::array kInnerOrder = {
    TAlignLayout::Client,     TAlignLayout::Contents,   TAlignLayout::Center,   TAlignLayout::VertCenter,
    TAlignLayout::HorzCenter, TAlignLayout::Horizontal, TAlignLayout::Vertical, TAlignLayout::Scale,
    TAlignLayout::Fit,        TAlignLayout::FitLeft,    TAlignLayout::FitRight};

bool IsTopLike(TAlignLayout a) {
    return a == TAlignLayout::Top || a == TAlignLayout::MostTop;
}
bool IsBottomLike(TAlignLayout a) {
    return a == TAlignLayout::Bottom || a == TAlignLayout::MostBottom;
}
bool IsLeftLike(TAlignLayout a) {
    return a == TAlignLayout::Left || a == TAlignLayout::MostLeft;
}
bool IsRightLike(TAlignLayout a) {
    return a == TAlignLayout::Right || a == TAlignLayout::MostRight;
}

// The order in which the controls of one edge take their places: by position along the edge's
// direction, the outermost first; a tie keeps creation order.
void SortForAlign(std::vector<TFmxControl*>& list, TAlignLayout align) {
    // Far edges negate the far side so that the outermost control sorts first: of two bottom
    // controls 20 high at Y 100 and 150, the keys are -120 and -170, and the lower one takes the
    // edge. X, Y and the sizes hold no NaN, which would break the ordering stable_sort relies on.
    const auto key = [align](const TFmxControl* c) {
        if (IsTopLike(align))
            return c->Y();
        if (IsBottomLike(align))
            return -(c->Y() + c->Height());
        if (IsLeftLike(align))
            return c->X();
        if (IsRightLike(align))
            return -(c->X() + c->Width());
        return 0.0;
    };
    std::stable_sort(list.begin(), list.end(),
                     [&](const TFmxControl* a, const TFmxControl* b) { return key(a) < key(b); });
}

// r scaled to fit into area keeping its proportions, placed by how (-1 left, 0 centre, 1 right).
QRectF FitInto(const QRectF& r, const QRectF& area, int how) {
    // An empty rectangle has no proportions to keep, and the divisions below need sizes above
    // zero.
    if (r.width() <= 0 || r.height() <= 0)
        return QRectF(area.topLeft(), QSizeF(0, 0));
    const double scale = std::min(area.width() / r.width(), area.height() / r.height());
    const QSizeF size(r.width() * scale, r.height() * scale);
    const double x = how < 0   ? area.left()
                     : how > 0 ? area.right() - size.width()
                               : area.left() + (area.width() - size.width()) / 2;
    return QRectF(QPointF(x, area.top() + (area.height() - size.height()) / 2), size);
}

} // namespace

// The fallback covers a null object, a value that is not stored, one that is not a number and a
// Float that is NaN or infinite, so callers can calculate with the result at once.
double NumberOf(const classlib::TPersistent* object, const QString& name, double fallback) {
    const TValue* v = object ? object->Value(name) : nullptr;
    if (!v)
        return fallback;
    if (v->type == TValue::Type::Integer)
        return double(v->integer);
    if (v->type == TValue::Type::Float && std::isfinite(v->number))
        return v->number;
    return fallback;
}

// ---- control ------------------------------------------------------------------------------------

TFmxControl::TFmxControl(const TClassInfo* classInfo, TComponent* owner)
    : TWidgetControl(classInfo, owner), row_(FindStyleRow(CurrentStyleSet(), classInfo)),
      rowSet_(&CurrentStyleSet()) {}

// The row is cached together with the address of its set, so the lookup by class runs again only
// when another set becomes current. Editing a set in place would not refresh the cache.
const StyleRow* TFmxControl::Row() const {
    // Shown controls take a set chosen after their creation at their next paint or layout.
    if (rowSet_ != &CurrentStyleSet()) {
        rowSet_ = &CurrentStyleSet();
        row_ = FindStyleRow(*rowSet_, ClassInfo());
    }
    return row_;
}

// The nearest ancestor with a row wins, since the class chain is the outer loop: a descendant of
// TCustomButton with no row of its own gets 80 x 22. A class without such an ancestor gets 100 x
// 100.
QSizeF TFmxControl::DefaultSize() const {
    for (const TClassInfo* cls = ClassInfo(); cls; cls = cls->parent)
        for (const DefaultSizeRow& row : kDefaultSizes)
            if (cls->name == row.className)
                return QSizeF(row.width, row.height);
    return QSizeF(100, 100);
}

double TFmxControl::X() const {
    return Cut(NumberOf(Sub(this, u"Position"_s), u"X"_s));
}
double TFmxControl::Y() const {
    return Cut(NumberOf(Sub(this, u"Position"_s), u"Y"_s));
}
// Size.Width is asked first, then a Width stored on the control itself, then the class default.
// The result lies between 0 and 32767.
double TFmxControl::Width() const {
    const classlib::TPersistent* size = Sub(this, u"Size"_s);
    const double fallback = NumberOf(this, u"Width"_s, DefaultSize().width());
    return Cut(NumberOf(size, u"Width"_s, fallback), 0);
}
double TFmxControl::Height() const {
    // A negative CollapsedHeight means the control is not collapsed. Otherwise it replaces the
    // stored height, which stays untouched for when the control opens again.
    if (const double collapsed = CollapsedHeight(); collapsed >= 0)
        return collapsed;
    const classlib::TPersistent* size = Sub(this, u"Size"_s);
    const double fallback = NumberOf(this, u"Height"_s, DefaultSize().height());
    return Cut(NumberOf(size, u"Height"_s, fallback), 0);
}

// A name the class does not have is ignored.
void TFmxControl::Store(const QString& name, const TValue& value) {
    if (const TPropInfo* prop = ClassInfo()->FindProp(name))
        TComponent::SetValue(*prop, value); // qualified: stores without updating the widget
}

// Writes the two sub-objects directly, so the widget is brought up to date once at the end and not
// after each of the four values. During loading that step is left out, as the values may still
// change.
void TFmxControl::SetBoundsF(const QRectF& r) {
    if (classlib::TPersistent* position = Sub(this, u"Position"_s)) {
        position->SetValue(u"X"_s, TValue::Float(r.x()));
        position->SetValue(u"Y"_s, TValue::Float(r.y()));
    }
    if (classlib::TPersistent* size = Sub(this, u"Size"_s)) {
        size->SetValue(u"Width"_s, TValue::Float(r.width()));
        size->SetValue(u"Height"_s, TValue::Float(r.height()));
    }
    if (!IsLoading())
        UpdateWidget();
}

// A disabled ancestor disables the control whatever its own value says; a value that is not stored
// counts as enabled.
bool TFmxControl::Enabled() const {
    return BoolValue(u"Enabled"_s, true) && (!Parent() || Parent()->Enabled());
}

TAlignLayout TFmxControl::Align() const {
    const TPropInfo* prop = ClassInfo()->FindProp(u"Align"_s);
    const QString ident = IdentValue(u"Align"_s);
    if (!prop)
        return TAlignLayout::None;
    // Only a missing value takes the class default. A TToolBar whose text names no alignment goes
    // to the top, while one that names None goes on to the ordinal below and stays unaligned.
    if (ident.isEmpty()) {
        for (const TClassInfo* cls = ClassInfo(); cls; cls = cls->parent)
            for (const DefaultAlignRow& row : kDefaultAligns)
                if (cls->name.compare(row.className, Qt::CaseInsensitive) == 0)
                    return row.align;
        return TAlignLayout::None;
    }
    const int ordinal = prop->type->IdentOrdinal(ident);
    // The cast needs TAlignLayout to list its values in the order of the property type, with
    // FitRight last. An ordinal outside 1 to FitRight counts as None.
    return ordinal > 0 && ordinal <= int(TAlignLayout::FitRight) ? TAlignLayout(ordinal) : TAlignLayout::None;
}

TAnchors TFmxControl::Anchors() const {
    const TValue* v = Value(u"Anchors"_s);
    if (!v || v->type != TValue::Type::Set)
        return {};
    const auto has = [&](QLatin1StringView kind) { return v->set.contains(kind, Qt::CaseInsensitive); };
    return {has("akLeft"_L1), has("akTop"_L1), has("akRight"_L1), has("akBottom"_L1)};
}

QMarginsF TFmxControl::Margins() const {
    return BoundsOf(Sub(this, u"Margins"_s));
}

QMarginsF TFmxControl::Padding() const {
    return BoundsOf(Sub(this, u"Padding"_s));
}

// Each control paints in its own widget, so the parent's opacity does not reach it through the
// painter and has to be multiplied in: 0.5 inside a parent of 0.5 paints at 0.25.
double TFmxControl::AbsoluteOpacity() const {
    const double own = std::clamp(NumberOf(this, u"Opacity"_s, 1), 0.0, 1.0);
    return Parent() ? own * Parent()->AbsoluteOpacity() : own;
}

// Maps the control's own coordinates, before the offset origin_. CreateWidget paints with it and
// UpdateGeometry sizes the widget with it, so both must use the same transform or the picture
// would be cut off.
QTransform TFmxControl::LocalTransform() const {
    const double angle = NumberOf(this, u"RotationAngle"_s);
    const classlib::TPersistent* scale = Sub(this, u"Scale"_s);
    const double sx = NumberOf(scale, u"X"_s, 1), sy = NumberOf(scale, u"Y"_s, 1);
    QTransform t;
    if (sx != 1 || sy != 1)
        t.scale(sx, sy);
    // Whole turns such as 360 or -720 leave no remainder and need no rotation.
    if (std::fmod(angle, 360.0) != 0) {
        // RotationCenter is a share of the control's size; the centre by default.
        const classlib::TPersistent* center = Sub(this, u"RotationCenter"_s);
        const QPointF c(NumberOf(center, u"X"_s, 0.5) * Width(), NumberOf(center, u"Y"_s, 0.5) * Height());
        QTransform rotation;
        // QTransform applies the last call first: a point is moved so that the centre lies at
        // zero, turned, and moved back.
        rotation.translate(c.x(), c.y());
        rotation.rotate(angle);
        rotation.translate(-c.x(), -c.y());
        // With Qt's order of multiplication the left matrix acts first, so the control is turned
        // and then scaled from its top left corner. Swapping the factors would skew a rotated
        // control whose scales differ.
        t = rotation * t;
    }
    return t;
}

// Uses bounds_, the size the layout gave, and not the stored size. The style's margins come off
// first, then the padding from what is left.
QRectF TFmxControl::ContentRect() const {
    QRectF r(QPointF(0, 0), bounds_.size());
    if (const StyleRow* row = Row())
        r = r.marginsRemoved(ContentMargins(*row, *this));
    return r.marginsRemoved(Padding());
}

// Works from the child's stored rectangle each time, so repeated resizing does not add up rounding
// errors, and going back to the designed size gives the stored place again.
QRectF TFmxControl::AnchoredRect(const TFmxControl* child) const {
    QRectF r = child->StoredRect();
    // QSizeF starts out invalid, so until Loaded has recorded a size there is nothing to compare
    // with and the child stays as stored.
    if (!designed_.isValid())
        return r;
    const QSizeF now = bounds_.size();
    const TAnchors a = child->Anchors();
    // Both anchors stretch; the far one alone keeps the distance to the far edge; neither keeps the
    // centre at the same share of the parent.
    const auto shift = [](bool nearSide, bool farSide, double& pos, double& extent, double designed,
                          double current) {
        // For a parent designed 200 wide and now 300, a child at 50 with width 20 becomes 120 wide
        // with both anchors and moves to 150 with the far one alone. With neither, its centre goes
        // from 60 to 90 and its position to 80. The near anchor alone changes nothing.
        const double delta = current - designed;
        if (nearSide && farSide)
            extent = std::max(0.0, extent + delta);
        else if (farSide)
            pos += delta;
        else if (!nearSide && designed > 0)
            pos = (pos + extent / 2) * current / designed - extent / 2;
    };
    double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    shift(a.left, a.right, x, w, designed_.width(), now.width());
    shift(a.top, a.bottom, y, h, designed_.height(), now.height());
    return QRectF(x, y, w, h);
}

// Edge controls cut their share off area one after another, the inner alignments then share the
// rest, and unaligned children follow their anchors. area is a copy, so the caller's rectangle is
// not changed.
void TFmxControl::AlignChildren(const std::vector<TFmxControl*>& children, QRectF area) {
    // Read once, so the passes below agree on each child's alignment. A hidden child counts as
    // None: it takes no room from the others but still gets its anchored place.
    std::vector<TAlignLayout> aligns;
    aligns.reserve(children.size());
    for (const TFmxControl* c : children)
        aligns.push_back(c->Visible() ? c->Align() : TAlignLayout::None);
    const auto withAlign = [&](TAlignLayout align) {
        std::vector<TFmxControl*> list;
        for (size_t i = 0; i < children.size(); ++i)
            if (aligns[i] == align)
                list.push_back(children[i]);
        SortForAlign(list, align);
        return list;
    };
    // Edges that need more room than there is go on past the far side, as in FireMonkey.
    for (const TAlignLayout align : kEdgeOrder)
        for (TFmxControl* c : withAlign(align)) {
            const QMarginsF m = c->Margins();
            // Margins wider than the free area would give a negative extent, so the extent stops
            // at zero.
            const double spaceW = std::max(0.0, area.width() - m.left() - m.right());
            const double spaceH = std::max(0.0, area.height() - m.top() - m.bottom());
            QRectF r;
            if (IsTopLike(align)) {
                r = QRectF(area.left() + m.left(), area.top() + m.top(), spaceW, c->Height());
                // The edge moves by the control and both its margins. In an area 300 x 200 at the
                // origin, a top control 40 high with margins of 5 gets (5, 5, 290, 40), and the
                // next control starts from top 50.
                area.setTop(area.top() + c->Height() + m.top() + m.bottom());
            } else if (IsBottomLike(align)) {
                r = QRectF(area.left() + m.left(), area.bottom() - m.bottom() - c->Height(), spaceW,
                           c->Height());
                area.setBottom(area.bottom() - c->Height() - m.top() - m.bottom());
            } else if (IsLeftLike(align)) {
                r = QRectF(area.left() + m.left(), area.top() + m.top(), c->Width(), spaceH);
                area.setLeft(area.left() + c->Width() + m.left() + m.right());
            } else {
                r = QRectF(area.right() - m.right() - c->Width(), area.top() + m.top(), c->Width(), spaceH);
                area.setRight(area.right() - c->Width() - m.left() - m.right());
            }
            c->PlaceWidget(r);
        }
    // Contents alone uses this: it covers the full control, ignoring padding, style margins and
    // the room taken by edge controls.
    const QRectF whole(QPointF(0, 0), bounds_.size());
    for (const TAlignLayout align : kInnerOrder)
        for (TFmxControl* c : withAlign(align)) {
            const QMarginsF m = c->Margins();
            const QRectF inner = area.marginsRemoved(m);
            // Alignments that keep a size or a coordinate take it from the stored values; the
            // bounds of the previous pass may already be stretched.
            const QRectF stored = c->StoredRect();
            QRectF r;
            switch (align) {
            case TAlignLayout::Client:
                r = inner;
                break;
            case TAlignLayout::Contents:
                r = whole.marginsRemoved(m);
                break;
            case TAlignLayout::Center:
                r = QRectF(inner.center() - QPointF(stored.width() / 2, stored.height() / 2), stored.size());
                break;
            case TAlignLayout::VertCenter:
                r = QRectF(inner.left(), inner.center().y() - stored.height() / 2, inner.width(),
                           stored.height());
                break;
            case TAlignLayout::HorzCenter:
                r = QRectF(inner.center().x() - stored.width() / 2, inner.top(), stored.width(),
                           inner.height());
                break;
            case TAlignLayout::Horizontal:
                r = QRectF(inner.left(), stored.y(), inner.width(), stored.height());
                break;
            case TAlignLayout::Vertical:
                r = QRectF(stored.x(), inner.top(), stored.width(), inner.height());
                break;
            case TAlignLayout::Scale: {
                // Position and size grow by the same factor: with a parent designed 200 wide and
                // now 300, x 20 and width 40 become 30 and 60. Without a designed size the factor
                // is 1, which also keeps the division off zero.
                const double fx = designed_.width() > 0 ? bounds_.width() / designed_.width() : 1;
                const double fy = designed_.height() > 0 ? bounds_.height() / designed_.height() : 1;
                r = QRectF(stored.x() * fx, stored.y() * fy, stored.width() * fx, stored.height() * fy);
                break;
            }
            case TAlignLayout::Fit:
                r = FitInto(stored, inner, 0);
                break;
            case TAlignLayout::FitLeft:
                r = FitInto(stored, inner, -1);
                break;
            default: // FitRight
                r = FitInto(stored, inner, 1);
                break;
            }
            // Margins or edge controls may have used up more than there was, which leaves negative
            // sizes in inner.
            r.setWidth(std::max(0.0, r.width()));
            r.setHeight(std::max(0.0, r.height()));
            c->PlaceWidget(r);
        }
    for (size_t i = 0; i < children.size(); ++i)
        if (aligns[i] == TAlignLayout::None)
            children[i]->PlaceWidget(AnchoredRect(children[i]));
}

void TFmxControl::AlignControls() {
    // aligning_ stops a child's update from starting the same layout again while it runs, and
    // placing_ does so for the resize that UpdateGeometry makes. Without a widget there is nothing
    // to place yet.
    if (aligning_ || placing_ || !Widget())
        return;
    aligning_ = true;
    std::vector<TFmxControl*> children(Controls().begin(), Controls().end());
    AlignChildren(children, ContentRect());
    aligning_ = false;
    // Runs after the children have moved, since the box of a control that shows overflow depends
    // on where they now are.
    UpdateGeometry();
}

// Sets the place in bounds_ only; the stored position and size keep the design values. Without a
// widget the bounds are still recorded.
void TFmxControl::PlaceWidget(const QRectF& wanted) {
    const QRectF r(Cut(wanted.x()), Cut(wanted.y()), Cut(wanted.width(), 0), Cut(wanted.height(), 0));
    // Has to be compared before bounds_ is overwritten. A plain move leaves the children's layout
    // as it is, because their places are relative to this control.
    const bool resized = r.size() != bounds_.size();
    bounds_ = r;
    if (!Widget())
        return;
    if (resized)
        AlignControls();
    // Needed even after AlignControls, which returns early while a layout of this control is
    // running.
    UpdateGeometry();
}

// Overflow needs a parent to show it in, and children that sit directly in this widget: where
// ClientWidget is another one, enlarging this widget would not show more of them.
bool TFmxControl::ShowsOverflow() const {
    return Parent() && ClientWidget() == Widget() && !BoolValue(u"ClipChildren"_s);
}

void TFmxControl::UpdateGeometry() {
    QWidget* widget = Widget();
    if (!widget)
        return;
    // A rotated or scaled control covers the box around what it paints; without ClipChildren, also
    // what its children show outside it.
    QRectF covered = LocalTransform().mapRect(QRectF(QPointF(0, 0), bounds_.size()));
    if (ShowsOverflow())
        for (const TFmxControl* c : Controls())
            if (c->Widget() && c->Visible() && ShowsChild(c))
                covered |= QRectF(c->Widget()->geometry()).translated(-origin_);
    const QPointF place = (Parent() ? Parent()->ChildOrigin() : QPointF()) + bounds_.topLeft();
    const QPointF topLeft = place + covered.topLeft(), bottomRight = place + covered.bottomRight();
    // A hostile scale or rotation may carry the covered box anywhere: it is cut to what a widget takes.
    const auto whole = [](double v) { return int(std::lround(Cut(v))); };
    const int left = whole(topLeft.x()), top = whole(topLeft.y());
    const QPointF origin = place - QPointF(left, top);
    const bool moved = origin != origin_;
    origin_ = origin;
    // The layout follows the control's bounds, not its widget's size: the resize this makes is no
    // reason to lay out the children again.
    placing_ = true;
    widget->setGeometry(left, top, whole(bottomRight.x()) - left, whole(bottomRight.y()) - top);
    placing_ = false;
    if (moved && ClientWidget() == widget)
        for (TFmxControl* c : Controls())
            c->UpdateGeometry(); // the children follow the control's own corner
}

QWidget* TFmxControl::CreateWidget() {
    // The callback holds this and reads the bounds, offset and opacity at each paint, so the
    // control must live as long as the widget can paint.
    return new widgets::PaintedWidget([this](QPainter& p, const QRect&) {
        const QRectF local(QPointF(0, 0), bounds_.size());
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(AbsoluteOpacity());
        p.translate(origin_); // from the widget's corner to the control's own coordinates
        // Combined with the translation already set, so a point is transformed first and then
        // moved by origin_. Without the second argument the translation would be lost.
        p.setTransform(LocalTransform(), true);
        Paint(p, local);
    });
}

void TFmxControl::FillStyledView(StyledView& view) const {
    view.text = StrValue(u"Text"_s);
    // A control linked to an action shows the action's text, as the designer does; a standard
    // action (TFileExit) without a text of its own, the CustomText that stands for its default.
    // The action is looked for up the owners: a control a plug-in made in place of a placeholder
    // (the buttons of a grid panel layout) is owned by the plug-in's form, the action by the form.
    const QString action = IdentValue(u"Action"_s);
    const TComponent* linked = nullptr;
    for (const TComponent* owner = Owner(); owner && !action.isEmpty() && !linked; owner = owner->Owner())
        linked = owner->FindComponent(action);
    if (linked)
        for (const QString& key : {u"Text"_s, u"CustomText"_s})
            if (linked->HasStoredValue(key)) {
                view.text = linked->StrValue(key);
                break;
            }
    // A memo shows its lines.
    if (view.text.isEmpty() && ClassInfo()->FindProp(u"Lines"_s))
        if (auto* lines =
                dynamic_cast<classlib::TStrings*>(const_cast<TFmxControl*>(this)->SubObject(u"Lines"_s)))
            view.text = lines->Lines().Text();
    // A control a binding fills shows the first record's value, where the text stores none (nor lines).
    if (view.text.isEmpty())
        if (const std::optional<QString> bound = BoundText(*this))
            view.text = *bound;
    view.enabled = Enabled();
}

void TFmxControl::Paint(QPainter& p, const QRectF& r) {
    // A placeholder label looks as the VCL one: a framed box with its class and name, until a
    // plug-in's picture takes its text.
    if (!PlaceholderClass().isEmpty() && StrValue(u"Text"_s).startsWith(u'@')) {
        widgets::DrawPlaceholder(p, r.toAlignedRect(), TextLookOf(*this, CurrentStyleSet()).font,
                                 StrValue(u"Text"_s), PlaceholderName());
        return;
    }
    if (PaintShape(p, r, *this))
        return;
    if (const StyleRow* row = Row(); row && row->paint) {
        StyledView view{.object = *this, .rect = r, .text = {}, .items = {}};
        FillStyledView(view);
        if (!PaintFromStyleBook(p, r, *this, view))
            row->paint(p, view, CurrentStyleSet());
    }
}

// A parent that is no control is kept as holder_. LayerSurface uses it to find the controls that
// belong on a layer.
void TFmxControl::SetParentComponent(TComponent* parent) {
    if (auto* control = dynamic_cast<TFmxControl*>(parent))
        SetParent(control);
    else
        holder_ = parent;
}

void TFmxControl::SetValue(const TPropInfo& prop, const TValue& value) {
    TWidgetControl::SetValue(prop, value);
    // While loading, values are only stored, so the widget is not updated for each property read.
    if (IsLoading())
        return;
    UpdateWidget();
    // Neither property has to change the geometry, so a repaint is asked for explicitly.
    if (Widget() && (Is(prop, "Opacity"_L1) || Is(prop, "Enabled"_L1)))
        Widget()->update();
}

// Writes the start values into the properties themselves, so layout and painting need to know
// nothing of animations. Loaded calls this before it reads the stored rectangle, so a start value
// for the position or size counts there.
void TFmxControl::ApplyAnimationStarts() {
    // A running animation shows its start value at the moment the form appears; one that waits for
    // a trigger (IsMouseOver) or starts from the current value leaves the property as stored.
    for (const TFmxChild* animation : parts_) {
        // An inverse animation runs from its stop value back.
        const QString from = animation->BoolValue(u"Inverse"_s) ? u"StopValue"_s : u"StartValue"_s;
        const TPropInfo* start = animation->ClassInfo()->FindProp(from);
        const TValue* value = animation->Value(from);
        if (!start || !value || !animation->ClassInfo()->InheritsFrom(u"TCustomPropertyAnimation"_s) ||
            !animation->BoolValue(u"Enabled"_s) || !animation->StrValue(u"Trigger"_s).isEmpty() ||
            animation->BoolValue(u"StartFromCurrent"_s) ||
            (value->type != TValue::Type::Float && value->type != TValue::Type::Integer))
            continue;
        // Walks a dotted name down to the object that holds the property: Position.X steps into
        // the Position sub-object and sets X on it. A step the class does not have ends the walk
        // with null, and the animation is skipped.
        QStringList path = animation->StrValue(u"PropertyName"_s).split(u'.');
        classlib::TPersistent* target = this;
        while (target && path.size() > 1)
            target =
                target->ClassInfo()->FindProp(path.front()) ? target->SubObject(path.takeFirst()) : nullptr;
        const TPropInfo* prop = target ? target->ClassInfo()->FindProp(path.front()) : nullptr;
        // The target must be of the same kind as the animation's own start property, so a number
        // is not written to, say, a text property.
        if (!prop || prop->type->kind != start->type->kind)
            continue;
        try {
            target->SetValue(*prop, *value);
        } catch (const classlib::Exception&) {
            // a value the property does not take leaves it as stored
        }
    }
}

// The menu is looked up by name among the owner's components. No name, no owner or a component
// that is not a popup menu gives null.
QMenu* TFmxControl::CreatePopupMenu() {
    const QString name = IdentValue(u"PopupMenu"_s);
    const TComponent* popup = name.isEmpty() || !Owner() ? nullptr : Owner()->FindComponent(name);
    if (!popup || !popup->ClassInfo()->InheritsFrom(u"TCustomPopupMenu"_s))
        return nullptr;
    return CreateMenu(*popup, Widget());
}

void TFmxControl::Loaded() {
    ApplyAnimationStarts();
    designed_ = StoredRect().size();
    // A tab item's stored size is its tab's; its page, what its children were designed in, is the
    // tab control's content area.
    if (TFmxControl* tabs = Parent(); tabs && ClassInfo()->InheritsFrom(u"TTabItem"_s) &&
                                      tabs->ClassInfo()->InheritsFrom(u"TTabControl"_s)) {
        QRectF page(QPointF(0, 0), tabs->StoredRect().size());
        if (const StyleRow* row = tabs->Row())
            page = page.marginsRemoved(ContentMargins(*row, *tabs));
        designed_ = page.marginsRemoved(tabs->Padding()).size();
    }
    bounds_ = StoredRect();
    TWidgetControl::Loaded();
    ApplyEffects();
}

TFmxControl::~TFmxControl() {
    // The parts are not owned here. Clearing their back pointer, as the destructor of TFmxChild
    // removes itself from parts_, lets either side be destroyed first.
    for (TFmxChild* part : parts_)
        part->parentControl_ = nullptr;
}

TFmxChild::~TFmxChild() {
    if (parentControl_)
        std::erase(parentControl_->parts_, this);
}

void TFmxChild::SetParentComponent(TComponent* parent) {
    // Leaves the old control's list before joining the new one, so a part is not listed twice when
    // the same parent is set again.
    if (parentControl_)
        std::erase(parentControl_->parts_, this);
    parent_ = parent;
    // Null for a parent that is no control; parent_ still keeps it, but there is no list to join
    // and no effect to draw.
    parentControl_ = dynamic_cast<TFmxControl*>(parent);
    if (!parentControl_)
        return;
    parentControl_->parts_.push_back(this);
    // An effect placed on a control already shown (one a plug-in supplied) draws from now on.
    if (parentControl_->Widget() && !parentControl_->IsLoading())
        parentControl_->ApplyEffects();
}

// Needs an existing widget. The whole effect is built anew from the parts because a QWidget holds
// just one; setting it deletes the one before, and null removes it.
void TFmxControl::ApplyEffects() {
    // The effects among the parts draw on the widget's picture; clicks still reach the widget.
    const std::vector<const TComponent*> parts(parts_.begin(), parts_.end());
    Widget()->setGraphicsEffect(MakeGraphicsEffect(EffectsOf(parts)));
}

// Brings the widget in line with the stored values. It does not place a child itself: the parent
// has to, since one child's size or alignment can move its siblings.
void TFmxControl::UpdateWidget() {
    EnsureWidget();
    QWidget* widget = Widget();
    if (!PlaceholderClass().isEmpty())
        widget->setToolTip(StrValue(u"Text"_s).startsWith(u'@')
                               ? widgets::PlaceholderToolTip(PlaceholderName(), PlaceholderClass())
                               : QString());
    widget->setEnabled(Enabled());
    TFmxControl* parent = Parent();
    if (!parent) {
        PlaceWidget(StoredRect());
        // PlaceWidget aligns the children only when the size changed, so a top control asks for it
        // here to cover the other changes.
        AlignControls();
        return;
    }
    // Set before the parent aligns.
    widget->setVisible(Visible() && parent->ShowsChild(this));
    // While the parent loads it lays out all its children once it is loaded; while the form's
    // components complete one by one, once after the last one.
    if (!parent->IsLoading() && !classlib::TLoadedBatch::Defer(parent, [](TComponent* p) {
            static_cast<TFmxControl*>(p)->AlignControls();
        }))
        parent->AlignControls();
}

bool IsOrStandsFor(const TFmxControl& control, const QString& className) {
    if (control.ClassInfo()->InheritsFrom(className))
        return true;
    const TClassInfo* standsFor = control.PlaceholderClass().isEmpty()
                                      ? nullptr
                                      : classlib::Schema().FindClass(control.PlaceholderClass());
    return standsFor && standsFor->InheritsFrom(className);
}

// ---- forms --------------------------------------------------------------------------------------

namespace {

// The form resource of the created form's class: what the text's own properties then override.
struct FormResourceRow {
    QLatin1StringView name;
    TValue value;
};
const std::vector<FormResourceRow>& DummyFormResource() {
    static const std::vector<FormResourceRow> rows = {
        {"BorderStyle"_L1, TValue::Id(u"None"_s)},  {"Caption"_L1, TValue::Str(u"Form1"_s)},
        {"ClientWidth"_L1, TValue::Int(324)},       {"ClientHeight"_L1, TValue::Int(72)},
        {"Position"_L1, TValue::Id(u"Designed"_s)},
    };
    return rows;
}

} // namespace

TFmxForm::TFmxForm(const TClassInfo* classInfo, TComponent* owner) : TFmxControl(classInfo, owner) {
    // Only this class starts with the values below; other forms start from their class defaults.
    if (classInfo->name != "TF_FMXDummy"_L1)
        return;
    SetName(u"F_FMXDummy"_s);
    for (const FormResourceRow& row : DummyFormResource())
        SetValue(QString(row.name), row.value);
    // Reached through the sub-object, as the rows above can only set properties of the form
    // itself.
    if (classlib::TPersistent* factor = SubObject(u"FormFactor"_s)) {
        factor->SetValue(u"Width"_s, TValue::Int(320));
        factor->SetValue(u"Height"_s, TValue::Int(480));
        factor->SetValue(u"Devices"_s, TValue::SetOf({u"Desktop"_s}));
    }
}

QSizeF TFmxForm::DefaultSize() const {
    if (ClassInfo()->InheritsFrom(u"TFrame"_s))
        return QSizeF(kFrameWidth, kFrameHeight);
    return QSizeF(640, 480);
}

// An integer client size is stored twice: as Width or Height, which the layout reads, and under
// its own name by the last call. A value of another type is stored only under its own name.
void TFmxForm::SetValue(const TPropInfo& prop, const TValue& value) {
    // The client size decides the form's size here: there is no frame around an embedded form.
    if (Is(prop, "ClientWidth"_L1) && value.type == TValue::Type::Integer)
        TFmxControl::SetValue(u"Width"_s, value);
    else if (Is(prop, "ClientHeight"_L1) && value.type == TValue::Type::Integer)
        TFmxControl::SetValue(u"Height"_s, value);
    TFmxControl::SetValue(prop, value);
}

// A form takes off just the padding, without the margins of a style row that the base class
// removes.
QRectF TFmxForm::ContentRect() const {
    return QRectF(QPointF(0, 0), BoundsRect().size()).marginsRemoved(Padding());
}

void TFmxForm::Paint(QPainter& p, const QRectF& r) {
    if (Parent()) // a frame inside a form shows what lies behind it
        return;
    PaintFill(p, r);
    scene3d::PaintScene(p, r, *this, LayerSurface); // the 3D objects of a 3D form
}

void TFmxForm::PaintFill(QPainter& p, const QRectF& r) {
    const classlib::TPersistent* fill =
        ClassInfo()->FindProp(u"Fill"_s) ? const_cast<TFmxForm*>(this)->SubObject(u"Fill"_s) : nullptr;
    const bool ownFill = fill && (fill->HasStoredValue(u"Color"_s) || fill->HasStoredValue(u"Kind"_s));
    if (ownFill)
        p.fillRect(r, BrushOf(fill, r));
    else if (HasStoredValue(u"Color"_s)) // a 3D form's background
        p.fillRect(r, values::ColorValue(this, u"Color"_s, 0xFFFFFFFF));
    else
        p.fillRect(r, CurrentStyleSet().formFill);
    // A style book's background style covers the form (a dark style's ground).
    if (const TFmxStyleBook* book = ownFill ? nullptr : StyleBookOf(*this))
        if (const TStyleNode* background = book->FindStyle(u"backgroundstyle"_s))
            PaintStyleTree(p, r, *background, *book, nullptr);
}

void TFmxForm::ShowModal() {
    if (QWidget* w = Widget())
        widgets::ShowModalWindow(w, StrValue(u"Caption"_s));
}

// Draws the visible controls held by the layer into a transparent picture, at their widgets'
// positions. They may be owned by the layer or by the layer's own owner, so both component lists
// are searched and Holder decides which belong.
QImage LayerSurface(const TComponent& layer, QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    bool any = false;
    for (const TComponent* owner : {&layer, static_cast<const TComponent*>(layer.Owner())})
        for (int i = 0; owner && i < owner->ComponentCount(); ++i)
            if (auto* control = dynamic_cast<TFmxControl*>(owner->Components(i));
                control && control->Holder() == &layer && control->Widget() && control->Visible()) {
                // The empty region means the whole widget. With DrawChildren as the only flag, the
                // window background is left out and the picture stays transparent between the
                // controls.
                control->Widget()->render(&p, control->Widget()->pos(), QRegion(), QWidget::DrawChildren);
                any = true;
            }
    // A null image tells the caller that the layer holds nothing to show, as opposed to a picture
    // that is merely transparent.
    return any ? picture : QImage();
}

// ---- factory ------------------------------------------------------------------------------------

std::span<const ControlKind> BaseControlKinds() {
    using classlib::Create;
    // Effects, animations, menu items, grid columns, chart series and popups sit inside a control
    // in the text but show no widget of their own; other non-visual objects are plain components.
    static const ControlKind kinds[] = {
        {"TControl", Create<TFmxControl>}, {"TCommonCustomForm", Create<TFmxForm>},
        {"TFrame", Create<TFmxForm>},      {"TEffect", Create<TFmxChild>},
        {"TAnimation", Create<TFmxChild>}, {"TMenuItem", Create<TFmxChild>},
        {"TColumn", Create<TFmxChild>},    {"TChartSeries", Create<TFmxChild>},
        {"TPopup", Create<TFmxChild>},
    };
    // The span points into the static array, so it stays valid after the return.
    return kinds;
}

} // namespace fmx
