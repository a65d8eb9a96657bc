#pragma once
// The project the shown file belongs to, as Delphi's Project Manager shows it: named in the header
// ("Projekt: App (Debug, Win32)"), its units and forms in the project pane beside the pages (shown
// with the "Projekt" button), where a double click opens one. A project file opened shows itself in
// the pane, open. The project is the session's.

#include <QObject>
#include <QString>

class QLabel;
class QSplitter;
class QToolButton;

namespace viewer {

class TProjectPane;
class TToolSite;

class TProjectTool : public QObject {
    Q_OBJECT
public:
    explicit TProjectTool(TToolSite& site);

    QLabel* lbProject;
    QToolButton* bnProject;
    TProjectPane* pnProject;
    QSplitter* spMain;

private:
    // The session's project (none: no label, no pane) in the header and the pane.
    void ShowProject();

    TToolSite& site_;
};

} // namespace viewer
