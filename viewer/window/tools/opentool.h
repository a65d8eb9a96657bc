#pragma once
// Opening files: the "Öffnen" button and Ctrl+O (the file dialog), files dropped on the window, and
// the recent files under the button's arrow (kept in the settings file).

#include <QObject>

class QMenu;
class QToolButton;

namespace viewer {

class TToolSite;

class TOpenTool : public QObject {
    Q_OBJECT
public:
    explicit TOpenTool(TToolSite& site);
    ~TOpenTool() override;

    QToolButton* bnOpen;
    QMenu* PopupRecent;

    // The file dialog; the chosen file is opened.
    void OpenDialog();
    // Opens path as the command line does and puts it first in the recent files; false when the
    // window refused it.
    bool Open(const QString& path);
    // The recent files into PopupRecent.
    void FillRecentMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TToolSite& site_;
};

} // namespace viewer
