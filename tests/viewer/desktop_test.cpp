// The viewer window as a desktop tool, driven by keyboard and mouse as a user drives it, on the
// example project, offscreen: opening by dialog, by drop and from the recent files; the find bar
// and the line to go to; the caret kept over F12; the structure pane and the form selecting each
// other; the events popup by keyboard.

#include "support/settings.h"
#include "tests/testsupport/windowfixture.h"
#include "tests/viewer/modalwatch.h"
#include "tests/viewer/windowparts.h"
#include "viewer/vcl/vclwindow.h"
#include "viewer/window/desktoptools.h"
#include "viewer/window/findbar.h"
#include "viewer/window/formzoom.h"
#include "viewer/window/projectpane.h"
#include "viewer/window/recentfiles.h"
#include "viewer/window/structurepane.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QWheelEvent>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

using testsupport::Ui;

using namespace viewer;
using namespace Qt::Literals::StringLiterals;
using testsupport::ModalWatch;

namespace {

class DesktopTest : public testsupport::WindowFixture {
protected:
    // Waits for activation on top of OpenWindow's own waits, because without an active window
    // there is no focus widget to send keys to. The cast is sound because this fixture uses the
    // default program, VclWindow(), whose create function makes this very class; release passes
    // the ownership on to the pointer returned.
    std::unique_ptr<TF_VCLWindowDisplay> Open(const QString& file) {
        std::unique_ptr<QMainWindow> window = OpenWindow(file);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return std::unique_ptr<TF_VCLWindowDisplay>(static_cast<TF_VCLWindowDisplay*>(window.release()));
    }

    // Where the keyboard's keys go: the focus widget of an open popup, else of the active window.
    static QWidget* KeyTarget() {
        // An open popup takes the keyboard while the window keeps its focus widget, so it has to
        // be asked first. Otherwise an Escape meant for a menu would go to the control behind it.
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    }

    // The target is looked up for each key, since the key before may have moved the focus.
    // ASSERT_NE leaves only this helper: with no target the test is marked failed and goes on.
    static void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = KeyTarget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

    // The whole text goes to the widget that had the focus at the start, even if a character moves
    // it.
    static void Type(const QString& text) {
        QWidget* target = KeyTarget();
        ASSERT_NE(target, nullptr);
        QTest::keyClicks(target, text);
    }

    // Files dropped from a file manager onto the middle of the window.
    static void Drop(TF_VCLWindowDisplay& w, const QStringList& files) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& file : files)
            urls.append(QUrl::fromLocalFile(file));
        mime.setUrls(urls);
        const QPoint center = w.rect().center();
        // As with a real drop, the event goes to the innermost widget under the pointer, with the
        // position in that widget's coordinates. The window itself takes it only where no child
        // lies.
        QWidget* target = w.childAt(center) ? w.childAt(center) : &w;
        const QPoint at = target->mapFrom(&w, center);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        // The enter event has to come first and be accepted: Qt hands a drop to the widget that
        // took the drag.
        QApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        ASSERT_TRUE(drop.isAccepted());
    }

    static QWidget* WidgetOf(TF_VCLWindowDisplay& w, const QString& name) {
        return w.Host().ControlWidget(
            TF_VCLWindowDisplay::FindFormComponent(w.Session().DFMView.FormDyna, name));
    }

    // The full path is in each action's data, so the tests do not depend on how the menu words its
    // entries.
    static QStringList RecentMenu(TF_VCLWindowDisplay& w) {
        QStringList files;
        for (const QAction* action : w.Desktop()->PopupRecent->actions())
            files.append(action->data().toString());
        return files;
    }

    // Gives the zero-based index of the first line at or after from that holds text, or -1. It
    // reads the file on disk, not the view, so the expected line does not come from the code under
    // test.
    static int LineOf(const QString& file, const QString& text, int from = 0) {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        for (int i = from; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return i;
        return -1;
    }

    static int CaretLine(const TF_VCLWindowDisplay& w) {
        int line = 0, index = 0;
        Ui(w).AdvMemo1->getCursorPosition(&line, &index);
        return line;
    }

    // Walks the tree from the top, parents before their children, and takes the first match. A
    // prefix is enough because an item's text may go on after the class name, as with
    // "(Platzhalter)".
    static QTreeWidgetItem* TreeItem(QTreeWidget* tree, const QString& prefix) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0).startsWith(prefix))
                return *it;
        return nullptr;
    }
};

TEST_F(DesktopTest, OpenByDialogAndByDropGoesThroughTheFirstLoadAndFillsTheRecentFiles) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    bool dialogSeen = false;
    {
        ModalWatch watch([&](QDialog* dialog) {
            QTimer::singleShot(0, dialog, [&, dialog] {
                dialogSeen = qobject_cast<QFileDialog*>(dialog) != nullptr;
                Type(Project(u"FrameAddress.dfm"_s));
                Key(Qt::Key_Return);
            });
        });
        Key(Qt::Key_O, Qt::ControlModifier);
    }
    EXPECT_TRUE(dialogSeen);
    // The window manager gives the window the keys back.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(Ui(w).pnFileName->text(), u"FrameAddress.dfm"_s);
    EXPECT_EQ(w->ActivePage(), u"DFM"_s);
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    EXPECT_NE(TF_VCLWindowDisplay::FindFormComponent(w->Session().DFMView.FormDyna, u"EditStreet"_s),
              nullptr);

    // A dropped unit: the source page, as from the command line.
    Drop(*w, {Project(u"MainForm.pas"_s)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ActivePage() == u"PAS"_s; }, kWaitMs));
    EXPECT_EQ(Ui(w).pnFileName->text(), u"MainForm.pas"_s);
    EXPECT_TRUE(Ui(w).bnPas->isChecked());
    EXPECT_GT(Ui(w).cbProcs->count(), 0);
    // F12 then shows the form of the dropped unit, not the one shown before.
    Key(Qt::Key_F12);
    EXPECT_EQ(Ui(w).pnFileName->text(), u"MainForm.dfm"_s);
    EXPECT_NE(TF_VCLWindowDisplay::FindFormComponent(w->Session().DFMView.FormDyna, u"ButtonOK"_s), nullptr);

    EXPECT_EQ(RecentMenu(*w), (QStringList{Project(u"MainForm.pas"_s), Project(u"FrameAddress.dfm"_s),
                                           Project(u"MainForm.dfm"_s)}));
    // A recent file chosen from the menu comes first again.
    w->Desktop()->PopupRecent->actions().at(1)->trigger();
    EXPECT_EQ(Ui(w).pnFileName->text(), u"FrameAddress.dfm"_s);
    EXPECT_EQ(RecentMenu(*w).front(), Project(u"FrameAddress.dfm"_s));
    EXPECT_EQ(RecentMenu(*w).size(), 3);
}

// A form of a project: the header names the project, the project pane lists its units with their
// forms, and a double click opens one; a project file opened shows in the source view with the
// pane open.
TEST_F(DesktopTest, TheProjectIsNamedAndItsPaneListsAndOpensTheUnits) {
    QFile dpr(Project(u"Orders.dpr"_s));
    ASSERT_TRUE(dpr.open(QIODevice::WriteOnly));
    dpr.write("program Orders;\nuses\n  Forms,\n  MainForm in 'MainForm.pas' {FormMain},\n"
              "  FrameAddress in 'FrameAddress.pas' {FrameAddress: TFrame};\nbegin\n"
              "  Application.CreateForm(TFormMain, FormMain);\nend.\n");
    dpr.close();
    auto w = Open(Project(u"MainForm.dfm"_s));
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    TDesktopTools& tools = *w->Desktop();
    EXPECT_TRUE(tools.lbProject->isVisible());
    EXPECT_EQ(tools.lbProject->text(), u"Projekt: Orders"_s);
    ASSERT_TRUE(tools.bnProject->isEnabled());
    EXPECT_FALSE(tools.pnProject->isVisible());
    tools.bnProject->click();
    ASSERT_TRUE(tools.pnProject->isVisible());
    QTreeWidget* tree = tools.pnProject->tvProject;
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), u"MainForm: FormMain *"_s);
    EXPECT_EQ(root->child(1)->text(0), u"FrameAddress: FrameAddress (TFrame)"_s);
    emit tree->itemDoubleClicked(root->child(1), 0);
    EXPECT_EQ(Ui(w).pnFileName->text(), u"FrameAddress.dfm"_s);
    EXPECT_NE(TF_VCLWindowDisplay::FindFormComponent(w->Session().DFMView.FormDyna, u"EditStreet"_s),
              nullptr);

    tools.bnProject->click(); // closed, then opened again by the project file itself
    ASSERT_FALSE(tools.pnProject->isVisible());
    ASSERT_TRUE(tools.Open(Project(u"Orders.dpr"_s)));
    EXPECT_EQ(w->ActivePage(), u"PAS"_s);
    EXPECT_EQ(Ui(w).pnFileName->text(), u"Orders.dpr"_s);
    EXPECT_TRUE(Ui(w).AdvMemo1->text().contains(u"program Orders;"_s));
    EXPECT_TRUE(tools.pnProject->isVisible());
    EXPECT_EQ(tools.lbProject->text(), u"Projekt: Orders"_s);

    // A form of no project: the header names none, and the pane goes.
    ASSERT_TRUE(QFile::remove(Project(u"Orders.dpr"_s)));
    ASSERT_TRUE(tools.Open(Project(u"MainForm.dfm"_s)));
    EXPECT_FALSE(tools.lbProject->isVisible());
    EXPECT_FALSE(tools.pnProject->isVisible());
}

TEST_F(DesktopTest, RecentFilesKeepTheLatestFirstUpToTheLimitAndRefuseWhatTheWindowCannotShow) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    QStringList dropped;
    for (int i = 0; i < kRecentFilesMax + 2; ++i) {
        const QString file = Project(u"Settings"_s + QString::number(i) + u".ini"_s);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Main]\nValue=" + QByteArray::number(i) + "\n");
        f.close();
        Drop(*w, {file});
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return Ui(w).pnFileName->text() == QFileInfo(file).fileName(); }, kWaitMs));
        dropped.prepend(file);
    }
    EXPECT_EQ(RecentMenu(*w), dropped.mid(0, kRecentFilesMax));
    // Dropped again: moved to the front, not listed twice.
    Drop(*w, {dropped[4]});
    ASSERT_TRUE(QTest::qWaitFor([&] { return RecentMenu(*w).front() == dropped[4]; }, kWaitMs));
    EXPECT_EQ(RecentMenu(*w).size(), kRecentFilesMax);
    EXPECT_EQ(RecentMenu(*w).count(dropped[4]), 1);
    // Stored in the settings file, read by the next window.
    EXPECT_EQ(ReadRecentFiles(support::SettingsFilePath()), RecentMenu(*w));

    // A file of no kind the window shows: the message of the start, the shown file stays.
    const QString text = Project(u"readme.txt"_s);
    QFile(text).open(QIODevice::WriteOnly);
    ModalWatch watch;
    Drop(*w, {text});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !watch.messages.isEmpty(); }, kWaitMs));
    EXPECT_TRUE(watch.messages.front().contains(u"kann nicht angezeigt werden"_s));
    EXPECT_EQ(RecentMenu(*w).front(), dropped[4]);
}

// A file that could not be read is not remembered, and the file before it stays first.
TEST_F(DesktopTest, AFileThatCannotBeReadNeverEntersTheRecentFiles) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    ASSERT_EQ(RecentMenu(*w), QStringList{Project(u"MainForm.dfm"_s)});
    const QString broken = Project(u"Broken.dfm"_s);
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no form\n");
    file.close();
    for (const QString& failed : {broken, Project(u"Gone.dfm"_s)}) {
        ModalWatch watch;
        Drop(*w, {failed});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !watch.messages.isEmpty(); }, kWaitMs))
            << failed.toStdString();
        EXPECT_EQ(RecentMenu(*w), QStringList{Project(u"MainForm.dfm"_s)}) << failed.toStdString();
    }
    EXPECT_EQ(ReadRecentFiles(support::SettingsFilePath()), QStringList{Project(u"MainForm.dfm"_s)});
}

TEST_F(DesktopTest, FindBarFindsForwardBackwardByWordAndCaseAndGoesToALine) {
    const QString unit = Project(u"MainForm.pas"_s);
    auto w = Open(unit);
    ASSERT_EQ(w->ActivePage(), u"PAS"_s);
    Ui(w).AdvMemo1->setFocus();
    TFindBar* bar = w->Desktop()->pnFind;

    struct Case {
        const char* text;
        bool matchCase, wholeWord;
        const char* line; // the text of the line found first from the top
    };
    const Case cases[] = {
        {"Order", false, true, "The order entry window"},
        {"Order", true, true, "Result := Format('Order"},
        {"Order", true, false, "FOrders: Integer;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Ui(w).AdvMemo1->setCursorPosition(0, 0);
        Ui(w).AdvMemo1->setFocus();
        Key(Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(bar->isVisible());
        ASSERT_EQ(KeyTarget(), bar->edFind);
        Key(Qt::Key_A, Qt::ControlModifier);
        Type(QString::fromLatin1(c.text));
        bar->cbMatchCase->setChecked(c.matchCase);
        bar->cbWholeWord->setChecked(c.wholeWord);
        Key(Qt::Key_Return);
        EXPECT_EQ(CaretLine(*w), LineOf(unit, QString::fromLatin1(c.line)));
        EXPECT_EQ(Ui(w).AdvMemo1->selectedText().compare(QString::fromLatin1(c.text), Qt::CaseInsensitive),
                  0);
    }

    // F3 and Shift+F3 from the source view, round the ends.
    bar->cbMatchCase->setChecked(true);
    bar->cbWholeWord->setChecked(false);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(KeyTarget(), Ui(w).AdvMemo1);
    Ui(w).AdvMemo1->setCursorPosition(0, 0);
    Key(Qt::Key_F, Qt::ControlModifier);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(u"ButtonOKClick"_s);
    Key(Qt::Key_Escape);
    const int declaration = LineOf(unit, u"procedure ButtonOKClick"_s);
    const int method = LineOf(unit, u"procedure TFormMain.ButtonOKClick"_s);
    const int other = LineOf(unit, u"ButtonOKClick"_s, method + 1); // a use after the method, if any
    Key(Qt::Key_F3);
    EXPECT_EQ(CaretLine(*w), declaration);
    EXPECT_EQ(Ui(w).AdvMemo1->selectedText(), u"ButtonOKClick"_s);
    Key(Qt::Key_F3);
    EXPECT_EQ(CaretLine(*w), method);
    Key(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(CaretLine(*w), declaration);
    Key(Qt::Key_F3, Qt::ShiftModifier); // round the top: the last one
    EXPECT_EQ(CaretLine(*w), other >= 0 ? other : method);

    // Not found: said in the bar, the caret stays.
    const int before = CaretLine(*w);
    Key(Qt::Key_F, Qt::ControlModifier);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(u"NoSuchWordAnywhere"_s);
    Key(Qt::Key_Return);
    EXPECT_EQ(bar->lbFindInfo->text(), u"\"NoSuchWordAnywhere\" nicht gefunden"_s);
    EXPECT_EQ(CaretLine(*w), before);

    // Ctrl+G: the line field, Enter goes there and gives the view the keys.
    Key(Qt::Key_Escape);
    Key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(KeyTarget(), bar->edLine);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(u"60"_s);
    Key(Qt::Key_Return);
    EXPECT_EQ(CaretLine(*w), 59);
    EXPECT_EQ(KeyTarget(), Ui(w).AdvMemo1);
    Key(Qt::Key_G, Qt::ControlModifier);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(u"99999"_s);
    Key(Qt::Key_Return);
    EXPECT_TRUE(bar->lbFindInfo->text().startsWith(u"Zeile 99999 gibt es nicht"_s));
    EXPECT_EQ(CaretLine(*w), 59);
}

TEST_F(DesktopTest, CaretAndScrollPositionSurviveF12WhileTheUnitIsUnchanged) {
    const QString unit = Project(u"MainForm.pas"_s);
    auto w = Open(Project(u"MainForm.dfm"_s));
    Key(Qt::Key_F12);
    ASSERT_EQ(w->ActivePage(), u"PAS"_s);
    ASSERT_EQ(KeyTarget(), Ui(w).AdvMemo1);
    Key(Qt::Key_G, Qt::ControlModifier);
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(u"70"_s);
    Key(Qt::Key_Return);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Ui(w).AdvMemo1->setFirstVisibleLine(50);
    const int first = Ui(w).AdvMemo1->firstVisibleLine();

    Key(Qt::Key_F12);
    ASSERT_EQ(w->ActivePage(), u"DFM"_s);
    Key(Qt::Key_F12);
    ASSERT_EQ(w->ActivePage(), u"PAS"_s);
    int line = 0, index = 0;
    Ui(w).AdvMemo1->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 69);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(Ui(w).AdvMemo1->firstVisibleLine(), first);
    EXPECT_EQ(KeyTarget(), Ui(w).AdvMemo1);

    // Changed on disk: read anew, from the top.
    QFile file(unit);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("\n// changed\n");
    file.close();
    Key(Qt::Key_F12);
    Key(Qt::Key_F12);
    Ui(w).AdvMemo1->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 0);
    EXPECT_TRUE(Ui(w).AdvMemo1->text().contains(u"// changed"_s));
}

TEST_F(DesktopTest, StructurePaneAndFormSelectEachOtherAndPropertiesLeadToTheFormText) {
    const QString form = Project(u"MainForm.dfm"_s);
    auto w = Open(form);
    TDesktopTools& tools = *w->Desktop();
    EXPECT_FALSE(tools.pnStructure->isVisible()); // hidden until asked for
    QTest::mouseClick(tools.bnStructure, Qt::LeftButton);
    ASSERT_TRUE(tools.pnStructure->isVisible());
    QTreeWidget* tree = tools.pnStructure->tvStructure;

    // The tree as the text declares it, placeholders marked.
    ASSERT_NE(TreeItem(tree, u"FormMain: TFormMain"_s), nullptr);
    QTreeWidgetItem* gauge = TreeItem(tree, u"GaugeStock: TGaugeMeter"_s);
    ASSERT_NE(gauge, nullptr);
    EXPECT_TRUE(gauge->text(0).endsWith(u"(Platzhalter)"_s));
    QTreeWidgetItem* street = TreeItem(tree, u"EditStreet: TEdit"_s);
    ASSERT_NE(street, nullptr);
    EXPECT_TRUE(street->parent()->text(0).startsWith(u"FrameAddress1: TFrameAddress"_s));

    // Tree -> form: a click on the item frames its control.
    QTreeWidgetItem* cancel = TreeItem(tree, u"ButtonCancel: TButton"_s);
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->viewport()->width() > 100; }, kWaitMs));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(cancel).center());
    EXPECT_EQ(tree->currentItem(), cancel);
    QWidget* button = WidgetOf(*w, u"ButtonCancel"_s);
    ASSERT_NE(tools.SelectionFrame(), nullptr);
    EXPECT_TRUE(tools.SelectionFrame()->isVisible());
    const QRect framed = tools.SelectionFrame()->geometry();
    const QRect control(button->mapTo(Ui(w).pnDFMBack->widget(), QPoint(0, 0)), button->size());
    EXPECT_TRUE(framed.contains(control)) << framed.x() << "," << framed.y();
    // Its properties as the text gives them.
    QTreeWidget* properties = tools.pnStructure->tvProperties;
    const auto caption = properties->findItems(u"Caption"_s, Qt::MatchExactly);
    ASSERT_EQ(caption.size(), 1);
    EXPECT_EQ(caption.front()->text(1), u"'Cancel'"_s);

    // Form -> tree: a click on a control selects it, and its events popup still comes.
    QWidget* ok = WidgetOf(*w, u"ButtonOK"_s);
    QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(tree->currentItem()->text(0).startsWith(u"ButtonOK: TButton"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
    Key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Ui(w).PopEvents->isVisible(); }, kWaitMs));
    // The frame does not take the clicks: the control under it still gets them.
    EXPECT_EQ(Ui(w).pnDFMBack->widget()->childAt(ok->mapTo(Ui(w).pnDFMBack->widget(), QPoint(4, 4))), ok);

    // A double click on a property: its line in the form text.
    const auto top = properties->findItems(u"Top"_s, Qt::MatchExactly);
    ASSERT_EQ(top.size(), 1);
    const QPoint at = properties->visualItemRect(top.front()).center();
    QTest::mouseClick(properties->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(properties->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(w->ActivePage(), u"PAS"_s);
    EXPECT_EQ(Ui(w).pnFileName->text(), u"MainForm.dfm"_s);
    const int okLine = LineOf(form, u"object ButtonOK: TButton"_s);
    EXPECT_EQ(CaretLine(*w), LineOf(form, u"Top = "_s, okLine));
    // F12 back to the form, F12 again to the unit.
    Key(Qt::Key_F12);
    EXPECT_EQ(w->ActivePage(), u"DFM"_s);
    Key(Qt::Key_F12);
    EXPECT_EQ(Ui(w).pnFileName->text(), u"MainForm.pas"_s);
    EXPECT_TRUE(Ui(w).AdvMemo1->text().startsWith(u"unit MainForm;"_s));

    // The pane's state is remembered for the next window.
    w.reset();
    auto next = Open(form);
    EXPECT_TRUE(next->Desktop()->pnStructure->isVisible());
    EXPECT_TRUE(next->Desktop()->bnStructure->isChecked());
}

TEST_F(DesktopTest, EventsPopupOfTheFocusedControlByKeyboard) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    QWidget* ok = WidgetOf(*w, u"ButtonOK"_s);
    ASSERT_NE(ok, nullptr);
    ok->setFocus(); // as a Tab to it does
    ASSERT_EQ(KeyTarget(), ok);
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Menu, {}}, {Qt::Key_F10, Qt::ShiftModifier}};
    for (const auto& key : keys) {
        Key(key.key, key.modifiers);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
        const QList<QAction*> items = Ui(w).PopEvents->actions();
        ASSERT_EQ(items.size(), 3);
        EXPECT_EQ(items[2]->text(), u"OnClick = ButtonOKClick"_s);
        // Opened under the control, not at the mouse.
        EXPECT_EQ(Ui(w).PopEvents->pos(), ok->mapToGlobal(QPoint(0, ok->height())));
        Key(Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Ui(w).PopEvents->isVisible(); }, kWaitMs));
    }
    // Chosen by keyboard: the jump into the unit.
    Key(Qt::Key_Menu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ActivePage() == u"PAS"_s; }, kWaitMs));
    EXPECT_EQ(w->ActiveLine(), LineOf(Project(u"MainForm.pas"_s), u"procedure TFormMain.ButtonOKClick"_s));
}

TEST_F(DesktopTest, ZoomScalesTheFormByKeysAndWheelAndClicksStillReachItsControls) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    TDesktopTools& tools = *w->Desktop();
    QWidget* ok = WidgetOf(*w, u"ButtonOK"_s);
    ok->setFocus();
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    };
    const Step steps[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 110},
        {Qt::Key_Plus, Qt::ControlModifier, 125},
        {Qt::Key_Minus, Qt::ControlModifier, 110},
        {Qt::Key_0, Qt::ControlModifier, 100},
        {Qt::Key_Minus, Qt::ControlModifier, 90},
        {Qt::Key_Equal, Qt::ControlModifier, 100},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 110},
    };
    for (const Step& step : steps) {
        Key(step.key, step.modifiers);
        EXPECT_EQ(tools.Zoom(), step.zoom);
        EXPECT_EQ(tools.lbZoom->text(), QString::number(step.zoom) + u" %"_s);
    }
    // The limits.
    for (int i = 0; i < 20; ++i)
        Key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(tools.Zoom(), TFormZoom::kMax);
    for (int i = 0; i < 20; ++i)
        Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(tools.Zoom(), TFormZoom::kMin);
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(Ui(w).pnDFMBack->widget()->isAncestorOf(ok)); // back in its scroll area

    // Ctrl+wheel over the form: up zooms in.
    QWidget* viewport = Ui(w).pnDFMBack->viewport();
    const QPoint middle = viewport->rect().center();
    QWheelEvent up(QPointF(middle), QPointF(viewport->mapToGlobal(middle)), {}, QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &up);
    EXPECT_EQ(tools.Zoom(), 110);

    // At 200 %, a click where the button is drawn reaches the button: its events popup comes.
    tools.SetZoom(200);
    QGraphicsView* view = tools.FormZoom->ZoomView();
    ASSERT_TRUE(view->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->viewport()->width() > 400; }, kWaitMs));
    const QPoint inForm = ok->mapTo(ok->window(), QPoint(6, 6));
    EXPECT_EQ(view->transform().m11(), 2.0);
    view->ensureVisible(QRectF(inForm, QSizeF(ok->size())));
    const QPoint drawn = view->mapFromScene(QPointF(inForm));
    ASSERT_TRUE(view->viewport()->rect().contains(drawn));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, drawn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
    EXPECT_EQ(Ui(w).PopEvents->actions().at(2)->text(), u"OnClick = ButtonOKClick"_s);
    Key(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Ui(w).PopEvents->isVisible(); }, kWaitMs));

    // A reload in the other look keeps the zoom, and the view its room.
    const int viewWidth = view->width();
    QTest::mouseClick(Ui(w).dtButton, Qt::LeftButton);
    EXPECT_EQ(tools.Zoom(), 200);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->width(), viewWidth);
    EXPECT_TRUE(tools.FormZoom->FormWidget()->isAncestorOf(WidgetOf(*w, u"ButtonOK"_s)));
}

TEST_F(DesktopTest, AboutBoxByButtonAndF1NamesTheVersionAndTheWindowHasItsIcon) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    EXPECT_FALSE(w->windowIcon().isNull());
    ModalWatch watch;
    QTest::mouseClick(w->Desktop()->bnAbout, Qt::LeftButton);
    w->activateWindow(); // as the window manager does when the box closes
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    Key(Qt::Key_F1);
    // One text from the button and one from F1; the checks below hold for both.
    ASSERT_EQ(watch.messages.size(), 2);
    for (const QString& text : watch.messages) {
        EXPECT_TRUE(text.contains(u"vclloupe</b> Version "_s + QStringLiteral(LOUPE_VERSION)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(u"Lizenz"_s));
    }
}

// The recent files' menu names each file with as much of its folder as tells it from the others of
// its name.
TEST(RecentFiles, NamesShowTheFolderPartThatTellsThemApart) {
    const struct {
        QStringList files;
        QStringList names;
    } cases[] = {
        {{u"/p/app/Unit1.dfm"_s}, {u"Unit1.dfm  (app)"_s}},
        {{u"/p/app/Unit1.dfm"_s, u"/p/lib/Unit1.dfm"_s, u"/p/lib/Main.dfm"_s},
         {u"Unit1.dfm  (app)"_s, u"Unit1.dfm  (lib)"_s, u"Main.dfm  (lib)"_s}},
        {{u"/a/x/forms/Unit1.dfm"_s, u"/b/y/forms/Unit1.dfm"_s, u"/b/z/forms/Unit1.dfm"_s},
         {u"Unit1.dfm  (x/forms)"_s, u"Unit1.dfm  (y/forms)"_s, u"Unit1.dfm  (z/forms)"_s}},
        {{u"/a/forms/Unit1.dfm"_s, u"/b/a/forms/Unit1.dfm"_s},
         {u"Unit1.dfm  (/a/forms)"_s, u"Unit1.dfm  (/b/a/forms)"_s}},
        {{u"/Unit1.dfm"_s}, {u"Unit1.dfm"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecentFileNames(c.files), c.names) << c.files.join(u' ').toStdString();
}

// The form check's findings beside the missing classes: none for the example project; a handler
// taken out of the unit is listed, and a double click shows its line of the form text.
TEST_F(DesktopTest, FindingsOfTheFormCheckAreListedAndLeadToTheirLine) {
    const QString form = Project(u"MainForm.dfm"_s);
    {
        auto clean = Open(form);
        EXPECT_FALSE(clean->findChild<QListWidget*>(u"lbFindings"_s)->isVisible());
        EXPECT_EQ(clean->findChild<QLabel*>(u"Panel2"_s)->text(), u" Unbekannte Klassen"_s);
    }
    const QString unit = Project(u"MainForm.pas"_s);
    QFile file(unit);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    ASSERT_TRUE(text.contains("    procedure ButtonOKClick(Sender: TObject);\r\n"));
    text.replace("    procedure ButtonOKClick(Sender: TObject);\r\n", "");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();

    auto w = Open(form);
    QListWidget* findings = w->findChild<QListWidget*>(u"lbFindings"_s);
    ASSERT_TRUE(findings->isVisible());
    ASSERT_EQ(findings->count(), 1);
    EXPECT_TRUE(findings->item(0)->text().startsWith(u"MainForm.dfm, Zeile 43: F104 ButtonOK: "_s))
        << findings->item(0)->text().toStdString();
    EXPECT_EQ(w->findChild<QLabel*>(u"Panel2"_s)->text(), u" Unbekannte Klassen  |  Befunde (1)"_s);
    EXPECT_TRUE(Ui(w).lbMissing->isVisible()); // the missing class stays beside it
    const QPoint at = findings->visualItemRect(findings->item(0)).center();
    QTest::mouseClick(findings->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(findings->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(w->ActivePage(), u"PAS"_s);
    EXPECT_EQ(Ui(w).pnFileName->text(), u"MainForm.dfm"_s);
    EXPECT_EQ(CaretLine(*w), LineOf(form, u"OnClick = ButtonOKClick"_s));
}

TEST(StructurePane, ValuesAreShownFoldedToWhatTheyHold) {
    using Kind = engine::OutlineProperty::Kind;
    // With its quotes this is 122 characters, which has to stay above kMaxShownValue for the cut
    // to show. The shown text keeps one character less than the limit, so that the ellipsis fits
    // within it.
    const QString longText = u"'"_s + QString(120, u'x') + u"'"_s;
    // Strings count the lines after the opening bracket: 3. Binary data counts bytes, not lines:
    // "0A0B0C0D" and "0E0F}" hold twelve hex digits, so 6. A collection counts its "item" lines,
    // here 2, whatever they contain. A joined text has an empty first value, and its parts are put
    // together with one space between them.
    const struct {
        Kind kind;
        QString value;
        QStringList more;
        QString shown;
    } cases[] = {
        {Kind::Plain, u"8"_s, {}, u"8"_s},
        {Kind::Plain, longText, {}, longText.left(TStructurePane::kMaxShownValue - 1) + u"…"_s},
        {Kind::Strings, u"("_s, {u"'one'"_s, u"'two'"_s, u"'three')"_s}, u"(3 Zeilen)"_s},
        {Kind::Binary, u"{"_s, {u"0A0B0C0D"_s, u"0E0F}"_s}, u"{Binärdaten, 6 Bytes}"_s},
        {Kind::Collection,
         u"<"_s,
         {u"item"_s, u"Width = 4"_s, u"end"_s, u"item"_s, u"end>"_s},
         u"<Sammlung, 2 Einträge>"_s},
        {Kind::Joined, QString(), {u"'a' +"_s, u"'b'"_s}, u"'a' + 'b'"_s},
    };
    for (const auto& c : cases) {
        engine::OutlineProperty property;
        property.kind = c.kind;
        property.value = c.value;
        property.more = c.more;
        EXPECT_EQ(TStructurePane::FoldedValue(property), c.shown) << c.shown.toStdString();
    }
}

} // namespace
