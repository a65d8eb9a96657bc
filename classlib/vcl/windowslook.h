#pragma once
// The look of Windows' own controls for the Qt widgets of VCL forms: push buttons, check boxes,
// radio buttons, edits, combo boxes, scroll bars, track bars, progress bars, tabs, headers, size
// grips, up-down buttons and selections drawn in the colours and sizes Windows 10 draws them at
// 96 dpi, or as Windows 11 or as the classic bevels of a program without a theme manifest.
// Widgets outside a form (the viewer's own window) keep the application's style.

#include <QColor>
#include <QProxyStyle>
#include <QString>

class QPainter;
class QWidget;

namespace vcl {

enum class WindowsLook { Windows10, Windows11, Classic };

// The colours of one look. Classic draws its edges from the bevel colours instead of borders.
struct LookColours {
    QRgb face, border, hotFace, hotBorder, downFace, downBorder, offFace, offBorder, offText;
    QRgb accent;                          // the default button's frame, focus, hot check box
    QRgb box, boxDown, mark, checkedFill; // check boxes and radio buttons (checkedFill: 0 none)
    QRgb editBorder, listBorder, offEditBorder;
    QRgb track, thumb, thumbHot, thumbDown, arrow; // scroll bars and the arrows of combos, up-downs
    QRgb channel, channelBorder, slider, tick;     // track bars
    QRgb progressTrack, progressBorder, progress;
    QRgb tab, tabBorder, tabHot, tabHotBorder, pane;
    QRgb header, headerLine, headerHot, headerDown;
    QRgb groupFrame, grip, selection;
    int radius; // of button, edit and tab corners
    bool bevels;
};

const LookColours& ColoursOf(WindowsLook look);

// The look of every VCL form from now on; the forms shown are drawn again. Windows 10 at first.
void SetWindowsLook(WindowsLook look);
WindowsLook CurrentWindowsLook();
// "Windows10", "Windows11", "Classic" (letter case aside; also "win10", "win11"); false otherwise.
bool WindowsLookFromName(const QString& name, WindowsLook* look);
QString WindowsLookName(WindowsLook look);

// Marks w as the window of a VCL form, whose widgets take the Windows look, and installs the style
// beneath the application's accelerator cues once there is an application.
void MarkWindowsLookRoot(QWidget* w);
// Whether w lies in such a window.
bool TakesWindowsLook(const QWidget* w);
// An edit or list of w without Ctl3D: a one-line border in the window frame colour, in every look.
void SetFlatBorder(QWidget* w, bool flat);

// The style: Windows' controls for widgets that take the look, the base style for the others.
class WindowsLookStyle : public QProxyStyle {
public:
    explicit WindowsLookStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

} // namespace vcl
