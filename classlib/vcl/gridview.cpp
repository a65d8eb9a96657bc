/*
 * Lays out, paints and scrolls a table whose scroll bars count cells, not pixels. The setters
 * store sizes, look and texts; layout and look changes also recompute the scroll ranges. From the
 * bar values, Visible works out which columns and rows show and where they start, and painting,
 * mouse hits and CellRect share that result, so they agree on positions. Set the look and the
 * stretch flags before SetLayout, which uses both. Mouse and arrow keys change the current cell
 * through Select, which refuses fixed cells.
 */
#include "classlib/vcl/gridview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace vcl {

namespace {

// The first scrolling index that lets every later cell fit into the room left by the fixed ones:
// a grid scrolls no further than to show its last cell fully.
int LastLead(const std::vector<int>& sizes, int fixed, int line, int extent) {
    int room = extent;
    for (int i = 0; i < fixed && i < int(sizes.size()); ++i)
        room -= sizes[size_t(i)] + line;
    int lead = int(sizes.size());
    while (lead > fixed && room - (sizes[size_t(lead - 1)] + line) >= 0) {
        room -= sizes[size_t(lead - 1)] + line;
        --lead;
    }
    // If not even the last cell fits, lead is still one past the end. The cap brings it back to
    // the last index, so that cell can be scrolled to.
    return std::min(lead, std::max(fixed, int(sizes.size()) - 1));
}

std::vector<std::pair<int, int>> Visible(const std::vector<int>& sizes, int fixed, int lead, int line,
                                         int extent) {
    std::vector<std::pair<int, int>> out;
    int pos = 0;
    const auto add = [&](int i) {
        out.emplace_back(i, pos);
        pos += sizes[size_t(i)] + line;
    };
    for (int i = 0; i < fixed && i < int(sizes.size()) && pos < extent; ++i)
        add(i);
    // Starting no earlier than fixed keeps a fixed cell from being listed twice.
    for (int i = std::max(lead, fixed); i < int(sizes.size()) && pos < extent; ++i)
        add(i);
    return out;
}

} // namespace

GridView::GridView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // One step is one column or row, because the bar value is a number of cells.
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
}

void GridView::SetLayout(std::vector<int> colWidths, std::vector<int> rowHeights, int fixedCols,
                         int fixedRows) {
    colWidths_ = std::move(colWidths);
    rowHeights_ = std::move(rowHeights);
    // ColCount and RowCount already see the new vectors, so this must follow the moves above.
    fixedCols_ = std::clamp(fixedCols, 0, ColCount());
    fixedRows_ = std::clamp(fixedRows, 0, RowCount());
    // Each new layout resets the current cell to the first scrolling one. If all columns are fixed
    // it is the last column, and 0 if there are none; PaintCell never marks a fixed cell as
    // selected.
    col_ = std::min(fixedCols_, std::max(ColCount() - 1, 0));
    row_ = std::min(fixedRows_, std::max(RowCount() - 1, 0));
    // Kept before StretchLastCol can narrow the column, so that a later, wider viewport can give
    // the width back.
    firstColWidth_ = colWidths_.empty() ? 0 : colWidths_.front();
    StretchLastCol();
    UpdateScrollBars();
    viewport()->update();
}

// Line widths decide how many cells fit, hence the new scroll ranges. The last column is not
// stretched again here; that happens in SetLayout and on resizing.
void GridView::SetLook(const Look& look) {
    look_ = look;
    UpdateScrollBars();
    viewport()->update();
}

void GridView::SetScrollBars(bool horizontal, bool vertical) {
    // A bar that is switched off keeps its range and value, so the arrow keys can still scroll the
    // grid.
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void GridView::SetCellText(int col, int row, const QString& text, Qt::Alignment align) {
    texts_.insert(Key(col, row), Text{text, align});
    viewport()->update();
}

void GridView::ClearTexts() {
    texts_.clear();
    viewport()->update();
}

int GridView::LeftCol() const {
    // With one fixed column and a bar value of 2, columns 1 and 2 are hidden and column 3 comes
    // first after the fixed one.
    return fixedCols_ + horizontalScrollBar()->value();
}

int GridView::TopRow() const {
    return fixedRows_ + verticalScrollBar()->value();
}

std::vector<std::pair<int, int>> GridView::VisibleCols() const {
    return Visible(colWidths_, fixedCols_, LeftCol(), LineAfterCol(), viewport()->width());
}

std::vector<std::pair<int, int>> GridView::VisibleRows() const {
    return Visible(rowHeights_, fixedRows_, TopRow(), LineAfterRow(), viewport()->height());
}

QRect GridView::CellRect(int col, int row) const {
    // Real positions start at 0, so -1 safely means not visible. The rectangle has the cell's full
    // size and may reach past the viewport's edge.
    int x = -1, y = -1;
    for (auto [i, pos] : VisibleCols())
        if (i == col)
            x = pos;
    for (auto [i, pos] : VisibleRows())
        if (i == row)
            y = pos;
    if (x < 0 || y < 0)
        return {};
    return QRect(x, y, ColWidth(col), RowHeight(row));
}

void GridView::UpdateScrollBars() {
    const int lastCol = LastLead(colWidths_, fixedCols_, LineAfterCol(), viewport()->width());
    const int lastRow = LastLead(rowHeights_, fixedRows_, LineAfterRow(), viewport()->height());
    // The range is the number of columns that can be scrolled away, so 0 means they need no
    // scrolling. Qt pulls the current value into a range that has shrunk.
    horizontalScrollBar()->setRange(0, std::max(lastCol - fixedCols_, 0));
    verticalScrollBar()->setRange(0, std::max(lastRow - fixedRows_, 0));
}

void GridView::Select(int col, int row) {
    // Callers rely on this check: the mouse and key handlers pass fixed or out-of-range cells and
    // expect nothing to change.
    if (col < fixedCols_ || row < fixedRows_ || col >= ColCount() || row >= RowCount())
        return;
    col_ = col;
    row_ = row;
    viewport()->update();
}

void GridView::PaintCell(QPainter& p, const QRect& cell, int col, int row) {
    const bool fixed = col < fixedCols_ || row < fixedRows_;
    // With rowSelect the whole current row counts as selected, except its fixed cells.
    const bool selected = look_.showSelection && !fixed && row == row_ && (col == col_ || look_.rowSelect);
    // The current cell shows highlighted while the grid has no focus; with focus it is outlined,
    // unless the options ask for the highlight as well.
    const bool focused = selected && hasFocus();
    const bool highlight = selected && (!focused || look_.drawFocusSelected || look_.rowSelect);
    const QPalette& pal = palette();
    p.fillRect(cell, highlight ? pal.color(QPalette::Highlight) : fixed ? look_.fixedColor : look_.color);
    if (fixed && look_.raisedFixedCells) {
        p.setPen(Qt::white);
        p.drawLine(cell.topLeft(), cell.topRight());
        p.drawLine(cell.topLeft(), cell.bottomLeft());
        p.setPen(QColor(160, 160, 160));
        p.drawLine(cell.bottomLeft(), cell.bottomRight());
        p.drawLine(cell.topRight(), cell.bottomRight());
    }
    const auto text = texts_.constFind(Key(col, row));
    if (text != texts_.constEnd() && !text->text.isEmpty()) {
        p.setPen(highlight                                 ? pal.color(QPalette::HighlightedText)
                 : fixed && look_.fixedTextColor.isValid() ? look_.fixedTextColor
                                                           : pal.color(QPalette::Text));
        p.setFont(fixed && look_.fixedFont ? *look_.fixedFont : font());
        // VCL writes a cell's text two pixels in from its top left corner, whatever the row height.
        p.drawText(cell.adjusted(2, 2, -2, 0), int(text->align | Qt::AlignTop) | Qt::TextSingleLine,
                   text->text);
    }
    if (focused) {
        p.setPen(QPen(highlight ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text), 1,
                      Qt::DotLine));
        // A one-pixel pen draws one pixel beyond a rectangle's width and height, so the outline is
        // shrunk to stay inside the cell.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    if (cellPainter_)
        cellPainter_(p, cell, col, row);
}

void GridView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), look_.color);
    const auto cols = VisibleCols();
    const auto rows = VisibleRows();
    if (cols.empty() || rows.empty())
        return;
    const int vline = LineAfterCol(), hline = LineAfterRow();
    // The lines: the gaps after each cell, painted first and then covered by the cells.
    for (auto [c, x] : cols) {
        // A column at x 21 with width 50 has its gap at 71, and the next column starts after the
        // line width.
        const int gapX = x + ColWidth(c);
        for (auto [r, y] : rows) {
            const bool fixed = c < fixedCols_ || r < fixedRows_;
            const bool vOn = fixed ? look_.fixedVertLines : look_.vertLines;
            const bool hOn = fixed ? look_.fixedHorzLines : look_.horzLines;
            const QColor line = fixed ? look_.fixedLineColor : look_.lineColor;
            const QColor fill = fixed ? look_.fixedColor : look_.color;
            // A gap exists as soon as either kind of line is on, so where this cell's line is off
            // the strip takes the cell's fill colour. Both strips cover the corner, and the
            // horizontal one, painted second, wins.
            p.fillRect(QRect(gapX, y, vline, RowHeight(r) + hline), vOn ? line : fill);
            p.fillRect(QRect(x, y + RowHeight(r), ColWidth(c) + vline, hline), hOn ? line : fill);
        }
    }
    for (auto [c, x] : cols)
        for (auto [r, y] : rows)
            PaintCell(p, QRect(x, y, ColWidth(c), RowHeight(r)), c, r);
}

void GridView::StretchLastCol() {
    if (!stretchLastCol_ || colWidths_.empty())
        return;
    const int width = viewport()->width();
    if (narrowFirst_ && colWidths_.size() > 1)
        colWidths_.front() = std::clamp(width / 2 - LineAfterCol(), 0, firstColWidth_);
    int rest = width;
    for (size_t i = 0; i + 1 < colWidths_.size(); ++i)
        rest -= colWidths_[i] + LineAfterCol();
    colWidths_.back() = std::max(rest - LineAfterCol(), 0);
}

void GridView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The stretch comes first because the scroll ranges are computed from the widths it changes.
    StretchLastCol();
    UpdateScrollBars();
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A click on a grid line hits no cell rectangle and leaves the selection alone.
    for (auto [c, x] : VisibleCols())
        for (auto [r, y] : VisibleRows())
            if (QRect(x, y, ColWidth(c), RowHeight(r)).contains(at))
                Select(c, r);
    QAbstractScrollArea::mousePressEvent(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    struct Step {
        int key, dc, dr;
    };
    static constexpr Step steps[] = {
        {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
    for (const Step& s : steps)
        if (event->key() == s.key) {
            Select(col_ + s.dc, row_ + s.dr);
            // If the current cell is hidden or cut off, the view moves one cell in the key's
            // direction. The bars limit the value themselves, so no bounds check is needed.
            if (CellRect(col_, row_).isEmpty() || !viewport()->rect().contains(CellRect(col_, row_))) {
                horizontalScrollBar()->setValue(horizontalScrollBar()->value() + s.dc);
                verticalScrollBar()->setValue(verticalScrollBar()->value() + s.dr);
            }
            // Returning here keeps the base class from handling the arrow key and scrolling a
            // second time.
            return;
        }
    QAbstractScrollArea::keyPressEvent(event);
}

void GridView::scrollContentsBy(int, int) {
    // The offsets count cells, not pixels, so the picture cannot simply be shifted and is painted
    // anew.
    viewport()->update();
}

} // namespace vcl
