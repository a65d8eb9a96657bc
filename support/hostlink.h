#pragma once
// The host link: a host program hands a running viewer a file by showing a top-level window of the
// class "TF_OPENNEWFORMFILE" whose title is a text, ":" and the file's path ("Datei: /p/Main.fmx").
// The query takes each title once per run, whatever its path names; a host that wants the same file
// shown again changes the title (the text before the colon). The rule for one title is apart from the
// search for the window, so that it runs without a display.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace support {

// The window class of a host window. On X11 the class part of WM_CLASS (its second string, the
// resource class), compared exactly; the instance part (the program's name) does not count, so any
// program may show such a window by its class alone.
inline constexpr char kHostWindowClass[] = "TF_OPENNEWFORMFILE";
// The length of a title read at most, in UTF-16 code units; the rest is not read.
inline constexpr int kHostTitleLength = 254;

// text without the blanks and control characters at its start and end.
QString TrimBlanksAndControls(QStringView text);

// The path a title announces: the text after its first ":", trimmed; without a colon the whole
// title, trimmed. "Datei: /a/b.fmx" -> "/a/b.fmx", "C:\a\b.fmx" -> "\a\b.fmx".
QString PathOfHostTitle(QStringView title);

// The titles taken so far, compared without letter case; a title is added only when absent and the
// list is never shortened.
class THostTitles {
public:
    // The path of title the first time title (cut to kHostTitleLength) is seen; empty afterwards,
    // and for an empty or blank title.
    QString Take(const QString& title);
    bool IsTaken(const QString& title) const;
    const QStringList& Titles() const { return titles_; }

private:
    QStringList titles_;
};

// The title of the first top-level window of the class kHostWindowClass, cut to kHostTitleLength;
// nullopt when there is none. X11 only (also XWayland), through a connection of its own to $DISPLAY,
// whatever platform Qt runs on. The first window of the window manager's client list counts (the
// oldest mapped), else, without a window manager, the lowest mapped child of the root window (or a
// mapped window inside it, as a frame holds its client). The title is _NET_WM_NAME (UTF-8), else
// WM_NAME. Without an X11 display (DISPLAY unset, a pure Wayland session, the connection refused)
// nullopt, said once per run on standard error.
std::optional<QString> FindHostWindowTitle();

// The hand-over query: the path newly announced by a host window, or empty. Its titles are the
// process's own (HostTitles).
QString TakeHostFile();
const THostTitles& HostTitles();

} // namespace support
