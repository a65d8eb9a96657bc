/*
 * Shows a form outline as a tree and, below it, the properties of the object selected there.
 * SetOutline takes the outline over and builds one tree item per object, so outline_ and items_
 * share their index; the tree item carries that index, by which a selection finds its properties.
 * A new selection refills the property list and emits objectSelected, while SetOutline itself
 * fills the tree silently. Property items carry lines of the form text, which a double click
 * passes on.
 */
#include "viewer/window/structurepane.h"

#include <QHeaderView>
#include <QPainter>
#include <QRegularExpression>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kLineRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;

// The ellipsis counts towards the limit: 81 characters become 79 and "…", 80 in all.
QString Cut(const QString& text) {
    if (text.size() <= TStructurePane::kMaxShownValue)
        return text;
    return text.left(TStructurePane::kMaxShownValue - 1) + u"…"_s;
}

// Two hex digits make a byte; braces and blanks are not counted. "{0A0B" followed by "0C}" has 6
// digits, so 3 bytes.
int BinaryBytes(const engine::OutlineProperty& property) {
    qsizetype digits = 0;
    for (const QString& part : QStringList{property.value} + property.more)
        for (const QChar c : part)
            digits += c.isLetterOrNumber() ? 1 : 0;
    return int(digits / 2);
}

int CollectionItems(const engine::OutlineProperty& property) {
    // The first item may stand on the line that opens the collection. Further lines count only as
    // "item" alone or before a blank or ">", so a property line such as "itemIndex = 0" is not
    // taken for one.
    int items = property.value.startsWith(u"<item"_s) ? 1 : 0;
    for (const QString& line : property.more)
        items += line == u"item"_s || line.startsWith(u"item "_s) || line.startsWith(u"item>"_s) ? 1 : 0;
    return items;
}

class TSelectionFrame final : public QWidget {
public:
    explicit TSelectionFrame(QWidget* parent) : QWidget(parent) {
        setObjectName(u"SelectionFrame"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0xE0, 0x20, 0x20), 2, Qt::DashLine));
        // The 2 pixel pen is centred on the line, so an inset of 1 keeps it inside: at a width of
        // 100 it covers 0 to 100.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

} // namespace

QWidget* NewSelectionFrame(QWidget* formWidget) {
    return new TSelectionFrame(formWidget);
}

TStructurePane::TStructurePane(QWidget* parent) : QWidget(parent) {
    setObjectName(u"pnStructure"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Vertical, this);
    tvStructure = new QTreeWidget(split);
    tvStructure->setObjectName(u"tvStructure"_s);
    tvStructure->setHeaderLabels({tr("Struktur")});
    tvStructure->setUniformRowHeights(true);
    tvProperties = new QTreeWidget(split);
    tvProperties->setObjectName(u"tvProperties"_s);
    tvProperties->setHeaderLabels({tr("Eigenschaft"), tr("Wert")});
    tvProperties->setUniformRowHeights(true);
    tvProperties->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split);
    connect(tvStructure, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // No current item gives -1, which empties the property list and emits nothing.
        const int index = item ? item->data(0, kIndexRole).toInt() : -1;
        ShowProperties(index);
        if (index >= 0)
            emit objectSelected(index);
    });
    connect(tvProperties, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { emit propertyActivated(item->data(0, kLineRole).toInt()); });
}

void TStructurePane::SetOutline(std::vector<engine::OutlineObject> outline, const QStringList& missing,
                                const QStringList& supplied) {
    // Filling must not report selections, so the slot does not run either: the properties of the
    // root are shown by the call at the end.
    const QSignalBlocker block(tvStructure);
    tvStructure->clear();
    tvProperties->clear();
    outline_ = std::move(outline);
    items_.clear();
    for (size_t i = 0; i < outline_.size(); ++i) {
        const engine::OutlineObject& object = outline_[i];
        QString text =
            (object.name.isEmpty() ? tr("(ohne Namen)") : object.name) + u": "_s + object.className;
        QColor color;
        // The root is not marked as a placeholder even if its class is in missing; below it,
        // missing goes before supplied.
        if (object.parent >= 0 && missing.contains(object.className, Qt::CaseInsensitive)) {
            text += u"  "_s + tr("(Platzhalter)");
            color = QColor(0xA0, 0, 0);
        } else if (supplied.contains(object.className, Qt::CaseInsensitive)) {
            text += u"  (Plug-in)"_s;
            color = QColor(0, 0x50, 0xA0);
        }
        if (object.keyword != u"object"_s)
            text += u"  ["_s + object.keyword + u']';
        // A parent has to stand before its children in outline, as its item is looked up among
        // those already made.
        QTreeWidgetItem* item = object.parent < 0 ? new QTreeWidgetItem(tvStructure)
                                                  : new QTreeWidgetItem(items_[size_t(object.parent)]);
        item->setText(0, text);
        item->setData(0, kIndexRole, int(i));
        item->setData(0, kLineRole, object.firstLine);
        if (color.isValid())
            item->setForeground(0, color);
        items_.push_back(item);
    }
    tvStructure->expandAll();
    if (!items_.empty())
        tvStructure->setCurrentItem(items_.front());
    ShowProperties(items_.empty() ? -1 : 0);
}

bool TStructurePane::SelectObject(const QString& name) {
    // The first match wins, and an empty name finds nothing, so unnamed objects cannot be selected
    // this way.
    for (size_t i = 0; i < outline_.size(); ++i)
        if (!name.isEmpty() && outline_[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            tvStructure->setCurrentItem(items_[i]);
            tvStructure->scrollToItem(items_[i]);
            return true;
        }
    return false;
}

int TStructurePane::SelectedObject() const {
    const QTreeWidgetItem* item = tvStructure->currentItem();
    return item ? item->data(0, kIndexRole).toInt() : -1;
}

QString TStructurePane::FoldedValue(const engine::OutlineProperty& property) {
    using Kind = engine::OutlineProperty::Kind;
    switch (property.kind) {
    case Kind::Plain:
        return Cut(property.value);
    case Kind::Strings:
        // A first line longer than "(" already holds a string: "(" with 3 more lines and "('a'"
        // with 2 both give 3.
        return tr("(%n Zeilen)", nullptr, int(property.more.size() + (property.value.size() > 1 ? 1 : 0)));
    case Kind::Binary:
        return tr("{Binärdaten, %n Bytes}", nullptr, int(BinaryBytes(property)));
    case Kind::Collection:
        return tr("<Sammlung, %n Einträge>", nullptr, int(CollectionItems(property)));
    case Kind::Joined:
        return Cut(
            (QStringList{property.value} + property.more).filter(QRegularExpression(u"\\S"_s)).join(u' '));
    }
    return property.value;
}

void TStructurePane::ShowProperties(int index) {
    tvProperties->clear();
    if (index < 0 || index >= int(outline_.size()))
        return;
    for (const engine::OutlineProperty& property : outline_[size_t(index)].properties) {
        auto* item = new QTreeWidgetItem(tvProperties, {property.name, FoldedValue(property)});
        item->setData(0, kLineRole, property.line);
        if (property.value.size() > kMaxShownValue)
            item->setToolTip(1, property.value.left(2000));
        for (int i = 0; i < property.more.size(); ++i) {
            auto* line = new QTreeWidgetItem(item, {QString(), Cut(property.more[i])});
            line->setData(0, kLineRole, property.line + 1 + i);
        }
    }
}

} // namespace viewer
