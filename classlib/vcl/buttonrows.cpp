// Rows of glyph buttons: the data navigator and the media player. Their glyphs are drawn here as
// small vector shapes; the buttons share the control's width evenly, as VCL splits it.

#include "classlib/vcl/control.h"
#include "classlib/vcl/extendedcontrols.h"
#include "classlib/vcl/standardcontrols.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace vcl {

namespace {

using namespace Qt::Literals::StringLiterals;

// Shapes on a 16 × 16 box.
QPainterPath Triangle(bool right, int x) {
    // The triangle is 5 wide and 10 high, centred on y = 8. x is its left edge in both directions,
    // so a shape beside it can be placed without knowing which way it points.
    QPainterPath path;
    if (right) {
        path.moveTo(x, 3);
        path.lineTo(x + 5, 8);
        path.lineTo(x, 13);
    } else {
        path.moveTo(x + 5, 3);
        path.lineTo(x, 8);
        path.lineTo(x + 5, 13);
    }
    path.closeSubpath();
    return path;
}

// Spans y 3 to 13 like Triangle, so the two line up: Bar(4) covers x 4 to 6 and Triangle(false, 7)
// covers 7 to 12, which leaves a gap of one unit in the "first" glyph.
QPainterPath Bar(int x, int width = 2) {
    QPainterPath path;
    path.addRect(x, 3, width, 10);
    return path;
}

QPainterPath Rect(qreal x, qreal y, qreal w, qreal h) {
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

// One button of a row. The name is matched against the control's set properties and becomes the
// button's object name. The shape is a function, so its path is built only when an icon is drawn.
struct Glyph {
    const char* name;
    QPainterPath (*shape)();
    QRgb color; // in the coloured look
    const char* hint;
};

QPainterPath Plus() {
    // The bars are united instead of being added to one path, because QPainterPath fills odd-even
    // by default and would leave their overlap at the centre empty.
    return Rect(3, 7, 10, 2).united(Rect(7, 3, 2, 10));
}
QPainterPath Check() {
    QPainterPath path;
    path.moveTo(3, 8);
    path.lineTo(6, 11);
    path.lineTo(13, 4);
    path.lineTo(13, 6);
    path.lineTo(6, 13);
    path.lineTo(3, 10);
    path.closeSubpath();
    return path;
}
QPainterPath Cross() {
    QPainterPath path;
    path.moveTo(4, 3);
    path.lineTo(8, 7);
    path.lineTo(12, 3);
    path.lineTo(13, 4);
    path.lineTo(9, 8);
    path.lineTo(13, 12);
    path.lineTo(12, 13);
    path.lineTo(8, 9);
    path.lineTo(4, 13);
    path.lineTo(3, 12);
    path.lineTo(7, 8);
    path.lineTo(3, 4);
    path.closeSubpath();
    return path;
}
QPainterPath Refresh() {
    QPainterPath ring;
    ring.addEllipse(QPointF(8, 8), 5, 5);
    QPainterPath inner;
    inner.addEllipse(QPointF(8, 8), 3, 3);
    QPainterPath head;
    head.moveTo(9, 1);
    head.lineTo(13, 4);
    head.lineTo(9, 6);
    head.closeSubpath();
    // Radius 5 minus radius 3 leaves a ring 2 units thick. The rectangle then cuts its upper right
    // part open, and the arrow head is added last so that the cut doesn't remove it.
    return ring.subtracted(inner).subtracted(Rect(8, 2, 6, 5)).united(head);
}

// The order sets both the place of a button in the row and the line of Hints that belongs to it,
// so a new entry in the middle shifts the hints of those after it.
const Glyph kNavigatorGlyphs[] = {
    {"nbFirst", [] { return Bar(4).united(Triangle(false, 7)); }, 0, "First record"},
    {"nbPrior", [] { return Triangle(false, 5); }, 0, "Prior record"},
    {"nbNext", [] { return Triangle(true, 6); }, 0, "Next record"},
    {"nbLast", [] { return Triangle(true, 4).united(Bar(10)); }, 0, "Last record"},
    {"nbInsert", Plus, 0, "Insert record"},
    {"nbDelete", [] { return Rect(3, 7, 10, 2); }, 0, "Delete record"},
    {"nbEdit",
     [] {
         QPainterPath path;
         path.moveTo(3, 11);
         path.lineTo(8, 5);
         path.lineTo(13, 11);
         path.closeSubpath();
         return path;
     },
     0, "Edit record"},
    {"nbPost", Check, 0, "Post edit"},
    {"nbCancel", Cross, 0, "Cancel edit"},
    {"nbRefresh", Refresh, 0, "Refresh data"},
    {"nbApplyUpdates", [] { return Check().united(Rect(2, 13, 12, 1)); }, 0, "Apply updates"},
    {"nbCancelUpdates", [] { return Cross().united(Rect(2, 14, 12, 1)); }, 0, "Cancel updates"},
};

// The same order rule holds here. The names also serve as the default for both the visible and the
// coloured buttons.
const Glyph kMediaGlyphs[] = {
    {"btPlay", [] { return Triangle(true, 5); }, 0x008000, "Play"},
    {"btPause", [] { return Bar(4, 3).united(Bar(9, 3)); }, 0xC0C000, "Pause"},
    {"btStop", [] { return Rect(4, 4, 8, 8); }, 0xC00000, "Stop"},
    {"btNext", [] { return Triangle(true, 4).united(Bar(10)); }, 0x0000C0, "Next"},
    {"btPrev", [] { return Bar(4).united(Triangle(false, 7)); }, 0x0000C0, "Previous"},
    {"btStep", [] { return Bar(3).united(Triangle(true, 7)); }, 0x0000C0, "Step"},
    {"btBack", [] { return Triangle(false, 4).united(Bar(11)); }, 0x0000C0, "Back"},
    {"btRecord",
     [] {
         QPainterPath path;
         path.addEllipse(QPointF(8, 8), 4, 4);
         return path;
     },
     0xC00000, "Record"},
    {"btEject",
     [] {
         QPainterPath path;
         path.moveTo(3, 9);
         path.lineTo(8, 4);
         path.lineTo(13, 9);
         path.closeSubpath();
         return path.united(Rect(3, 11, 10, 2));
     },
     0x0000C0, "Eject"},
};

QIcon GlyphIcon(const Glyph& glyph, QColor color) {
    // The pixmap has the size of the box the shapes are laid out on, so paths are painted
    // unscaled.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(glyph.shape(), color);
    return QIcon(pixmap);
}

// Buttons side by side (or stacked); each gets its share of the extent, the leftover pixels going
// to the first ones.
class ButtonRowView : public QWidget {
public:
    // Set this before calling Arrange, which reads it to choose the axis to split.
    bool vertical = false;

    void Arrange() {
        // The buttons come in the order they were created, which is table order with the hidden
        // ones left out.
        const auto buttons = findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
        const int count = int(buttons.size());
        const int extent = vertical ? height() : width();
        for (int i = 0; i < count; ++i) {
            // Both edges come from the same formula, so neighbours meet exactly and the last
            // button ends at the full extent. Three buttons in 100 pixels get the edges 0, 33, 66
            // and 100. An empty row never enters the loop, so count is not zero here.
            const int from = i * extent / count, to = (i + 1) * extent / count;
            buttons[i]->setGeometry(vertical ? QRect(0, from, width(), to - from)
                                             : QRect(from, 0, to - from, height()));
        }
    }

protected:
    void resizeEvent(QResizeEvent*) override { Arrange(); }
};

// A control made of a row (or column) of glyph buttons.
class TButtonRow : public TControl {
public:
    using TControl::TControl;

protected:
    // The span is kept by no one but must outlive the loop in UpdateWidget; the subclasses return
    // static tables.
    virtual std::span<const Glyph> Glyphs() const = 0;
    virtual QStringList DefaultVisible() const = 0;
    virtual bool Vertical() const { return false; }
    virtual QColor GlyphColor(const Glyph&) const { return Qt::black; }

    // UpdateWidget casts the widget back to ButtonRowView, so an override has to return that type
    // or one derived from it.
    QWidget* CreateWidget() override { return new ButtonRowView(); }
    void UpdateWidget() override {
        TControl::UpdateWidget();
        auto* row = static_cast<ButtonRowView*>(Widget());
        const QStringList visible = SetElements(*this, u"VisibleButtons"_s, DefaultVisible());
        const QStringList hints = LinesOf(*this, "Hints");
        // The old buttons are deleted at once, not with deleteLater, because Arrange below counts
        // the direct children and would give the old ones a share of the row.
        qDeleteAll(row->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly));
        int index = 0;
        for (const Glyph& g : Glyphs()) {
            // The index advances for hidden buttons too, so a hint stays tied to its table
            // position: with only nbNext visible, that button still takes the third line of Hints.
            const int at = index++;
            if (!visible.contains(QLatin1String(g.name)))
                continue;
            auto* button = new QToolButton(row);
            button->setObjectName(QLatin1String(g.name));
            button->setIcon(GlyphIcon(g, GlyphColor(g)));
            // Hints replace the default texts line by line; an empty line keeps the default.
            button->setToolTip(at < hints.size() && !hints[at].isEmpty() ? hints[at] : QLatin1String(g.hint));
            button->setAutoRaise(BoolValue(u"Flat"_s));
            // A child added to a parent that is already visible stays hidden until it is shown
            // explicitly.
            button->show();
        }
        row->vertical = Vertical();
        // New buttons alone cause no resize event, so they are placed here.
        row->Arrange();
    }
};

class TDBNavigator : public TButtonRow {
public:
    using TButtonRow::TButtonRow;

protected:
    std::span<const Glyph> Glyphs() const override { return kNavigatorGlyphs; }
    // The two update buttons, nbApplyUpdates and nbCancelUpdates, are in the table but not in this
    // default, so they appear only when VisibleButtons names them.
    QStringList DefaultVisible() const override {
        return {u"nbFirst"_s,  u"nbPrior"_s, u"nbNext"_s, u"nbLast"_s,   u"nbInsert"_s,
                u"nbDelete"_s, u"nbEdit"_s,  u"nbPost"_s, u"nbCancel"_s, u"nbRefresh"_s};
    }
    bool Vertical() const override { return IdentValue(u"Kind"_s) == "dbnVertical"_L1; }
    // Without an open data set every button is disabled, and VCL greys its glyph.
    QColor GlyphColor(const Glyph&) const override { return QColor(0xA0, 0xA0, 0xA0); }
};

class TMediaPlayer : public TButtonRow {
public:
    using TButtonRow::TButtonRow;

protected:
    std::span<const Glyph> Glyphs() const override { return kMediaGlyphs; }
    QStringList DefaultVisible() const override {
        QStringList all;
        for (const Glyph& g : kMediaGlyphs)
            all << QLatin1String(g.name);
        return all;
    }
    QColor GlyphColor(const Glyph& glyph) const override {
        // A button named in ColoredButtons gets its table colour and any other is black;
        // DefaultVisible serves as the default here because it lists every media button.
        return SetElements(*this, u"ColoredButtons"_s, DefaultVisible()).contains(QLatin1String(glyph.name))
                   ? QColor(glyph.color)
                   : QColor(Qt::black);
    }
};

} // namespace

std::span<const ControlKind> ButtonRowKinds() {
    // The table is static because the returned span only points into it.
    static const ControlKind kinds[] = {
        {"TDBNavigator", Create<TDBNavigator>},
        {"TMediaPlayer", Create<TMediaPlayer>},
    };
    return kinds;
}

} // namespace vcl
