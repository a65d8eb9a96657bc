/*
 * Places the children of grid panels and scaled layouts, and decides how a multi-view presents
 * itself. Both AlignControls methods work out rectangles from the container's present size, hand
 * them to PlaceChild or AlignChildren, and finish with UpdateGeometry. The multi-view makes its
 * choice once, in Loaded, by storing property values before the inherited Loaded runs. LayoutKinds
 * lists the three classes with their creating functions.
 */
#include "classlib/fmx/layouts.h"

#include "classlib/gridcells.h"

#include <QPainter>
#include <algorithm>

namespace fmx {

namespace {

using namespace Qt::Literals::StringLiterals;
using classlib::Create;

} // namespace

// ---- grid panel layout -----------------------------------------------------------------------------

void TFmxGridPanelLayout::AlignControls() {
    // Nothing is laid out while a placement is in progress or before there is a widget.
    if (Placing() || !Widget())
        return;
    const QRectF area = ContentRect();
    // cells, controls, widths and heights run in parallel: index i means the same child in all
    // four, so they must be filled together.
    std::vector<classlib::GridCell> cells;
    std::vector<TFmxControl*> controls;
    std::vector<double> widths, heights;
    // Gives each cell the first child of that name, ignoring case, that has no cell yet. A cell
    // naming no child is dropped, and a child named twice keeps its first cell.
    for (const classlib::GridCell& cell : classlib::GridCells(*this))
        for (TFmxControl* c : Controls())
            if (c->Name().compare(cell.control, Qt::CaseInsensitive) == 0 &&
                std::find(controls.begin(), controls.end(), c) == controls.end()) {
                const QMarginsF m = c->Margins();
                cells.push_back(cell);
                controls.push_back(c);
                // Margins count towards the size, so a track sized by its content leaves room for
                // them.
                widths.push_back(c->Width() + m.left() + m.right());
                heights.push_back(c->Height() + m.top() + m.bottom());
                break;
            }
    const std::vector<double> xs = classlib::GridTrackEdges(*this, true, area.width(), cells, widths);
    const std::vector<double> ys = classlib::GridTrackEdges(*this, false, area.height(), cells, heights);
    for (size_t i = 0; i < cells.size(); ++i) {
        TFmxControl* c = controls[i];
        // The cell is shifted by the content area's corner to bring it into the container's
        // coordinates.
        const QRectF cell = classlib::GridCellRect(cells[i], xs, ys).translated(area.topLeft());
        if (c->Align() != TAlignLayout::None) {
            // Inside its cell an aligned control follows the rule of every container.
            AlignChildren({c}, cell);
            continue;
        }
        const QRectF box = cell.marginsRemoved(c->Margins());
        const TAnchors a = c->Anchors();
        // Anchored to both opposite sides, a control stretches to the cell less its margins;
        // otherwise it keeps its own size.
        const bool fillX = a.left && a.right, fillY = a.top && a.bottom;
        const double w = fillX ? box.width() : c->Width(), h = fillY ? box.height() : c->Height();
        // The default anchors (left and top) centre a control in its cell, as the designer puts it.
        const bool plain = a.left && a.top && !a.right && !a.bottom;
        // In a box 100 wide starting at 0, a control 40 wide goes to x 30 with the default anchors
        // and fills 0 to 100 with left and right. Other anchors are left to GridCellPlace.
        const double x = fillX || plain
                             ? (fillX ? box.left() : box.center().x() - w / 2)
                             : classlib::GridCellPlace(box.left(), box.width(), w, a.left, a.right);
        const double y = fillY || plain
                             ? (fillY ? box.top() : box.center().y() - h / 2)
                             : classlib::GridCellPlace(box.top(), box.height(), h, a.top, a.bottom);
        PlaceChild(c, QRectF(x, y, w, h));
    }
    // Children without a cell are not lost: they align in the whole content area.
    std::vector<TFmxControl*> others;
    for (TFmxControl* c : Controls())
        if (std::find(controls.begin(), controls.end(), c) == controls.end())
            others.push_back(c);
    AlignChildren(others, area);
    UpdateGeometry();
}

// ---- scaled layout ---------------------------------------------------------------------------------

void TFmxScaledLayout::AlignControls() {
    if (Placing() || !Widget())
        return;
    const QSizeF size = BoundsRect().size();
    // Without a stored original size the present one stands in, which makes the factor 1.
    const double originalWidth = NumberOf(this, u"OriginalWidth"_s, size.width());
    const double originalHeight = NumberOf(this, u"OriginalHeight"_s, size.height());
    // An original size of zero or less would make the division meaningless, so the factor falls
    // back to 1.
    const double fx = originalWidth > 0 ? size.width() / originalWidth : 1;
    const double fy = originalHeight > 0 ? size.height() / originalHeight : 1;
    // The children lay out in the original size, then everything scales to the layout's size.
    std::vector<TFmxControl*> children(Controls().begin(), Controls().end());
    // Must come before the loop below, which reads back the bounds this step sets for aligned
    // children.
    AlignChildren(children, QRectF(0, 0, originalWidth, originalHeight));
    for (TFmxControl* c : children) {
        const QRectF r = c->BoundsRect();
        // With an original width of 200 and a present one of 300, fx is 1.5, and a child at x 20
        // with width 40 goes to x 30 with width 60.
        PlaceChild(c, QRectF(r.x() * fx, r.y() * fy, r.width() * fx, r.height() * fy));
    }
    UpdateGeometry();
}

// ---- multi-view ------------------------------------------------------------------------------------

namespace {

// Docked keeps the pane at a side, Collapsed does so at a narrow width, and Hidden makes it
// invisible.
enum class Presentation { Docked, Collapsed, Hidden };

// Ties a Mode identifier to its presentation and to the sub-object that holds its options.
struct ModeRow {
    QLatin1StringView mode;
    Presentation presentation;
    QLatin1StringView options; // the options whose Placement applies
};
// The first row doubles as the fallback for an unknown mode, so Panel must stay first.
constexpr ModeRow kModes[] = {
    {"Panel"_L1, Presentation::Docked, "SplitViewOptions"_L1},
    {"NavigationPane"_L1, Presentation::Collapsed, "NavigationPaneOptions"_L1},
    {"Drawer"_L1, Presentation::Hidden, "DrawerOptions"_L1},
    {"Popover"_L1, Presentation::Hidden, "PopoverOptions"_L1},
    {"Custom"_L1, Presentation::Hidden, "DrawerOptions"_L1},
};

// The width FireMonkey gives a collapsed navigation pane.
constexpr double kCollapsedWidth = 50;

} // namespace

void TFmxMultiView::Loaded() {
    // Climbs to the topmost control, whose proportions stand for how the device is held.
    const TFmxControl* root = this;
    while (root->Parent())
        root = root->Parent();
    // By the platform: a docked panel on the desktop and on a device held across, a drawer on a
    // device held upright.
    const QLatin1StringView platform = CurrentStyleSet().name;
    const bool desktop = platform == "Windows"_L1 || platform == "Mac"_L1;
    QString mode = IdentValue(u"Mode"_s);
    // A multi-view without a parent has no surroundings to measure, so off the desktop it becomes
    // a drawer; so does one in a square root.
    if (mode.isEmpty() || mode == "PlatformBehaviour"_L1)
        mode = desktop || (root != this && root->Width() > root->Height()) ? u"Panel"_s : u"Drawer"_s;
    const auto row = std::find_if(std::begin(kModes), std::end(kModes), [&](const ModeRow& r) {
        return mode.compare(r.mode, Qt::CaseInsensitive) == 0;
    });
    const ModeRow& how = row == std::end(kModes) ? kModes[0] : *row;
    // The property is looked up first, so a sub-object is requested only if the class declares it.
    classlib::TPersistent* options = ClassInfo()->FindProp(how.options) ? SubObject(how.options) : nullptr;
    // Without options, or with any other Placement, the pane goes left.
    const bool right = options && options->IdentValue(u"Placement"_s) == "Right"_L1;
    // The presentation sets what the multi-view shows, as FireMonkey's presenters do.
    if (how.presentation == Presentation::Hidden) {
        // Stored before the inherited Loaded at the end, so that it finds the chosen values in
        // place.
        Store(u"Visible"_s, TValue::Bool(false));
    } else {
        Store(u"Align"_s, TValue::Id(right ? u"Right"_s : u"Left"_s));
        // Only the width is replaced; a height already stored in Size stays.
        if (how.presentation == Presentation::Collapsed)
            if (classlib::TPersistent* size = SubObject(u"Size"_s))
                size->SetValue(u"Width"_s,
                               TValue::Float(NumberOf(options, u"CollapsedWidth"_s, kCollapsedWidth)));
    }
    TFmxControl::Loaded();
}

void TFmxMultiView::Paint(QPainter& p, const QRectF& r) {
    // The docked pane: the light ground of a master pane and a line towards the detail.
    p.fillRect(r, QColor(0xF2, 0xF2, 0xF2));
    p.setPen(QPen(QColor(0xD9, 0xD9, 0xD9), 1));
    const bool right = Align() == TAlignLayout::Right;
    // The line runs along the side facing the detail: the left edge of a pane docked right, else
    // the right edge. The half pixel centres a line of width 1 on a single pixel column.
    const double x = right ? r.left() + 0.5 : r.right() - 0.5;
    p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
}

std::span<const ControlKind> LayoutKinds() {
    // Static, because the returned span only points at the table and must stay valid after the
    // call.
    static const ControlKind kinds[] = {
        {"TGridPanelLayout", Create<TFmxGridPanelLayout>},
        {"TScaledLayout", Create<TFmxScaledLayout>},
        {"TMultiView", Create<TFmxMultiView>},
    };
    return kinds;
}

} // namespace fmx
