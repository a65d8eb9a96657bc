#pragma once
// "Vergleichen": the shown form against another version of it, a file or one of the last commits of
// its file in git. The changed controls are framed on the form in the colours of --diff -o (the
// old places of removed and moved ones dashed), the text diff lies under the form, and a click on
// a changed control shows its changes there. The comparison ends with the next load.

#include "engine/formdiff.h"
#include "viewer/cli/diffpicture.h"

#include <QObject>
#include <QPointer>
#include <vector>

class QMenu;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace classlib {
class TComponent;
} // namespace classlib

namespace viewer {

class TFormZoom;
class TToolSite;

class TCompareTool : public QObject {
    Q_OBJECT
public:
    TCompareTool(TToolSite& site, TFormZoom& zoom);
    ~TCompareTool() override;

    QToolButton* bnCompare;
    // "Mit Datei vergleichen …", the last commits of the shown form's file, "Vergleich beenden".
    QMenu* PopupCompare;
    // The text diff, or why there is none.
    QPlainTextEdit* pnCompare;

    // The shown form against version (a form file, or "REV:path"); false when version cannot be
    // read, which the pane then says.
    bool CompareWith(const QString& version);
    void EndComparison();
    bool Comparing() const { return comparing_; }
    const engine::FormDiff& Diff() const { return diff_; }
    // The frames on the shown form: the changed controls where they are, and the old places of
    // those removed or moved (old true), in the form widget's coordinates.
    struct ShownFrame {
        DiffFrame frame;
        bool old;
    };
    const std::vector<ShownFrame>& Frames() const { return frames_; }
    QWidget* Overlay() const { return overlay_; }
    // The changes of the object named name, selected in the pane; false when it has none.
    bool ShowChangesOf(const QString& name);
    void FillMenu();
    void CompareWithFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FormWidget() const;

    TToolSite& site_;
    TFormZoom& zoom_;
    bool comparing_ = false;
    engine::FormDiff diff_;
    std::vector<ShownFrame> frames_;
    std::vector<int> firstLines_; // each change's first line in the pane
    QPointer<QWidget> overlay_;
};

} // namespace viewer
