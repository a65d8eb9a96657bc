#pragma once
// A VCL control: a component with a parent control and a Qt widget that shows it. The widget
// follows the control's properties (position, size, visibility, enablement); drawing a class the
// way VCL draws it is the widget's business.

#include "classlib/component.h"
#include "classlib/modal.h"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace vcl {

using classlib::TClassInfo;
using classlib::TComponent;
using classlib::TPropInfo;
using classlib::TValue;

class TControl : public TComponent {
public:
    TControl(const TClassInfo* classInfo, TComponent* owner);
    ~TControl() override;

    QWidget* Widget() const { return widget_; }
    TControl* Parent() const { return parent_; }
    void SetParent(TControl* parent);
    const std::vector<TControl*>& Controls() const { return controls_; }

    int Left() const { return int(IntValue(QStringLiteral("Left"))); }
    int Top() const { return int(IntValue(QStringLiteral("Top"))); }
    int Width() const { return int(IntValue(QStringLiteral("Width"))); }
    int Height() const { return int(IntValue(QStringLiteral("Height"))); }
    bool Visible() const { return BoolValue(QStringLiteral("Visible"), true); }
    bool Enabled() const { return BoolValue(QStringLiteral("Enabled"), true); }
    void SetBounds(int left, int top, int width, int height);

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return parent_; }
    void SetParentComponent(TComponent* parent) override;
    void SetValue(const TPropInfo& prop, const TValue& value) override;
    using TComponent::SetValue;
    void Loaded() override;

protected:
    // The widget that shows this class; parent is null for a form.
    virtual QWidget* CreateWidget();
    // Puts position, size, visibility and enablement onto the widget.
    virtual void UpdateWidget();
    // Keeps a value without acting on it (what UpdateWidget itself derives, such as an AutoSize size).
    void Store(const QString& name, const TValue& value);

private:
    void EnsureWidget();

    QPointer<QWidget> widget_;
    TControl* parent_ = nullptr;
    std::vector<TControl*> controls_;
    bool loading_ = true; // while the reader fills the control, the widget waits for Loaded
};

// A form or frame. On top of a created form its widget has no parent and stays hidden until the
// viewer shows it; ClientWidth and ClientHeight size it when the text gives them.
class TCustomForm : public TControl, public classlib::IModalForm {
public:
    using TControl::TControl;
    void SetValue(const TPropInfo& prop, const TValue& value) override;
    using TControl::SetValue;
    void ShowModal() override;

protected:
    // With AutoSize the form wraps its controls (the carrier of a frame wraps the frame).
    void UpdateWidget() override;
};

// The library factory: the right base for every class the VCL schema declares.
TComponent* CreateVclComponent(const TClassInfo* classInfo, TComponent* owner);

} // namespace vcl
