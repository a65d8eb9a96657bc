#pragma once
// The cell grid behind the VCL grids (draw, string, data-aware grids and the value list editor):
// columns and rows of their own sizes, fixed rows and columns that stay in place while the rest
// scrolls cell by cell, grid lines of a given width, one selected cell.

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QHash>
#include <functional>
#include <optional>
#include <vector>

namespace vcl {

class GridView : public QAbstractScrollArea {
    Q_OBJECT

public:
    struct Look {
        QColor color = Qt::white;                  // cells and the area past the last cell
        QColor fixedColor = QColor(240, 240, 240); // fixed cells
        QColor lineColor = QColor(192, 192, 192);
        QColor fixedLineColor = QColor(160, 160, 160);
        int lineWidth = 1;
        bool vertLines = true, horzLines = true;           // between the scrolling cells
        bool fixedVertLines = true, fixedHorzLines = true; // between the fixed cells
        bool raisedFixedCells = false;                     // the classic 3D edges on fixed cells
        bool rowSelect = false;
        bool drawFocusSelected = false; // the focused cell highlighted too, not only outlined
        bool showSelection = true;      // off for a data grid without records
        std::optional<QFont> fixedFont; // the titles' own font, else the grid's
        QColor fixedTextColor;
    };
    // Draws more onto a cell after its text (the record indicator of a data grid).
    using CellPainter = std::function<void(QPainter&, const QRect&, int col, int row)>;

    explicit GridView(QWidget* parent = nullptr);

    void SetLayout(std::vector<int> colWidths, std::vector<int> rowHeights, int fixedCols, int fixedRows);
    void SetLook(const Look& look);
    const Look& GetLook() const { return look_; }
    void SetScrollBars(bool horizontal, bool vertical);
    // The last column takes the width the others leave; with narrowFirst the first column takes at
    // most half the width.
    void SetStretchLastCol(bool stretch, bool narrowFirst = false) {
        stretchLastCol_ = stretch;
        narrowFirst_ = narrowFirst;
    }
    void SetCellText(int col, int row, const QString& text, Qt::Alignment align = Qt::AlignLeft);
    void ClearTexts();
    void SetCellPainter(CellPainter painter) { cellPainter_ = std::move(painter); }

    int ColCount() const { return int(colWidths_.size()); }
    int RowCount() const { return int(rowHeights_.size()); }
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    int ColWidth(int col) const { return colWidths_[size_t(col)]; }
    int RowHeight(int row) const { return rowHeights_[size_t(row)]; }
    QString CellText(int col, int row) const { return texts_.value(Key(col, row)).text; }
    // Where a cell shows in the viewport; empty when it is scrolled out of sight.
    QRect CellRect(int col, int row) const;
    int LeftCol() const;
    int TopRow() const;
    int Col() const { return col_; }
    int Row() const { return row_; }
    void Select(int col, int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Text {
        QString text;
        Qt::Alignment align;
    };
    static quint64 Key(int col, int row) { return (quint64(quint32(col)) << 32) | quint32(row); }
    // Start of each visible column (fixed, then from LeftCol on) up to the viewport's edge.
    std::vector<std::pair<int, int>> VisibleCols() const; // index, x
    std::vector<std::pair<int, int>> VisibleRows() const; // index, y
    int LineAfterCol() const { return look_.vertLines || look_.fixedVertLines ? look_.lineWidth : 0; }
    int LineAfterRow() const { return look_.horzLines || look_.fixedHorzLines ? look_.lineWidth : 0; }
    void UpdateScrollBars();
    void StretchLastCol();
    void PaintCell(QPainter& p, const QRect& cell, int col, int row);

    std::vector<int> colWidths_, rowHeights_;
    int fixedCols_ = 0, fixedRows_ = 0;
    bool stretchLastCol_ = false;
    bool narrowFirst_ = false;
    int firstColWidth_ = 0; // the first column's own width, before narrowing
    int col_ = 0, row_ = 0;
    Look look_;
    QHash<quint64, Text> texts_;
    CellPainter cellPainter_;
};

} // namespace vcl
