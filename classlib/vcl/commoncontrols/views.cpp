/*
 * Shows a list view, a tree view and a header control through Qt's item views. For the list and
 * the tree, Loaded decodes the binary item block into items_ or nodes_, and UpdateWidget copies
 * that data, with the properties, into the Qt items. The list and the header are rebuilt at each
 * update, while the tree is filled once and afterwards only gets new icons and settings. Small
 * delegates and a tree subclass draw grid lines and dotted branches and set minimum row heights.
 * Each UpdateWidget casts the widget to the type its CreateWidget made, so the two must change
 * together.
 */
#include "classlib/vcl/commoncontrols/views.h"

#include "classlib/vcl/commoncontrols/common.h"

#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QTreeWidget>

namespace vcl {

namespace {

// The binary item data of an Items sub-object: the wide block when present, else the older one.
struct ItemBlock {
    QByteArray data;
    bool wide = false;
    // Tells a missing block from an empty one; only a missing block leaves the control's decoded
    // data untouched.
    bool present = false;
};

ItemBlock ItemDataOf(TControl& c, const char* wideName) {
    ItemBlock block;
    classlib::TPersistent* items = c.SubObject(QStringLiteral("Items"));
    if (!items)
        return block;
    // The wide name is tried first and the first binary value found wins; a value of another type
    // is passed over. The wide flag is kept with the data because the decoders take both.
    for (const auto& [name, wide] :
         {std::pair{QString::fromLatin1(wideName), true}, std::pair{QStringLiteral("Data"), false}})
        if (const TValue* v = items->Value(name); v && v->type == TValue::Type::Binary) {
            block = {v->binary, wide, true};
            break;
        }
    return block;
}

// BorderStyle bsNone takes the sunken frame away.
QFrame::Shape BorderShape(const TControl& c) {
    return c.IdentValue(QStringLiteral("BorderStyle")) == QLatin1String("bsNone") ? QFrame::NoFrame
                                                                                  : QFrame::StyledPanel;
}

Qt::Alignment AlignmentOf(const QString& ident) {
    if (ident == QLatin1String("taRightJustify"))
        return Qt::AlignRight | Qt::AlignVCenter;
    if (ident == QLatin1String("taCenter"))
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Grid lines between the cells of a report, as GridLines draws them.
class GridLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    bool gridLines = false;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The cell is painted first so its background cannot cover the lines. Each cell draws just
        // its bottom and right edges; its neighbours supply the other two, so no line is doubled.
        QStyledItemDelegate::paint(p, option, index);
        if (!gridLines)
            return;
        p->save();
        p->setPen(QColor(0xF0, 0xF0, 0xF0).darker(110));
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        p->drawLine(option.rect.topRight(), option.rect.bottomRight());
        p->restore();
    }
};

// One model, shown as a report (with columns) or as icons and lists.
class ListViewWidget : public QWidget {
public:
    ListViewWidget() {
        model = new QStandardItemModel(this);
        report = new QTreeView;
        report->setModel(model);
        report->setRootIsDecorated(false);
        report->setUniformRowHeights(true);
        report->setItemDelegate(delegate = new GridLineDelegate(report));
        report->header()->setStretchLastSection(false);
        report->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        icons = new QListView;
        icons->setModel(model);
        icons->setResizeMode(QListView::Adjust);
        icons->setWrapping(true);
        stack = new QStackedLayout(this);
        stack->setContentsMargins(0, 0, 0, 0);
        stack->addWidget(report);
        stack->addWidget(icons);
    }
    QStandardItemModel* model;
    QTreeView* report;
    QListView* icons;
    GridLineDelegate* delegate;
    QStackedLayout* stack;
};

} // namespace

// ---- list view -----------------------------------------------------------------------------------

QWidget* TListView::CreateWidget() {
    auto* w = new ListViewWidget;
    RefreshWhenShown(w, [this] { UpdateWidget(); });
    return w;
}

void TListView::Loaded() {
    // The decoding comes before the base Loaded, so an update made from there on finds items_
    // filled. The decoder's error is kept beside whatever items it returned.
    const ItemBlock block = ItemDataOf(*this, "ItemData");
    if (block.present) {
        Decoded<ListItemData> decoded = DecodeListItems(block.data, block.wide);
        items_ = std::move(decoded.items);
        itemsError_ = decoded.error;
    }
    TControl::Loaded();
}

void TListView::UpdateWidget() {
    TControl::UpdateWidget();
    auto* w = static_cast<ListViewWidget*>(Widget());
    const QString style = IdentValue(QStringLiteral("ViewStyle"));
    const bool isReport = style == QLatin1String("vsReport");
    // An unset ViewStyle counts as vsIcon. Only that style takes LargeImages; report, list and
    // small icons take SmallImages.
    const bool large = style.isEmpty() || style == QLatin1String("vsIcon");
    const TImageList* images =
        ReferencedImages(*this, large ? QStringLiteral("LargeImages") : QStringLiteral("SmallImages"));
    const bool checkboxes = BoolValue(QStringLiteral("Checkboxes"));
    const QFrame::Shape frame = BorderShape(*this);
    w->report->setFrameShape(frame);
    w->icons->setFrameShape(frame);

    QStandardItemModel* model = w->model;
    // This drops the header items and the columns as well as the rows, so both are set up again
    // before the rows are added.
    model->clear();
    classlib::TCollection* columns = CollectionOf(*this, QStringLiteral("Columns"));
    const int columnCount = columns ? columns->Count() : 0;
    // At least one column must exist, because the caption sits in column 0 and the icon views need
    // it even without Columns.
    model->setColumnCount(std::max(columnCount, 1));
    for (int c = 0; c < columnCount; ++c) {
        auto* header = new QStandardItem(columns->Items(c)->StrValue(QStringLiteral("Caption")));
        header->setTextAlignment(AlignmentOf(columns->Items(c)->IdentValue(QStringLiteral("Alignment"))));
        model->setHorizontalHeaderItem(c, header);
    }
    for (const ListItemData& data : items_) {
        QList<QStandardItem*> row;
        auto* item = new QStandardItem(ImageIcon(images, data.imageIndex), data.caption);
        item->setEditable(false);
        if (checkboxes) {
            item->setCheckable(true);
            item->setCheckState(data.stateIndex == 1 ? Qt::Checked : Qt::Unchecked);
        }
        row.append(item);
        // Sub-item s belongs in column s + 1, as column 0 holds the caption. With 3 columns and 4
        // sub-items only s = 0 and 1 are used and the rest are dropped; a row with too few leaves
        // its last cells empty.
        for (int s = 0; s < data.subItems.size() && s + 1 < columnCount; ++s) {
            auto* sub = new QStandardItem(data.subItems[s]);
            sub->setEditable(false);
            sub->setTextAlignment(
                AlignmentOf(columns->Items(s + 1)->IdentValue(QStringLiteral("Alignment"))));
            row.append(sub);
        }
        model->appendRow(row);
    }

    if (isReport) {
        w->stack->setCurrentWidget(w->report);
        QTreeView* report = w->report;
        // Without columns a report shows nothing, as in VCL.
        for (int c = 0; c < model->columnCount(); ++c)
            report->setColumnHidden(c, columnCount == 0);
        for (int c = 0; c < columnCount; ++c)
            report->setColumnWidth(c, int(columns->Items(c)->IntValue(QStringLiteral("Width"), 50)));
        report->header()->setVisible(BoolValue(QStringLiteral("ShowColumnHeaders"), true));
        report->setSelectionBehavior(BoolValue(QStringLiteral("RowSelect")) ? QAbstractItemView::SelectRows
                                                                            : QAbstractItemView::SelectItems);
        w->delegate->gridLines = BoolValue(QStringLiteral("GridLines"));
        const int iconSize = images ? images->ImageHeight() : 16;
        report->setIconSize(QSize(iconSize, iconSize));
    } else {
        w->stack->setCurrentWidget(w->icons);
        QListView* icons = w->icons;
        const int iconSize = images ? images->ImageHeight() : (large ? 32 : 16);
        icons->setIconSize(QSize(iconSize, iconSize));
        if (large) {
            icons->setViewMode(QListView::IconMode);
            icons->setFlow(QListView::LeftToRight);
            // The cell leaves room for the icon and two caption lines. With 32-pixel icons and a
            // font height of 15 it is max(75, 52) = 75 wide and 32 + 30 + 8 = 70 high; 64-pixel
            // icons widen it to 84.
            icons->setGridSize(
                QSize(std::max(75, iconSize + 20), iconSize + 2 * icons->fontMetrics().height() + 8));
        } else {
            icons->setViewMode(QListView::ListMode);
            // An empty size switches the grid off again, should large icons have set one before.
            icons->setGridSize(QSize());
            // Small icons run across in rows, a list runs down in columns.
            icons->setFlow(style == QLatin1String("vsList") ? QListView::TopToBottom
                                                            : QListView::LeftToRight);
        }
        icons->setWrapping(true);
        icons->setWordWrap(large); // icon captions wrap under their icons
        // Icon mode would otherwise let the user drag the items about.
        icons->setMovement(QListView::Static);
    }
}

// ---- tree view -----------------------------------------------------------------------------------

namespace {

// A tree drawn as Windows draws it: dotted lines to each node, boxes with plus or minus signs.
class VclTreeWidget : public QTreeWidget {
public:
    bool showLines = true;
    bool showButtons = true;

protected:
    void drawBranches(QPainter* p, const QRect& rect, const QModelIndex& index) const override {
        const int indent = indentation();
        if (indent <= 0)
            return;
        p->save();
        QPen dots(QColor(0x80, 0x80, 0x80));
        dots.setDashPattern({1, 1});
        const int midY = rect.top() + rect.height() / 2;
        // The columns from the node's own (rightmost) out to its root's.
        int column = rect.right() - indent + 1;
        QModelIndex at = index;
        bool own = true;
        // Both conditions are needed: when the roots have no column of their own, the walk passes
        // the left edge before it runs out of parents.
        while (at.isValid() && column >= rect.left()) {
            const int midX = column + indent / 2;
            const bool hasNext = at.sibling(at.row() + 1, 0).isValid();
            const bool isTopRoot = own && !at.parent().isValid() && at.row() == 0;
            if (showLines) {
                p->setPen(dots);
                if (own) {
                    // The vertical line runs on down only if a sibling follows, and the very first
                    // root starts at its middle as nothing lies above it.
                    p->drawLine(midX, isTopRoot ? midY : rect.top(), midX, hasNext ? rect.bottom() : midY);
                    p->drawLine(midX, midY, column + indent - 2, midY);
                } else if (hasNext) {
                    // An ancestor's line passes this row only if that ancestor has a later sibling
                    // further down.
                    p->drawLine(midX, rect.top(), midX, rect.bottom());
                }
            }
            if (own && showButtons && model()->hasChildren(at)) {
                // Painted after the lines so the white box covers their crossing; the vertical
                // stroke that makes a plus is added only while the node is collapsed.
                const QRect box(midX - 4, midY - 4, 8, 8);
                p->setPen(QColor(0x80, 0x80, 0x80));
                p->setBrush(Qt::white);
                p->drawRect(box);
                p->setPen(Qt::black);
                p->drawLine(box.left() + 2, midY, box.right() - 2, midY);
                if (!isExpanded(at))
                    p->drawLine(midX, box.top() + 2, midX, box.bottom() - 2);
            }
            own = false;
            at = at.parent();
            column -= indent;
        }
        p->restore();
    }
};

// Rows as high as Windows makes them: the text's height and a few pixels, or the image's.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The style's own height wins when it is larger; TTreeView::UpdateWidget sets this minimum
    // from the font and the images.
    int minimum = 16;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize hint = QStyledItemDelegate::sizeHint(option, index);
        return QSize(hint.width(), std::max(hint.height(), minimum));
    }
};

// Each item keeps its image index under this role, so SetIcons can renew the icons from another
// image list without going back to nodes_.
constexpr int kImageIndexRole = Qt::UserRole + 1;

void SetIcons(QTreeWidgetItem* item, const TImageList* images) {
    item->setIcon(0, ImageIcon(images, item->data(0, kImageIndexRole).toInt()));
    for (int i = 0; i < item->childCount(); ++i)
        SetIcons(item->child(i), images);
}

void AddNodes(QTreeWidgetItem* parent, QTreeWidget* tree, const std::vector<TreeNodeData>& nodes,
              const TImageList* images) {
    for (const TreeNodeData& node : nodes) {
        // The constructors insert the item in its parent or in the tree, which then owns it; a
        // null parent marks the top level.
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, node.text);
        item->setData(0, kImageIndexRole, node.imageIndex);
        item->setIcon(0, ImageIcon(images, node.imageIndex));
        if (!node.enabled)
            item->setDisabled(true);
        AddNodes(item, tree, node.children, images);
    }
}

} // namespace

QWidget* TTreeView::CreateWidget() {
    auto* tree = new VclTreeWidget;
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setUniformRowHeights(true);
    tree->setItemDelegate(new RowHeightDelegate(tree));
    RefreshWhenShown(tree, [this] { UpdateWidget(); });
    return tree;
}

QTreeWidget* TTreeView::Tree() const {
    return static_cast<QTreeWidget*>(Widget());
}

void TTreeView::Loaded() {
    const ItemBlock block = ItemDataOf(*this, "NodeData");
    if (block.present) {
        Decoded<TreeNodeData> decoded = DecodeTreeNodes(block.data, block.wide);
        nodes_ = std::move(decoded.items);
        itemsError_ = decoded.error;
    }
    TControl::Loaded();
}

void TTreeView::UpdateWidget() {
    TControl::UpdateWidget();
    auto* tree = static_cast<VclTreeWidget*>(Widget());
    tree->showLines = BoolValue(QStringLiteral("ShowLines"), true);
    tree->showButtons = BoolValue(QStringLiteral("ShowButtons"), true);
    tree->setRootIsDecorated(BoolValue(QStringLiteral("ShowRoot"), true));
    tree->setIndentation(int(IntValue(QStringLiteral("Indent"), 19)));
    tree->setFrameShape(BorderShape(*this));
    const TImageList* images = ReferencedImages(*this, QStringLiteral("Images"));
    if (images)
        tree->setIconSize(QSize(images->ImageWidth(), images->ImageHeight()));
    // A font height of 13 gives 16 and a 16-pixel image gives 17, so rows are then at least 17
    // high. Without images only the font counts.
    static_cast<RowHeightDelegate*>(tree->itemDelegate())->minimum =
        std::max(QFontMetrics(Font().font).height() + 3, images ? images->ImageHeight() + 1 : 0);
    // While the control is still loading, nodes_ may not be decoded yet, and setting filled_ then
    // would leave the tree empty for good.
    if (!filled_ && !IsLoading()) {
        // Filled once: later updates keep what the user expanded.
        filled_ = true;
        tree->clear();
        AddNodes(nullptr, tree, nodes_, images);
    } else {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            SetIcons(tree->topLevelItem(i), images);
    }
    // The showLines and showButtons fields are plain members, so Qt does not repaint on its own
    // when they change.
    tree->viewport()->update();
}

// ---- header control ------------------------------------------------------------------------------

QWidget* THeaderControl::CreateWidget() {
    auto* header = new QHeaderView(Qt::Horizontal);
    // A view does not take ownership in setModel, so the header is made the model's parent.
    model_ = new QStandardItemModel(header);
    header->setModel(model_);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionsClickable(true);
    RefreshWhenShown(header, [this] { UpdateWidget(); });
    return header;
}

void THeaderControl::UpdateWidget() {
    TControl::UpdateWidget();
    auto* header = static_cast<QHeaderView*>(Widget());
    classlib::TCollection* sections = CollectionOf(*this, QStringLiteral("Sections"));
    const int count = sections ? sections->Count() : 0;
    model_->clear();
    // The column count creates the header's sections; the widths further down need them to exist.
    model_->setColumnCount(count);
    const TImageList* images = ReferencedImages(*this, QStringLiteral("Images"));
    for (int i = 0; i < count; ++i) {
        const classlib::TCollectionItem* s = sections->Items(i);
        auto* item = new QStandardItem(ImageIcon(images, int(s->IntValue(QStringLiteral("ImageIndex"), -1))),
                                       s->StrValue(QStringLiteral("Text")));
        item->setTextAlignment(AlignmentOf(s->IdentValue(QStringLiteral("Alignment"))));
        model_->setHorizontalHeaderItem(i, item);
    }
    for (int i = 0; i < count; ++i)
        header->resizeSection(i, int(sections->Items(i)->IntValue(QStringLiteral("Width"), 50)));
    // With NoSizing the user cannot drag the section edges, while widths set by resizeSection
    // still apply.
    header->setSectionResizeMode(BoolValue(QStringLiteral("NoSizing")) ? QHeaderView::Fixed
                                                                       : QHeaderView::Interactive);
}

} // namespace vcl
