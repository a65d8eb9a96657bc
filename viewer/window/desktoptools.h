#pragma once
// What makes the viewer window a desktop tool, beside what it shows by itself: the tools of
// tools/ (opening and the recent files, find, structure, zoom, keyboard and about box, project, comparing), attached
// through the window's tool site, with the header's look; their controls and commands by name.

#include <QObject>
#include <QString>

class QLabel;
class QMenu;
class QSplitter;
class QToolButton;
class QWidget;

namespace viewer {

class TCompareTool;
class TFindBar;
class TFindTool;
class TFormZoom;
class TKeyboardTool;
class TOpenTool;
class TProjectPane;
class TProjectTool;
class TStructurePane;
class TStructureTool;
class TToolSite;
class TZoomTool;

class TDesktopTools : public QObject {
    Q_OBJECT
public:
    explicit TDesktopTools(TToolSite& site);

    TOpenTool& Opening;
    TStructureTool& Structure;
    TZoomTool& Zooming;
    TFindTool& Finding;
    TKeyboardTool& Keyboard;
    TProjectTool& Project;
    TCompareTool& Comparing;

    // Controls, named as their objectName.
    QToolButton* const bnOpen;
    QMenu* const PopupRecent;
    QToolButton* const bnStructure;
    QToolButton* const bnAbout;
    QLabel* const lbZoom;
    TFindBar* const pnFind;
    TStructurePane* const pnStructure;
    QSplitter* const spForm;
    TFormZoom* const FormZoom;
    // The project the shown file belongs to: named in the header, its units in the project pane
    // beside the pages (shown with bnProject).
    QLabel* const lbProject;
    QToolButton* const bnProject;
    TProjectPane* const pnProject;
    QSplitter* const spMain;

    // Ctrl+O: the file dialog; the chosen file is opened.
    void OpenDialog();
    // Opens path as the command line does and puts it first in the recent files; false when the
    // window refused it.
    bool Open(const QString& path);
    void FillRecentMenu();

    void ShowStructure(bool shown);
    void SelectOnForm(int index);
    QWidget* SelectionFrame() const;
    void ShowFormText(int line);

    // The zoom of the shown form in percent; SetZoom keeps it within 25 to 400.
    int Zoom() const;
    void SetZoom(int percent);
    void ZoomStep(int steps);

    bool OpenEventsForFocus();
    void ShowAbout();
};

} // namespace viewer
