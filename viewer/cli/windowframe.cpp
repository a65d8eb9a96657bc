/*
 * Paints a Windows-style title bar and border around the picture of a form's client area.
 * FrameOfForm first reads the root's own properties from the form text and settles caption, icon
 * and buttons; DrawWindowFrame then paints from that struct alone and never looks at the text.
 * Buttons are laid out from the right and the caption gets what is left between them and the icon.
 */
#include "viewer/cli/windowframe.h"

#include "classlib/graphics/picture.h"
#include "classlib/textencoding.h"
#include "classlib/widgets/fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// Windows 10's window at 96 dpi: title bar height, caption buttons' width, the border's colour.
constexpr int kTitleHeight = 30, kToolTitleHeight = 22, kButtonWidth = 46, kToolButtonWidth = 28;
const QColor kBorder(0x70, 0x70, 0x70), kGlyph(0x00, 0x00, 0x00);

// The root's own property lines: "BorderStyle = bsDialog" -> {"BorderStyle", "bsDialog"}, with the
// lines a value continues on (Icon.Data's hex) joined.
QHash<QString, QString> RootProperties(const classlib::TStringList& text) {
    QHash<QString, QString> props;
    QString key;
    for (int i = 1; i < text.Count(); ++i) {
        const QString& line = text[i];
        const QString trimmed = line.trimmed();
        if (line.startsWith(u"  "_s) && !line.startsWith(u"   "_s)) {
            // Stop at the first child, or its Caption and the like could be taken for the root's.
            if (trimmed.startsWith(u"object "_s) || trimmed.startsWith(u"inherited "_s) ||
                trimmed.startsWith(u"inline "_s) || trimmed == u"end"_s)
                break;
            const qsizetype eq = trimmed.indexOf(u'=');
            // A line without '=' empties key, so that its continuation lines are dropped rather
            // than joined to an earlier property.
            key = eq < 0 ? QString() : trimmed.left(eq).trimmed();
            if (!key.isEmpty())
                props.insert(key, trimmed.mid(eq + 1).trimmed());
        } else if (line.startsWith(u"   "_s)) {
            if (!key.isEmpty())
                props[key] += trimmed;
        } else {
            break;
        }
    }
    return props;
}

// The standard Windows glyphs of the caption buttons, drawn in a 10 x 10 square around centre.
void DrawGlyph(QPainter& p, const QPoint& centre, char glyph) {
    p.setPen(QPen(kGlyph, 1));
    // Ten pixels from centre - 5: a centre x of 100 covers 95 to 104, since right() is the last
    // pixel inside.
    const QRect box(centre.x() - 5, centre.y() - 5, 10, 10);
    switch (glyph) {
    case '_':
        p.drawLine(box.left(), centre.y(), box.right(), centre.y());
        break;
    case 'o':
        // A one-pixel pen draws an outline one pixel wider and higher than its rectangle, hence
        // the -1.
        p.drawRect(box.adjusted(0, 0, -1, -1));
        break;
    case 'x':
        // Smoothing is for the diagonals only; left on, it would blur the straight lines of the
        // glyphs drawn after.
        p.setRenderHint(QPainter::Antialiasing);
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
        p.setRenderHint(QPainter::Antialiasing, false);
        break;
    case '?': {
        QFont font = p.font();
        // The painter keeps this font, so the caption's font has to be set after the buttons are
        // drawn.
        font.setPixelSize(12);
        p.setFont(font);
        p.drawText(box.adjusted(-4, -4, 4, 4), Qt::AlignCenter, u"?"_s);
        break;
    }
    default:
        break;
    }
}

// The application's icon where the form has none: a small window.
QImage DefaultIcon() {
    QImage icon(16, 16, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.fillRect(1, 2, 14, 12, QColor(0xFF, 0xFF, 0xFF));
    p.fillRect(1, 2, 14, 3, QColor(0x1E, 0x78, 0xD2));
    p.setPen(QColor(0x1E, 0x78, 0xD2));
    p.drawRect(1, 2, 13, 11);
    return icon;
}

} // namespace

WindowFrame FrameOfForm(const classlib::TStringList& text, const QString& platform) {
    static const QStringList kFramedPlatforms = {QString(), u"Windows"_s};
    WindowFrame frame;
    const QHash<QString, QString> props = RootProperties(text);
    frame.caption = classlib::DecodeStringValue(props.value(u"Caption"_s));
    // A missing BorderStyle leaves style empty, which matches no case below: a normal border with
    // all the buttons BorderIcons allows.
    QString style = props.value(u"BorderStyle"_s);
    // Without the prefix "bsDialog" and "Dialog" compare alike.
    if (style.startsWith(u"bs"_s))
        style = style.mid(2);
    frame.border = style.compare(u"None"_s, Qt::CaseInsensitive) != 0 && kFramedPlatforms.contains(platform);
    frame.toolWindow = style.startsWith(u"ToolWin"_s, Qt::CaseInsensitive) ||
                       style.startsWith(u"SizeToolWin"_s, Qt::CaseInsensitive);
    const bool dialog = style.compare(u"Dialog"_s, Qt::CaseInsensitive) == 0;
    // BorderIcons: all three unless the form says otherwise; without the system menu no button.
    const QString icons = props.value(u"BorderIcons"_s, u"[biSystemMenu, biMinimize, biMaximize]"_s);
    const auto has = [&](const char* icon) {
        return icons.contains(QLatin1String(icon), Qt::CaseInsensitive);
    };
    // The other buttons and the icon all hang on this one. With bsDialog and the default icons,
    // only close remains.
    frame.close = has("biSystemMenu");
    frame.showIcon = frame.close && !dialog && !frame.toolWindow;
    frame.minimize = frame.close && has("biMinimize") && !dialog && !frame.toolWindow;
    frame.maximize = frame.close && has("biMaximize") && !dialog && !frame.toolWindow;
    // Help needs a title bar without minimize and maximize; the default icons plus biHelp on a
    // normal form show no help button.
    frame.help = frame.close && has("biHelp") && (dialog || (!frame.minimize && !frame.maximize));
    // Only a value in braces is taken as hex. Otherwise the icon stays null and DefaultIcon is
    // drawn in its place.
    if (QString data = props.value(u"Icon.Data"_s); data.startsWith(u'{')) {
        data.remove(u'{').remove(u'}');
        frame.icon = graphics::DecodeIconData(QByteArray::fromHex(data.toLatin1()));
    }
    return frame;
}

QImage DrawWindowFrame(const QImage& client, const WindowFrame& frame) {
    if (!frame.border)
        return client;
    const int title = frame.toolWindow ? kToolTitleHeight : kTitleHeight;
    const int buttonWidth = frame.toolWindow ? kToolButtonWidth : kButtonWidth;
    // One border pixel on each side plus the title: a 200 x 100 client in a normal frame gives 202
    // x 132.
    QImage window(client.width() + 2, client.height() + title + 2, QImage::Format_RGB32);
    window.fill(Qt::white);
    QPainter p(&window);
    p.drawImage(1, title + 1, client);
    p.setPen(kBorder);
    p.drawRect(window.rect().adjusted(0, 0, -1, -1));
    // the caption buttons from the right: close, maximize, minimize (help instead of the last two)
    QString glyphs;
    if (frame.close)
        glyphs += u'x';
    if (frame.maximize)
        glyphs += u'o';
    if (frame.minimize)
        glyphs += u'_';
    if (frame.help)
        glyphs += u'?';
    // Starts at the right border column and moves left by one button each time. At a window width
    // of 202 the close button is centred at 178 and the next one ends at 155; after the loop,
    // right is the limit for the caption.
    int right = window.width() - 1;
    for (const QChar g : glyphs) {
        DrawGlyph(p, QPoint(right - buttonWidth / 2, 1 + title / 2), char(g.unicode()));
        right -= buttonWidth;
    }
    // the icon and the caption from the left
    int left = 1 + 8;
    if (frame.showIcon) {
        const QImage icon = frame.icon.isNull() ? DefaultIcon() : frame.icon;
        p.drawImage(QRect(left, 1 + (title - 16) / 2, 16, 16), icon);
        left += 16 + 8;
    }
    QFont font(widgets::MapFontFamily(u"Segoe UI"_s, widgets::WindowsFontAliases(), u"Tahoma"_s));
    font.setPixelSize(frame.toolWindow ? 11 : 12);
    p.setFont(font);
    p.setPen(kGlyph);
    // In a narrow window the buttons can reach past left; the width is then 0 instead of negative.
    const QRect text(left, 1, std::max(right - left, 0), title);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(font).elidedText(frame.caption, Qt::ElideRight, text.width()));
    return window;
}

} // namespace viewer
