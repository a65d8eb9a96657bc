#pragma once
// What every style set's painters share, whatever the platform: reading an object's stored values
// (numbers, sub-objects, the position of a value in its range), the disabled look, text set with a
// TextLook, and the small glyphs (check marks, chevrons, dots) each set draws in its own colours.

#include "classlib/fmx/styleset.h"
#include "classlib/widgets/painting.h"

#include <QDate>
#include <QPainterPath>
#include <QTime>
#include <vector>

namespace fmx::stylepaint {

// A sub-object the object streams (TextSettings, ValueRange); null when the class has none.
const classlib::TPersistent* SubOf(const classlib::TPersistent& object, const QString& name);

// A stored number (Single or Integer), following dotted paths ("ValueRange.Value"); fallback when
// the object stores none.
double NumberOf(const classlib::TPersistent& object, const QString& path, double fallback = 0);

// Where Value lies between Min and Max (FireMonkey's defaults 0 and 100), from 0 to 1.
double ValueFraction(const classlib::TPersistent& object, const QString& prefix = QString());

// A stored colour (TAlphaColor: alpha first), or fallback.
QColor ColorOf(const classlib::TPersistent& object, const QString& name, const QColor& fallback);

// True for Orientation = Vertical.
bool IsVertical(const classlib::TPersistent& object);

// FireMonkey dims a disabled control to this opacity, children included.
inline constexpr qreal kDisabledOpacity = 0.6;

// Runs Paint with the disabled look and the painter restored after it: every row's painter goes
// through it, so no painter leaves its pen, brush or opacity behind.
template <StylePainter Paint> void Dimmed(QPainter& p, const StyledView& view, const StyleSet& set) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (!view.enabled)
        p.setOpacity(p.opacity() * kDisabledOpacity);
    Paint(p, view, set);
    p.restore();
}

// A painter for the classes the style draws nothing for (scroll boxes, a tab item's page).
void PaintNothing(QPainter& p, const StyledView& view, const StyleSet& set);

// A rectangle filled and framed with a one-pixel line on the pixel grid; radius rounds its corners.
void FrameRect(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border, qreal radius = 0);

// Text in r with the look's font, colour, wrapping and trimming; alignment overrides the look's.
void DrawText(QPainter& p, const QRectF& r, const QString& text, const TextLook& look);
void DrawText(QPainter& p, const QRectF& r, const QString& text, const TextLook& look,
              Qt::Alignment alignment);

// The check mark and the chevron, shared with the VCL controls' Windows look.
using widgets::DrawCheckMark;
using widgets::DrawChevron;

// A filled dot of radius around centre.
void DrawDot(QPainter& p, QPointF centre, qreal radius, const QColor& color);

// The header rectangles of count tabs along the top (or bottom) edge of r, each as wide as its text
// with padding, left to right.
std::vector<QRectF> TabHeaders(const QRectF& r, const QStringList& texts, const QFont& font, qreal height,
                               qreal padding, bool bottom);

// The day and the time of day of a stored TDate, TTime or TDateTime (days since 30 December 1899).
QDate DateOf(double days);
QTime TimeOf(double days);

// A moment written by a Delphi format string (d dd ddd dddd, m mm mmm mmmm, yy yyyy, h hh, n nn,
// s ss, z zzz, am/pm, ampm, / and :, 'quoted' and "quoted" text; m right after an hour is the
// minute), as a date or time edit's Format shows it.
QString DelphiDateTimeText(const QDateTime& moment, const QString& format);

} // namespace fmx::stylepaint
