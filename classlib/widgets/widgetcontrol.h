#pragma once
// The base of the controls that a class library shows with Qt widgets, whatever its dialect: the
// widget, created on first need, and the parent chain that the widgets follow. While the reader
// fills a control its widget waits; Loaded puts the properties onto it and makes it report its
// clicks. Where children go inside their parent and how properties look is the dialect's business.

#include "classlib/component.h"

#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

class QMenu;

namespace widgets {

using classlib::TClassInfo;
using classlib::TComponent;
using classlib::TPropInfo;
using classlib::TValue;

class TWidgetControl : public TComponent {
public:
    TWidgetControl(const TClassInfo* classInfo, TComponent* owner);
    ~TWidgetControl() override;

    QWidget* Widget() const { return widget_; }
    TWidgetControl* ParentControl() const { return parent_; }
    const std::vector<TWidgetControl*>& ChildControls() const { return controls_; }
    // True until Loaded: the widget is not updated while the reader sets properties one by one.
    bool IsLoading() const { return loading_; }

    // Places the children; called whenever the client widget changes size.
    virtual void AlignControls() {}
    // The menu a right click inside the control's widgets opens instead of the widget's own menu,
    // owned by the control's widget; null leaves the click to the widget and the parent controls.
    virtual QMenu* CreatePopupMenu() { return nullptr; }
    // The class of the object this control stands in for because it could not be created (empty:
    // none); the dialect draws such a placeholder so that its class and name can be read.
    // Its name is the object's, as the text gives it.
    const QString& PlaceholderClass() const { return placeholderClass_; }
    const QString& PlaceholderName() const { return placeholderName_; }
    void SetPlaceholderClass(const QString& className);

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return parent_; }
    void SetValue(const TPropInfo& prop, const TValue& value) override;
    using TComponent::SetValue;
    void Loaded() override;
    // Puts the properties onto the widgets of this control and its children again.
    void Refresh();

protected:
    // The widget that shows this class; it gets its parent when the control does.
    virtual QWidget* CreateWidget();
    // Puts the properties onto the widget; the base only makes sure the widget exists.
    virtual void UpdateWidget();
    // The widget the children's widgets live in (a scroll area's content, for example).
    virtual QWidget* ClientWidget() const { return widget_; }
    // Makes the control a child of parent (null: none). Each dialect passes controls of its own
    // classes only, so that its children can be taken as such.
    void SetParentControl(TWidgetControl* parent);
    void EnsureWidget();

private:
    QWidget* ChildContainer();

    QPointer<QWidget> widget_;
    TWidgetControl* parent_ = nullptr;
    std::vector<TWidgetControl*> controls_;
    bool loading_ = true;
    std::unique_ptr<QObject> resizeWatch_;
    QString placeholderClass_, placeholderName_;
    QPointer<QWidget> band_; // the last band that children's widgets go into, see ChildContainer
};

// Installs the handlers that the engine's message boxes and stacking requests go through: the
// programs' message box, and raising a widget control's widget above its siblings.
void InstallUiHooks();

// The children of a control as its dialect's class T: a view of ChildControls that casts each one.
template <typename T> class TChildList {
public:
    using List = std::vector<TWidgetControl*>;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T* const*;
        using reference = T*;

        Iterator() = default;
        explicit Iterator(List::const_iterator it) : it_(it) {}
        T* operator*() const { return static_cast<T*>(*it_); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++it_;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        List::const_iterator it_;
    };

    explicit TChildList(const List& list) : list_(&list) {}
    Iterator begin() const { return Iterator(list_->begin()); }
    Iterator end() const { return Iterator(list_->end()); }
    std::size_t size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }
    T* operator[](std::size_t i) const { return static_cast<T*>((*list_)[i]); }

private:
    const List* list_;
};

} // namespace widgets
