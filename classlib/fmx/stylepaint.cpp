/*
 * Turns stored properties into numbers, colours, dates and text, and puts frames, text and dots on
 * a painter, for the style sets' painters to build on. The number and colour readers take a
 * fallback for what the object does not store. DrawText and DrawDot restore the painter they are
 * given, while FrameRect leaves its own pen and brush set, so a caller that needs its old ones
 * must save them first. Nothing here keeps state between calls.
 */
#include "classlib/fmx/stylepaint.h"

#include "classlib/fmx/fmxvalues.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace fmx::stylepaint {

using classlib::TPersistent;

const TPersistent* SubOf(const TPersistent& object, const QString& name) {
    return values::Sub(&object, name);
}

double NumberOf(const TPersistent& object, const QString& path, double fallback) {
    const TPersistent* owner = &object;
    const QStringList parts = path.split(QLatin1Char('.'));
    // Walks every part but the last, so "ValueRange.Value" steps into ValueRange and reads Value
    // there; a missing sub-object ends the walk with a null owner.
    for (qsizetype i = 0; i + 1 < parts.size() && owner; ++i)
        owner = values::Sub(owner, parts[i]);
    return values::FloatValue(owner, parts.last(), fallback);
}

// The prefix carries its own dot ("ValueRange."), as it is joined directly to Min, Max and Value.
// A missing Value counts as Min and so gives 0.
double ValueFraction(const TPersistent& object, const QString& prefix) {
    const double min = NumberOf(object, prefix + QStringLiteral("Min"), 0);
    const double max = NumberOf(object, prefix + QStringLiteral("Max"), 100);
    const double value = NumberOf(object, prefix + QStringLiteral("Value"), min);
    // Keeps an empty or reversed range from reaching the division; written as a negation, it also
    // catches NaN limits.
    if (!(max > min))
        return 0;
    return std::clamp((value - min) / (max - min), 0.0, 1.0);
}

QColor ColorOf(const TPersistent& object, const QString& name, const QColor& fallback) {
    return values::ColorValue(&object, name, fallback.rgba());
}

bool IsVertical(const TPersistent& object) {
    // Comparing only the end accepts a qualified name such as TOrientation.Vertical as well as the
    // bare one.
    return object.IdentValue(QStringLiteral("Orientation"))
        .endsWith(QLatin1String("Vertical"), Qt::CaseInsensitive);
}

void PaintNothing(QPainter&, const StyledView&, const StyleSet&) {}

void FrameRect(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border, qreal radius) {
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Half a pixel in, so that a one-pixel line covers whole pixels.
    const QRectF inner = r.adjusted(0.5, 0.5, -0.5, -0.5);
    // A fully transparent border or fill switches the pen or brush off, so one call can draw just
    // the frame or just the area.
    p.setPen(border.alpha() ? QPen(border, 1) : QPen(Qt::NoPen));
    p.setBrush(fill.alpha() ? QBrush(fill) : QBrush(Qt::NoBrush));
    if (radius > 0)
        p.drawRoundedRect(inner, radius, radius);
    else
        p.drawRect(inner);
}

void DrawText(QPainter& p, const QRectF& r, const QString& text, const TextLook& look) {
    DrawText(p, r, text, look, look.alignment);
}

void DrawText(QPainter& p, const QRectF& r, const QString& text, const TextLook& look,
              Qt::Alignment alignment) {
    if (text.isEmpty() || r.width() <= 0 || r.height() <= 0)
        return;
    p.save();
    p.setFont(look.font);
    p.setPen(look.color);
    // Intersecting keeps the clip the caller has already set, so text cannot spill out of an outer
    // area.
    p.setClipRect(r, Qt::IntersectClip);
    QString shown = text;
    int flags = int(alignment);
    // Wrapping wins over the ellipsis, because eliding shortens the text to a single line of r's
    // width.
    if (look.wordWrap)
        flags |= Qt::TextWordWrap;
    else if (look.ellipsis)
        shown = QFontMetricsF(look.font).elidedText(text, Qt::ElideRight, r.width());
    p.drawText(r, flags, shown);
    p.restore();
}

void DrawDot(QPainter& p, QPointF centre, qreal radius, const QColor& color) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

std::vector<QRectF> TabHeaders(const QRectF& r, const QStringList& texts, const QFont& font, qreal height,
                               qreal padding, bool bottom) {
    std::vector<QRectF> headers;
    const QFontMetricsF metrics(font);
    qreal x = r.left();
    const qreal y = bottom ? r.bottom() - height : r.top();
    for (const QString& text : texts) {
        // Rounding up keeps the text from being cut by a fraction of a pixel: an advance of 41.3
        // with padding 8 gives 42 + 16 = 58. Headers are not fitted to r, so many tabs run past
        // its right edge.
        const qreal width = std::ceil(metrics.horizontalAdvance(text)) + 2 * padding;
        headers.emplace_back(x, y, width, height);
        x += width;
    }
    return headers;
}

QDate DateOf(double days) {
    return QDate(1899, 12, 30).addDays(qint64(std::floor(days)));
}

QTime TimeOf(double days) {
    const double fraction = days - std::floor(days);
    // Rounding can reach a full day of 86400000 ms, which the remainder turns into midnight; 0.5
    // gives 43200000 ms, 12:00.
    return QTime(0, 0).addMSecs(int(std::lround(fraction * 86400000.0)) % 86400000);
}

QString DelphiDateTimeText(const QDateTime& moment, const QString& format) {
    const QLocale locale;
    const QDate date = moment.date();
    const QTime time = moment.time();
    QString text;
    bool afterHour = false; // an m that follows an hour is the minute
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = format.indexOf(c, i + 1);
            // A quote that is never closed takes the rest of the format as literal text.
            text += format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        // Tested before the letter runs, or the m in it would be written as a month.
        if (format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0 ||
            format.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) {
            text += time.hour() < 12 ? locale.amText() : locale.pmText();
            i += format[i + 2] == u'/' ? 5 : 4;
            continue;
        }
        const QChar lower = c.toLower();
        // The length of a run of one letter, in either case, selects the form: d, dd, ddd and dddd
        // are one field each.
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run].toLower() == lower)
            ++run;
        const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
        switch (lower.unicode()) {
        case u'd':
            text += run == 1   ? QString::number(date.day())
                    : run == 2 ? two(date.day())
                    : run == 3 ? locale.dayName(date.dayOfWeek(), QLocale::ShortFormat)
                               : locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
            break;
        case u'm':
            // In "hh:mm mm" the first mm is the minute and, since that m clears afterHour, the
            // second is the month.
            if (afterHour && run <= 2)
                text += run == 1 ? QString::number(time.minute()) : two(time.minute());
            else
                text += run == 1   ? QString::number(date.month())
                        : run == 2 ? two(date.month())
                        : run == 3 ? locale.monthName(date.month(), QLocale::ShortFormat)
                                   : locale.monthName(date.month(), QLocale::LongFormat);
            break;
        case u'y':
            text += run <= 2 ? two(date.year() % 100) : QString::number(date.year());
            break;
        case u'h':
            text += run == 1 ? QString::number(time.hour()) : two(time.hour());
            break;
        case u'n':
            text += run == 1 ? QString::number(time.minute()) : two(time.minute());
            break;
        case u's':
            text += run == 1 ? QString::number(time.second()) : two(time.second());
            break;
        case u'z':
            text += run == 1 ? QString::number(time.msec())
                             : QStringLiteral("%1").arg(time.msec(), 3, 10, QLatin1Char('0'));
            break;
        case u'/':
            // The slash stands for the locale's date separator, told here by whether its short
            // date format contains a dot.
            text += locale.dateFormat(QLocale::ShortFormat).contains(u'.') ? QStringLiteral(".")
                                                                           : QStringLiteral("/");
            break;
        default:
            text += QString(run, c);
            break;
        }
        if (lower.isLetter()) // separators between keep what came before
            afterHour = lower == u'h';
        i += run;
    }
    return text;
}

} // namespace fmx::stylepaint
