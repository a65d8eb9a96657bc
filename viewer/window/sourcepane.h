#pragma once
// The source pane of the viewer window: the unit in a highlighted source view, and above it the
// combo of its procedure headings, filtered as the user types; choosing one makes its line the
// active line. The text can be edited to try things out, but is never saved.

#include "viewer/window/proclist.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QsciScintilla;

namespace viewer {

class PascalLexer;
class IniLexer;

class TSourcePane : public QWidget {
    Q_OBJECT
public:
    // name: the page's name, as the window's pages are told apart.
    explicit TSourcePane(const QString& name, QWidget* parent = nullptr);

    std::vector<ProcEntry> slProcList;
    // Controls, named as their objectName.
    QComboBox* cbProcs;
    QsciScintilla* AdvMemo1;

    // The line drawn as the active line of the source view (0-based).
    int ActiveLine() const { return activeLine_; }
    bool ActiveLineFollowsCaret() const { return followsCaret_; }

    // Loads path, highlighted as an INI file or as Pascal; false (after failed) when it cannot be read.
    bool LoadSource(const QString& path, bool ini);
    void FillPasProclist();
    // No procedure list, for a file that is no unit.
    void ClearProcList();
    // The filter, after each change of the text the user types into the combo.
    void cbProcsChange();
    void cbProcsSelect(int index);
    // Focus on the source view, line the active line (in sight); from the first jump on the active
    // line no longer follows the caret.
    void GoToLine(int line);

signals:
    // A file could not be read; message names it and the reason.
    void failed(const QString& message);

private:
    void FillCombo(const std::vector<ProcEntry>& entries);
    void SetActiveLine(int line, bool scroll);

    PascalLexer* pascalLexer_;
    IniLexer* iniLexer_;
    QString shownPath_; // the file the view shows as loaded
    int activeLine_ = -1;
    bool followsCaret_ = true;
};

} // namespace viewer
