#pragma once
// The cells of a grid panel (VCL TGridPanel, FMX TGridPanelLayout), without widgets: the columns
// and rows its ColumnCollection and RowCollection size across the room, the cell each entry of its
// ControlCollection names, and where an unaligned control sits inside its cell. Both libraries
// place their controls with these numbers, each in its own coordinates.

#include "classlib/persistent.h"

#include <QRectF>
#include <vector>

namespace classlib {

// One entry of ControlCollection: the control it names and the cell it takes.
struct GridCell {
    QString control;
    int column = 0, row = 0, columnSpan = 1, rowSpan = 1;
};

// The entries of panel's ControlCollection, in their order.
std::vector<GridCell> GridCells(TPersistent& panel);

// The edges of the columns (or rows) across room, from 0: one more than there are tracks. Absolute
// tracks take their Value, Auto tracks the largest extent of the controls that start in them
// (extents[i] belongs to cells[i]), Percent tracks share what is left by their Values. A panel
// whose collection holds no track has the two halves a new panel has.
std::vector<double> GridTrackEdges(TPersistent& panel, bool columns, double room,
                                   const std::vector<GridCell>& cells, const std::vector<double>& extents);

// The rectangle of a cell with its spans, from the edges, cut to the grid.
QRectF GridCellRect(const GridCell& cell, const std::vector<double>& xs, const std::vector<double>& ys);

// Where a control of length len starts inside a cell from start over room: stretched between both
// anchors (its length is then room), at the near or the far side, else in the middle.
double GridCellPlace(double start, double room, double len, bool nearSide, bool farSide);

} // namespace classlib
