#pragma once
// The main window of vclloupe: the form pane shows the created form in the runtime or designtime
// look with the classes it could not create, pops up a clicked control's event handlers and jumps
// into the source pane, which shows the unit with its procedure list. F12 switches the two.

#include "engine/dfmview.h"
#include "viewer/proclist.h"

#include <QMainWindow>
#include <QTimer>
#include <vector>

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

class PascalLexer;
class IniLexer;

class TF_VCLWindowDisplay : public QMainWindow {
    Q_OBJECT
public:
    // file: the command line's file, not empty. The window restores its placement (or centres
    // itself); the file is read once the window has been shown for a second.
    explicit TF_VCLWindowDisplay(const QString& file, QWidget* parent = nullptr);
    ~TF_VCLWindowDisplay() override;

    QString AFile;
    std::vector<ProcEntry> slProcList;
    engine::TDFMView DFMView;

    // Controls, named as their objectName.
    QLabel* pnFileName;
    QWidget* pnSrc;
    QToolButton* bnPas;
    QToolButton* bnDFM;
    QWidget* pnDFMInfo;
    QToolButton* dtButton;
    QToolButton* rtButton;
    QStackedWidget* nbDetails;
    QWidget* pageDFM;
    QWidget* pagePAS;
    QScrollArea* pnDFMBack;
    QWidget* pnMissing;
    QLabel* Panel2;
    QLabel* Label1;
    QListWidget* lbMissing;
    // "Trotzdem laden", in the missing panel's header after a form failed to be read: loads it
    // again, leaving out what could not be read (each item a "Fehler: " line of the list).
    QToolButton* bnLoadAnyway;
    QMenu* PopupMissing;
    QMenu* PopEvents;
    QComboBox* cbProcs;
    QsciScintilla* AdvMemo1;
    QTimer Timer1;

    // The name of the page shown: "DFM" or "PAS".
    QString ActivePage() const;
    // The line drawn as the active line of the source view (0-based).
    int ActiveLine() const { return activeLine_; }
    bool ActiveLineFollowsCaret() const { return followsCaret_; }

    // Form pane.
    void GetForm(const QString& path);
    void bnDFMClick();
    void rtButtonClick();
    void dtButtonClick();
    void AnKlickEventClick(classlib::TObject* sender);
    // The component of form named name; components of a frame (class "TFrame") count too.
    static classlib::TComponent* FindFormComponent(classlib::TComponent* form, const QString& name);
    void FehlendeKlasseninZwischenablagekopieren1Click();
    void bnLoadAnywayClick();

    // Source pane.
    void bnPasClick();
    void FillPasProclist();
    // The filter, after each change of the text the user types into the combo.
    void cbProcsChange();
    void cbProcsSelect(int index);
    // The jump from an events popup item ("OnClick = Button1Click") to its method in the unit; when
    // the unit or the method is missing, the form stays and the info label says so.
    void bnGotoProcClick(const QString& itemText);
    void ZwischenSourceundDFMwechseln1Click();

    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildHeader();
    QWidget* BuildFormPage();
    QWidget* BuildSourcePage();
    void ShowPage(QWidget* page);
    // The engine's load of path in the look of the RT button: a form read completely is embedded
    // on the DFM page before its placeholders go to the plug-ins. A file that cannot be read or
    // parsed is shown to the user in a message.
    engine::FormLoad LoadForm(const QString& path);
    void FreeForm();
    void EmbedForm();
    void FillMissingList();
    void UpdateMissingPanel();
    // The missing panel shown with the list exactly when slMissing has entries.
    void ShowMissingList();
    void ShowInfo(const QString& text);
    void ReloadInLook();
    void OpenEventsPopup(const std::vector<engine::EventMenuItem>& items);
    bool LoadSource(const QString& path, bool ini);
    void FillCombo(const std::vector<ProcEntry>& entries);
    void GoToLine(int line);
    void SetActiveLine(int line, bool scroll);
    void ShowError(const QString& message);

    PascalLexer* pascalLexer_;
    IniLexer* iniLexer_;
    int activeLine_ = -1;
    bool followsCaret_ = true;
    bool shownOnce_ = false;
    QString loadedPath_;              // the form file of the last load, for "Trotzdem laden"
    const QEvent* lastF12_ = nullptr; // a key press reaches the filter once per widget it visits
};

// The program's window entry: settings, then the message for a missing file (exit code 0) or for a
// file the window cannot show (exit code 1), else the window until it closes.
int RunVclWindow(const QString& file);

// The message shown when no file was given.
QString NoFileMessage();
// The message shown instead of an empty window when file is a folder or of no kind the first load
// shows; empty for a file it shows (or reports as unreadable itself).
QString UnshownFileMessage(const QString& file);

} // namespace viewer
