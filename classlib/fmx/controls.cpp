/*
 * Lays out the children of container controls, paints pictures, text, glyphs and charts, and picks
 * the class that stands for a component of a form. A layout starts in AlignControls: it takes
 * ContentRect, hands ordinary children to AlignChildren, and puts items, pages, buttons or cells
 * in place itself with PlaceChild. Layouts whose widget may have to grow around the children close
 * with UpdateGeometry, and they do nothing while Placing() holds, since that is their own resize
 * coming back. Scroll boxes size a content widget inside a scroll area instead, so CreateWidget
 * has to run before they can lay out. For painting, FillStyledView overrides add item texts to
 * what the base gathered, while Paint overrides draw from the stored properties.
 */
#include "classlib/fmx/controls.h"

#include "classlib/classes.h"
#include "classlib/fmx/layouts.h"
#include "classlib/fmx/livebindings.h"
#include "classlib/fmx/shapes.h"
#include "classlib/fmx/stylebook.h"
#include "classlib/fmx/viewport3d.h"
#include "classlib/stringlist.h"

#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace fmx {

namespace {

using namespace Qt::Literals::StringLiterals;
using classlib::Create;

// The component a reference property names (Images = ImageList1), among those of the control's owner.
TComponent* Referenced(const TComponent& c, const QString& prop) {
    // Null both when the property names nothing and when the control has no owner to search, so a
    // caller has to check the result, as TFmxGlyph::Paint does.
    const QString name = c.IdentValue(prop);
    return name.isEmpty() || !c.Owner() ? nullptr : c.Owner()->FindComponent(name);
}

// Whole pixels; the layout's rectangles stay within a few times a widget's extent, but a NaN or an
// infinity of a hostile value must not reach the conversion.
QRect Rounded(const QRectF& r) {
    // The clamp comes before lround so that the result fits an int; NaN and the infinities become
    // 0.
    const auto whole = [](double v) {
        return std::isfinite(v) ? int(std::lround(std::clamp(v, -1e8, 1e8))) : 0;
    };
    // Rounds the edges and derives the size from them, so rectangles that touch still touch
    // afterwards. From 10.4 to 20.6 gives left 10 and width 11, and a neighbour starting at 20.6
    // starts at 21; rounding the width 10.2 by itself would leave a gap of one pixel.
    const int left = whole(r.left()), top = whole(r.top());
    return QRect(left, top, whole(r.right()) - left, whole(r.bottom()) - top);
}

} // namespace

// ---- scroll boxes ---------------------------------------------------------------------------------

QWidget* TFmxScrollBox::CreateWidget() {
    QWidget* widget = TFmxControl::CreateWidget();
    area_ = new QScrollArea(widget);
    area_->setFrameShape(QFrame::NoFrame);
    // AlignControls sizes the content widget itself; a resizable one would be stretched by the
    // scroll area and lose that size.
    area_->setWidgetResizable(false);
    area_->viewport()->setAutoFillBackground(false);
    area_->setAutoFillBackground(false);
    // Made without a parent because setWidget hands it to the scroll area, which deletes it from
    // then on.
    content_ = new QWidget();
    area_->setWidget(content_);
    content_->setAutoFillBackground(false); // after setWidget, which fills it: the box is transparent
    if (ClassInfo()->InheritsFrom(u"TVertScrollBox"_s) ||
        ClassInfo()->InheritsFrom(u"TFramedVertScrollBox"_s))
        area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Comes after the class rule and turns both bars off, whatever the class.
    if (!BoolValue(u"ShowScrollBars"_s, true)) {
        area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    return widget;
}

// Returns how large the content must be, measured from (0, 0). With a viewport of 200 by 100, an
// unaligned child at (150, 80) sized 100 by 50 reaches 250 and 130, so the content becomes 250 by
// 130. Aligned children do not count, as they are fitted to the viewport.
QSizeF TFmxScrollBox::LayOutContent(const QRectF& viewport) {
    std::vector<TFmxControl*> children(Controls().begin(), Controls().end());
    AlignChildren(children, viewport);
    QRectF used = viewport;
    for (const TFmxControl* c : children)
        if (c->Visible() && c->Align() == TAlignLayout::None)
            used = used.united(c->BoundsRect());
    // Takes the right and bottom edges rather than the width and height of the union: a child at a
    // negative position would widen the union to the left, where the content does not extend.
    return QSizeF(std::max(used.right(), viewport.width()), std::max(used.bottom(), viewport.height()));
}

// The aligning_ flag keeps a resize set off by the calls below from entering the layout again.
// Before CreateWidget has run there is no area or content to size.
void TFmxScrollBox::AlignControls() {
    if (aligning_ || Placing() || !area_ || !content_)
        return;
    aligning_ = true;
    const QRect inner = Rounded(ContentRect());
    area_->setGeometry(inner);
    // Aligned children fill the viewport; the content grows to take in the others.
    const QRectF viewport(QPointF(0, 0), QSizeF(inner.size()));
    // The step that subclasses replace: a list box stacks its rows in its own LayOutContent and
    // returns their total size.
    contentSize_ = LayOutContent(viewport);
    // Holds the content to the viewport's width, so a child that sticks out to the right does not
    // widen it.
    if (ClassInfo()->InheritsFrom(u"TVertScrollBox"_s))
        contentSize_.setWidth(viewport.width());
    content_->resize(Rounded(QRectF(QPointF(0, 0), contentSize_)).size());
    aligning_ = false;
}

bool TFmxListBox::IsItem(const TFmxControl* child) const {
    return IsOrStandsFor(*child, u"TListBoxItem"_s);
}

bool TFmxTreeView::IsItem(const TFmxControl* child) const {
    return IsOrStandsFor(*child, u"TTreeViewItem"_s);
}

namespace {

// The height an item takes up including its open sub-items. The cast asks for the implementing
// class, so an item that is no TFmxTreeViewItem, such as a placeholder, counts with the fixed
// height or its own.
double NestedHeight(const TFmxControl* item, double itemHeight) {
    const auto* treeItem = dynamic_cast<const TFmxTreeViewItem*>(item);
    return treeItem ? treeItem->SubtreeHeight(itemHeight) : itemHeight > 0 ? itemHeight : item->Height();
}

} // namespace

double TFmxListBox::RowHeight(const TFmxControl* item, double itemHeight) const {
    return itemHeight > 0 ? itemHeight : item->Height();
}

// Reserves room for the whole open subtree, because the sub-items lie below their item's own
// rectangle; with the list box's rule the next item would be placed over them.
double TFmxTreeView::RowHeight(const TFmxControl* item, double itemHeight) const {
    return NestedHeight(item, itemHeight);
}

// Sorts the children into headers, items and others, then fills rows from left to right. With two
// columns, a viewport 200 wide, ItemHeight 20 and no header, three items land at (0, 0), (100, 0)
// and (0, 20), and the rows end at 40. Hidden items and headers take no room.
QSizeF TFmxListBox::LayOutContent(const QRectF& viewport) {
    std::vector<TFmxControl*> items, others, headers;
    for (TFmxControl* c : Controls())
        (IsItem(c)                                           ? items
         : c->ClassInfo()->InheritsFrom(u"TListBoxHeader"_s) ? headers
                                                             : others)
            .push_back(c);
    // The others are aligned to the full viewport and take nothing away from it: headers and items
    // below start from its top regardless.
    AlignChildren(others, viewport);
    // Headers stand above the items, across the list.
    double top = viewport.top();
    for (TFmxControl* header : headers)
        if (header->Visible()) {
            PlaceChild(header, QRectF(viewport.left(), top, viewport.width(), header->Height()));
            top += header->Height();
        }
    const double itemHeight = NumberOf(this, u"ItemHeight"_s);
    // At least 1, as the viewport's width is divided by it, and at most 64.
    const int columns = int(std::clamp<qint64>(IntValue(u"Columns"_s, 1), 1, 64));
    const double itemWidth = NumberOf(this, u"ItemWidth"_s);
    // ItemWidth counts only with several columns. Three columns with ItemWidth 120 in a viewport
    // 300 wide make the content 360 wide, so it scrolls sideways; without ItemWidth each column
    // gets 100.
    const double width = columns > 1 && itemWidth > 0 ? itemWidth : viewport.width() / columns;
    double y = top, rowHeight = 0;
    int column = 0;
    for (TFmxControl* item : items) {
        if (!item->Visible())
            continue;
        // The rectangle has the item's own height, while rowHeight may be larger in a tree view
        // and decides where the next row starts.
        PlaceChild(item, QRectF(viewport.left() + column * width, y, width,
                                itemHeight > 0 ? itemHeight : item->Height()));
        rowHeight = std::max(rowHeight, RowHeight(item, itemHeight));
        if (++column == columns) {
            y += rowHeight;
            column = 0;
            rowHeight = 0;
        }
    }
    // Adds a last row that is not full. After a full row rowHeight is already 0, so nothing is
    // counted twice.
    y += rowHeight;
    return QSizeF(std::max(viewport.width(), columns * width), std::max(y, viewport.height()));
}

// Rows for a list whose items are lines of text rather than controls. A single item control is
// enough to make the result empty, so the two kinds are not drawn over each other.
std::vector<std::pair<QRectF, QString>> TFmxListBox::StoredItemRows() const {
    std::vector<std::pair<QRectF, QString>> rows;
    if (!ClassInfo()->FindProp(u"Items"_s))
        return rows;
    for (const TFmxControl* c : Controls())
        if (IsItem(c))
            return rows;
    const auto* lines =
        dynamic_cast<classlib::TStrings*>(const_cast<TFmxListBox*>(this)->SubObject(u"Items"_s));
    if (!lines)
        return rows;
    // Lines the text stores, else the items a binding fills in (the one blank line an empty list
    // gets aside).
    QStringList texts = lines->Lines().ToStringList();
    // Bound items replace the texts only if there are some; otherwise a stored blank line stays
    // and yields one blank row.
    if (texts.isEmpty() || texts == QStringList{u" "_s})
        if (const std::vector<BoundItem> bound = BoundItems(*this); !bound.empty()) {
            texts.clear();
            for (const BoundItem& item : bound)
                texts.append(item.text);
        }
    constexpr double kItemHeight = 19; // a list box item's own height
    const double itemHeight = NumberOf(this, u"ItemHeight"_s, kItemHeight);
    const QRectF area = ContentRect();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QRectF row(area.left(), area.top() + double(i) * itemHeight, area.width(), itemHeight);
        // Stops at the first row that starts at or below the area's bottom. In an area 50 high
        // with rows of 19, those at 0, 19 and 38 are kept and the one at 57 ends the loop, so a
        // long list costs no more than what fits.
        if (row.top() >= area.bottom())
            break;
        rows.emplace_back(row, texts[i]);
    }
    return rows;
}

// Draws the control's own look first and the text rows over it. The rows need a style row with a
// painter for TListBoxItem in the current set; without one they are left out, even if the style
// book could draw them.
void TFmxListBox::Paint(QPainter& p, const QRectF& r) {
    TFmxControl::Paint(p, r);
    const auto rows = StoredItemRows();
    const StyleSet& set = CurrentStyleSet();
    const StyleRow* itemRow = FindStyleRow(set, classlib::Schema().FindClass(u"TListBoxItem"_s));
    if (rows.empty() || !itemRow || !itemRow->paint)
        return;
    p.save();
    // The last row may begin inside the content area and end below it; the clip cuts it off there.
    p.setClipRect(ContentRect());
    const qint64 selected = IntValue(u"ItemIndex"_s, -1);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The list box stands for its items: their look with its text settings.
        StyledView view{.object = *this, .rect = rows[i].first, .text = rows[i].second, .items = {}};
        view.enabled = Enabled();
        // The selected row is shown through the pressed state. ItemIndex defaults to -1, which
        // matches no row.
        view.pressed = qint64(i) == selected;
        // The style book's look comes first; the style set's painter draws the row only when the
        // book did not.
        if (!PaintFromStyleBook(p, rows[i].first, *this, view, u"listboxitemstyle"_s))
            itemRow->paint(p, view, set);
    }
    p.restore();
}

// ---- tree view items ------------------------------------------------------------------------------

std::vector<TFmxControl*> TFmxTreeViewItem::Items() const {
    // Direct sub-items only; deeper levels are reached when SubtreeHeight and AlignControls work
    // on each sub-item in turn.
    std::vector<TFmxControl*> items;
    for (TFmxControl* c : Controls())
        if (c->ClassInfo()->InheritsFrom(u"TTreeViewItem"_s))
            items.push_back(c);
    return items;
}

// The tree view's ItemHeight, which every level keeps.
double TFmxTreeViewItem::ItemHeight() const {
    // Climbs past the enclosing items to the tree view. The result 0, also given outside a tree
    // view, tells callers to use each item's own Height.
    for (const TFmxControl* c = Parent(); c; c = c->Parent())
        if (c->ClassInfo()->InheritsFrom(u"TCustomTreeView"_s))
            return NumberOf(c, u"ItemHeight"_s);
    return 0;
}

// Recurses through NestedHeight. With ItemHeight 20, an open item holding one plain sub-item and
// one open sub-item with a single child takes 20 + 20 + (20 + 20) = 80. A collapsed item counts
// only itself.
double TFmxTreeViewItem::SubtreeHeight(double itemHeight) const {
    double h = itemHeight > 0 ? itemHeight : Height();
    if (Expanded())
        for (const TFmxControl* c : Items())
            if (c->Visible())
                h += NestedHeight(c, itemHeight);
    return h;
}

// Collapsing hides the sub-items, while other controls placed on the item, which belong to its own
// row, stay visible.
bool TFmxTreeViewItem::ShowsChild(const TFmxControl* child) const {
    return Expanded() || !child->ClassInfo()->InheritsFrom(u"TTreeViewItem"_s);
}

void TFmxTreeViewItem::AlignControls() {
    if (Placing())
        return;
    const std::vector<TFmxControl*> items = Items();
    std::vector<TFmxControl*> others;
    for (TFmxControl* c : Controls())
        if (std::find(items.begin(), items.end(), c) == items.end())
            others.push_back(c);
    AlignChildren(others, ContentRect());
    const double itemHeight = ItemHeight();
    const double indent = Row() ? Row()->content.left() : 0;
    // Sub-items start at the item's lower edge, outside its own bounds, so those bounds keep
    // describing the item's row alone.
    double y = BoundsRect().height();
    for (TFmxControl* item : items) {
        // Set before the loop skips the item, so that collapsing also hides widgets shown earlier.
        if (QWidget* w = item->Widget())
            w->setVisible(item->Visible() && Expanded());
        if (!item->Visible() || !Expanded())
            continue;
        const double h = itemHeight > 0 ? itemHeight : item->Height();
        // The width shrinks by the indent so that the right edges stay in line: in an item 200
        // wide with indent 20, a sub-item runs from 20 to 200. Deeper levels add up their indents,
        // as each is placed relative to its parent.
        PlaceChild(item, QRectF(indent, y, BoundsRect().width() - indent, h));
        y += NestedHeight(item, itemHeight);
    }
    // Has to come after the placing, since the widget's size depends on where the sub-items ended
    // up.
    UpdateGeometry();
}

void TFmxTreeViewItem::FillStyledView(StyledView& view) const {
    TFmxControl::FillStyledView(view);
    for (const TFmxControl* c : Items())
        view.items << c->StrValue(u"Text"_s);
}

// ---- edits ----------------------------------------------------------------------------------------

void TFmxEdit::AlignControls() {
    if (Placing())
        return;
    std::vector<TFmxControl*> buttons, others;
    for (TFmxControl* c : Controls())
        (c->ClassInfo()->InheritsFrom(u"TEditButton"_s) ? buttons : others).push_back(c);
    const QRectF area = ContentRect();
    AlignChildren(others, area);
    double right = area.right();
    // Runs backwards so that the last button sits at the right edge and the order is kept. With
    // the edge at 100 and buttons 20 and 30 wide, the second goes to 70 and the first to 50.
    // Hidden buttons leave no gap.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        TFmxControl* button = *it;
        if (!button->Visible())
            continue;
        right -= button->Width();
        PlaceChild(button, QRectF(right, area.top(), button->Width(), area.height()));
    }
    UpdateGeometry();
}

// ---- tab controls ---------------------------------------------------------------------------------

std::vector<TFmxControl*> TFmxTabControl::Pages() const {
    std::vector<TFmxControl*> pages;
    for (TFmxControl* c : Controls())
        if (c->ClassInfo()->InheritsFrom(u"TTabItem"_s))
            pages.push_back(c);
    return pages;
}

// A stored TabIndex decides alone: outside the range it gives -1 and no page shows, even if a page
// has IsSelected. Without it the first selected page counts, else the first page. The index runs
// over hidden pages too.
int TFmxTabControl::ActiveIndex() const {
    const std::vector<TFmxControl*> pages = Pages();
    if (pages.empty())
        return -1;
    if (HasStoredValue(u"TabIndex"_s)) {
        const qint64 index = IntValue(u"TabIndex"_s, -1);
        return index >= 0 && index < qint64(pages.size()) ? int(index) : -1;
    }
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]->BoolValue(u"IsSelected"_s))
            return int(i);
    return 0;
}

// Children that are not pages are unaffected by the active index.
bool TFmxTabControl::ShowsChild(const TFmxControl* child) const {
    const std::vector<TFmxControl*> pages = Pages();
    const auto it = std::find(pages.begin(), pages.end(), child);
    return it == pages.end() || int(it - pages.begin()) == ActiveIndex();
}

void TFmxTabControl::AlignControls() {
    if (Placing())
        return;
    const std::vector<TFmxControl*> pages = Pages();
    const QRectF area = ContentRect();
    for (TFmxControl* page : pages) {
        // Inactive pages are placed as well, so they already have their bounds while hidden.
        PlaceChild(page, area);
        if (QWidget* w = page->Widget())
            w->setVisible(page->Visible() && ShowsChild(page));
    }
    std::vector<TFmxControl*> others;
    for (TFmxControl* c : Controls())
        if (std::find(pages.begin(), pages.end(), c) == pages.end())
            others.push_back(c);
    AlignChildren(others, area);
}

void TFmxTabControl::FillStyledView(StyledView& view) const {
    TFmxControl::FillStyledView(view);
    for (const TFmxControl* page : Pages())
        if (page->Visible())
            view.items.append(page->StrValue(u"Text"_s));
    view.itemIndex = ActiveIndex();
}

// ---- expanders and combo boxes ------------------------------------------------------------------

namespace {

// The header is the room the style's frame keeps above the children.
double HeaderHeight(const StyleRow* row) {
    return row ? row->content.top() : 25;
}

} // namespace

// Returning -1 while expanded leaves the height to the stored size.
double TFmxExpander::CollapsedHeight() const {
    return Expanded() ? -1 : HeaderHeight(Row());
}

// Works as a pair with ChildOrigin, which moves the children's zero point below the header. With a
// header of 25, a content top of 25 becomes 0 here and appears 25 below the expander's top;
// changing one without the other would shift the aligned children by the header's height.
QRectF TFmxExpander::ContentRect() const {
    return TFmxControl::ContentRect().translated(0, -HeaderHeight(Row()));
}

QPointF TFmxExpander::ChildOrigin() const {
    return TFmxControl::ChildOrigin() + QPointF(0, HeaderHeight(Row()));
}

// Item controls go before stored lines: the lines are consulted only when ItemIndex does not hit
// an item control. If it hits neither, the text the base class supplied stays.
void TFmxComboBox::FillStyledView(StyledView& view) const {
    TFmxControl::FillStyledView(view);
    const qint64 index = IntValue(u"ItemIndex"_s, -1);
    std::vector<const TFmxControl*> items;
    for (const TFmxControl* c : Controls())
        if (c->ClassInfo()->InheritsFrom(u"TListBoxItem"_s))
            items.push_back(c);
    if (index >= 0 && index < qint64(items.size())) {
        view.text = items[size_t(index)]->StrValue(u"Text"_s);
        return;
    }
    if (ClassInfo()->FindProp(u"Items"_s))
        if (auto* list =
                dynamic_cast<classlib::TStrings*>(const_cast<TFmxComboBox*>(this)->SubObject(u"Items"_s));
            list && index >= 0 && index < list->Lines().Count())
            view.text = list->Lines()[int(index)];
}

// ---- grid and flow layouts ------------------------------------------------------------------------

void TFmxGridLayout::AlignControls() {
    if (Placing() || !Widget())
        return;
    const QRectF area = ContentRect();
    const double itemWidth = NumberOf(this, u"ItemWidth"_s, 64),
                 itemHeight = NumberOf(this, u"ItemHeight"_s, 64);
    const bool vertical = IdentValue(u"Orientation"_s).compare(u"Vertical"_s, Qt::CaseInsensitive) == 0;
    double x = area.left(), y = area.top();
    for (TFmxControl* c : Controls()) {
        if (!c->Visible())
            continue;
        // The first cell of a row is placed even if it is wider than the area, since moving it
        // down would not help. In an area 200 wide, cells of 64 start at 0, 64 and 128; a fourth
        // would end at 256 and moves to the next row. The 0.001 absorbs floating-point error when
        // cells fit exactly.
        if (!vertical && x > area.left() && x + itemWidth > area.right() + 0.001)
            x = area.left(), y += itemHeight;
        if (vertical && y > area.top() && y + itemHeight > area.bottom() + 0.001)
            y = area.top(), x += itemWidth;
        // Margins are cut out of the fixed cell here, whereas the flow layout adds them around the
        // control's size.
        PlaceChild(c, QRectF(x, y, itemWidth, itemHeight).marginsRemoved(c->Margins()));
        (vertical ? y : x) += vertical ? itemHeight : itemWidth;
    }
    UpdateGeometry();
}

// Works in two passes, because Justify needs the full content of a line before its first control
// can be placed: the first collects the lines, the second positions them.
void TFmxFlowLayout::AlignControls() {
    if (Placing() || !Widget())
        return;
    const QRectF area = ContentRect();
    const double gapX = NumberOf(this, u"HorizontalGap"_s), gapY = NumberOf(this, u"VerticalGap"_s);
    struct Item {
        TFmxControl* control;
        double width, height; // with the margins
    };
    // The lines: a line ends where the next control does not fit or a TFlowLayoutBreak stands.
    std::vector<std::vector<Item>> lines(1);
    double x = 0;
    for (TFmxControl* c : Controls()) {
        const bool lineBreak = c->ClassInfo()->InheritsFrom(u"TFlowLayoutBreak"_s);
        // A break acts even when it is not visible; it starts a line but is not put into one.
        if (!c->Visible() && !lineBreak)
            continue;
        const QMarginsF m = c->Margins();
        const Item item{c, c->Width() + m.left() + m.right(), c->Height() + m.top() + m.bottom()};
        // With an area 200 wide and a gap of 10, widths 90 and 90 fill up to 190; a third control
        // of 50 would start at 200 and end at 250, so it opens a new line. A control wider than
        // the area stays on an empty line.
        if (lineBreak || (!lines.back().empty() && x + item.width > area.width() + 0.001)) {
            lines.emplace_back();
            x = 0;
        }
        if (lineBreak)
            continue;
        lines.back().push_back(item);
        x += item.width + gapX;
    }
    const bool rightToLeft = IdentValue(u"FlowDirection"_s) == "RightToLeft"_L1;
    double y = area.top();
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::vector<Item>& line = lines[i];
        // Two breaks in a row leave an empty line, which adds neither height nor gap; skipping it
        // also keeps line.size() - 1 below from wrapping around.
        if (line.empty())
            continue;
        // Justify spreads the room left over between the controls; the last line has its own rule.
        const QString justify = IdentValue(i + 1 == lines.size() ? u"JustifyLastLine"_s : u"Justify"_s);
        double used = gapX * double(line.size() - 1), lineHeight = 0;
        for (const Item& item : line) {
            used += item.width;
            lineHeight = std::max(lineHeight, item.height);
        }
        // Zero when a single control is wider than the area, so that Right and Center do not push
        // it out to the left.
        const double room = std::max(0.0, area.width() - used);
        // With an area 200 wide, a gap of 10 and two controls of 60, the room is 70. Right starts
        // at 70, Center at 35, and Justify widens the gap to 80, so the second control ends
        // exactly at 200. Justify leaves a lone control at the start.
        double offset = 0, gap = gapX;
        if (justify == "Right"_L1)
            offset = room;
        else if (justify == "Center"_L1)
            offset = room / 2;
        else if (justify == "Justify"_L1 && line.size() > 1)
            gap += room / double(line.size() - 1);
        for (const Item& item : line) {
            const QMarginsF m = item.control->Margins();
            // Right to left mirrors the position: offset then counts from the right edge, so a
            // control 60 wide at offset 0 in an area of 200 starts at 140.
            const double left = rightToLeft ? area.width() - offset - item.width : offset;
            PlaceChild(item.control, QRectF(area.left() + left + m.left(), y + m.top(), item.control->Width(),
                                            item.control->Height()));
            offset += item.width + gap;
        }
        y += lineHeight + gapY;
    }
    UpdateGeometry();
}

// ---- pictures -------------------------------------------------------------------------------------

void DrawWrapped(QPainter& p, const QImage& image, const QRectF& r, const QString& mode) {
    // Also keeps the tile loops and the divisions below from meeting a picture size of zero.
    if (image.isNull() || r.isEmpty())
        return;
    const QSizeF size = image.size();
    const auto is = [&](QLatin1StringView m) { return mode.compare(m, Qt::CaseInsensitive) == 0; };
    if (is("Stretch"_L1)) {
        p.drawImage(r, image);
    } else if (is("Original"_L1)) {
        p.drawImage(QRectF(r.topLeft(), size), image);
    } else if (is("Tile"_L1)) {
        p.save();
        p.setClipRect(r);
        // Tiles start at the top left corner, and those that overlap the right or bottom edge are
        // cut by the clip.
        for (double y = r.top(); y < r.bottom(); y += size.height())
            for (double x = r.left(); x < r.right(); x += size.width())
                p.drawImage(QPointF(x, y), image);
        p.restore();
    } else if (is("Center"_L1)) {
        p.save();
        p.setClipRect(r);
        p.drawImage(QRectF(r.center() - QPointF(size.width() / 2, size.height() / 2), size), image);
        p.restore();
    } else {
        // Fit grows and shrinks the picture into the area; Place only shrinks it.
        double scale = std::min(r.width() / size.width(), r.height() / size.height());
        // In a 100 by 100 area, a 50 by 25 picture gets the scale 2 from the smaller ratio and
        // fills 100 by 50; Place limits the scale to 1 and keeps it 50 by 25. An unknown mode
        // lands in this branch and behaves as Fit.
        if (is("Place"_L1))
            scale = std::min(scale, 1.0);
        const QSizeF fitted(size.width() * scale, size.height() * scale);
        p.drawImage(QRectF(r.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), image);
    }
}

void TFmxImage::Paint(QPainter& p, const QRectF& r) {
    const QImage image = MultiResBitmapImage(SubObject(u"MultiResBitmap"_s), 1.0);
    const QString mode = IdentValue(u"WrapMode"_s);
    // The default is needed when the text stores no WrapMode.
    DrawWrapped(p, image, r, mode.isEmpty() ? u"Fit"_s : mode);
}

void TFmxBitmapControl::Paint(QPainter& p, const QRectF& r) {
    TFmxControl::Paint(p, r);
    DrawWrapped(p, MultiResBitmapImage(SubObject(u"Bitmap"_s), 1.0), r, u"Fit"_s);
}

// Painted from back to front: background, the scroll box's look, then the picture at the top left.
// BitmapScale 1.5 turns 100 by 50 into 150 by 75; a scale of 0 or less draws no picture.
void TFmxImageViewer::Paint(QPainter& p, const QRectF& r) {
    if (BoolValue(u"ShowBackground"_s))
        p.fillRect(r, BrushOf(SubObject(u"BackgroundFill"_s), r));
    TFmxScrollBox::Paint(p, r);
    const QImage image = MultiResBitmapImage(SubObject(u"Bitmap"_s), 1.0);
    const double scale = NumberOf(this, u"BitmapScale"_s, 1);
    if (!image.isNull() && scale > 0)
        p.drawImage(QRectF(r.topLeft(), QSizeF(image.size()) * scale), image);
}

void TFmxGlyph::Paint(QPainter& p, const QRectF& r) {
    const TComponent* images = Referenced(*this, u"Images"_s);
    if (!images)
        return;
    const QImage image = ImageListImage(*images, int(IntValue(u"ImageIndex"_s, -1)), r.size());
    // Stretch, on by default, still keeps the proportions, as it maps to Fit; without it the
    // picture is centred at its own size and clipped.
    DrawWrapped(p, image, r, BoolValue(u"Stretch"_s, true) ? u"Fit"_s : u"Center"_s);
}

void TFmxText::Paint(QPainter& p, const QRectF& r) {
    const TextLook look = TextLookOf(*this, CurrentStyleSet());
    p.setFont(look.font);
    p.setPen(look.color);
    int flags = int(look.alignment);
    if (look.wordWrap)
        flags |= Qt::TextWordWrap;
    p.drawText(r, flags, StrValue(u"Text"_s));
}

// Series have no widgets, so they are found among the parts rather than the child controls, and
// they reach PaintChart in text order.
void TFmxChart::Paint(QPainter& p, const QRectF& r) {
    std::vector<const TComponent*> series;
    for (const TFmxChild* part : Parts())
        if (part->ClassInfo()->InheritsFrom(u"TChartSeries"_s))
            series.push_back(part);
    PaintChart(p, r, *this, series);
}

// The array is static because the returned span only points to it.
std::span<const ControlKind> ContainerKinds() {
    static const ControlKind kinds[] = {
        {"TCustomScrollBox", Create<TFmxScrollBox>}, {"TCustomListBox", Create<TFmxListBox>},
        {"TCustomTreeView", Create<TFmxTreeView>},   {"TTabControl", Create<TFmxTabControl>},
        {"TExpander", Create<TFmxExpander>},         {"TCustomComboBox", Create<TFmxComboBox>},
        {"TPopupBox", Create<TFmxComboBox>},         {"TComboEdit", Create<TFmxComboBox>},
        {"TGridLayout", Create<TFmxGridLayout>},     {"TFlowLayout", Create<TFmxFlowLayout>},
        {"TTreeViewItem", Create<TFmxTreeViewItem>}, {"TCustomEdit", Create<TFmxEdit>},
    };
    return kinds;
}

std::span<const ControlKind> PictureKinds() {
    static const ControlKind kinds[] = {
        {"TImage", Create<TFmxImage>},
        {"TGlyph", Create<TFmxGlyph>},
        {"TImageControl", Create<TFmxBitmapControl>},
        {"TImageViewer", Create<TFmxImageViewer>},
        {"TText", Create<TFmxText>},
        {"TCustomChart", Create<TFmxChart>},
    };
    return kinds;
}

// The lookup table is built on the first call from the kinds of every group and kept afterwards. A
// class without an entry becomes a plain TComponent, so it still exists under its owner, without a
// control's layout or painting.
TComponent* CreateFmxComponent(const TClassInfo* classInfo, TComponent* owner) {
    static const classlib::TControlKinds kinds{BaseControlKinds(), ContainerKinds(), PictureKinds(),
                                               LayoutKinds(),      Scene3DKinds(),   StyleBookKinds()};
    if (classlib::ControlCreator create = kinds.Find(classInfo))
        return create(classInfo, owner);
    return new TComponent(classInfo, owner);
}

} // namespace fmx
