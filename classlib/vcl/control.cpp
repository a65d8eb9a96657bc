#include "classlib/vcl/control.h"

#include "classlib/vcl/clicks.h"
#include "classlib/vcl/controlkinds.h"

#include <QEvent>
#include <QEventLoop>
#include <algorithm>

namespace vcl {

namespace {

bool Is(const TPropInfo& prop, const char* name) {
    return prop.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

template <typename T> void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

TControl::TControl(const TClassInfo* classInfo, TComponent* owner) : TComponent(classInfo, owner) {}

TControl::~TControl() {
    if (parent_)
        Erase(parent_->controls_, this);
    for (TControl* child : controls_)
        child->parent_ = nullptr;
    delete widget_.data(); // children's widgets go with it; their controls see a null pointer
}

void TControl::EnsureWidget() {
    if (!widget_) {
        widget_ = CreateWidget();
        widget_->setObjectName(Name());
    }
}

QWidget* TControl::CreateWidget() {
    return new QWidget();
}

void TControl::SetParent(TControl* parent) {
    if (parent == parent_)
        return;
    if (parent_)
        Erase(parent_->controls_, this);
    parent_ = parent;
    EnsureWidget();
    if (parent_) {
        parent_->controls_.push_back(this);
        parent_->EnsureWidget();
        widget_->setParent(parent_->widget_);
    } else {
        widget_->setParent(nullptr);
    }
    if (!loading_)
        UpdateWidget();
}

void TControl::SetParentComponent(TComponent* parent) {
    if (auto* control = dynamic_cast<TControl*>(parent))
        SetParent(control);
}

void TControl::Store(const QString& name, const TValue& value) {
    if (const TPropInfo* prop = ClassInfo()->FindProp(name))
        TComponent::SetValue(*prop, value); // qualified: stores without updating the widget
}

void TControl::SetBounds(int left, int top, int width, int height) {
    Store(QStringLiteral("Left"), TValue::Int(left));
    Store(QStringLiteral("Top"), TValue::Int(top));
    Store(QStringLiteral("Width"), TValue::Int(width));
    Store(QStringLiteral("Height"), TValue::Int(height));
    if (!loading_)
        UpdateWidget();
}

void TControl::SetValue(const TPropInfo& prop, const TValue& value) {
    TComponent::SetValue(prop, value);
    if (Is(prop, "Name") && widget_)
        widget_->setObjectName(Name());
    if (!loading_)
        UpdateWidget();
}

void TControl::Loaded() {
    loading_ = false;
    EnsureWidget();
    UpdateWidget();
    InstallClickReporting(this);
}

void TControl::UpdateWidget() {
    EnsureWidget();
    widget_->setGeometry(Left(), Top(), std::max(Width(), 0), std::max(Height(), 0));
    widget_->setEnabled(Enabled());
    if (parent_)
        widget_->setVisible(Visible());
}

void TCustomForm::SetValue(const TPropInfo& prop, const TValue& value) {
    // The client size decides the form's size here: there is no frame around an embedded form.
    if (Is(prop, "ClientWidth") && value.type == TValue::Type::Integer)
        TControl::SetValue(QStringLiteral("Width"), value);
    else if (Is(prop, "ClientHeight") && value.type == TValue::Type::Integer)
        TControl::SetValue(QStringLiteral("Height"), value);
    TControl::SetValue(prop, value);
}

void TCustomForm::UpdateWidget() {
    if (BoolValue(QStringLiteral("AutoSize")) && !Controls().empty()) {
        int right = 0, bottom = 0;
        for (const TControl* c : Controls())
            if (c->Visible()) {
                right = std::max(right, c->Left() + c->Width());
                bottom = std::max(bottom, c->Top() + c->Height());
            }
        Store(QStringLiteral("Width"), TValue::Int(right));
        Store(QStringLiteral("Height"), TValue::Int(bottom));
    }
    TControl::UpdateWidget();
}

void TCustomForm::ShowModal() {
    QWidget* w = Widget();
    if (!w)
        return;
    // Runs until the window closes: a filter on its close event ends the local loop.
    struct CloseWatch : QObject {
        QEventLoop loop;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Close || event->type() == QEvent::Hide)
                loop.quit();
            return false;
        }
    } watch;
    w->installEventFilter(&watch);
    w->setWindowTitle(StrValue(QStringLiteral("Caption")));
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    watch.loop.exec();
    w->removeEventFilter(&watch);
    w->hide();
}

std::span<const ControlKind> BaseControlKinds() {
    static const ControlKind kinds[] = {
        {"TControl", Create<TControl>},
        {"TCustomForm", Create<TCustomForm>},
        {"TCustomFrame", Create<TCustomForm>},
    };
    return kinds;
}

TComponent* CreateVclComponent(const TClassInfo* classInfo, TComponent* owner) {
    if (ControlCreator create = FindControlCreator(classInfo))
        return create(classInfo, owner);
    return new TComponent(classInfo, owner);
}

} // namespace vcl
