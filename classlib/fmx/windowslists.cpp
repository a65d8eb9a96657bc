// The Windows set's lists: list and tree frames, list views, list box and tree items with their
// accessories, group headers and footers, grids and image viewers.

#include "classlib/fmx/livebindings.h"
#include "classlib/fmx/windowslook.h"

#include <algorithm>

namespace fmx::windows {

// Lists, trees, list views and image viewers: a white field in the list border.
void PaintListFrame(QPainter& p, const StyledView& v, const StyleSet&) {
    FrameRect(p, v.rect, kField, kListBorder);
}

// A list view: its frame, and the items a binding fills it with, each its picture (a coloured
// square), its text and its detail below.
void PaintListView(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintListFrame(p, v, set);
    const std::vector<BoundItem> items = BoundItems(Obj(v));
    if (items.empty())
        return;
    constexpr qreal kItemHeight = 44; // FireMonkey's list view item
    const qreal height = NumberOf(Obj(v), u"ItemAppearance.ItemHeight"_s, kItemHeight);
    const QRectF area = v.rect.adjusted(1, 1, -1, -1);
    p.save();
    p.setClipRect(area);
    const TextLook look = TextLookOf(Obj(v), set);
    TextLook small = look;
    small.font.setPixelSize(std::max(1, look.font.pixelSize() - 2));
    small.color = QColor(0x80, 0x80, 0x80);
    for (size_t i = 0; i < items.size(); ++i) {
        const QRectF row(area.left(), area.top() + qreal(i) * height, area.width(), height);
        if (row.top() >= area.bottom())
            break;
        QRectF text = row.adjusted(8, 0, -8, 0);
        if (items[i].picture.isValid()) {
            const QRectF square(row.left() + 4, row.top() + 4, height - 8, height - 8);
            p.fillRect(square, items[i].picture);
            text.setLeft(square.right() + 8);
        }
        if (items[i].detail.isEmpty()) {
            DrawText(p, text, items[i].text, look, Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            DrawText(p, text.adjusted(0, 0, 0, -height / 2), items[i].text, look,
                     Qt::AlignLeft | Qt::AlignBottom);
            DrawText(p, text.adjusted(0, height / 2, 0, 0), items[i].detail, small,
                     Qt::AlignLeft | Qt::AlignTop);
        }
        p.setPen(QColor(0xE0, 0xE0, 0xE0));
        p.drawLine(QPointF(row.left(), row.bottom() - 0.5), QPointF(row.right(), row.bottom() - 0.5));
    }
    p.restore();
}

namespace {

QString ItemText(const StyledView& v) {
    QString text = TextOf(v);
    if (text.isEmpty() && Obj(v).ClassInfo()->FindProp(u"ItemData"_s))
        if (const TPersistent* data = SubOf(Obj(v), u"ItemData"_s))
            text = data->StrValue(u"Text"_s);
    return text;
}

void PaintListItem(QPainter& p, const StyledView& v, const StyleSet& set, qreal indent) {
    if (Obj(v).BoolValue(u"IsSelected"_s) || v.pressed)
        FrameRect(p, v.rect, kSelected, v.focused ? set.accent : kSelected);
    else if (v.hovered)
        FrameRect(p, v.rect, kHoverFace, kHoverFace);
    DrawText(p, v.rect.adjusted(indent, 0, -2, 0), ItemText(v), TextLookOf(Obj(v), set));
}

// A list box item's accessory at its right end: a check mark, a chevron to more, or the detail sign.
void PaintAccessory(QPainter& p, const StyledView& v, const StyleSet& set) {
    if (!Obj(v).ClassInfo()->FindProp(u"ItemData"_s))
        return;
    const TPersistent* data = SubOf(Obj(v), u"ItemData"_s);
    const QString accessory = data ? data->IdentValue(u"Accessory"_s) : QString();
    const QPointF c(v.rect.right() - 12, v.rect.center().y());
    if (accessory.endsWith(QLatin1String("Checkmark"))) {
        DrawCheckMark(p, QRectF(c.x() - 6, c.y() - 6, 12, 12), set.accent, 2);
    } else if (accessory.endsWith(QLatin1String("More"))) {
        DrawChevron(p, c, 8, Qt::RightArrow, kGlyph);
    } else if (accessory.endsWith(QLatin1String("Detail"))) {
        p.setPen(QPen(set.accent, 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 6, 6);
        DrawChevron(p, c, 5, Qt::RightArrow, set.accent);
    }
}

} // namespace

void PaintListBoxItem(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintListItem(p, v, set, 4);
    PaintAccessory(p, v, set);
}

// A tree item leaves room at its left for the expand button, which shows when the control gathered
// child items (view.items): pointing down when expanded, right when not.
void PaintTreeViewItem(QPainter& p, const StyledView& v, const StyleSet& set) {
    PaintListItem(p, v, set, 18);
    if (!v.items.isEmpty())
        DrawChevron(p, QPointF(v.rect.left() + 9, v.rect.center().y()), 8,
                    Obj(v).BoolValue(u"IsExpanded"_s) ? Qt::DownArrow : Qt::RightArrow, kGlyph);
}

namespace {

// A grid: the header row with the column headers, then the lines of rows and columns.
// A grid's columns: the TColumn objects inside it in text order, with their Header and width;
// else the headers the view gathered, at the default width.
struct GridColumn {
    QString header;
    qreal width;
};

std::vector<GridColumn> GridColumns(const StyledView& v) {
    constexpr qreal kColumnWidth = 64;
    std::vector<GridColumn> columns;
    const classlib::TComponent& o = Obj(v);
    if (const classlib::TComponent* owner = o.Owner())
        for (int i = 0; i < owner->ComponentCount(); ++i) {
            const classlib::TComponent* c = owner->Components(i);
            if (c->GetParentComponent() != &o || !c->ClassInfo()->InheritsFrom(u"TColumn"_s) ||
                !c->BoolValue(u"Visible"_s, true))
                continue;
            const qreal width = NumberOf(*c, u"Size.Width"_s, NumberOf(*c, u"Width"_s, kColumnWidth));
            columns.push_back({c->StrValue(u"Header"_s), std::max<qreal>(width, 0)});
        }
    if (columns.empty())
        if (const std::optional<BoundGrid> bound = BoundGridOf(o))
            for (const auto& [header, width] : bound->columns)
                columns.push_back({header, std::max<qreal>(width, 0)});
    if (columns.empty())
        for (const QString& header : v.items)
            columns.push_back({header, kColumnWidth});
    return columns;
}

} // namespace

void PaintGrid(QPainter& p, const StyledView& v, const StyleSet& set) {
    const classlib::TComponent& o = Obj(v);
    FrameRect(p, v.rect, kField, kListBorder);
    const QRectF inner = v.rect.adjusted(1, 1, -1, -1);
    const std::vector<GridColumn> columns = GridColumns(v);
    const classlib::TValue* options = o.HasStoredValue(u"Options"_s) ? o.Value(u"Options"_s) : nullptr;
    const auto option = [&](const char* name) {
        return !options || options->type != classlib::TValue::Type::Set ||
               options->set.contains(QString::fromLatin1(name));
    };
    const bool header = option("Header") && o.BoolValue(u"ShowHeader"_s, true);
    const qreal headerHeight = header ? 24 : 0;
    const qreal rowHeight = std::max<qreal>(NumberOf(o, u"RowHeight"_s, 21), 4);
    qreal columnsRight = inner.left();
    for (const GridColumn& column : columns)
        columnsRight += column.width;
    p.save();
    p.setClipRect(inner);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(kGridLine, 1));
    if (option("RowLines"))
        for (qreal y = inner.top() + headerHeight + rowHeight - 1; y < inner.bottom(); y += rowHeight)
            p.drawLine(QPointF(inner.left(), y), QPointF(std::min(columnsRight, inner.right()), y));
    if (option("ColLines")) {
        qreal x = inner.left();
        for (const GridColumn& column : columns) {
            x += column.width;
            p.drawLine(QPointF(x - 1, inner.top() + headerHeight), QPointF(x - 1, inner.bottom()));
        }
    }
    if (header) {
        const QRectF band(inner.left(), inner.top(), inner.width(), headerHeight);
        p.fillRect(band, kBar);
        p.setPen(QPen(kLine, 1));
        p.drawLine(band.bottomLeft() - QPointF(0, 1), band.bottomRight() - QPointF(0, 1));
        const TextLook look = TextLookOf(o, set);
        qreal x = band.left();
        for (const GridColumn& column : columns) {
            const QRectF cell(x, band.top(), column.width, headerHeight);
            p.setPen(QPen(kLine, 1));
            p.drawLine(cell.topRight() - QPointF(1, 0), cell.bottomRight() - QPointF(1, 1));
            DrawText(p, cell.adjusted(4, 0, -4, 0), column.header, look, Qt::AlignLeft | Qt::AlignVCenter);
            x += column.width;
        }
    }
    // The records a binding fills the grid with, a row each.
    if (const std::optional<BoundGrid> bound = BoundGridOf(o)) {
        const TextLook look = TextLookOf(o, set);
        qreal y = inner.top() + headerHeight;
        for (const QStringList& row : bound->rows) {
            if (y >= inner.bottom())
                break;
            qreal x = inner.left();
            for (qsizetype c = 0; c < row.size() && size_t(c) < columns.size(); ++c) {
                DrawText(p, QRectF(x, y, columns[size_t(c)].width, rowHeight).adjusted(4, 0, -4, 0), row[c],
                         look, Qt::AlignLeft | Qt::AlignVCenter);
                x += columns[size_t(c)].width;
            }
            y += rowHeight;
        }
    }
    p.restore();
}

// Image viewers and image controls: their picture in a white field with the list border.
void PaintImageViewer(QPainter& p, const StyledView& v, const StyleSet&) {
    FrameRect(p, v.rect, kField, kListBorder);
}

// A group header: a grey band with its text; a group footer: a lighter band with grey text.
void PaintListGroupHeader(QPainter& p, const StyledView& v, const StyleSet& set) {
    p.fillRect(v.rect, QColor(0xE6, 0xE6, 0xE6));
    TextLook look = TextLookOf(Obj(v), set);
    look.font.setBold(true);
    DrawText(p, v.rect.adjusted(6, 0, -2, 0), ItemText(v), look);
}

void PaintListGroupFooter(QPainter& p, const StyledView& v, const StyleSet& set) {
    p.fillRect(v.rect, kBar);
    TextLook look = TextLookOf(Obj(v), set);
    look.color = kPrompt;
    DrawText(p, v.rect.adjusted(6, 0, -2, 0), ItemText(v), look);
}

} // namespace fmx::windows
