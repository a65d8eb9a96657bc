#pragma once
// The FMX layouts that place their children by rules of their own beyond the aligned layout: the
// grid panel layout (cells of its columns and rows), the scaled layout (its children scaled from
// its original size to its size) and the multi-view (a master pane that its Mode docks, collapses
// or hides, as it shows when the form opens).

#include "classlib/fmx/control.h"

namespace fmx {

// The table of the classes of this header.
std::span<const ControlKind> LayoutKinds();

// TGridPanelLayout: each control its ControlCollection names lies in its cell (Column, Row and
// their spans) of the columns and rows its collections size; Align places it inside the cell, an
// unaligned control keeps its size at its anchors (in the middle without any). Children it does
// not name lie where they are stored.
class TFmxGridPanelLayout : public TFmxControl {
public:
    using TFmxControl::TFmxControl;
    void AlignControls() override;
};

// TScaledLayout: the children where they are stored, scaled by the layout's size against its
// OriginalWidth and OriginalHeight (unscaled where those are not stored).
class TFmxScaledLayout : public TFmxControl {
public:
    using TFmxControl::TFmxControl;
    void AlignControls() override;
};

// TMultiView: what its presentation makes of it when the form opens, as at design time. Panel, and
// PlatformBehaviour on the desktop's style sets or on a form wider than high, dock it at its Width
// on the left (or the right its Placement names); NavigationPane docks it collapsed to
// CollapsedWidth; Drawer and Popover, and PlatformBehaviour on a device's upright form, keep it
// hidden until its master button shows it.
class TFmxMultiView : public TFmxControl {
public:
    using TFmxControl::TFmxControl;
    void Loaded() override;

protected:
    QSizeF DefaultSize() const override { return QSizeF(250, 200); }
    void Paint(QPainter& p, const QRectF& r) override;
};

} // namespace fmx
