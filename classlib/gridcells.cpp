/*
 * Lays out a grid panel from its stored properties. The control collection gives one cell per
 * named control, and each track collection gives a list of running edges, for which automatic
 * tracks need the cells and the measured extents of their controls. A cell and the two edge lists
 * then give a rectangle, inside which a control is placed along each axis. Cells therefore come
 * first, edges second, rectangles last.
 */
#include "classlib/gridcells.h"

#include "classlib/classes.h"

#include <algorithm>
#include <cmath>

namespace classlib {

namespace {

using namespace Qt::Literals::StringLiterals;

double NumberIn(const TPersistent& p, const char* name, double fallback) {
    const TValue* v = p.Value(QString::fromLatin1(name));
    if (!v)
        return fallback;
    // A float that is not finite gives the fallback, so it cannot spread through the sums of the
    // track sizes.
    if (v->type == TValue::Type::Float && std::isfinite(v->number))
        return v->number;
    return v->type == TValue::Type::Integer ? double(v->integer) : fallback;
}

enum class SizeStyle { Absolute, Percent, Auto };

// VCL writes ssAbsolute, FMX Absolute; Percent is the default of both.
SizeStyle StyleOf(const TPersistent& track) {
    QString style = track.IdentValue(u"SizeStyle"_s);
    if (style.startsWith(QLatin1String("ss")))
        style = style.mid(2);
    if (style.compare(QLatin1String("Absolute"), Qt::CaseInsensitive) == 0)
        return SizeStyle::Absolute;
    if (style.compare(QLatin1String("Auto"), Qt::CaseInsensitive) == 0)
        return SizeStyle::Auto;
    return SizeStyle::Percent;
}

TCollection* CollectionOf(TPersistent& panel, const char* name) {
    // The class is asked for the property first, so a panel without such a collection gives null,
    // which both callers accept.
    return panel.ClassInfo()->FindProp(QString::fromLatin1(name))
               ? dynamic_cast<TCollection*>(panel.SubObject(QString::fromLatin1(name)))
               : nullptr;
}

} // namespace

std::vector<GridCell> GridCells(TPersistent& panel) {
    std::vector<GridCell> cells;
    const TCollection* items = CollectionOf(panel, "ControlCollection");
    for (int i = 0; items && i < items->Count(); ++i) {
        const TCollectionItem& item = *items->Items(i);
        const QString control = item.StrValue(u"Control"_s);
        if (control.isEmpty())
            continue;
        // Clamping happens in 64 bits before the narrowing to int, and the cap keeps column plus
        // span at 8192 or less.
        cells.push_back({control, int(std::clamp<qint64>(item.IntValue(u"Column"_s), 0, 4096)),
                         int(std::clamp<qint64>(item.IntValue(u"Row"_s), 0, 4096)),
                         int(std::clamp<qint64>(item.IntValue(u"ColumnSpan"_s, 1), 1, 4096)),
                         int(std::clamp<qint64>(item.IntValue(u"RowSpan"_s, 1), 1, 4096))});
    }
    return cells;
}

std::vector<double> GridTrackEdges(TPersistent& panel, bool columns, double room,
                                   const std::vector<GridCell>& cells, const std::vector<double>& extents) {
    const TCollection* tracks = CollectionOf(panel, columns ? "ColumnCollection" : "RowCollection");
    const bool own = tracks && tracks->Count() > 0;
    // Without stored tracks the grid has two, each at 50 percent.
    const int count = own ? tracks->Count() : 2;
    std::vector<double> sizes(size_t(count), 0.0), percents(size_t(count), 0.0);
    double fixed = 0, percentSum = 0;
    for (int i = 0; i < count; ++i) {
        const TPersistent* track = own ? tracks->Items(i) : nullptr;
        const SizeStyle style = track ? StyleOf(*track) : SizeStyle::Percent;
        double& size = sizes[size_t(i)];
        if (style == SizeStyle::Absolute) {
            size = std::max(0.0, NumberIn(*track, "Value", 0));
            fixed += size;
        } else if (style == SizeStyle::Auto) {
            // Extents pair with cells by index. A spanning control counts with its whole extent in
            // its first track only.
            for (size_t c = 0; c < cells.size() && c < extents.size(); ++c)
                if ((columns ? cells[c].column : cells[c].row) == i)
                    size = std::max(size, extents[c]);
            fixed += size;
        } else {
            percents[size_t(i)] = track ? std::max(0.0, NumberIn(*track, "Value", 0)) : 50.0;
            percentSum += percents[size_t(i)];
        }
    }
    // Fixed tracks wider than the room leave nothing for percent tracks, and the last edge then
    // lies beyond the room.
    const double rest = std::max(0.0, room - fixed);
    std::vector<double> edges(size_t(count) + 1, 0.0);
    for (int i = 0; i < count; ++i) {
        // Percentages are weights, not shares of 100. With room 300, an absolute track of 100 and
        // percents 30 and 90, the rest of 200 splits into 50 and 150, giving edges 0, 100, 150,
        // 300.
        if (percentSum > 0 && percents[size_t(i)] > 0)
            sizes[size_t(i)] = rest * percents[size_t(i)] / percentSum;
        edges[size_t(i) + 1] = edges[size_t(i)] + sizes[size_t(i)];
    }
    return edges;
}

QRectF GridCellRect(const GridCell& cell, const std::vector<double>& xs, const std::vector<double>& ys) {
    // There is one edge more than tracks, so each list needs at least two entries. Cells outside
    // the grid move to the last track, and spans are cut at the last edge.
    const int lastColumn = int(xs.size()) - 1, lastRow = int(ys.size()) - 1;
    const int c0 = std::clamp(cell.column, 0, lastColumn - 1), r0 = std::clamp(cell.row, 0, lastRow - 1);
    const int c1 = std::min(c0 + cell.columnSpan, lastColumn), r1 = std::min(r0 + cell.rowSpan, lastRow);
    return QRectF(QPointF(xs[size_t(c0)], ys[size_t(r0)]), QPointF(xs[size_t(c1)], ys[size_t(r1)]));
}

double GridCellPlace(double start, double room, double len, bool nearSide, bool farSide) {
    // The near side wins when both are set. With start 10, room 100 and length 40, near gives 10,
    // far 70 and neither 40.
    if (nearSide)
        return start;
    return farSide ? start + room - len : start + (room - len) / 2;
}

} // namespace classlib
