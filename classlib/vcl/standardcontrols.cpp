#include "classlib/vcl/standardcontrols.h"

#include "classlib/vcl/controlkinds.h"
#include "classlib/graphics/picture.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace vcl {

void PaintedWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paint_(p, rect());
}

QString IdentOr(const classlib::TPersistent& p, const char* name, const char* fallback) {
    const QString ident = p.IdentValue(QString::fromLatin1(name));
    return ident.isEmpty() ? QString::fromLatin1(fallback) : ident;
}

QStringList LinesOf(TControl& control, const char* name) {
    if (auto* strings = dynamic_cast<classlib::TStrings*>(control.SubObject(QString::fromLatin1(name))))
        return strings->Lines().ToStringList();
    return {};
}

Qt::Alignment HorizontalAlignment(const QString& alignment) {
    if (alignment == QLatin1String("taRightJustify"))
        return Qt::AlignRight;
    if (alignment == QLatin1String("taCenter"))
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

Qt::Alignment VerticalAlignment(const QString& layout) {
    if (layout == QLatin1String("tlCenter") || layout == QLatin1String("taVerticalCenter"))
        return Qt::AlignVCenter;
    if (layout == QLatin1String("tlBottom") || layout == QLatin1String("taAlignBottom"))
        return Qt::AlignBottom;
    return Qt::AlignTop;
}

QImage GlyphImage(TControl& control, const char* name, int numGlyphs) {
    classlib::TPersistent* bitmap = control.SubObject(QString::fromLatin1(name));
    const classlib::TValue* data = bitmap ? bitmap->Value(QStringLiteral("Data")) : nullptr;
    if (!data || data->type != classlib::TValue::Type::Binary || data->binary.isEmpty())
        return {};
    QImage image = graphics::DecodeBitmapData(data->binary);
    if (image.isNull())
        return {};
    if (numGlyphs > 1 && image.width() >= numGlyphs)
        image = image.copy(0, 0, image.width() / numGlyphs, image.height());
    if (!image.hasAlphaChannel()) {
        // The bottom-left pixel names the colour that VCL leaves out of a glyph.
        image = image.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = image.pixel(0, image.height() - 1);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == key)
                    line[x] = 0;
        }
    }
    return image;
}

namespace {

QString WithoutMnemonics(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i; // "&&" keeps one "&", "&x" keeps x
        result += text[i];
    }
    return result;
}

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

QSize VclTextSize(const QFont& font, const QString& text, int width, bool wrap, bool mnemonics) {
    const QStringList lines = BreakLines(font, mnemonics ? WithoutMnemonics(text) : text, width, wrap);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return QSize(widest, int(lines.size()) * LineHeight(font));
}

void DrawVclText(QPainter& p, const QRect& r, Qt::Alignment alignment, const QString& text, const QFont& font,
                 bool wrap, bool mnemonics) {
    const QStringList lines = BreakLines(font, mnemonics ? WithoutMnemonics(text) : text, r.width(), wrap);
    const QFontMetrics metrics(font);
    const int lineHeight = LineHeight(font);
    const int total = int(lines.size()) * lineHeight;
    int y = r.top();
    if (alignment & Qt::AlignVCenter)
        y += (r.height() - total) / 2;
    else if (alignment & Qt::AlignBottom)
        y += r.height() - total;
    p.setFont(font);
    // The room a Windows cell has above the glyphs that Qt's metrics leave out.
    const int leading = std::max(0, lineHeight - metrics.height());
    for (const QString& line : lines) {
        const int width = metrics.horizontalAdvance(line);
        int x = r.left();
        if (alignment & Qt::AlignRight)
            x = r.right() + 1 - width;
        else if (alignment & Qt::AlignHCenter)
            x = r.left() + (r.width() - width) / 2;
        p.drawText(QPoint(x, y + leading + metrics.ascent()), line);
        y += lineHeight;
    }
}

void DrawBevel(QPainter& p, QRect r, bool raised, int width) {
    const QColor light = ToQColor(clBtnHighlight), dark = ToQColor(clBtnShadow);
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        p.setPen(raised ? light : dark);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(raised ? dark : light);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}

std::span<const ControlKind> StandardControlKinds() {
    static const ControlKind kinds[] = {
        {"TCustomLabel", Create<TCustomLabel>},
        {"TCustomStaticText", Create<TCustomStaticText>},
        {"TCustomEdit", Create<TCustomEdit>},
        {"TCustomLabeledEdit", Create<TCustomLabeledEdit>},
        {"TCustomMemo", Create<TCustomMemo>},
        {"TCustomListBox", Create<TCustomListBox>},
        {"TCheckListBox", Create<TCheckListBox>},
        {"TCustomComboBox", Create<TCustomComboBox>},
        {"TButton", Create<TButton>},
        {"TBitBtn", Create<TGlyphButton>},
        {"TSpeedButton", Create<TGlyphButton>},
        {"TCustomCheckBox", Create<TCustomCheckBox>},
        {"TRadioButton", Create<TRadioButton>},
        {"TCustomPanel", Create<TCustomPanel>},
        {"TCustomFlowPanel", Create<TCustomFlowPanel>},
        {"TCustomGridPanel", Create<TCustomGridPanel>},
        {"TCustomGroupBox", Create<TCustomGroupBox>},
        {"TCustomRadioGroup", Create<TCustomRadioGroup>},
        {"TScrollBox", Create<TScrollBox>},
        {"TBevel", Create<TBevel>},
        {"TShape", Create<TShape>},
        {"TImage", Create<TImage>},
        {"TPaintBox", Create<TPaintBox>},
        {"TSplitter", Create<TSplitter>},
        {"TGauge", Create<TGauge>},
    };
    return kinds;
}

} // namespace vcl
