#pragma once
// Widgets that their control draws, and what drawing them takes: bevels in the colours of
// Windows' buttons, and text set as Windows' DrawText sets it (line spacing of the Windows fonts,
// breaks at line ends and, with wrap, at the width, "&" accelerators).

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <functional>

namespace widgets {

// A widget drawn by its control, over its whole rectangle; the paint function runs only while the
// widget lives, and a widget without one draws nothing.
class PaintedWidget : public QWidget {
public:
    using PaintFn = std::function<void(QPainter&, const QRect&)>;
    PaintedWidget() = default;
    explicit PaintedWidget(PaintFn paint) : paint_(std::move(paint)) {}
    void SetPaint(PaintFn paint) { paint_ = std::move(paint); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    PaintFn paint_;
};

// Windows' button highlight and shadow: the light and dark edges of bevels and etched lines.
inline constexpr QRgb kBevelHighlight = 0xFFFFFFFF;
inline constexpr QRgb kBevelShadow = 0xFFA0A0A0;

// A bevel of width lines around r (r included), raised (light top-left) or lowered (dark top-left);
// a rectangle too thin for a line stays empty.
void DrawBevel(QPainter& p, QRect r, bool raised, int width = 1);

// The distance between lines of text as Windows sets them: the cell height of the Windows font
// (the wine fonts keep Windows' widths but not all of its line heights), else Qt's line spacing.
int LineHeight(const QFont& font);

// Accelerator underlines ("&x" draws x underlined) are hidden, as Windows hides them, until the
// user presses Alt in a window of the program; they show while Alt is held. Qt's own widgets follow
// through the application style once InstallAcceleratorCues has run (the widget controls do it).
bool AcceleratorsShown();
void InstallAcceleratorCues();
// Makes beneath (taken over) the style the accelerator cues draw with, in place of the platform's.
void InstallStyleBeneathCues(QStyle* beneath);
// The drawText flag for "&x" as things stand: Qt::TextShowMnemonic while shown, else TextHideMnemonic.
int MnemonicFlag();

// Text laid out as Windows' DrawText lays it out: lines LineHeight apart, broken at line breaks and,
// with wrap, at the width; "&x" shows x, underlined while AcceleratorsShown.
QSize WindowsTextSize(const QFont& font, const QString& text, int width, bool wrap, bool mnemonics);
void DrawWindowsText(QPainter& p, const QRect& r, Qt::Alignment alignment, const QString& text,
                     const QFont& font, bool wrap, bool mnemonics);

// A check mark (tick) inside box, stroked with width: the one glyph of check boxes and checked items
// in every look.
void DrawCheckMark(QPainter& p, const QRectF& box, const QColor& color, qreal width);

// A chevron pointing in direction (Qt::UpArrow, DownArrow, LeftArrow, RightArrow) around centre:
// drop-down buttons, expanders, spin and scroll arrows.
void DrawChevron(QPainter& p, QPointF centre, qreal size, Qt::ArrowType direction, const QColor& color,
                 qreal width = 1);

// A frame one pixel wide just inside r, as four filled bands: at a fractional screen scale (125 %) a
// control's edge may fall on half a device pixel, where a line drawn along it is cut away and a band
// keeps the whole pixel inside.
void FillFrame(QPainter& p, const QRect& r, const QColor& color);

// A placeholder for an object whose class could not be created: an opaque framed box with its text
// ("@Class") elided at the right when it is too wide, centred, and the object's name beneath it
// when there is room for a second line.
void DrawPlaceholder(QPainter& p, const QRect& r, const QFont& font, const QString& text,
                     const QString& name);
// The tooltip of such a placeholder: "Name: Class".
QString PlaceholderToolTip(const QString& name, const QString& className);

} // namespace widgets
