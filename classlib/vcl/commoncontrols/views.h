#pragma once
// List views, tree views and header controls: their items come from the form's stored item data
// and collections, their icons from the image lists they refer to.

#include "classlib/vcl/commoncontrols/itemdata.h"
#include "classlib/vcl/control.h"

class QStandardItemModel;
class QTreeWidget;

namespace vcl {

class TListView : public TWindowColoredControl {
public:
    using TWindowColoredControl::TWindowColoredControl;
    // The items as decoded from Items.ItemData or Items.Data; empty when there are none or the data
    // is damaged (then ItemsError says why).
    const std::vector<ListItemData>& ItemList() const { return items_; }
    const QString& ItemsError() const { return itemsError_; }

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    void Loaded() override;

private:
    std::vector<ListItemData> items_;
    QString itemsError_;
};

class TTreeView : public TWindowColoredControl {
public:
    using TWindowColoredControl::TWindowColoredControl;
    const std::vector<TreeNodeData>& NodeList() const { return nodes_; }
    const QString& ItemsError() const { return itemsError_; }
    QTreeWidget* Tree() const;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;
    void Loaded() override;

private:
    std::vector<TreeNodeData> nodes_;
    QString itemsError_;
    bool filled_ = false;
};

class THeaderControl : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override;
    void UpdateWidget() override;

private:
    QStandardItemModel* model_ = nullptr;
};

} // namespace vcl
