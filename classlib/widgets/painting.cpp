/*
 * Measures and paints text as Windows sets it, draws small glyphs and frames, and keeps one
 * process-wide flag for whether accelerator underlines show. An event filter on the application
 * sets that flag from the Alt key and schedules a repaint; the proxy style and DrawWindowsText
 * read it while painting. Until InstallAcceleratorCues has run with a QApplication in place,
 * nothing changes the flag and the underlines stay hidden. WindowsTextSize and DrawWindowsText go
 * through the same steps (strip the marks, break into lines, space them by LineHeight), so a
 * measured size matches what is painted; a change to one must be made in the other.
 */
#include "classlib/widgets/painting.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainterPath>
#include <QPolygonF>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

// LineHeight multiplies perEm by the pixel size: Tahoma at 13 pixels gives 13 * 2472 / 2048 =
// 15.69, rounded to 16.
struct CellHeight {
    const char* family;
    double perEm; // ascent plus descent of the Windows font, in ems
};

// Windows' vertical metrics of the vector fonts that stand in under their own names (a bitmap
// font's strike carries its cell height itself).
constexpr CellHeight kCellHeights[] = {
    {"Tahoma", 2472.0 / 2048.0},
};

// The text without its "&" marks; accelerator: where the character marked by a single "&" ended
// up (-1: none).
QString WithoutMnemonics(const QString& text, qsizetype* accelerator = nullptr) {
    QString result;
    result.reserve(text.size());
    if (accelerator)
        *accelerator = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A "&" at the very end has nothing to mark, so it fails this test and stays in the text.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i; // "&&" keeps one "&", "&x" keeps x
            // The first mark wins, and the size of result before the append is the index x will
            // get: "A && &B" becomes "A & B" with accelerator 4.
            if (accelerator && text[i] != QLatin1Char('&') && *accelerator < 0)
                *accelerator = result.size();
        }
        result += text[i];
    }
    return result;
}

// The single flag behind all cues, handed out by reference so that AltWatch can write it; it
// starts as hidden.
bool& AltHeld() {
    static bool held = false;
    return held;
}

// Follows Alt in the program's windows and repaints them when the cues change.
class AltWatch : public QObject {
public:
    using QObject::QObject;

protected:
    // Works out the new state first and acts only when it differs from the stored one, so a
    // repeated Alt press does not repaint every widget again. The event is only observed and goes
    // on to its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        bool shown = AltHeld();
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
                shown = event->type() == QEvent::KeyPress;
            break;
        // After switching away with Alt+Tab the release of Alt goes to another program; without
        // this case the underlines would stay on.
        case QEvent::ApplicationDeactivate:
            shown = false;
            break;
        default:
            break;
        }
        if (shown != AltHeld()) {
            AltHeld() = shown;
            // Any widget may draw an accelerator, so all are updated; update() only schedules the
            // painting, which then reads the flag already stored.
            for (QWidget* w : QApplication::allWidgets())
                w->update();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The application's style with the underlines of accelerators following the cues.
class AcceleratorStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Answered afresh at each query, so Qt's own widgets pick up a change of the flag at their
        // next paint without a new style being set.
        if (hint == SH_UnderlineShortcut)
            return AcceleratorsShown() ? 1 : 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Splits at line breaks first and then wraps each paragraph by itself. Empty paragraphs stay as
// empty lines: "a\n\nb" gives three lines, and an empty text gives one. Without wrap the width is
// not used.
QStringList BreakLines(const QFont& font, const QString& text, int width, bool wrap) {
    QStringList lines;
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (const QString& paragraph : normalized.split(QLatin1Char('\n'))) {
        if (!wrap || paragraph.isEmpty()) {
            lines.append(paragraph);
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        // A word wider than the line is broken inside instead of running past the width.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(width, 1));
            lines.append(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace

bool AcceleratorsShown() {
    return AltHeld();
}

void InstallAcceleratorCues() {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // The mark lives on the application object, so repeated calls install one filter, and with no
    // QApplication the call does nothing.
    if (!app || app->property("loupeAcceleratorCues").toBool())
        return;
    app->setProperty("loupeAcceleratorCues", true);
    app->installEventFilter(new AltWatch(app)); // goes with the application
    // The proxy takes ownership of the style it is given, so it gets a new instance created by
    // name and not the application's current one.
    if (!dynamic_cast<AcceleratorStyle*>(QApplication::style()))
        QApplication::setStyle(new AcceleratorStyle(QStyleFactory::create(QApplication::style()->name())));
}

void InstallStyleBeneathCues(QStyle* beneath) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // beneath belongs to this function from the call on, so it is freed even when there is no
        // application to give it to.
        delete beneath;
        return;
    }
    // Called for the event filter; whatever style it sets is replaced by the next statement.
    // Unlike the cues, the style is set anew on each call.
    InstallAcceleratorCues();
    QApplication::setStyle(new AcceleratorStyle(beneath));
}

int MnemonicFlag() {
    return AcceleratorsShown() ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
}

void PaintedWidget::paintEvent(QPaintEvent*) {
    if (!paint_)
        return;
    QPainter p(this);
    paint_(p, rect());
}

// QRect's right() and bottom() are the last pixels inside, so all four bands lie within r: at 0,0
// with size 10 by 5 they run along x 0 and 9 and y 0 and 4.
void FillFrame(QPainter& p, const QRect& r, const QColor& color) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), color);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), color);
}

void DrawBevel(QPainter& p, QRect r, bool raised, int width) {
    const QColor light(kBevelHighlight), dark(kBevelShadow);
    // Bands, as FillFrame draws them: the bottom and right ones over the corners they share.
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        const QColor topLeft = raised ? light : dark, bottomRight = raised ? dark : light;
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        // The next line goes inside this one. A 10 by 3 rectangle shrinks to 8 by 1, too thin for
        // a second line, and the loop ends whatever width asks for.
        r.adjust(1, 1, -1, -1);
    }
}

int LineHeight(const QFont& font) {
    // pixelSize() is -1 for a font set in points; QFontInfo then supplies the resolved size.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    // Compares the family the font asks for, not the one Qt resolved. The table can only raise the
    // height: Qt's own is the lower bound, so glyphs are not squeezed.
    for (const CellHeight& cell : kCellHeights)
        if (font.family().compare(QLatin1String(cell.family), Qt::CaseInsensitive) == 0)
            return std::max(QFontMetrics(font).height(), int(std::lround(pixels * cell.perEm)));
    return QFontMetrics(font).lineSpacing();
}

// The width returned is that of the widest line, not the width passed in. An empty text still
// measures one line high and 0 wide.
QSize WindowsTextSize(const QFont& font, const QString& text, int width, bool wrap, bool mnemonics) {
    const QStringList lines = BreakLines(font, mnemonics ? WithoutMnemonics(text) : text, width, wrap);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return QSize(widest, int(lines.size()) * LineHeight(font));
}

void DrawWindowsText(QPainter& p, const QRect& r, Qt::Alignment alignment, const QString& text,
                     const QFont& font, bool wrap, bool mnemonics) {
    qsizetype accelerator = -1;
    const QStringList lines =
        BreakLines(font, mnemonics ? WithoutMnemonics(text, &accelerator) : text, r.width(), wrap);
    if (!AcceleratorsShown())
        accelerator = -1;
    const QFontMetrics metrics(font);
    const int lineHeight = LineHeight(font);
    const int total = int(lines.size()) * lineHeight;
    int y = r.top();
    // A text taller than r starts above it when centred: two lines of 16 in a height of 20 begin 6
    // pixels above the top. Nothing is clipped here; that is up to the caller.
    if (alignment & Qt::AlignVCenter)
        y += (r.height() - total) / 2;
    else if (alignment & Qt::AlignBottom)
        y += r.height() - total;
    // The font stays set on the painter after the call, and the text and underline take the pen's
    // current colour.
    p.setFont(font);
    // The room a Windows cell has above the glyphs that Qt's metrics leave out.
    const int leading = std::max(0, lineHeight - metrics.height());
    for (const QString& line : lines) {
        const int width = metrics.horizontalAdvance(line);
        int x = r.left();
        // right() is the last pixel inside, hence the 1: in a width of 100 from 0, a text of 30
        // starts at 70.
        if (alignment & Qt::AlignRight)
            x = r.right() + 1 - width;
        else if (alignment & Qt::AlignHCenter)
            x = r.left() + (r.width() - width) / 2;
        const int baseline = y + leading + metrics.ascent();
        p.drawText(QPoint(x, baseline), line);
        if (accelerator >= 0 && accelerator < line.size()) {
            const int from = x + metrics.horizontalAdvance(line.left(accelerator));
            const int charWidth = metrics.horizontalAdvance(line.mid(accelerator, 1));
            // At least one pixel below the baseline, so the underline does not touch it even if
            // the font reports 0.
            const int under = baseline + std::max(1, metrics.underlinePos());
            p.fillRect(QRect(from, under, std::max(1, charWidth), std::max(1, metrics.lineWidth())),
                       p.pen().color());
        }
        accelerator -= line.size(); // wrapped lines keep every character; a line break counts one more
        y += lineHeight;
    }
}

// The corners are fractions of box, so the tick scales with it: in a 10 by 10 box at 0,0 it runs
// from 1.8,5.2 through 4,7.4 to 8.2,2.8.
void DrawCheckMark(QPainter& p, const QRectF& box, const QColor& color, qreal width) {
    QPainterPath tick;
    tick.moveTo(box.left() + box.width() * 0.18, box.top() + box.height() * 0.52);
    tick.lineTo(box.left() + box.width() * 0.40, box.top() + box.height() * 0.74);
    tick.lineTo(box.left() + box.width() * 0.82, box.top() + box.height() * 0.28);
    p.save();
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    p.restore();
}

void DrawChevron(QPainter& p, QPointF c, qreal size, Qt::ArrowType direction, const QColor& color,
                 qreal width) {
    // The chevron is size across its opening and half that deep: with size 8 the up arrow goes
    // from 4 left and 2 below the centre to 2 above it, then to 4 right and 2 below.
    const qreal h = size / 2, q = size / 4;
    QPolygonF line;
    switch (direction) {
    case Qt::UpArrow:
        line << QPointF(c.x() - h, c.y() + q) << QPointF(c.x(), c.y() - q) << QPointF(c.x() + h, c.y() + q);
        break;
    case Qt::LeftArrow:
        line << QPointF(c.x() + q, c.y() - h) << QPointF(c.x() - q, c.y()) << QPointF(c.x() + q, c.y() + h);
        break;
    case Qt::RightArrow:
        line << QPointF(c.x() - q, c.y() - h) << QPointF(c.x() + q, c.y()) << QPointF(c.x() - q, c.y() + h);
        break;
    // Takes Qt::DownArrow and any other value.
    default:
        line << QPointF(c.x() - h, c.y() - q) << QPointF(c.x(), c.y() + q) << QPointF(c.x() + h, c.y() - q);
        break;
    }
    p.save();
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
    p.restore();
}

void DrawPlaceholder(QPainter& p, const QRect& r, const QFont& font, const QString& text,
                     const QString& name) {
    constexpr QRgb kFill = 0xFFFFFFFF, kFrame = 0xFF808080, kText = 0xFF000000, kName = 0xFF6D6D6D;
    constexpr int kPadding = 2;
    p.save();
    p.fillRect(r, QColor(kFill));
    FillFrame(p, r, QColor(kFrame));
    const QRect inner = r.adjusted(kPadding, 1, -kPadding, -1);
    // Set only after the fill and the frame, which lie partly outside inner; restore() at the end
    // lifts it along with the font and pen.
    p.setClipRect(inner);
    p.setFont(font);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();
    // The name is shown whole in height or not at all: with lines of 14 pixels, r must be at least
    // 30 high, as inner loses one pixel at the top and bottom.
    const bool withName = !name.isEmpty() && inner.height() >= 2 * lineHeight;
    const int total = withName ? 2 * lineHeight : lineHeight;
    // In a box too low for one line the text starts at the top of inner and loses its lower part
    // to the clip, not its upper.
    int y = inner.top() + std::max(0, (inner.height() - total) / 2);
    // Centred while it fits; else from the left edge, cut short at the right with an ellipsis.
    const auto line = [&](const QString& s, QRgb colour) {
        const QString shown = metrics.elidedText(s, Qt::ElideRight, inner.width());
        const int width = metrics.horizontalAdvance(shown);
        const int x = inner.left() + std::max(0, (inner.width() - width) / 2);
        p.setPen(QColor(colour));
        p.drawText(QPoint(x, y + metrics.ascent()), shown);
        // Moves the shared y on, so the order of the calls below is the order of the lines on
        // screen.
        y += lineHeight;
    };
    line(text, kText);
    if (withName)
        line(name, kName);
    p.restore();
}

QString PlaceholderToolTip(const QString& name, const QString& className) {
    return name + QLatin1String(": ") + className;
}

} // namespace widgets
