/*
 * Draws lists of buttons and handles clicks on them, with one plain widget that knows nothing of
 * its contents. UpdateWidget gives that widget three functions: places lays out the buttons from
 * the control's properties, paint draws those places, and click changes a property. The layout is
 * not kept but worked out again for each paint and each press, so what is hit is what the current
 * properties would draw. A click writes its result to the properties and asks for a repaint, which
 * reads them back.
 */
#include "classlib/vcl/commoncontrols/groups.h"

#include "classlib/vcl/commoncontrols/common.h"

#include <QMouseEvent>
#include <QPainter>

namespace vcl {

namespace {

// A set property's elements, or the class's default set when the text gives none.
QStringList SetOf(const TControl& c, const char* name, QStringList byDefault) {
    // A set that is stored but empty counts as given and is returned empty; the default stands in
    // only when there is no value or it is not a set.
    const TValue* v = c.Value(QString::fromLatin1(name));
    return v && v->type == TValue::Type::Set ? v->set : byDefault;
}

struct ButtonPlace {
    QRect rect;
    QString caption;
    int imageIndex;
    int category; // -1 for a category's caption bar
    int index;    // the button's (or category's) index
};

// Buttons flow in rows of ButtonWidth, or take whole rows when fullSize.
void FlowButtons(std::vector<ButtonPlace>& out, classlib::TCollection* items, int category, int width, int& y,
                 QSize button, bool fullSize) {
    // y is both input and result: the top of the first row on entry, the first free line below the
    // buttons on return. With width 100 and buttons 24 wide, four fit at 0, 24, 48 and 72; the
    // fifth would end at 120, so it starts the next row.
    int x = 0;
    for (int i = 0; items && i < items->Count(); ++i) {
        const int w = fullSize ? width : button.width();
        // Testing x > 0 keeps a button wider than the widget at the start of its row instead of
        // leaving an empty row above it.
        if (x > 0 && x + w > width) {
            x = 0;
            y += button.height();
        }
        out.push_back({QRect(x, y, w, button.height()), items->Items(i)->StrValue(QStringLiteral("Caption")),
                       int(items->Items(i)->IntValue(QStringLiteral("ImageIndex"), -1)), category, i});
        x += w;
        if (fullSize) {
            x = 0;
            y += button.height();
        }
    }
    // Closes a row that is only partly filled. After full-size buttons, or with no items, x is 0
    // and y is already right.
    if (x > 0)
        y += button.height();
}

void DrawButton(QPainter& p, const ButtonPlace& b, const TImageList* images, bool captions, bool selected,
                const QPalette& palette) {
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.setBrush(selected ? palette.color(QPalette::Highlight).lighter(170) : palette.color(QPalette::Button));
    // The outline covers one pixel more than the rectangle's size, so a 24 by 24 place gets a 22
    // by 22 frame with a pixel free on every side.
    p.drawRect(b.rect.adjusted(1, 1, -2, -2));
    int textLeft = b.rect.left() + 4;
    if (images && b.imageIndex >= 0) {
        const int iy = b.rect.top() + (b.rect.height() - images->ImageHeight()) / 2;
        // With captions the image sits at the left and the text starts 4 pixels after it; without
        // them it is centred, as a 16 pixel image is at 4 in a 24 pixel button.
        const int ix =
            captions ? b.rect.left() + 3 : b.rect.left() + (b.rect.width() - images->ImageWidth()) / 2;
        images->Draw(p, ix, iy, b.imageIndex);
        textLeft = ix + images->ImageWidth() + 4;
    }
    if (captions) {
        p.setPen(palette.color(QPalette::ButtonText));
        p.drawText(QRect(textLeft, b.rect.top(), b.rect.right() - textLeft - 2, b.rect.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | widgets::MnemonicFlag(), b.caption);
    }
}

// Its owner must set the functions before they matter: without places and paint just the
// background is filled, and without click a press goes on to QWidget.
class ButtonsWidget : public QWidget {
public:
    std::function<std::vector<ButtonPlace>()> places;
    std::function<void(QPainter&, const std::vector<ButtonPlace>&)> paint;
    std::function<void(const ButtonPlace&)> click;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        if (places && paint)
            paint(p, places());
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (places && click)
            for (const ButtonPlace& b : places())
                if (b.rect.contains(event->position().toPoint())) {
                    // The search ends with the first hit, so one press causes one click even if
                    // the handler changes the layout.
                    click(b);
                    return;
                }
        QWidget::mousePressEvent(event);
    }
};

} // namespace

// ---- category buttons ----------------------------------------------------------------------------

QWidget* TCategoryButtons::CreateWidget() {
    return new ButtonsWidget;
}

void TCategoryButtons::UpdateWidget() {
    TControl::UpdateWidget();
    auto* w = static_cast<ButtonsWidget*>(Widget());
    w->setAutoFillBackground(true);
    // The functions read the properties when they run, not when they are set, so a changed
    // property needs just a repaint to show.
    w->places = [this, w] {
        std::vector<ButtonPlace> out;
        classlib::TCollection* categories = CollectionOf(*this, QStringLiteral("Categories"));
        const QStringList options = SetOf(*this, "ButtonOptions",
                                          {QStringLiteral("boGradientFill"), QStringLiteral("boShowCaptions"),
                                           QStringLiteral("boVerticalCategoryCaptions")});
        const QSize button(int(IntValue(QStringLiteral("ButtonWidth"), 24)),
                           int(IntValue(QStringLiteral("ButtonHeight"), 24)));
        const int barHeight = w->fontMetrics().height() + 6;
        int y = 0;
        for (int i = 0; categories && i < categories->Count(); ++i) {
            auto* category = categories->Items(i);
            // The category field is -1 to mark a bar, and index then counts categories. Paint and
            // click tell bars from buttons by this alone.
            out.push_back({QRect(0, y, w->width(), barHeight), category->StrValue(QStringLiteral("Caption")),
                           -1, -1, i});
            y += barHeight;
            // A collapsed category adds no buttons, so they are neither drawn nor hit. With bars
            // 19 high, the second bar lies at 19 when the first category is closed, and at 43 when
            // it shows one row of 24 pixel buttons.
            if (!category->BoolValue(QStringLiteral("Collapsed")))
                FlowButtons(out, CollectionOf(*category, QStringLiteral("Items")), i, w->width(), y, button,
                            options.contains(QStringLiteral("boFullSize")));
        }
        return out;
    };
    w->paint = [this, w](QPainter& p, const std::vector<ButtonPlace>& places) {
        // May be null, but then places made no caption bars, and the bar code below, which uses
        // it, is not reached.
        classlib::TCollection* categories = CollectionOf(*this, QStringLiteral("Categories"));
        const TImageList* images = ReferencedImages(*this, QStringLiteral("Images"));
        const bool captions = SetOf(*this, "ButtonOptions", {QStringLiteral("boShowCaptions")})
                                  .contains(QStringLiteral("boShowCaptions"));
        for (const ButtonPlace& b : places) {
            if (b.category >= 0) {
                DrawButton(p, b, images, captions, false, w->palette());
                continue;
            }
            // The caption bar: a shaded strip with an arrow that shows whether it is open.
            const classlib::TCollectionItem* category = categories->Items(b.index);
            const bool collapsed = category->BoolValue(QStringLiteral("Collapsed"));
            const TValue* color = category->Value(QStringLiteral("Color"));
            p.fillRect(b.rect, color && color->type == TValue::Type::Integer
                                   ? ToQColor(color->integer, QColor(0xE8, 0xE8, 0xE8))
                                   : QColor(0xE8, 0xE8, 0xE8));
            p.setPen(QColor(0xC0, 0xC0, 0xC0));
            p.drawLine(b.rect.bottomLeft(), b.rect.bottomRight());
            const int cy = b.rect.center().y(), cx = b.rect.left() + 8;
            QPolygon arrow;
            // The arrow points right for a closed category and down for an open one.
            if (collapsed)
                arrow << QPoint(cx - 2, cy - 4) << QPoint(cx + 2, cy) << QPoint(cx - 2, cy + 4);
            else
                arrow << QPoint(cx - 4, cy - 2) << QPoint(cx + 4, cy - 2) << QPoint(cx, cy + 2);
            p.setBrush(Qt::black);
            p.setPen(Qt::black);
            p.drawPolygon(arrow);
            QFont bold = w->font();
            bold.setBold(true);
            p.setFont(bold);
            p.drawText(b.rect.adjusted(18, 0, 0, 0),
                       Qt::AlignLeft | Qt::AlignVCenter | widgets::MnemonicFlag(), b.caption);
            // The painter is shared by the whole loop, so the bold font must be undone before the
            // next button is drawn.
            p.setFont(w->font());
        }
    };
    w->click = [this, w](const ButtonPlace& b) {
        if (b.category >= 0)
            return;
        // A click on a caption bar opens or closes the category.
        auto* category = CollectionOf(*this, QStringLiteral("Categories"))->Items(b.index);
        // The state lives in the collection item, where places looks for it at the next paint and
        // moves the bars below.
        category->SetValue(QStringLiteral("Collapsed"),
                           TValue::Bool(!category->BoolValue(QStringLiteral("Collapsed"))));
        w->update();
    };
    w->update();
}

// ---- button group --------------------------------------------------------------------------------

QWidget* TButtonGroup::CreateWidget() {
    return new ButtonsWidget;
}

void TButtonGroup::UpdateWidget() {
    TControl::UpdateWidget();
    auto* w = static_cast<ButtonsWidget*>(Widget());
    w->setAutoFillBackground(true);
    // Both places and paint take a copy of this function, as they outlive the call that defines
    // it.
    const auto options = [this] {
        return SetOf(*this, "ButtonOptions", {QStringLiteral("gboShowCaptions")});
    };
    w->places = [this, w, options] {
        std::vector<ButtonPlace> out;
        int y = 0;
        // A group has no caption bars, so its buttons carry the fixed category 0 and their index
        // is the position in Items.
        FlowButtons(out, CollectionOf(*this, QStringLiteral("Items")), 0, w->width(), y,
                    QSize(int(IntValue(QStringLiteral("ButtonWidth"), 24)),
                          int(IntValue(QStringLiteral("ButtonHeight"), 24))),
                    options().contains(QStringLiteral("gboFullSize")));
        return out;
    };
    w->paint = [this, w, options](QPainter& p, const std::vector<ButtonPlace>& places) {
        const TImageList* images = ReferencedImages(*this, QStringLiteral("Images"));
        const bool captions = options().contains(QStringLiteral("gboShowCaptions"));
        // The default of -1 equals no button's index, so nothing is highlighted until an item is
        // chosen.
        const int selected = int(IntValue(QStringLiteral("ItemIndex"), -1));
        for (const ButtonPlace& b : places)
            DrawButton(p, b, images, captions, b.index == selected, w->palette());
    };
    w->click = [this, w](const ButtonPlace& b) {
        Store(QStringLiteral("ItemIndex"), TValue::Int(b.index));
        w->update();
    };
    w->update();
}

} // namespace vcl
