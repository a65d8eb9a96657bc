#include "classlib/widgets/widgetcontrol.h"

#include "classlib/uihooks.h"
#include "classlib/widgets/clicks.h"
#include "classlib/widgets/painting.h"
#include "support/messages.h"

#include <QEvent>
#include <algorithm>

namespace widgets {

namespace {

// From the back: children leave their parent last first when a form is freed.
template <typename T> void Erase(std::vector<T*>& list, T* item) {
    const auto it = std::find(list.rbegin(), list.rend(), item);
    if (it != list.rend())
        list.erase(std::next(it).base());
}

// Lays out a control's children again whenever its client widget changes size.
class ResizeWatch : public QObject {
public:
    explicit ResizeWatch(TWidgetControl* control) : control_(control) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            control_->AlignControls();
        return false;
    }

private:
    TWidgetControl* control_;
};

// Qt paints the widgets of one parent recursively, a stack frame (and a region) for each sibling in
// the way: the widgets of very many children go into bands of this many each, plain widgets that
// cover their parent's client area and show what lies behind them.
constexpr int kWidgetsPerBand = 256;

class ChildBand : public QWidget {
public:
    explicit ChildBand(QWidget* client) : QWidget(client) {
        setGeometry(client->rect());
        client->installEventFilter(this);
        setVisible(true);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == parentWidget())
            setGeometry(parentWidget()->rect());
        return false;
    }
};

} // namespace

TWidgetControl::TWidgetControl(const TClassInfo* classInfo, TComponent* owner)
    : TComponent(classInfo, owner) {}

TWidgetControl::~TWidgetControl() {
    if (parent_)
        Erase(parent_->controls_, this);
    for (TWidgetControl* child : controls_)
        child->parent_ = nullptr;
    delete widget_.data(); // children's widgets go with it; their controls see a null pointer
}

void TWidgetControl::EnsureWidget() {
    if (widget_)
        return;
    widget_ = CreateWidget();
    widget_->setObjectName(Name());
    if (QWidget* client = ClientWidget()) {
        resizeWatch_ = std::make_unique<ResizeWatch>(this);
        client->installEventFilter(resizeWatch_.get());
    }
}

QWidget* TWidgetControl::CreateWidget() {
    return new QWidget();
}

void TWidgetControl::UpdateWidget() {
    EnsureWidget();
}

void TWidgetControl::SetParentControl(TWidgetControl* parent) {
    if (parent == parent_)
        return;
    if (parent_)
        Erase(parent_->controls_, this);
    parent_ = parent;
    EnsureWidget();
    if (parent_) {
        parent_->controls_.push_back(this);
        parent_->EnsureWidget();
        widget_->setParent(parent_->ChildContainer());
    } else {
        widget_->setParent(nullptr);
    }
    if (!loading_)
        UpdateWidget();
}

QWidget* TWidgetControl::ChildContainer() {
    QWidget* client = ClientWidget();
    if (!client || controls_.size() <= size_t(kWidgetsPerBand))
        return client;
    if (!band_ || band_->parentWidget() != client || band_->children().size() >= kWidgetsPerBand)
        band_ = new ChildBand(client);
    return band_;
}

void TWidgetControl::SetValue(const TPropInfo& prop, const TValue& value) {
    TComponent::SetValue(prop, value);
    if (widget_ && prop.name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
        widget_->setObjectName(Name());
}

void TWidgetControl::Refresh() {
    if (loading_)
        return;
    UpdateWidget();
    for (TWidgetControl* child : controls_)
        child->Refresh();
}

void TWidgetControl::Loaded() {
    loading_ = false;
    EnsureWidget();
    UpdateWidget();
    InstallClickReporting(this, widget_, [this] { return CreatePopupMenu(); });
}

void TWidgetControl::SetPlaceholderClass(const QString& className) {
    placeholderClass_ = className;
    placeholderName_ = Name(); // a plug-in offer renames it later
    if (!loading_)
        UpdateWidget();
}

void InstallUiHooks() {
    InstallAcceleratorCues();
    classlib::SetShowMessageHandler(support::ShowMessage);
    classlib::SetBringToFrontHandler([](TComponent* component) {
        if (auto* control = dynamic_cast<TWidgetControl*>(component); control && control->Widget())
            control->Widget()->raise();
    });
    classlib::SetMarkPlaceholderHandler([](TComponent* component, const QString& className) {
        if (auto* control = dynamic_cast<TWidgetControl*>(component))
            control->SetPlaceholderClass(className);
    });
    classlib::SetRefreshHandler([](TComponent* component) {
        if (auto* control = dynamic_cast<TWidgetControl*>(component))
            control->Refresh();
    });
}

} // namespace widgets
