#pragma once
// VCL colours: a TColor is $00BBGGRR for plain colours; with the high byte $FF its low byte is a
// system colour index, drawn here with Windows' default scheme. clNone and clDefault are markers.

#include <QColor>
#include <QString>

namespace vcl {

using TColor = qint64;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;
inline constexpr TColor clBtnFace = qint64(qint32(0xFF00000F));
inline constexpr TColor clWindow = qint64(qint32(0xFF000005));
inline constexpr TColor clWindowText = qint64(qint32(0xFF000008));
inline constexpr TColor clBtnText = qint64(qint32(0xFF000012));
inline constexpr TColor clHighlight = qint64(qint32(0xFF00000D));
inline constexpr TColor clGrayText = qint64(qint32(0xFF000011));
inline constexpr TColor clBtnShadow = qint64(qint32(0xFF000010));
inline constexpr TColor clBtnHighlight = qint64(qint32(0xFF000014));
inline constexpr TColor cl3DDkShadow = qint64(qint32(0xFF000015));
inline constexpr TColor cl3DLight = qint64(qint32(0xFF000016));
inline constexpr TColor clWindowFrame = qint64(qint32(0xFF000006));

// The colour a TColor shows; clNone is transparent, clDefault gives fallback.
QColor ToQColor(TColor color, const QColor& fallback = QColor());

// The value of a colour identifier (clRed, clBtnFace, clWebNavy), without regard to case.
bool IdentToColor(const QString& ident, TColor& color);

// A colour from form text: an identifier or a number ($00BBGGRR as the stream stores it).
bool TextToColor(const QString& text, TColor& color);

} // namespace vcl
