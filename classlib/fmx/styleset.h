#pragma once
// A style set: how one platform's FireMonkey style draws the styled controls (buttons, edits, check
// boxes, lists, tabs, ...), its default font and colours, and the room its frames take inside a
// control. One set per platform (Windows, macOS, Android, iOS); the viewer chooses the set, the
// controls paint through it and never name a platform themselves.

#include "classlib/component.h"

#include <QColor>
#include <QFont>
#include <QLatin1StringView>
#include <QMarginsF>
#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <span>

namespace fmx {

struct StyleSet;

// What a styled control shows, gathered by the control for its set's painter.
struct StyledView {
    const classlib::TComponent& object; // its stored values: IsChecked, Value, Min, Max, TextSettings...
    QRectF rect;                        // the control's own rectangle, local coordinates
    QString text;                       // Text, or what stands for it (a combo box's selected item)
    QStringList items;                  // headers the control draws for its children (tab items)
    int itemIndex = -1;                 // the active one of items
    bool enabled = true;
    bool pressed = false;
    bool hovered = false;
    bool focused = false;
};

// Paints the styled look of one control (without its children, which paint themselves).
using StylePainter = void (*)(QPainter& p, const StyledView& view, const StyleSet& set);

struct StyleRow {
    QLatin1StringView className; // the class and, unless a row names them, its descendants
    StylePainter paint;
    QMarginsF content; // the room the styled frame takes: children are laid out inside it
    // Where the room depends on the object's values (a tab control's TabPosition): null keeps content.
    QMarginsF (*contentOf)(const classlib::TComponent& object) = nullptr;
    // How the style sets the control's text when the object's settings leave it to the style.
    Qt::Alignment textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The room row's frame takes in object: contentOf when the row has one, else content.
QMarginsF ContentMargins(const StyleRow& row, const classlib::TComponent& object);

struct StyleSet {
    QLatin1StringView name;       // "Windows"
    QLatin1StringView fontFamily; // the installed family standing for the platform's font
    qreal fontSize;               // in FireMonkey's units (pixels at 96 dpi)
    QColor text;
    QColor formFill; // a form's background when its Fill says nothing
    QColor accent;   // focus frames and selections
    std::span<const StyleRow> rows;
    QLatin1StringView platformFont; // the platform's own name of its font ("Segoe UI")
    // The set whose rows style the classes this one leaves out; null for a complete set.
    const StyleSet* base = nullptr;
    // Custom looks a control asks for by its StyleLookup ("bnFMXStyle1"), as colours of a button.
    std::span<const struct CustomLook> looks = {};
};

struct CustomLook {
    QLatin1StringView name;
    QColor fill;
    QColor border;
    QColor text;
    qreal radius;
};

// The look named name in set (case-insensitive); null when the set does not define it.
const CustomLook* FindCustomLook(const StyleSet& set, QStringView name);

const StyleSet& WindowsStyle();
// The other platforms' sets: their own rows for the controls whose look differs most (buttons,
// edits, check boxes, switches), the Windows rows for the rest.
const StyleSet& MacStyle();
const StyleSet& AndroidStyle();
const StyleSet& IOSStyle();
// The set of a form's target platform: "Windows", "Mac", "Android", and iOS for "iPad" and
// "iPhone"; null for any other.
const StyleSet* PlatformStyleSet(QStringView platform);

// The style set the controls paint through: Windows until the viewer chooses another. Controls
// created later paint with the new set; shown ones repaint on their next paint.
const StyleSet& CurrentStyleSet();
void SetCurrentStyleSet(const StyleSet& set);

// The row for cls in set, following cls's ancestors; null when the set does not style the class
// (layouts and shapes, which draw only what their properties say).
const StyleRow* FindStyleRow(const StyleSet& set, const classlib::TClassInfo* cls);

// How a text control's text looks: the set's font and colour, unless the object's TextSettings
// (or Font and FontColor of older forms) give their own and StyledSettings lets them.
struct TextLook {
    QFont font;
    QColor color;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    bool ellipsis = false; // Trimming other than None
};
TextLook TextLookOf(const classlib::TComponent& object, const StyleSet& set);

// Registers with Qt the open fonts that stand for the style sets' fonts; once per process.
void InstallStyleFonts();

// The installed family that stands for a font a form names (Segoe UI, Arial, Tahoma, ...); other
// names stay, for Qt's matching to find the nearest.
QString StyleFontFamily(const QString& name);

} // namespace fmx
