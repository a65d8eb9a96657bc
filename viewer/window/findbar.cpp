/*
 * Searches a source view and jumps to its lines from a row of input fields. StartFind and
 * StartGoToLine prefill a field and show the bar; Enter in a field, or a caller, then runs
 * FindNext or GoToLine. Both work on the view's own caret and selection, so no search position is
 * stored here, and both report a failure in lbFindInfo.
 */
#include "viewer/window/findbar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <Qsci/qsciscintilla.h>

namespace viewer {

using namespace Qt::Literals::StringLiterals;

TFindBar::TFindBar(QsciScintilla* view, QWidget* parent) : QWidget(parent), view_(view) {
    setObjectName(u"pnFind"_s);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(new QLabel(tr("Suchen:"), this));
    edFind = new QLineEdit(this);
    edFind->setObjectName(u"edFind"_s);
    edFind->setClearButtonEnabled(true);
    row->addWidget(edFind, 2);
    cbWholeWord = new QCheckBox(tr("Ganzes Wort"), this);
    cbWholeWord->setObjectName(u"cbWholeWord"_s);
    row->addWidget(cbWholeWord);
    cbMatchCase = new QCheckBox(tr("Groß-/Kleinschreibung"), this);
    cbMatchCase->setObjectName(u"cbMatchCase"_s);
    row->addWidget(cbMatchCase);
    row->addSpacing(12);
    row->addWidget(new QLabel(tr("Zeile:"), this));
    edLine = new QLineEdit(this);
    edLine->setObjectName(u"edLine"_s);
    // With a validator set, Enter is signalled only for acceptable input, so an empty field does
    // nothing and toInt() cannot overflow.
    edLine->setValidator(new QIntValidator(1, 99999999, edLine));
    edLine->setMaximumWidth(80);
    row->addWidget(edLine);
    lbFindInfo = new QLabel(this);
    lbFindInfo->setObjectName(u"lbFindInfo"_s);
    row->addWidget(lbFindInfo, 1);
    connect(edFind, &QLineEdit::returnPressed, this, [this] { FindNext(true); });
    connect(edLine, &QLineEdit::returnPressed, this, [this] {
        // After a failed jump the focus stays in the field, so the number can be corrected.
        if (GoToLine(edLine->text().toInt()))
            view_->setFocus();
    });
    hide();
}

void TFindBar::StartFind() {
    QString text = view_->selectedText();
    // The search field has a single line, so a selection over several lines gives way to the word
    // at the caret.
    if (text.isEmpty() || text.contains(u'\n')) {
        int line = 0, index = 0;
        view_->getCursorPosition(&line, &index);
        text = view_->wordAtLineIndex(line, index);
    }
    // With no word at the caret the text sought last stays.
    if (!text.isEmpty())
        edFind->setText(text);
    lbFindInfo->clear();
    show();
    edFind->setFocus();
    edFind->selectAll();
}

void TFindBar::StartGoToLine() {
    int line = 0, index = 0;
    view_->getCursorPosition(&line, &index);
    edLine->setText(QString::number(line + 1));
    lbFindInfo->clear();
    show();
    edLine->setFocus();
    edLine->selectAll();
}

bool TFindBar::FindNext(bool forward) {
    const QString text = edFind->text();
    if (text.isEmpty()) {
        StartFind();
        return false;
    }
    // Backwards, the search starts before the selection, which holds the match found last.
    int line = -1, index = -1;
    // Line and index left at -1 make findFirst start at the caret, which is right for going
    // forward.
    if (!forward && view_->hasSelectedText()) {
        int lineTo = 0, indexTo = 0;
        view_->getSelection(&line, &index, &lineTo, &indexTo);
    }
    // The fixed arguments are: no regular expression, wrap round the end, and unfold the match if
    // it lies in folded text.
    const bool found = view_->findFirst(text, false, cbMatchCase->isChecked(), cbWholeWord->isChecked(), true,
                                        forward, line, index, true);
    lbFindInfo->setText(found ? QString() : tr("\"%1\" nicht gefunden").arg(text));
    return found;
}

bool TFindBar::GoToLine(int line) {
    // The view counts lines from 0: of 3 lines, 1 to 3 are accepted and 3 becomes index 2.
    if (line < 1 || line > view_->lines()) {
        lbFindInfo->setText(tr("Zeile %1 gibt es nicht (1 bis %2)")
                                .arg(QString::number(line), QString::number(view_->lines())));
        return false;
    }
    lbFindInfo->clear();
    view_->setCursorPosition(line - 1, 0);
    view_->ensureLineVisible(line - 1);
    return true;
}

void TFindBar::Close() {
    hide();
    view_->setFocus();
}

} // namespace viewer
