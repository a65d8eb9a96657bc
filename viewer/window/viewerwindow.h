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
#include "viewer/window/viewersession.h"
#include "viewer/window/windowtraits.h"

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
class TToolSite;

class TViewerWindow : public QMainWindow {
    Q_OBJECT
public:
    // file: the command line's file; empty: nothing is loaded and the first load opens the open
    // dialog instead (the start from the menu). The window restores its placement (or centres
    // itself); the file is read once the window has been shown for traits.firstLoadDelay. host
    // outlives the window's form: a host that derives from the window frees it (ReleaseForm) first.
    TViewerWindow(const QString& file, const WindowTraits& traits, const engine::Dialect& dialect,
                  TFormHost& host, QWidget* parent = nullptr);
    ~TViewerWindow() override;

protected:
    // What is open: file, form, unit, look and inheritance; the window shows what it reports.
    TViewerSession session_;
    // The unit the source page read since the last load (UnitReading::OncePerForm); empty: none yet.
    QString unitShown_;

public:
    TViewerSession& Session() { return session_; }
    // Where the header shows the file's name: between its rows of buttons.
    QRect FileNameRoom() const;

    // The name of the page shown: the form page's ("DFM") or "PAS".
    QString ActivePage() const;
    // The line drawn as the active line of the source view (0-based).
    int ActiveLine() const;
    bool ActiveLineFollowsCaret() const;

    // Form pane. GetForm: path opened and its form loaded in the look of the RT/DT buttons; false
    // when the file could not be read.
    bool GetForm(const QString& path);
    // The form button (VCL bnDFMClick): the form beside the current file.
    void bnFormClick();
    void rtButtonClick();
    void dtButtonClick();
    // The "Vererbung" button: remembered in the settings, the form reloaded with it.
    void bnInheritClick();
    void AnKlickEventClick(classlib::TObject* sender);
    // The component of form named name; components of a frame (class "TFrame") count too.
    static classlib::TComponent* FindFormComponent(classlib::TComponent* form, const QString& name);
    // "Trotzdem laden": the form that failed to be read, loaded again leaving out what could not be
    // read (each item a "Fehler: " line of the list).
    void bnLoadAnywayClick();

    // Source pane.
    void bnPasClick();
    // The header button and Ctrl+F6: a C++ unit's header from its .cpp or its form, its .cpp from
    // the header.
    void bnHeaderClick();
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
    const QString& LoadedFormPath() const { return session_.LoadedForm(); }
    const WindowTraits& Traits() const { return traits_; }
    TFormHost& Host() const { return host_; }
    // The open dialog, find bar, structure pane, zoom and the keys that reach them.
    TDesktopTools* Desktop() const { return desktop_; }

signals:
    // The file opened was read (TToolSite::fileOpened).
    void fileOpened(const QString& path);
    // A form was loaded and, when created, embedded in the form page.
    void formLoaded();
    // A click on component of the shown form (the one a tile stands for), before its events popup.
    void componentClicked(classlib::TComponent* component);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Frees the shown form through the host, with the main menu it lent the menu bar.
    void ReleaseForm();
    // The page shown, with the PAS and form buttons telling which.
    void ShowPage(QWidget* page);
    // The header and the title name path.
    void ShowFileName(const QString& path);
    void ShowError(const QString& message);
    // Loads path into the source view in its highlighting, with the procedure list of a unit.
    bool ShowSource(const QString& path);
    // After a form was created and embedded (a program's form host adds to it here).
    virtual void FormShown() {}
    // What the window lends its tools, and a program's window its form host; the form button, which
    // a program's look may draw.
    TToolSite& ToolSite() const;
    QToolButton& FormButton() const { return *bnForm; }

private:
    // The window's own controls. The tools reach them through the window's site (TToolSite), tests
    // by their object names (the fixed names, a program's own from its traits).
    QWidget* pnSrc;
    QStackedWidget* nbDetails;
    QWidget* pageForm;
    TMissingPane* pnMissing;
    QToolButton* bnForm;
    TSourcePane* pagePAS;
    // The file opened (the command line's, a dropped, recent or handed-over one).
    const QString& AFile;
    engine::TDFMView& DFMView;
    QLabel* pnFileName;
    QToolButton* bnPas;
    // Shown for a C++ unit: between its .cpp and its header.
    QToolButton* bnHeader;
    QWidget* pnDFMInfo;
    QToolButton* dtButton;
    QToolButton* rtButton;
    // "Vererbung": forms are shown with their ancestors and frames merged from their form files.
    QToolButton* bnInherit;
    QScrollArea* pnDFMBack;
    TEventsMenu* PopEvents;
    // The first load's timer ("Timer1"), a child of the window.
    QTimer Timer1;
    // The hand-over timer ("TimNewWin"): started at the end of the first load when the window takes
    // files from a host program, never stopped.
    QTimer TimNewWin;
    // Of the panes.
    QLabel* Panel2;
    QLabel* Label1;
    QListWidget* lbMissing;
    QToolButton* bnLoadAnyway;
    QMenu* PopupMissing;
    QComboBox* cbProcs;
    QsciScintilla* AdvMemo1;

    QWidget* BuildHeader();
    QWidget* BuildFormPage();
    // False when the file could not be read (or is of no kind that is read).
    bool FirstLoad();
    void SwitchLook(TLook look);
    // The shown file's form loaded in look; the page, list and label show the load.
    engine::FormLoad ShowForm(TLook look);
    void ShowLoad(const engine::FormLoad& load, bool lookSwitch = false);
    void SyncPageButtons();

    const WindowTraits& traits_;
    TFormHost& host_;
    bool shownOnce_ = false;
    const QEvent* lastF12_ = nullptr; // a key press reaches the filter once per widget it visits
    class Site;
    Site* site_ = nullptr;
    TDesktopTools* desktop_ = nullptr;
};

// A program's window entry: settings, then the message for a missing file (exit code 0) or for a
// file the window cannot show (exit code 1), else the window that create makes, until it closes.
// choose: instead of either message, the window without a file (which opens the open dialog).
int RunViewerWindow(const QString& file, const WindowTraits& traits,
                    const std::function<std::unique_ptr<QWidget>(const QString&)>& create, bool choose);

template <typename Window> int RunViewerWindow(const QString& file, const WindowTraits& traits, bool choose) {
    return RunViewerWindow(
        file, traits, [](const QString& shown) { return std::make_unique<Window>(shown); }, choose);
}

} // namespace viewer
