#pragma once
// A FireMonkey control: a widget control whose parent and children are FMX controls too. Its
// geometry is floating-point, as FireMonkey keeps it (Position, Size; Width and Height of the
// oldest forms), and is rounded only where the widget is placed. Where the widget ends up follows
// FireMonkey's layout rules (every TAlignLayout value, Margins and Padding, Anchors against the
// parent's designed size); opacity, rotation and scale paint through the widget's painter, and the
// look comes from the style set in use (styleset.h) or the drawing objects (shapes.h).

#include "classlib/classkinds.h"
#include "classlib/fmx/styleset.h"
#include "classlib/modal.h"
#include "classlib/widgets/widgetcontrol.h"

#include <QMarginsF>
#include <QPointer>
#include <QRectF>
#include <QTransform>

namespace fmx {

using classlib::ControlKind;
using classlib::TClassInfo;
using classlib::TComponent;
using classlib::TPropInfo;
using classlib::TValue;

// In the order of the TAlignLayout enumeration.
enum class TAlignLayout {
    None,
    Top,
    Left,
    Right,
    Bottom,
    MostTop,
    MostBottom,
    MostLeft,
    MostRight,
    Client,
    Contents,
    Center,
    VertCenter,
    HorzCenter,
    Horizontal,
    Vertical,
    Scale,
    Fit,
    FitLeft,
    FitRight
};

struct TAnchors {
    bool left = true, top = true, right = false, bottom = false;
};

// A number a property holds, integer or floating-point; fallback when it holds none.
double NumberOf(const classlib::TPersistent* object, const QString& name, double fallback = 0);

class TFmxChild;

class TFmxControl : public widgets::TWidgetControl {
public:
    TFmxControl(const TClassInfo* classInfo, TComponent* owner);
    ~TFmxControl() override;

    TFmxControl* Parent() const { return static_cast<TFmxControl*>(ParentControl()); }
    void SetParent(TFmxControl* parent) { SetParentControl(parent); }
    widgets::TChildList<TFmxControl> Controls() const {
        return widgets::TChildList<TFmxControl>(ChildControls());
    }
    // The objects without widgets inside the control (effects, animations, series), in text order.
    const std::vector<TFmxChild*>& Parts() const { return parts_; }

    // The stored geometry: Position, Size (else Width and Height, else the class's default size).
    double X() const;
    double Y() const;
    double Width() const;
    double Height() const;
    QRectF StoredRect() const { return QRectF(X(), Y(), Width(), Height()); }
    void SetBoundsF(const QRectF& r);
    // Where the layout put the control, in its parent's local coordinates, unrounded.
    QRectF BoundsRect() const { return bounds_; }

    bool Visible() const { return BoolValue(QStringLiteral("Visible"), true); }
    bool Enabled() const;
    TAlignLayout Align() const;
    TAnchors Anchors() const;
    QMarginsF Margins() const;
    QMarginsF Padding() const;
    // Opacity times the parent's, up to the form.
    double AbsoluteOpacity() const;
    // Rotation around RotationCenter and Scale, in local coordinates; identity when neither is set.
    QTransform LocalTransform() const;

    // The area inside which aligned children go: the local rectangle without the style's frame
    // (StyleRow::content) and Padding.
    virtual QRectF ContentRect() const;
    // Places the children by FireMonkey's rules; containers with layouts of their own override.
    void AlignControls() override;
    // False for a child the control hides itself (the pages of a tab control but the active one).
    virtual bool ShowsChild(const TFmxControl*) const { return true; }

    void SetParentComponent(TComponent* parent) override;
    // The parent that is no control (a 3D layer, whose surface shows the control); null when none.
    TComponent* Holder() const { return holder_; }
    void SetValue(const TPropInfo& prop, const TValue& value) override;
    using TComponent::SetValue;
    void Loaded() override;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    // The popup menu the control names (PopupMenu = PopupMenu1), for a right click.
    QMenu* CreatePopupMenu() override;
    // Paints the control itself (not its children) into r, its local rectangle.
    virtual void Paint(QPainter& p, const QRectF& r);
    // What the style's painter shows of the control; containers add their headers.
    virtual void FillStyledView(StyledView& view) const;
    // The size a class gets when the text gives none.
    virtual QSizeF DefaultSize() const;
    // The height the control takes whatever its size says (a collapsed expander); negative: none.
    virtual double CollapsedHeight() const { return -1; }
    // Keeps a value without acting on it.
    void Store(const QString& name, const TValue& value);
    // Moves the widget to r (parent's local coordinates), rounding there; lays out the children when
    // the size changed.
    void PlaceWidget(const QRectF& r);
    // Sizes the widget to what the control shows (its rotated box, its children outside it) and
    // keeps where its own corner lies inside the widget.
    void UpdateGeometry();
    // Where the children's local (0, 0) lies in the widget their widgets live in: the control's own
    // corner, or the top left of a scrolled content area.
    virtual QPointF ChildOrigin() const { return origin_; }
    // Whether children outside the control show (ClipChildren off, and they share its widget).
    bool ShowsOverflow() const;
    static void PlaceChild(TFmxControl* child, const QRectF& r) { child->PlaceWidget(r); }
    // Where a child without alignment goes: its stored rectangle moved by its anchors.
    QRectF AnchoredRect(const TFmxControl* child) const;
    // The aligned layout of children into area (the shared rule of every container).
    void AlignChildren(const std::vector<TFmxControl*>& children, QRectF area);
    const StyleRow* Row() const;
    // True while the control sizes its own widget (UpdateGeometry): layouts ignore that resize.
    bool Placing() const { return placing_; }

private:
    friend class TFmxChild;
    void ApplyEffects();
    void ApplyAnimationStarts();

    std::vector<TFmxChild*> parts_;
    TComponent* holder_ = nullptr;
    QRectF bounds_;
    QPointF origin_;  // the control's own corner in its widget
    QSizeF designed_; // the size when loaded: what anchors and Scale keep proportions to
    mutable const StyleRow* row_ = nullptr;
    mutable const StyleSet* rowSet_ = nullptr; // the set row_ was found in
    bool aligning_ = false;
    bool placing_ = false;
};

// Whether the control is of class className or a descendant, or is the placeholder of one (a list
// box's group header a plug-in draws still takes its row among the items).
bool IsOrStandsFor(const TFmxControl& control, const QString& className);

// A form or frame root: Fill (else the style's form fill), ClientWidth and ClientHeight. On top of
// a created form its widget has no parent and stays hidden until the viewer shows it.
class TFmxForm : public TFmxControl, public classlib::IModalForm {
public:
    TFmxForm(const TClassInfo* classInfo, TComponent* owner);
    void SetValue(const TPropInfo& prop, const TValue& value) override;
    using TFmxControl::SetValue;
    void ShowModal() override;
    QWidget* FormWidget() override { return Widget(); }
    QRectF ContentRect() const override;
    // The form's background in r: its Fill, else a 3D form's Color, else the style's form fill.
    void PaintFill(QPainter& p, const QRectF& r);

    // The frame's default size when its text names none.
    static constexpr double kFrameWidth = 320, kFrameHeight = 240;

protected:
    void Paint(QPainter& p, const QRectF& r) override;
    QSizeF DefaultSize() const override;
};

// Non-visual objects that still sit inside a control in the form text (effects, animations, menu
// items, grid columns, chart series): they keep their parent and make no widget.
class TFmxChild : public TComponent {
public:
    using TComponent::TComponent;
    ~TFmxChild() override;
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return parent_; }
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TFmxControl;
    TComponent* parent_ = nullptr;
    TFmxControl* parentControl_ = nullptr; // the parent when it is a control, which lists this part
};

// The picture of the controls a 3D layer holds (their Holder), size pixels large; null when none.
QImage LayerSurface(const TComponent& layer, QSize size);

// The classes of this header: controls, forms and frames, and the parts without widgets.
std::span<const ControlKind> BaseControlKinds();

} // namespace fmx
