#pragma once
// A form drawn as its window: the client area inside the frame and title bar Windows 10 and 11
// draw, with the form's caption, its icon and the border icons its border style and border icons
// give (--render --frame).

#include "classlib/stringlist.h"

#include <QImage>
#include <QString>

namespace viewer {

struct WindowFrame {
    QString caption;
    QImage icon;             // the form's own icon; null: the application's
    bool border = true;      // false: BorderStyle none, the client area alone
    bool toolWindow = false; // the smaller title bar with the close button only
    bool showIcon = true;    // a dialog's and a tool window's title bar has none
    bool minimize = true, maximize = true, close = true, help = false;
};

// The frame the root's own lines of a form text as read give (Caption, BorderStyle, BorderIcons,
// Icon.Data; VCL's "bsDialog" and FMX's "Single" alike). platform is the FMX view's ("Windows",
// "Mac", "Android", "iPad", "iPhone"; empty for VCL): only a Windows window has this frame, a phone's
// or a tablet's view has none (and the Mac's title bar is not drawn): the client area alone.
WindowFrame FrameOfForm(const classlib::TStringList& text, const QString& platform = {});

// client inside frame: title bar above it, a one-pixel border around both.
QImage DrawWindowFrame(const QImage& client, const WindowFrame& frame);

} // namespace viewer
