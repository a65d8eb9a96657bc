#include "classlib/vcl/colors.h"

#include "classlib/classes.h"

namespace vcl {

namespace {

// Windows' default scheme, by system colour index (COLOR_SCROLLBAR = 0 ... COLOR_MENUBAR = 30).
constexpr QRgb kSystemColors[] = {
    0xC8C8C8, // clScrollBar
    0x000000, // clBackground
    0x99B4D1, // clActiveCaption
    0xBFCDDB, // clInactiveCaption
    0xF0F0F0, // clMenu
    0xFFFFFF, // clWindow
    0x646464, // clWindowFrame
    0x000000, // clMenuText
    0x000000, // clWindowText
    0x000000, // clCaptionText
    0xB4B4B4, // clActiveBorder
    0xF4F7FC, // clInactiveBorder
    0xABABAB, // clAppWorkSpace
    0x0078D7, // clHighlight
    0xFFFFFF, // clHighlightText
    0xF0F0F0, // clBtnFace
    0xA0A0A0, // clBtnShadow
    0x6D6D6D, // clGrayText
    0x000000, // clBtnText
    0x000000, // clInactiveCaptionText
    0xFFFFFF, // clBtnHighlight
    0x696969, // cl3DDkShadow
    0xE3E3E3, // cl3DLight
    0x000000, // clInfoText
    0xFFFFE1, // clInfoBk
    0xB5D5FF, // (unnamed, index 25)
    0x0066CC, // clHotLight
    0xB9D1EA, // clGradientActiveCaption
    0xD7E4F2, // clGradientInactiveCaption
    0x3399FF, // clMenuHighlight
    0xF0F0F0, // clMenuBar
};

} // namespace

QColor ToQColor(TColor color, const QColor& fallback) {
    if (color == clNone)
        return QColor(Qt::transparent);
    if (color == clDefault)
        return fallback;
    const quint32 value = quint32(color);
    if ((value & 0xFF000000u) == 0xFF000000u) {
        const quint32 index = value & 0xFFu;
        return index < std::size(kSystemColors) ? QColor(kSystemColors[index]) : fallback;
    }
    // $00BBGGRR; the high byte of a palette-relative colour ($02BBGGRR) is ignored.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

bool IdentToColor(const QString& ident, TColor& color) {
    // The identifiers are the schema's constants of TColor: one table for the reader and for us.
    const classlib::TTypeInfo* type = classlib::Schema().FindType(QStringLiteral("TColor"));
    return type && type->ConstantValue(ident, color);
}

bool TextToColor(const QString& text, TColor& color) {
    const QString t = text.trimmed();
    if (IdentToColor(t, color))
        return true;
    bool ok = false;
    const qint64 v = t.startsWith(QLatin1Char('$')) ? t.mid(1).toLongLong(&ok, 16) : t.toLongLong(&ok, 10);
    if (!ok || v < -0x80000000LL || v > 0xFFFFFFFFLL)
        return false;
    color = qint64(qint32(quint32(v)));
    return true;
}

} // namespace vcl
