#pragma once
// The source pane of the viewer window: the unit in a highlighted source view, and above it the
// combo of its procedure headings, filtered as the user types; choosing one makes its line the
// active line. The text can be edited to try things out, but is never saved: an edit stays, also
// when another file was shown meanwhile, until its file changes on disk.

#include "viewer/window/proclist.h"

#include <QHash>
#include <QWidget>
#include <vector>

class QComboBox;
class QsciScintilla;

namespace viewer {

class PascalLexer;
class IniLexer;
class CppLexer;

// How the source view highlights a file: Pascal (units, projects, include files), INI, or C++ (the
// .cpp and headers of C++Builder units).
enum class Highlight { Pascal, Ini, Cpp };
// By the file's extension: a C++ unit's file C++, an .ini file INI where the window has the INI
// highlighting, anything else Pascal.
Highlight HighlightOf(const QString& path, bool iniHighlighting);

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

    // Loads path in the highlighting given; false (after failed) when it cannot be read.
    // An edit of path made on the text still on disk comes back, caret and scroll position with it.
    bool LoadSource(const QString& path, Highlight highlight);
    // Empties the view (an edit is kept for its file).
    void Clear();
    // The procedure list of the unit shown, in its language (C++ when highlighted so).
    void FillPasProclist();
    // The file the view shows; empty before the first.
    const QString& ShownPath() const { return shownPath_; }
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

protected:
    // F4 in the list shown while typing opens the combo's own list, as it does in the edit.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillCombo(const std::vector<ProcEntry>& entries);
    void SetActiveLine(int line, bool scroll);
    // Keeps the edited text of the shown file, if the user changed it.
    void KeepEdit();

    // An edit: the file's text it was made on, the edited text, caret and first visible line.
    struct Edit {
        QString disk;
        QString text;
        int line;
        int index;
        int firstLine;
    };
    QHash<QString, Edit> edits_;
    QString diskText_; // the shown file's text as read

    PascalLexer* pascalLexer_;
    IniLexer* iniLexer_;
    CppLexer* cppLexer_;
    QString shownPath_; // the file the view shows as loaded
    int activeLine_ = -1;
    bool followsCaret_ = true;
};

} // namespace viewer
