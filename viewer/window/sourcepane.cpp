/*
 * Shows one source text at a time in a QScintilla view and holds the user's unsaved edits in
 * memory, by path, in edits_. LoadSource reads the file first, then leaves the view alone, brings
 * back the edit held for it, or shows the text as read; both it and Clear call KeepEdit before
 * they replace the text. FillPasProclist takes slProcList from the text in the view, and
 * cbProcsChange narrows that list into the combo. A choice there ends in GoToLine, which stops the
 * active line from following the caret.
 */
#include "viewer/window/sourcepane.h"

#include "classlib/errors.h"
#include "classlib/streaming/formfile.h"
#include "classlib/textencoding.h"
#include "support/translation.h"
#include "viewer/window/filekinds.h"
#include "viewer/window/sourcelexers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kActiveLineMarker = 0;
constexpr int kActiveLineArrow = 1;

QFont PixelFont(const QString& family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

// Scintilla sizes its fonts in points: pixels at 96 dots per inch.
QFont ScintillaFont(const QString& family, int pixels) {
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    // setPointSizeF keeps the fraction: 13 pixels are 13 * 72 / 96 = 9.75 points.
    font.setPointSizeF(pixels * 72.0 / 96.0);
    return font;
}

} // namespace

Highlight HighlightOf(const QString& path, bool iniHighlighting) {
    // The C++ test comes first and does not depend on iniHighlighting; an .ini file without the
    // INI highlighting falls through to Pascal.
    if (engine::IsUnitFile(path) && engine::LanguageOfFile(path) == engine::UnitLanguage::Cpp)
        return Highlight::Cpp;
    return iniHighlighting && ExtensionIn(path, u".ini"_s) ? Highlight::Ini : Highlight::Pascal;
}

TSourcePane::TSourcePane(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName(u"pnProcs"_s);
    bar->setFixedHeight(23);
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(0, 0, 0, 0);
    cbProcs = new QComboBox(bar);
    cbProcs->setObjectName(u"cbProcs"_s);
    cbProcs->setEditable(true);
    cbProcs->setInsertPolicy(QComboBox::NoInsert);
    cbProcs->setFont(PixelFont(u"Courier New"_s, 12));
    cbProcs->setMaxVisibleItems(30);
    QPalette tip = cbProcs->palette();
    tip.setColor(QPalette::Base, tip.color(QPalette::ToolTipBase));
    cbProcs->setPalette(tip);
    cbProcs->setCompleter(nullptr); // the filter decides what the list holds
    // While the user types, what the filter leaves is shown under the edit, the keys staying there.
    auto* shown = new QCompleter(cbProcs->model(), cbProcs);
    shown->setObjectName(u"cbProcsFiltered"_s);
    // The completer shares the combo's model, which already holds just what the filter left, so it
    // shows every row instead of matching the prefix again.
    shown->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    shown->setCaseSensitivity(Qt::CaseInsensitive);
    shown->setMaxVisibleItems(30);
    shown->popup()->setFont(cbProcs->font());
    cbProcs->lineEdit()->setCompleter(shown);
    shown->popup()->installEventFilter(this); // before the completer's own filter
    connect(shown, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { GoToLine(index.data(Qt::UserRole).toInt()); });
    // The combo is its edit's focus proxy and hands typed keys to it past any event filter: the
    // filter follows the text the user edits, which the filter's own text changes do not signal.
    connect(cbProcs->lineEdit(), &QLineEdit::textEdited, this, &TSourcePane::cbProcsChange);
    connect(cbProcs, &QComboBox::activated, this, &TSourcePane::cbProcsSelect);
    barRow->addWidget(cbProcs, 1);
    layout->addWidget(bar);

    AdvMemo1 = new QsciScintilla(this);
    AdvMemo1->setObjectName(u"AdvMemo1"_s);
    AdvMemo1->setUtf8(true);
    pascalLexer_ = new PascalLexer(AdvMemo1);
    iniLexer_ = new IniLexer(AdvMemo1);
    cppLexer_ = new CppLexer(AdvMemo1);
    AdvMemo1->setLexer(pascalLexer_);
    AdvMemo1->setFolding(QsciScintilla::NoFoldStyle);
    AdvMemo1->setWrapMode(QsciScintilla::WrapNone);
    AdvMemo1->setEdgeMode(QsciScintilla::EdgeLine);
    AdvMemo1->setEdgeColumn(80);
    AdvMemo1->setEdgeColor(QColor(0xE2, 0xE2, 0xE2));
    AdvMemo1->setSelectionBackgroundColor(QColor(0, 0, 0x80));
    AdvMemo1->setSelectionForegroundColor(Qt::white);
    AdvMemo1->setMarginType(0, QsciScintilla::NumberMargin);
    AdvMemo1->setMarginLineNumbers(0, true);
    AdvMemo1->setMarginsFont(ScintillaFont(u"Courier New"_s, 13));
    // Room for six digits, measured in the margin's font, which therefore has to be set first.
    AdvMemo1->setMarginWidth(0, u"000000"_s);
    AdvMemo1->setMarginType(1, QsciScintilla::SymbolMargin);
    AdvMemo1->setMarginWidth(1, 14);
    AdvMemo1->markerDefine(QsciScintilla::Background, kActiveLineMarker);
    AdvMemo1->setMarkerBackgroundColor(QColor(0xC8, 0xDC, 0xFF), kActiveLineMarker);
    AdvMemo1->markerDefine(QsciScintilla::RightTriangle, kActiveLineArrow);
    AdvMemo1->setMarkerBackgroundColor(QColor(0, 0, 0x80), kActiveLineArrow);
    AdvMemo1->setIndicatorForegroundColor(Qt::blue); // links: blue, underlined
    connect(AdvMemo1, &QsciScintilla::cursorPositionChanged, this, [this](int line, int) {
        if (followsCaret_)
            SetActiveLine(line, false);
    });
    layout->addWidget(AdvMemo1, 1);
}

// The view is touched only after the read has succeeded: on failure the text shown, its path and
// its edit stay as they were.
bool TSourcePane::LoadSource(const QString& path, Highlight highlight) {
    // Read as boundedly as a form: a unit linked to an endless device must not hang the window.
    QString text;
    try {
        const classlib::FormFile file(QFile::encodeName(path).toStdString());
        // fromRawData does not copy, so the array is valid only while file lives; DecodeText has
        // to run inside the try block.
        const std::string_view bytes = file.Bytes();
        text = classlib::DecodeText(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    } catch (const classlib::Exception& e) {
        emit failed(tr("Die Datei %1 kann nicht gelesen werden: %2")
                        .arg(path, support::TranslateMessage(e.message())));
        return false;
    }
    // In the order of the enum Highlight, whose value is the index: Pascal 0, Ini 1, Cpp 2.
    QsciLexer* const lexers[] = {pascalLexer_, iniLexer_, cppLexer_};
    QsciLexer* lexer = lexers[int(highlight)];
    // The same file unchanged on disk: the view stays as the user left it (caret, scroll position,
    // edits), so that F12 there and back returns to the same place.
    if (path == shownPath_ && AdvMemo1->lexer() == lexer && diskText_ == text &&
        (AdvMemo1->isModified() || AdvMemo1->text() == text))
        return true;
    // Must come before shownPath_ and diskText_ change, as the edit is stored under the old path
    // with the old disk text. If the same path has new text on disk, the edit stored here no
    // longer matches below and is dropped.
    KeepEdit();
    shownPath_ = path;
    diskText_ = text;
    AdvMemo1->setLexer(lexer);
    // Changing the lexer resets Scintilla's styles, the margin's font among them.
    AdvMemo1->setMarginsFont(ScintillaFont(u"Courier New"_s, 13));
    const auto edit = edits_.constFind(path);
    if (edit != edits_.constEnd() && edit->disk == text) {
        const Edit kept = *edit;
        edits_.erase(edit);
        AdvMemo1->setText(kept.text);
        AdvMemo1->setModified(true);
        AdvMemo1->setCursorPosition(kept.line, kept.index);
        // After the caret, because placing the caret can scroll the view.
        AdvMemo1->setFirstVisibleLine(kept.firstLine);
        return true;
    }
    edits_.remove(path); // made on a text the file no longer has
    AdvMemo1->setText(text);
    AdvMemo1->setModified(false);
    if (followsCaret_)
        SetActiveLine(0, false);
    return true;
}

// Stores diskText_ with the edit, by which LoadSource later tells whether the file still has the
// text the edit was made on. An earlier edit of the path is replaced.
void TSourcePane::KeepEdit() {
    if (shownPath_.isEmpty() || !AdvMemo1->isModified())
        return;
    int line = 0, index = 0;
    AdvMemo1->getCursorPosition(&line, &index);
    edits_.insert(shownPath_, {diskText_, AdvMemo1->text(), line, index, AdvMemo1->firstVisibleLine()});
}

// With shownPath_ empty afterwards, the next LoadSource cannot take the emptied view for a file
// already shown, and KeepEdit stores nothing for it.
void TSourcePane::Clear() {
    KeepEdit();
    AdvMemo1->clear();
    AdvMemo1->setModified(false);
    shownPath_.clear();
    diskText_.clear();
}

// Reads the view, not the file, so the list includes the user's edits and its lines match what is
// shown.
void TSourcePane::FillPasProclist() {
    QStringList lines;
    lines.reserve(AdvMemo1->lines());
    for (int i = 0; i < AdvMemo1->lines(); ++i)
        lines.append(AdvMemo1->text(i));
    slProcList = BuildProcList(lines, AdvMemo1->lexer() == cppLexer_ ? engine::UnitLanguage::Cpp
                                                                     : engine::UnitLanguage::Pascal);
    FillCombo(slProcList);
}

void TSourcePane::ClearProcList() {
    // Emptied as well as the combo, since cbProcsChange fills the combo from it again.
    slProcList.clear();
    FillCombo({});
}

void TSourcePane::FillCombo(const std::vector<ProcEntry>& entries) {
    const QSignalBlocker block(cbProcs);
    cbProcs->clear();
    for (const ProcEntry& entry : entries)
        cbProcs->addItem(entry.heading, entry.line);
    // The first item added to an empty combo becomes current; without these two lines its heading
    // would stand in the edit.
    cbProcs->setCurrentIndex(-1);
    cbProcs->setEditText(QString());
}

void TSourcePane::cbProcsChange() {
    const QString filter = cbProcs->currentText();
    if (filter.isEmpty()) {
        FillCombo(slProcList);
        return;
    }
    const int caret = cbProcs->lineEdit()->cursorPosition(); // where the user types on
    FillCombo(FilterProcList(slProcList, filter));
    // FillCombo emptied the edit, and setEditText leaves the caret at the end: with "Create" and
    // the caret at 2, it would jump to 6.
    cbProcs->setEditText(filter);
    cbProcs->lineEdit()->setCursorPosition(caret);
    if (QCompleter* shown = cbProcs->lineEdit()->completer(); shown && cbProcs->count() > 0) {
        shown->setCompletionPrefix(filter);
        shown->complete();
    } else if (shown) {
        shown->popup()->hide();
    }
}

// While the popup is open it gets the keys, so the combo's own keys for its list (F4, Alt+Down,
// Alt+Up) are caught here. Other keys go on to the completer's filter; Alt+F4 is left out, being
// the key that closes windows.
bool TSourcePane::eventFilter(QObject* watched, QEvent* event) {
    QCompleter* shown = cbProcs->lineEdit()->completer();
    if (event->type() != QEvent::KeyPress || !shown || watched != shown->popup())
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool opens =
        (key->key() == Qt::Key_F4 && !(key->modifiers() & Qt::AltModifier)) ||
        ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && (key->modifiers() & Qt::AltModifier));
    if (!opens)
        return QWidget::eventFilter(watched, event);
    shown->popup()->hide();
    cbProcs->showPopup();
    // Taken: neither the completer nor the popup sees the key.
    return true;
}

void TSourcePane::cbProcsSelect(int index) {
    if (index < 0 || index >= cbProcs->count())
        return;
    GoToLine(cbProcs->itemData(index).toInt());
}

void TSourcePane::GoToLine(int line) {
    AdvMemo1->setFocus();
    followsCaret_ = false; // from the first jump on, the highlighted line stays where it was put
    SetActiveLine(line, true);
    AdvMemo1->update();
}

void TSourcePane::SetActiveLine(int line, bool scroll) {
    activeLine_ = line;
    AdvMemo1->markerDeleteAll(kActiveLineMarker);
    AdvMemo1->markerDeleteAll(kActiveLineArrow);
    AdvMemo1->markerAdd(line, kActiveLineMarker);
    AdvMemo1->markerAdd(line, kActiveLineArrow);
    if (!scroll)
        return;
    const int first = AdvMemo1->firstVisibleLine();
    const int onScreen = int(AdvMemo1->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
    if (line < first || line >= first + onScreen)
        AdvMemo1->setFirstVisibleLine(line);
}

} // namespace viewer
