// The grids: draw and string grids, the data-aware grid with its titles and record indicator, and
// the value list editor with its key and value columns.

#include "classlib/vcl/control.h"
#include "classlib/vcl/extendedcontrols.h"
#include "classlib/vcl/gridview.h"
#include "classlib/vcl/standardcontrols.h"
#include "classlib/vcl/windowslook.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace vcl {

namespace {

using namespace Qt::Literals::StringLiterals;

// Stands in for Options when the form leaves that property at its default, so a plain draw grid
// still gets both cell lines and fixed lines.
const QStringList kDefaultGridOptions{u"goFixedVertLine"_s, u"goFixedHorzLine"_s, u"goVertLine"_s,
                                      u"goHorzLine"_s, u"goRangeSelect"_s};
// Of these defaults, TDBGrid::Fill acts on dgTitles, dgIndicator, dgColLines and dgRowLines; the
// others have no effect on what it builds.
const QStringList kDefaultDBGridOptions{u"dgEditing"_s,      u"dgTitles"_s,        u"dgIndicator"_s,
                                        u"dgColumnResize"_s, u"dgColLines"_s,      u"dgRowLines"_s,
                                        u"dgTabs"_s,         u"dgConfirmDelete"_s, u"dgCancelOnExit"_s};
constexpr int kIndicatorWidth = 11;
// A TitleFont counts as set once one of these values is stored; otherwise TDBGrid leaves the
// titles in the view's own font.
constexpr const char* kFontProps[] = {"Name", "Height", "Size", "Style", "Color"};

constexpr int kMaxCellSize = 32767;

// Clamps while the value is still 64 bits wide, because narrowing first could wrap a huge number
// into a plausible size. So -1 becomes 0 and 70000 becomes 32767.
int CellSize(qint64 size) {
    return int(std::clamp<qint64>(size, 0, kMaxCellSize));
}

// Sizes of count cells: the stored list where it reaches, the default size past it.
std::vector<int> Sizes(const std::vector<int>& stored, int count, qint64 size) {
    // A negative count gives an empty list; converted to size_t directly it would ask for an
    // enormous vector.
    std::vector<int> out(size_t(std::max(count, 0)), CellSize(size));
    // Stored sizes past count are dropped. With (64 30 30) stored and a default of 24, a count of
    // 5 gives 64 30 30 24 24 and a count of 2 gives 64 30.
    for (size_t i = 0; i < std::min(stored.size(), out.size()); ++i)
        out[i] = CellSize(stored[i]);
    return out;
}

// What every grid takes from its properties: colours, border, scroll bars, drawing style.
class TGridBase : public TWindowColoredControl {
public:
    using TWindowColoredControl::TWindowColoredControl;

protected:
    QWidget* CreateWidget() override { return new GridView(); }
    // The cast is unchecked and relies on CreateWidget having made a GridView; a subclass that
    // creates another widget must not use this or the UpdateWidget below.
    GridView* View() const { return static_cast<GridView*>(Widget()); }

    // Fill has to come last: TDBGrid's version reads the view's scroll bar policy and may override
    // it, and it measures row heights with the view's font, so the general settings must be in
    // place by then.
    void UpdateWidget() override {
        TWindowColoredControl::UpdateWidget();
        GridView* view = View();
        const QString style = IdentValue(u"ScrollBars"_s);
        // An absent ScrollBars value counts as ssBoth. A value that matches none of the names,
        // such as ssNone, turns both bars off.
        view->SetScrollBars(style.isEmpty() || style == "ssBoth"_L1 || style == "ssHorizontal"_L1,
                            style.isEmpty() || style == "ssBoth"_L1 || style == "ssVertical"_L1);
        view->setFrameStyle(IdentValue(u"BorderStyle"_s) == "bsNone"_L1
                                ? QFrame::NoFrame
                                : QFrame::StyledPanel | QFrame::Sunken);
        Fill(*view);
    }

    // Lines and colours; lineOptions names the options of vertical, horizontal, fixed vertical and
    // fixed horizontal lines.
    GridView::Look BaseLook(const QStringList& options, const char* const (&lineOptions)[4]) const {
        GridView::Look look;
        const bool classic = IdentValue(u"DrawingStyle"_s) == "gdsClassic"_L1;
        look.color = BackgroundColor();
        look.fixedColor = ColorValue(*this, u"FixedColor"_s, clBtnFace);
        // Silver lines between the cells (grey on a silver grid); black between classic fixed cells,
        // the header separators' grey in the themed look.
        look.lineColor = look.color == QColor(192, 192, 192) ? QColor(128, 128, 128) : QColor(192, 192, 192);
        look.fixedLineColor = classic ? QColor(Qt::black) : QColor(160, 160, 160);
        look.raisedFixedCells = classic;
        // Themed titles are the theme's header items, whatever FixedColor says; without a theme
        // every grid draws the classic way.
        const LookColours& theme = ColoursOf(CurrentWindowsLook());
        // Bevels win over DrawingStyle: even a themed grid then gets raised fixed cells and black
        // separators, and FixedColor stays in force. A style that is neither classic nor themed
        // passes both branches and keeps FixedColor with grey separators.
        if (theme.bevels) {
            look.raisedFixedCells = true;
            look.fixedLineColor = QColor(Qt::black);
        } else if (IdentOr(*this, "DrawingStyle", "gdsThemed") == "gdsThemed"_L1) {
            look.fixedColor = QColor(theme.header);
            look.fixedLineColor = QColor(theme.headerLine);
        }
        // The clamp to 0..100 runs before the narrowing to int; a width of 0 is let through.
        look.lineWidth = int(std::clamp<qint64>(IntValue(u"GridLineWidth"_s, 1), 0, 100));
        // The order here must match lineOptions: vertical, horizontal, fixed vertical, fixed
        // horizontal. Swapping entries on one side alone would tie an option to the wrong lines.
        bool* flags[] = {&look.vertLines, &look.horzLines, &look.fixedVertLines, &look.fixedHorzLines};
        for (int i = 0; i < 4; ++i)
            *flags[i] = options.contains(QLatin1String(lineOptions[i]));
        return look;
    }

    // Runs at the end of UpdateWidget on a view that may have been filled before, so an
    // implementation must also reset what an earlier run could have left there.
    virtual void Fill(GridView& view) = 0;
};

// TDrawGrid and TStringGrid: the cell layout their properties give; their cells start empty.
class TDrawGrid : public TGridBase {
public:
    using TGridBase::TGridBase;

protected:
    void Fill(GridView& view) override {
        static const char* const lines[4] = {"goVertLine", "goHorzLine", "goFixedVertLine",
                                             "goFixedHorzLine"};
        const QStringList options = SetElements(*this, u"Options"_s, kDefaultGridOptions);
        GridView::Look look = BaseLook(options, lines);
        look.rowSelect = options.contains("goRowSelect"_L1);
        look.drawFocusSelected = options.contains("goDrawFocusSelected"_L1);
        // The selection is hidden when both options are on; goAlwaysShowEditor without goEditing
        // leaves it visible.
        look.showSelection = !(options.contains("goEditing"_L1) && options.contains("goAlwaysShowEditor"_L1));
        view.SetLook(look);
        // The upper bound keeps a damaged count in the form text from making Sizes allocate a huge
        // vector.
        const int cols = int(std::clamp<qint64>(IntValue(u"ColCount"_s, 5), 0, 100000));
        const int rows = int(std::clamp<qint64>(IntValue(u"RowCount"_s, 5), 0, 100000));
        view.SetLayout(Sizes(IntList(*this, u"ColWidths"_s), cols, IntValue(u"DefaultColWidth"_s, 64)),
                       Sizes(IntList(*this, u"RowHeights"_s), rows, IntValue(u"DefaultRowHeight"_s, 24)),
                       int(IntValue(u"FixedCols"_s, 1)), int(IntValue(u"FixedRows"_s, 1)));
    }
};

// A data-aware grid without data: the title row with the columns' captions, an indicator column,
// and one empty record row marked by the indicator.
class TDBGrid : public TGridBase {
public:
    using TGridBase::TGridBase;

protected:
    void Fill(GridView& view) override {
        // The column and row options appear twice because BaseLook wants four names; the fixed
        // pair it derives from them is overwritten right after, so dgColLines and dgRowLines
        // decide the lines of the record cells alone.
        static const char* const lines[4] = {"dgColLines", "dgRowLines", "dgColLines", "dgRowLines"};
        const QStringList options = SetElements(*this, u"Options"_s, kDefaultDBGridOptions);
        GridView::Look look = BaseLook(options, lines);
        look.fixedVertLines = look.fixedHorzLines = true;
        look.rowSelect = options.contains("dgRowSelect"_L1);
        look.showSelection = false; // no records to select
        // The record scroll bar stays, disabled while there are no records to scroll.
        if (view.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        if (const TPersistent* titleFont = SubObject(u"TitleFont"_s);
            titleFont && std::any_of(std::begin(kFontProps), std::end(kFontProps), [&](const char* name) {
                return titleFont->HasStoredValue(QLatin1String(name));
            })) {
            // Values missing from TitleFont come from the VCL defaults, not from the grid's font:
            // a TitleFont that stores just a bold Style gives bold default-font titles.
            const VclFont font = FontFromProperties(*titleFont);
            look.fixedFont = font.font;
            look.fixedTextColor = ToQColor(font.color, Qt::black);
        }
        view.SetLook(look);

        const bool titles = options.contains("dgTitles"_L1);
        // Serves as a number throughout: the count of fixed columns and the offset from a column's
        // index to its place in the view.
        const int indicator = options.contains("dgIndicator"_L1) ? 1 : 0;
        struct Column {
            QString title;
            int width;
            Qt::Alignment align;
        };
        std::vector<Column> columns;
        // Without a Columns collection the cast yields null and the list stays empty, to be
        // handled below.
        if (auto* collection = dynamic_cast<classlib::TCollection*>(SubObject(u"Columns"_s)))
            for (int i = 0; i < collection->Count(); ++i) {
                classlib::TCollectionItem* item = collection->Items(i);
                if (!item->BoolValue(u"Visible"_s, true))
                    continue;
                TPersistent* title = item->SubObject(u"Title"_s);
                // The title's caption comes first and the field name fills in when it is missing
                // or empty.
                QString caption = title ? title->StrValue(u"Caption"_s) : QString();
                if (caption.isEmpty())
                    caption = item->StrValue(u"FieldName"_s);
                const QString align = title ? title->IdentValue(u"Alignment"_s) : QString();
                columns.push_back({caption, CellSize(item->IntValue(u"Width"_s, 64)),
                                   align == "taCenter"_L1         ? Qt::AlignHCenter
                                   : align == "taRightJustify"_L1 ? Qt::AlignRight
                                                                  : Qt::AlignLeft});
            }
        // Also reached when the form hides all its columns; one blank column keeps a record cell
        // beside the indicator.
        if (columns.empty())
            columns.push_back({QString(), 64, Qt::AlignLeft});

        // Widths and heights are built in view order, fixed cells first. With the indicator and
        // columns of 64 and 100 the widths are 11 64 100, with one fixed column.
        std::vector<int> widths;
        if (indicator)
            widths.push_back(kIndicatorWidth);
        for (const Column& c : columns)
            widths.push_back(c.width);
        const int rowHeight = view.fontMetrics().height() + 3;
        std::vector<int> heights;
        // The title row is measured with the title font when one was set, so a larger TitleFont
        // makes this row taller without changing the record row.
        if (titles)
            heights.push_back(QFontMetrics(look.fixedFont.value_or(view.font())).height() + 4);
        heights.push_back(rowHeight);
        view.SetLayout(widths, heights, indicator, titles ? 1 : 0);
        // Captions from an earlier fill would otherwise remain in cells that the new layout uses
        // differently.
        view.ClearTexts();
        if (titles)
            for (size_t i = 0; i < columns.size(); ++i)
                view.SetCellText(int(i) + indicator, 0, columns[i].title, columns[i].align);
        const int recordRow = titles ? 1 : 0;
        // Without the indicator an empty painter is set, which replaces one from an earlier fill;
        // column 0 is then a data column and must not get the arrow. The lambda copies recordRow
        // because it is called after Fill has returned.
        view.SetCellPainter(
            !indicator
                ? GridView::CellPainter()
                : [recordRow](QPainter& p, const QRect& cell, int col, int row) {
                      if (col != 0 || row != recordRow)
                          return;
                      const QPoint c = cell.center();
                      p.setBrush(Qt::black);
                      p.setPen(Qt::NoPen);
                      // A triangle pointing right, 4 pixels wide and 8 high, around the cell's
                      // centre.
                      p.drawPolygon(QPolygon({c + QPoint(-2, -4), c + QPoint(2, 0), c + QPoint(-2, 4)}));
                  });
    }
};

// Key and value columns under a title row, one row per "name=value" line of Strings.
class TValueListEditor : public TGridBase {
public:
    using TGridBase::TGridBase;

protected:
    void Fill(GridView& view) override {
        static const char* const lines[4] = {"goVertLine", "goHorzLine", "goFixedVertLine",
                                             "goFixedHorzLine"};
        const QStringList display = SetElements(
            *this, u"DisplayOptions"_s, {u"doColumnTitles"_s, u"doAutoColResize"_s, u"doKeyColFixed"_s});
        const QStringList options =
            SetElements(*this, u"Options"_s,
                        {u"goFixedVertLine"_s, u"goFixedHorzLine"_s, u"goVertLine"_s, u"goHorzLine"_s,
                         u"goColSizing"_s, u"goEditing"_s, u"goAlwaysShowEditor"_s, u"goThumbTracking"_s});
        GridView::Look look = BaseLook(options, lines);
        // An editor always open in the current cell shows it white, not highlighted.
        look.showSelection = !(options.contains("goEditing"_L1) && options.contains("goAlwaysShowEditor"_L1));
        view.SetLook(look);

        const bool titles = display.contains("doColumnTitles"_L1);
        const QStringList titleCaptions = LinesOf(*this, "TitleCaptions");
        // Missing captions are replaced one by one: a single stored line renames the key column
        // and leaves the other as "Value".
        const QString captions[2] = {titleCaptions.value(0, u"Key"_s), titleCaptions.value(1, u"Value"_s)};
        const QStringList strings = LinesOf(*this, "Strings");
        const int firstRow = titles ? 1 : 0;
        // Empty Strings still give one blank row: with titles, no lines make 2 rows and three
        // lines make 4.
        const int rows = firstRow + int(std::max<qsizetype>(strings.size(), 1));

        // Without stored widths the key column gives the value column at least half the width.
        view.SetStretchLastCol(display.contains("doAutoColResize"_L1), !HasStoredValue(u"ColWidths"_s));
        view.SetLayout(Sizes(IntList(*this, u"ColWidths"_s), 2, IntValue(u"DefaultColWidth"_s, 150)),
                       Sizes(IntList(*this, u"RowHeights"_s), rows, IntValue(u"DefaultRowHeight"_s, 18)),
                       display.contains("doKeyColFixed"_L1) ? 1 : 0, firstRow);
        view.ClearTexts();
        if (titles) {
            view.SetCellText(0, 0, captions[0]);
            view.SetCellText(1, 0, captions[1]);
        }
        for (int i = 0; i < strings.size(); ++i) {
            // Splits at the first equals sign, so "a=b=c" gives key "a" and value "b=c". A line
            // without one becomes a key with an empty value.
            const qsizetype eq = strings[i].indexOf(u'=');
            view.SetCellText(0, firstRow + i, eq < 0 ? strings[i] : strings[i].left(eq));
            view.SetCellText(1, firstRow + i, eq < 0 ? QString() : strings[i].mid(eq + 1));
        }
    }
};

} // namespace

std::span<const ControlKind> GridKinds() {
    // Static because the returned span refers to this array without owning it. TStringGrid has no
    // entry and is created through its ancestor TCustomDrawGrid.
    static const ControlKind kinds[] = {
        {"TCustomDrawGrid", Create<TDrawGrid>},
        {"TCustomDBGrid", Create<TDBGrid>},
        {"TValueListEditor", Create<TValueListEditor>},
    };
    return kinds;
}

} // namespace vcl
