/*
 * Works out sizes and places that follow from properties. The split view derives its width from
 * its open or closed state before its widget is updated. The relative panel lets the base class
 * align its children first, then moves those its rules name, one collection item after another.
 * Each result is kept for the items that follow, so the order of the collection matters.
 */
#include "classlib/vcl/commoncontrols/panels.h"

#include "classlib/vcl/commoncontrols/common.h"

#include <QFrame>
#include <map>

namespace vcl {

// ---- split view ----------------------------------------------------------------------------------

int TSplitView::PaneWidth() const {
    // Opened counts as true when absent. A closed pane keeps a strip if its style is svcCompact,
    // and otherwise has no width at all.
    if (BoolValue(QStringLiteral("Opened"), true))
        return int(IntValue(QStringLiteral("OpenedWidth"), 200));
    if (IdentValue(QStringLiteral("CloseStyle")) == QLatin1String("svcCompact"))
        return int(IntValue(QStringLiteral("CompactWidth"), 50));
    return 0;
}

void TSplitView::UpdateWidget() {
    // The width must be stored before the base update, so that the update already finds the new
    // value. An unchanged width is not stored again.
    if (Width() != PaneWidth())
        Store(QStringLiteral("Width"), TValue::Int(PaneWidth()));
    TControl::UpdateWidget();
    // An overlay pane lies over the controls beside it.
    if (IdentValue(QStringLiteral("DisplayMode")) == QLatin1String("svmOverlay"))
        Widget()->raise();
}

// ---- relative panel ------------------------------------------------------------------------------

QWidget* TRelativePanel::CreateWidget() {
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    return frame;
}

void TRelativePanel::AlignControls() {
    TControl::AlignControls();
    QWidget* w = Widget();
    classlib::TCollection* items = CollectionOf(*this, QStringLiteral("ControlCollection"));
    if (!w || !items)
        return;
    // The area inside the padding is what the panel rules align to.
    const QRect area = QRect(QPoint(), w->size()).marginsRemoved(Padding());
    // Rules refer to other controls' places, so they are worked out in collection order on the
    // places found so far, starting from the stored bounds.
    std::map<const TControl*, QRect> placed;
    for (const TControl* c : Controls())
        placed[c] = QRect(c->Left(), c->Top(), c->Width(), c->Height());
    const auto ref = [&](const classlib::TCollectionItem* item, const char* name) -> const QRect* {
        auto* other = dynamic_cast<TControl*>(ReferencedComponent(*item, QString::fromLatin1(name), *this));
        const auto at = other ? placed.find(other) : placed.end();
        // The pointer leads into the map, whose entries stay put when others are added. Null means
        // the rule is unset or names something that is not a control of this panel, and the rule
        // is then skipped.
        return at == placed.end() ? nullptr : &at->second;
    };
    const auto flag = [](const classlib::TCollectionItem* item, const char* name) {
        return item->BoolValue(QString::fromLatin1(name));
    };
    for (int i = 0; i < items->Count(); ++i) {
        const classlib::TCollectionItem* item = items->Items(i);
        auto* control = dynamic_cast<TControl*>(ReferencedComponent(*item, QStringLiteral("Control"), *this));
        // Only direct children are moved, since the rectangles are in this panel's coordinates.
        if (!control || control->Parent() != this)
            continue;
        QRect r = placed[control];
        const int w0 = r.width(), h0 = r.height();
        // Horizontal rules: the panel's edges, then the neighbours.
        const bool left = flag(item, "AlignLeftWithPanel"), right = flag(item, "AlignRightWithPanel");
        // Both edges together stretch the control to the area's width; one edge alone moves it and
        // keeps its size. QRect's right() is the last pixel inside, hence the + 1: in an area from
        // 0 to 199, a control 50 wide goes to 150.
        if (left && right)
            r = QRect(area.left(), r.top(), area.width(), h0);
        else if (left)
            r.moveLeft(area.left());
        else if (right)
            r.moveLeft(area.right() + 1 - w0);
        if (flag(item, "AlignHorizontalCenterWithPanel"))
            r.moveLeft(area.left() + (area.width() - w0) / 2);
        // The rules are tried in turn and each sets the left edge anew, so when several apply the
        // last one wins.
        if (const QRect* o = ref(item, "RightOf"))
            r.moveLeft(o->right() + 1);
        // Puts the control's right edge against the neighbour's left: 50 wide beside a neighbour
        // at 120, it starts at 70.
        if (const QRect* o = ref(item, "LeftOf"))
            r.moveLeft(o->left() - w0);
        if (const QRect* o = ref(item, "AlignLeftWith"))
            r.moveLeft(o->left());
        if (const QRect* o = ref(item, "AlignRightWith"))
            r.moveLeft(o->right() + 1 - w0);
        if (const QRect* o = ref(item, "AlignHorizontalCenterWith"))
            r.moveLeft(o->left() + (o->width() - w0) / 2);
        // Vertical rules alike.
        const bool top = flag(item, "AlignTopWithPanel"), bottom = flag(item, "AlignBottomWithPanel");
        if (top && bottom)
            r = QRect(r.left(), area.top(), r.width(), area.height());
        else if (top)
            r.moveTop(area.top());
        else if (bottom)
            r.moveTop(area.bottom() + 1 - h0);
        // Centring uses the height from before the rules, so a 20 pixel control in an area 100
        // high lies 40 below its top.
        if (flag(item, "AlignVerticalCenterWithPanel"))
            r.moveTop(area.top() + (area.height() - h0) / 2);
        if (const QRect* o = ref(item, "Below"))
            r.moveTop(o->bottom() + 1);
        if (const QRect* o = ref(item, "Above"))
            r.moveTop(o->top() - h0);
        if (const QRect* o = ref(item, "AlignTopWith"))
            r.moveTop(o->top());
        if (const QRect* o = ref(item, "AlignBottomWith"))
            r.moveTop(o->bottom() + 1 - h0);
        if (const QRect* o = ref(item, "AlignVerticalCenterWith"))
            r.moveTop(o->top() + (o->height() - h0) / 2);
        // Recorded before the next item is read, so later rules see the new place. A rule that
        // names a control further down the collection still sees its stored bounds.
        placed[control] = r;
        PlaceChild(control, r);
    }
}

} // namespace vcl
