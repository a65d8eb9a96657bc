// Colour pickers: the colour box and colour list box (a swatch and a name per colour) and the
// sixteen-cell colour grid with its foreground and background marks.

#include "classlib/vcl/control.h"
#include "classlib/vcl/extendedcontrols.h"
#include "classlib/vcl/standardcontrols.h"

#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

namespace vcl {

namespace {

using namespace Qt::Literals::StringLiterals;

// Gives a system colour as a sign-extended 32-bit number: System(15) is 0xFF00000F, stored as
// -16777201. Selected must carry the same signed form to match such an entry.
constexpr qint64 System(int index) {
    return qint64(qint32(0xFF000000u | unsigned(index)));
}

// Colours here hold red in the lowest byte: clRed is 0x0000FF and clBlue 0xFF0000.
struct NamedColor {
    const char* name;
    qint64 color;
};

// The colours a colour box lists, in its order, by the style flag that brings them.
const NamedColor kStandardColors[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
};
const NamedColor kExtendedColors[] = {
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0}};
// The order of the rows is the order in the list; the number given to System is independent of it.
const NamedColor kSystemColors[] = {
    {"clActiveBorder", System(10)},
    {"clActiveCaption", System(2)},
    {"clAppWorkSpace", System(12)},
    {"clBackground", System(1)},
    {"clBtnFace", System(15)},
    {"clBtnHighlight", System(20)},
    {"clBtnShadow", System(16)},
    {"clBtnText", System(18)},
    {"clCaptionText", System(9)},
    {"clGradientActiveCaption", System(27)},
    {"clGradientInactiveCaption", System(28)},
    {"clGrayText", System(17)},
    {"clHighlight", System(13)},
    {"clHighlightText", System(14)},
    {"clHotLight", System(26)},
    {"clInactiveBorder", System(11)},
    {"clInactiveCaption", System(3)},
    {"clInactiveCaptionText", System(19)},
    {"clInfoBk", System(24)},
    {"clInfoText", System(23)},
    {"clMenu", System(4)},
    {"clMenuBar", System(30)},
    {"clMenuHighlight", System(29)},
    {"clMenuText", System(7)},
    {"clScrollBar", System(0)},
    {"cl3DDkShadow", System(21)},
    {"cl3DLight", System(22)},
    {"clWindow", System(5)},
    {"clWindowFrame", System(6)},
    {"clWindowText", System(8)},
};
// Both lie above 0xFFFFFF and are positive, so they equal neither a plain colour nor a System
// value.
constexpr qint64 kNone = 0x1FFFFFFF, kDefault = 0x20000000;

// The colour value and the swatch are kept apart because they can differ: clNone and clDefault are
// shown in a colour taken from another property.
struct Entry {
    QString name;
    qint64 color;
    QColor shown;
};

// The entries Style asks for, and the one Selected names (added when the list lacks it).
std::vector<Entry> ColorEntries(const TPersistent& control, int& selectedIndex) {
    const QStringList style =
        SetElements(control, u"Style"_s, {u"cbStandardColors"_s, u"cbExtendedColors"_s, u"cbSystemColors"_s});
    const bool pretty = style.contains("cbPrettyNames"_L1);
    std::vector<Entry> out;
    // Pretty names lose their prefix, so clBlack becomes Black; "Custom..." does not start with
    // "cl" and stays whole.
    const auto add = [&](const char* name, qint64 color, QColor shown) {
        QString text = QLatin1String(name);
        if (pretty && text.startsWith("cl"_L1))
            text = text.mid(2);
        out.push_back({text, color, shown});
    };
    // The custom entry has to come first, since the code below addresses it as out[0].
    if (style.contains("cbCustomColor"_L1))
        add("Custom...", 0x000000, QColor(Qt::black));
    // This table fixes the order of the groups, whatever order the elements of Style are in.
    const struct {
        const char* flag;
        std::span<const NamedColor> colors;
    } groups[] = {{"cbStandardColors", kStandardColors},
                  {"cbExtendedColors", kExtendedColors},
                  {"cbSystemColors", kSystemColors}};
    for (const auto& group : groups)
        if (style.contains(QLatin1String(group.flag)))
            for (const NamedColor& c : group.colors)
                add(c.name, c.color, ToQColor(c.color));
    if (style.contains("cbIncludeNone"_L1))
        add("clNone", kNone, ColorValue(control, u"NoneColorColor"_s, 0x000000));
    if (style.contains("cbIncludeDefault"_L1))
        add("clDefault", kDefault, ColorValue(control, u"DefaultColorColor"_s, 0x000000));

    const qint64 selected = control.IntValue(u"Selected"_s, 0x000000);
    // The custom row is passed over because its initial 0x000000 would match black. With Selected
    // 0 and the standard colours listed, row 1 (clBlack) is chosen; without them nothing matches
    // and the custom row takes the colour.
    selectedIndex = -1;
    for (size_t i = 0; i < out.size() && selectedIndex < 0; ++i)
        if (out[i].color == selected && !(i == 0 && style.contains("cbCustomColor"_L1)))
            selectedIndex = int(i);
    // A colour the list lacks is the custom entry's, shown in its swatch, where the list has one.
    if (selectedIndex < 0 && style.contains("cbCustomColor"_L1)) {
        out[0].color = selected;
        // clNone has no colour of its own to show, so its swatch is left transparent.
        out[0].shown = selected == kNone ? QColor(Qt::transparent) : ToQColor(selected);
        selectedIndex = 0;
    }
    if (selectedIndex < 0) {
        // The cast to 32 bits keeps the name at eight digits: 0x123456 reads $00123456, and
        // System(15) reads $FF00000F rather than a 64-bit number. From here on selectedIndex is a
        // valid row.
        out.push_back({u"$%1"_s.arg(qulonglong(quint32(selected)), 8, 16, QChar(u'0')).toUpper(), selected,
                       ToQColor(selected)});
        selectedIndex = int(out.size()) - 1;
    }
    return out;
}

QIcon Swatch(const QColor& color, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height. Shrinking by
    // one keeps the right and bottom edges inside the pixmap.
    p.fillRect(pixmap.rect().adjusted(0, 0, -1, -1), color);
    p.setPen(Qt::black);
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

// Lets the base class set up the combo box, then replaces its items with the colour entries. This
// runs on each update, so the list is cleared and rebuilt from the current Style and Selected.
class TColorBox : public TCustomComboBox {
public:
    using TCustomComboBox::TCustomComboBox;

protected:
    void UpdateWidget() override {
        TCustomComboBox::UpdateWidget();
        auto* combo = static_cast<QComboBox*>(Widget());
        combo->clear();
        combo->setEditable(false);
        combo->setIconSize(QSize(22, 12));
        int selected = -1;
        // ColorEntries runs once, before the first pass, and sets selected on the way.
        for (const Entry& e : ColorEntries(*this, selected))
            combo->addItem(Swatch(e.shown, combo->iconSize()), e.name, e.color);
        // Has to follow the filling: an index means nothing in an empty combo box, and Qt selects
        // the first item by itself when it is added.
        combo->setCurrentIndex(selected);
    }
};

class TColorListBox : public TCustomListBox {
public:
    using TCustomListBox::TCustomListBox;

protected:
    QWidget* CreateWidget() override {
        // The cast, here and in UpdateWidget, relies on the base class making a QListWidget.
        auto* list = static_cast<QListWidget*>(TCustomListBox::CreateWidget());
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return list;
    }
    void UpdateWidget() override {
        TCustomListBox::UpdateWidget();
        auto* list = static_cast<QListWidget*>(Widget());
        list->clear();
        list->setIconSize(QSize(22, 12));
        int selected = -1;
        // The list takes ownership of each item, and clear() deletes them on the next update.
        for (const Entry& e : ColorEntries(*this, selected))
            list->addItem(new QListWidgetItem(Swatch(e.shown, list->iconSize()), e.name));
        list->setCurrentRow(selected);
    }
};

// The sixteen colours of the colour grid, in the order of the classic 16-colour palette.
const QRgb kGridColors[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                              0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Draws the sixteen cells and moves the marks on a mouse press. The marks live only in this
// widget: a press does not write to the control's properties, and the next UpdateWidget of
// TColorGrid sets them afresh.
class ColorGridView : public QWidget {
public:
    // Must divide 16 and not be zero, as the number of rows is 16 / columns.
    int columns = 4;
    int foreground = 0, background = 15; // -1 when the mark is off

    // Scales a position to a cell. In a 200 by 100 widget with 4 columns, (130, 60) gives column
    // 520 / 200 = 2 and row 240 / 100 = 2, so cell 10. The lower bound of 1 avoids dividing by
    // zero in an empty widget.
    int CellAt(QPoint at) const {
        const int rows = 16 / columns;
        const int col = at.x() * columns / std::max(width(), 1), row = at.y() * rows / std::max(height(), 1);
        return col >= 0 && col < columns && row >= 0 && row < rows ? row * columns + col : -1;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int rows = 16 / columns;
        for (int i = 0; i < 16; ++i) {
            const int col = i % columns, row = i / columns;
            // Multiplying before dividing spreads the remainder, so cells meet without gaps: at
            // width 50 with 4 columns they start at 0, 12, 25 and 37, and the last ends at 49. The
            // -1 is there because QRect's second corner is inclusive.
            const QRect cell(QPoint(col * width() / columns, row * height() / rows),
                             QPoint((col + 1) * width() / columns - 1, (row + 1) * height() / rows - 1));
            // QColor ignores the alpha byte of a QRgb, so these entries, whose alpha is 0, still
            // paint opaque. Red is the high byte here, unlike in NamedColor.
            const QColor color(kGridColors[i]);
            p.fillRect(cell, color);
            p.setPen(Qt::black);
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            // One cell can carry both marks, and then a joint label replaces the two.
            const QString mark = i == foreground && i == background ? u"FB"_s
                                 : i == foreground                  ? u"FG"_s
                                 : i == background                  ? u"BG"_s
                                                                    : QString();
            if (!mark.isEmpty()) {
                // Keeps the label readable: white on black (lightness 0), black on silver (192).
                p.setPen(color.lightness() < 128 ? Qt::white : Qt::black);
                p.drawText(cell, Qt::AlignCenter, mark);
            }
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        // The right button sets the background and any other button the foreground. A mark that
        // was off (-1) comes on with the press.
        const int cell = CellAt(event->position().toPoint());
        if (cell < 0)
            return;
        (event->button() == Qt::RightButton ? background : foreground) = cell;
        update();
    }
};

class TColorGrid : public TControl {
public:
    using TControl::TControl;

protected:
    QWidget* CreateWidget() override { return new ColorGridView(); }
    void UpdateWidget() override {
        TControl::UpdateWidget();
        auto* grid = static_cast<ColorGridView*>(Widget());
        // The two arrays run in parallel and must keep the same order and length as the loop
        // below: "go8x2" gives 8 columns and so 2 rows.
        static const char* const orderings[] = {"go16x1", "go8x2", "go4x4", "go2x8", "go1x16"};
        static const int columns[] = {16, 8, 4, 2, 1};
        // Set first, so that an ordering not in the table gives 4 by 4 instead of the value from
        // the last update.
        grid->columns = 4;
        for (int i = 0; i < 5; ++i)
            if (IdentValue(u"GridOrdering"_s) == QLatin1String(orderings[i]))
                grid->columns = columns[i];
        // A disabled mark or an index outside 0 to 15 becomes -1, which matches no cell, so
        // paintEvent draws nothing for it.
        const auto index = [&](const char* name, const char* enabled, int fallback) {
            const int i = int(IntValue(QLatin1String(name), fallback));
            return BoolValue(QLatin1String(enabled), true) && i >= 0 && i < 16 ? i : -1;
        };
        grid->foreground = index("ForegroundIndex", "ForegroundEnabled", 0);
        grid->background = index("BackgroundIndex", "BackgroundEnabled", 15);
        grid->update();
    }
};

} // namespace

std::span<const ControlKind> ColorControlKinds() {
    // The span returned does not own the table, which is static so that it outlives the call.
    static const ControlKind kinds[] = {
        {"TCustomColorBox", Create<TColorBox>},
        {"TCustomColorListBox", Create<TColorListBox>},
        {"TColorGrid", Create<TColorGrid>},
    };
    return kinds;
}

} // namespace vcl
