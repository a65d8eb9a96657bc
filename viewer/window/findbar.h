#pragma once
// The find bar under a source view: the text to find (Ctrl+F; Enter and F3 the next match, Shift+F3
// the one before, whole words and letter case on request) and the line to go to (Ctrl+G). Escape
// closes it and gives the view the keys again. It only reads the view; nothing is replaced.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QsciScintilla;

namespace viewer {

class TFindBar : public QWidget {
    Q_OBJECT
public:
    explicit TFindBar(QsciScintilla* view, QWidget* parent = nullptr);

    // Controls, named as their objectName.
    QLineEdit* edFind;
    QCheckBox* cbWholeWord;
    QCheckBox* cbMatchCase;
    QLineEdit* edLine;
    QLabel* lbFindInfo;

    // Ctrl+F: shows the bar with the view's selection (else the word at the caret) to find.
    void StartFind();
    // Ctrl+G: shows the bar, the line field focused.
    void StartGoToLine();
    // F3 (forward) and Shift+F3: the next match from the caret, round the end; false when none.
    bool FindNext(bool forward);
    // Goes to line (1-based) of the view; false when the view has no such line.
    bool GoToLine(int line);
    // Escape: hides the bar, the view focused.
    void Close();

private:
    QsciScintilla* view_;
};

} // namespace viewer
