#pragma once
// What makes the viewer window a desktop tool, beside what it shows by itself: opening files (Ctrl+O,
// dropped files, the recent files), the find bar of the source view (Ctrl+F, F3, Shift+F3, Ctrl+G),
// the structure pane with the selection frame on the form, the form zoom (Ctrl+wheel, Ctrl+plus,
// Ctrl+minus, Ctrl+0), the events popup by keyboard (the context-menu key, Shift+F10) and the about
// box. It joins the window by its signals and public controls and receives the window's keys, wheel
// turns and drops before the widgets under them do.

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QMenu;
class QSplitter;
class QToolButton;
class QWidget;

namespace classlib {
class TComponent;
} // namespace classlib

namespace viewer {

class TFindBar;
class TFormZoom;
class TStructurePane;
class TProjectPane;
class TViewerWindow;

class TDesktopTools : public QObject {
    Q_OBJECT
public:
    explicit TDesktopTools(TViewerWindow& window);
    ~TDesktopTools() override;

    // Controls, named as their objectName.
    QToolButton* bnOpen;
    QMenu* PopupRecent;
    QToolButton* bnStructure;
    QToolButton* bnAbout;
    QLabel* lbZoom;
    TFindBar* pnFind;
    TStructurePane* pnStructure;
    QSplitter* spForm;
    // The project the shown file belongs to: named in the header, its units in the project pane
    // beside the pages (shown with bnProject).
    QLabel* lbProject;
    QToolButton* bnProject;
    TProjectPane* pnProject;
    QSplitter* spMain;
    TFormZoom* FormZoom;

    // Ctrl+O: the file dialog; the chosen file is opened.
    void OpenDialog();
    // Opens path as the command line does and puts it first in the recent files; false when the
    // window refused it.
    bool Open(const QString& path);
    // The recent files into PopupRecent.
    void FillRecentMenu();

    void ShowStructure(bool shown);
    // The object at index of the structure's outline, framed on the form.
    void SelectOnForm(int index);
    // The frame drawn around the selected object's control; null when none is drawn.
    QWidget* SelectionFrame() const { return frame_; }
    // The form text in the source view, line selected (0-based).
    void ShowFormText(int line);

    // The zoom of the shown form in percent; SetZoom keeps it within 25 to 400.
    int Zoom() const;
    void SetZoom(int percent);
    void ZoomStep(int steps);

    // The events popup of the focused control of the form, under it; false when no control of the
    // form has the focus.
    bool OpenEventsForFocus();
    void ShowAbout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPressed(int key, Qt::KeyboardModifiers modifiers);
    void FormLoaded();
    void FileShown();
    // Names the project file (empty: none) in the header and fills the pane with it.
    void ShowProject(const QString& projectFile);
    void RefreshStructure();
    classlib::TComponent* ComponentOfWidget(QWidget* widget) const;
    QWidget* WidgetOfName(const QString& name) const;

    TViewerWindow& window_;
    QPointer<QWidget> frame_;
    bool outlineStale_ = true;
};

} // namespace viewer
