#pragma once
// A VCL control: a widget control (a component with a parent control and a Qt widget that shows
// it) whose parent and children are VCL controls too. The control keeps the bounds its form text
// gives; where the widget ends up follows VCL's layout rules (Align with margins and padding,
// anchors against the parent's designed size, constraints), and its look follows Color, Font and
// their Parent* switches up the parent chain. Drawing a class the way VCL draws it is the widget's
// business.

#include "classlib/modal.h"
#include "classlib/vcl/colors.h"
#include "classlib/vcl/fonts.h"
#include "classlib/vcl/nonclientbevel.h"
#include "classlib/widgets/widgetcontrol.h"

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace vcl {

using classlib::TClassInfo;
using classlib::TComponent;
using classlib::TPropInfo;
using classlib::TValue;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

struct TAnchors {
    bool left = true, top = true, right = false, bottom = false;
};

class TControl : public widgets::TWidgetControl {
public:
    using TWidgetControl::TWidgetControl;

    // Only VCL controls become a VCL control's parent (SetParent, SetParentComponent).
    TControl* Parent() const { return static_cast<TControl*>(ParentControl()); }
    void SetParent(TControl* parent) { SetParentControl(parent); }
    widgets::TChildList<TControl> Controls() const { return widgets::TChildList<TControl>(ChildControls()); }

    // The stored bounds, as the form text gives them (after scaling to the screen).
    int Left() const { return int(IntValue(QStringLiteral("Left"))); }
    int Top() const { return int(IntValue(QStringLiteral("Top"))); }
    int Width() const { return int(IntValue(QStringLiteral("Width"))); }
    int Height() const { return int(IntValue(QStringLiteral("Height"))); }
    bool Visible() const { return BoolValue(QStringLiteral("Visible"), true); }
    bool Enabled() const { return BoolValue(QStringLiteral("Enabled"), true); }
    void SetBounds(int left, int top, int width, int height);
    // Where the layout put the control, in its parent's client widget.
    QRect BoundsRect() const { return bounds_; }

    TAlign Align() const;
    TAnchors Anchors() const;
    QMargins Margins() const; // Margins, when AlignWithMargins is on; else none
    QMargins Padding() const; // room kept free inside for aligned children
    QSize ApplyConstraints(QSize size) const;

    // The look, following ParentColor, ParentFont and ParentShowHint up to the form.
    TColor Color() const;
    QColor BackgroundColor() const { return ToQColor(Color(), ToQColor(DefaultColor())); }
    // False when the control shows its parent's background (ParentColor with ParentBackground).
    virtual bool PaintsBackground() const;
    VclFont Font() const;
    bool ShowHint() const;
    // Ctl3D, or the parent's while ParentCtl3D; a class without it is 3D.
    bool Ctl3D() const;

    // Places the children (aligned ones in VCL's order, the others by their anchors).
    void AlignControls() override;
    // The PopupMenu's menu, unless it has AutoPopup off.
    QMenu* CreatePopupMenu() override;

    void SetParentComponent(TComponent* parent) override;
    void SetValue(const TPropInfo& prop, const TValue& value) override;
    using TComponent::SetValue;
    // Takes over what a linked action gives (Action = actSave).
    void ResolveReferences() override;
    void Loaded() override;

protected:
    // Puts look, enablement, visibility and the layout's bounds onto the widget.
    void UpdateWidget() override;
    // The same with the control's font worked out already, as a label that measures its text has.
    void UpdateWidgetWith(const VclFont& font);
    // Borders inside the client widget that aligned children leave free (bevels, a caption).
    virtual QMargins ClientMargins() const { return {}; }
    // The colour of the class when the text gives none (clWindow for edits and lists).
    virtual TColor DefaultColor() const { return clBtnFace; }
    // Whether ParentColor is on when the text does not say (off for panels, edits and lists).
    virtual bool DefaultParentColor() const { return true; }
    // Called once the layout has moved or sized the widget (a labeled edit moves its label along).
    virtual void BoundsChanged() {}
    // Puts the look onto w: font (the control's own, Font()), colours (Window/Base roles and the
    // text roles), tooltip.
    void ApplyLook(QWidget* w, const VclFont& font) const;
    // ParentColor (the class's default unless stored) and ParentFont (on unless the text gives
    // ParentFont or a font of its own).
    bool ParentColorOn() const;
    bool ParentFontOn(const classlib::TPersistent* font) const;
    // Colour and font both come from the parent.
    bool FollowsParentLook() const;
    // Keeps a value without acting on it (what UpdateWidget itself derives, such as an AutoSize size).
    void Store(const QString& name, const TValue& value);
    // Moves the widget to r (in the parent's client widget) and lays out its children when it changed.
    void PlaceWidget(const QRect& wanted);
    // The client size the children's stored bounds refer to: DesignSize, else the stored size less
    // the non-client part.
    QSize DesignClientSize() const;
    // What Width and Height hold beyond the client area: a window's frame and caption, the bevel of
    // BevelKind (nonclientbevel.h).
    virtual QSize NonClientSize() const;
    // Places one child again after it changed: by its anchors, or all aligned children anew.
    // Panels with layouts of their own lay out all their children.
    virtual void RealignChild(TControl* child);
    // Where a child without alignment goes: its stored bounds moved by its anchors.
    QRect AnchoredRect(const TControl* child) const;
    // PlaceWidget for a child, for layouts of their own (flow and grid panels).
    static void PlaceChild(TControl* child, const QRect& r) { child->PlaceWidget(r); }
    // Scales the stored bounds, margins, constraints and own fonts of this control and its children.
    void ScaleBy(int multiplier, int divider);

private:
    void UpdateChildrenLook();
    // The bevel of BevelKind around the client area (nonclientbevel.h).
    NonClientBevel Bevel() const;

    QRect bounds_;
    QPointer<QWidget> bevelRing_; // draws the bevel of BevelKind around the widget
    QSize designedClient_;        // the client size when loaded: what anchors keep distances to
    bool aligning_ = false;
};

// Edits, lists, views and grids: they fill their area with clWindow unless the form gives a colour.
class TWindowColoredControl : public TControl {
public:
    using TControl::TControl;

protected:
    TColor DefaultColor() const override { return clWindow; }
    bool DefaultParentColor() const override { return false; }
};

// A form or frame. On top of a created form its widget has no parent and stays hidden until the
// viewer shows it. A form's widget is its client area (and menu bar): Width and Height are the
// window's outer size, as on Windows, and its frame and caption are not drawn. ClientWidth and
// ClientHeight, when the text gives them, decide the client area; otherwise it is the outer size
// less the frame and caption that Windows 10 gives the form's BorderStyle at 96 dpi.
class TCustomForm : public TControl, public classlib::IModalForm {
public:
    using TControl::TControl;
    void SetValue(const TPropInfo& prop, const TValue& value) override;
    using TControl::SetValue;
    void Loaded() override;
    void ShowModal() override;
    QWidget* FormWidget() override { return Widget(); }
    // Controls sit in the client area, below the menu bar when the form shows one.
    QWidget* ClientWidget() const override { return client_; }
    // The height the form's menu bar takes above the client area (0: no menu bar).
    void SetMenuBarHeight(int height);

    // The resolution controls are placed in when no screen is asked (the console commands), and
    // that of a frame inside a form, which the form scales with itself.
    static constexpr int kScreenPixelsPerInch = 96;
    // The resolution of the screen a form (a root, not a frame placed in one) is scaled to, as Delphi
    // scales a Scaled form by the screen's pixels per inch against its PixelsPerInch; set by the
    // viewer window from its screen, kScreenPixelsPerInch until then.
    static int ScreenPixelsPerInch();
    static void SetScreenPixelsPerInch(int ppi);
    // Resolutions a form may be scaled from; other values are taken as damage and ignored.
    static constexpr int kMinPixelsPerInch = 24, kMaxPixelsPerInch = 1200;
    static constexpr int kFrameWidth = 320, kFrameHeight = 240;

protected:
    QWidget* CreateWidget() override;
    QSize NonClientSize() const override;
    // With AutoSize the form wraps its controls (the carrier of a frame wraps the frame).
    void UpdateWidget() override;

private:
    // Puts the main menu that the Menu property names on top of the form's widget as its menu bar.
    void ShowMainMenu();

    QPointer<QWidget> client_;
    int menuBarHeight_ = 0;
};

// The library factory: the right base for every class the VCL schema declares.
TComponent* CreateVclComponent(const TClassInfo* classInfo, TComponent* owner);

} // namespace vcl
