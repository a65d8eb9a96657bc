#pragma once
// The viewer window both programs share: the header with the file name, the PAS/form buttons and
// the RT/DT buttons; the form page (the created form in a scroll area, the missing panel) and the
// source page; the events popup of a clicked object and the jump into the source; F12 between
// source and form; the placement under "Main" and the first load a moment after the window shows.
// The panes talk to it through signals; what depends on the class library is the form host's.

#include "engine/dfmview.h"
#include "viewer/window/eventsmenu.h"
#include "viewer/window/formhost.h"
#include "viewer/window/missingpane.h"
#include "viewer/window/sourcepane.h"

#include <QMainWindow>
#include <QStringView>
#include <QTimer>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QsciScintilla;

namespace classlib {
class TComponent;
class TObject;
} // namespace classlib

namespace viewer {

class TDesktopTools;

// What a program's window is called and how soon it reads its file.
struct WindowTraits {
    QStringView objectName;     // "F_VCLWindowDisplay"
    QStringView caption;        // "VCLWindowDisplay"
    QStringView formPage;       // "DFM": the form page's name and its button's text
    QStringView formButtonName; // "bnDFM"
    QStringView formButtonHint; // "DFM zeigen"
    QStringView formExtension;  // ".dfm"
    int firstLoadDelay;         // ms after the window was first shown
    QStringView noFileMessage;  // shown when the command line names no file
    QStringView shownKinds;     // the kinds the window shows, the end of UnshownFileMessage
    int handOverInterval;       // ms between the polls for files a host hands over; 0: none taken
    bool iniHighlighting;       // an .ini file in the INI highlighting (FMX shows it as Pascal)
};

class TViewerWindow : public QMainWindow {
    Q_OBJECT
public:
    // file: the command line's file, not empty. The window restores its placement (or centres
    // itself); the file is read once the window has been shown for traits.firstLoadDelay. host
    // outlives the window's form: a host that derives from the window frees it (ReleaseForm) first.
    TViewerWindow(const QString& file, const WindowTraits& traits, const engine::Dialect& dialect,
                  TFormHost& host, QWidget* parent = nullptr);
    ~TViewerWindow() override;

    QString AFile;
    engine::TDFMView DFMView;

    // Controls, named as their objectName; the panes own theirs.
    QLabel* pnFileName;
    QWidget* pnSrc;
    QToolButton* bnPas;
    QToolButton* bnForm;
    QWidget* pnDFMInfo;
    QToolButton* dtButton;
    QToolButton* rtButton;
    // "Vererbung": forms are shown with their ancestors and frames merged from their form files.
    QToolButton* bnInherit;
    QStackedWidget* nbDetails;
    QWidget* pageForm;
    QScrollArea* pnDFMBack;
    TMissingPane* pnMissing;
    TSourcePane* pagePAS;
    TEventsMenu* PopEvents;
    QTimer Timer1;
    // The hand-over timer: started at the end of the first load when the window takes files from a
    // host program, never stopped.
    QTimer TimNewWin;
    // Of the panes.
    QLabel* Panel2;
    QLabel* Label1;
    QListWidget* lbMissing;
    QToolButton* bnLoadAnyway;
    QMenu* PopupMissing;
    QComboBox* cbProcs;
    QsciScintilla* AdvMemo1;

    // The name of the page shown: the form page's ("DFM") or "PAS".
    QString ActivePage() const;
    // The line drawn as the active line of the source view (0-based).
    int ActiveLine() const;
    bool ActiveLineFollowsCaret() const;

    // Form pane. The FMX window shows its forms in a dialect of its own (a frame that takes the
    // form's controls, the look of the form's platform) and overrides these.
    virtual void GetForm(const QString& path);
    // The form button (VCL bnDFMClick): the form beside the current file.
    virtual void bnFormClick();
    virtual void rtButtonClick();
    virtual void dtButtonClick();
    // The "Vererbung" button: remembered in the settings, the form reloaded with it.
    void bnInheritClick();
    void AnKlickEventClick(classlib::TObject* sender);
    // The component of form named name; components of a frame (class "TFrame") count too.
    static classlib::TComponent* FindFormComponent(classlib::TComponent* form, const QString& name);
    // "Trotzdem laden": the form that failed to be read, loaded again leaving out what could not be
    // read (each item a "Fehler: " line of the list).
    void bnLoadAnywayClick();

    // Source pane.
    virtual void bnPasClick();
    // The jump from an events popup item ("OnClick = Button1Click") to its method in the unit; when
    // the unit or the method is missing, the form stays and the info label says so.
    void bnGotoProcClick(const QString& itemText);
    // F12 (VCL ZwischenSourceundDFMwechseln1Click): from the source to the form and back.
    void SwitchSourceAndForm();

    void Timer1Timer();
    // A file a host program newly announces (support/hostlink) replaces the shown one, in the look of
    // the RT/DT buttons; a path that names no file is passed over.
    void TimNewWinTimer();

    // Opens path as the command line's file is opened (Ctrl+O, a dropped file, a recent file): the
    // shown form goes, then the first load's work runs on path. A file of no kind the window shows
    // is refused with the message of the start.
    void OpenFile(const QString& path);
    // The form file of the last load; empty before the first.
    const QString& LoadedFormPath() const { return loadedPath_; }
    const WindowTraits& Traits() const { return traits_; }
    TFormHost& Host() const { return host_; }
    // The open dialog, find bar, structure pane, zoom and the keys that reach them.
    TDesktopTools* Desktop() const { return desktop_; }

signals:
    // A form was loaded and, when created, embedded in the form page.
    void formLoaded();
    // The first load (or an opening) has shown its file: a form, a unit, a project file.
    void fileShown();
    // A click on component of the shown form (the one a tile stands for), before its events popup.
    void componentClicked(classlib::TComponent* component);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Frees the shown form through the host, with the main menu it lent the menu bar.
    void ReleaseForm();
    void ShowPage(QWidget* page);
    // The engine's load of path in the runtime or designtime look: a form read completely is
    // embedded on the form page before its placeholders go to the plug-ins. A file that cannot be
    // read or parsed is shown to the user in a message.
    engine::FormLoad LoadForm(const QString& path, bool runtime);
    void ShowError(const QString& message);

private:
    QWidget* BuildHeader();
    QWidget* BuildFormPage();
    void FirstLoad();
    void ShowFirstFile();
    void ReloadInLook();

    const WindowTraits& traits_;
    TFormHost& host_;
    bool shownOnce_ = false;
    QString loadedPath_;              // the form file of the last load, for "Trotzdem laden"
    const QEvent* lastF12_ = nullptr; // a key press reaches the filter once per widget it visits
    TDesktopTools* desktop_ = nullptr;
};

// The message shown instead of an empty window when file is a folder or of no kind the first load
// shows; empty for a file it shows (or reports as unreadable itself).
QString UnshownFileMessage(const QString& file, const WindowTraits& traits);

// A program's window entry: settings, then the message for a missing file (exit code 0) or for a
// file the window cannot show (exit code 1), else the window that create makes, until it closes.
int RunViewerWindow(const QString& file, const WindowTraits& traits,
                    const std::function<std::unique_ptr<QWidget>(const QString&)>& create);

template <typename Window> int RunViewerWindow(const QString& file, const WindowTraits& traits) {
    return RunViewerWindow(file, traits,
                           [](const QString& shown) { return std::make_unique<Window>(shown); });
}

} // namespace viewer
