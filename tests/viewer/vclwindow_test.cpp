// The viewer window driven as a user drives it, on the example project, offscreen.

#include "auxwin/showimglist.h"
#include "classlib/vcl/control.h"
#include "classlib/vcl/vcllibrary.h"
#include "plugins/pluginlist.h"
#include "support/hostlink.h"
#include "support/settings.h"
#include "support/translation.h"
#include "tests/testsupport/corpus.h"
#include "tests/testsupport/tempfiles.h"
#include "tests/testsupport/windowfixture.h"
#include "tests/viewer/modalwatch.h"
#include "tests/viewer/windowparts.h"
#include "tests/viewer/windowtexts.h"
#include "viewer/vcl/vclwindow.h"
#include "viewer/window/desktoptools.h"
#include "viewer/window/recentfiles.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using testsupport::Ui;

using namespace viewer;
using namespace Qt::Literals::StringLiterals;
using testsupport::ModalWatch;

namespace {

// A copy of the example project and a configuration folder of its own for each test.
class VclWindowTest : public testsupport::WindowFixture {
protected:
    // Opens the window on file and waits for the first load to have happened; before runs first.
    std::unique_ptr<TF_VCLWindowDisplay> Open(const QString& file,
                                              const std::function<void(TF_VCLWindowDisplay&)>& before = {}) {
        // OpenWindow comes from the base fixture and hands the window over as a plain QMainWindow,
        // so the hook casts it back before passing it on. Whatever before sets, such as a plug-in
        // list, is in place when the first load runs.
        std::unique_ptr<QMainWindow> window = OpenWindow(file, [&](QMainWindow& w) {
            if (before)
                before(static_cast<TF_VCLWindowDisplay&>(w));
        });
        // Ownership passes through release() because unique_ptr has no downcast. The static_cast
        // is unchecked and relies on the fixture having created a TF_VCLWindowDisplay.
        return std::unique_ptr<TF_VCLWindowDisplay>(static_cast<TF_VCLWindowDisplay*>(window.release()));
    }

    // Looks a component up by the name it has now, which can differ from the one in the form file:
    // a placeholder may be called GaugeStock2 or AAA_OKButton. The result is null when nothing has
    // that name, and several tests rely on that. It belongs to the form shown now, so look it up
    // again after a reload.
    static classlib::TComponent* Find(TF_VCLWindowDisplay& w, const QString& name) {
        return TF_VCLWindowDisplay::FindFormComponent(w.Session().DFMView.FormDyna, name);
    }

    // The first component of the shown form whose name begins with prefix (tiles are numbered).
    static classlib::TComponent* FindPrefix(TF_VCLWindowDisplay& w, const QString& prefix) {
        // With no form loaded the loop condition fails at once and the result is null, the same
        // answer as for a form without a matching component.
        classlib::TComponent* form = w.Session().DFMView.FormDyna;
        for (int i = 0; form && i < form->ComponentCount(); ++i)
            if (form->Components(i)->Name().startsWith(prefix))
                return form->Components(i);
        return nullptr;
    }

    // Accepts null and non-visual components, because dynamic_cast turns both into null.
    // WidgetOf(Find(...)) can therefore be written in one go and the result checked once.
    static QWidget* WidgetOf(classlib::TComponent* component) {
        auto* control = dynamic_cast<vcl::TControl*>(component);
        return control ? control->Widget() : nullptr;
    }

    // A user's click on a control of the shown form.
    static void ClickOn(TF_VCLWindowDisplay& w, classlib::TComponent* component) {
        // A fatal assertion in a helper returns from the helper alone. The calling test is marked
        // as failed but goes on with its next statement.
        ASSERT_NE(component, nullptr);
        QWidget* widget = WidgetOf(component);
        ASSERT_NE(widget, nullptr);
        // The form can be larger than the scroll area, so the control is scrolled into view first.
        // The click position that follows is in the widget's own coordinates, just inside its
        // top-left corner.
        Ui(w).pnDFMBack->ensureWidgetVisible(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
    }

    // A user's choice of the item itemText in the events popup that a click on component opens.
    static void ChooseHandler(TF_VCLWindowDisplay& w, const QString& component, const QString& itemText) {
        // Opens the popup by a click on the component, waits for it, finds the entry by its exact
        // text, clicks it and waits for the popup to close. It does not wait for the jump itself,
        // so callers that expect a page change wait for that separately.
        ClickOn(w, Find(w, component));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
        const QList<QAction*> items = Ui(w).PopEvents->actions();
        const auto item =
            std::find_if(items.begin(), items.end(), [&](QAction* a) { return a->text() == itemText; });
        ASSERT_NE(item, items.end()) << itemText.toStdString();
        // The click goes to the popup at the middle of the entry's rectangle, so the menu itself
        // decides which entry was hit. Calling trigger() on the action would skip that part of the
        // path.
        QTest::mouseClick(Ui(w).PopEvents, Qt::LeftButton, {},
                          Ui(w).PopEvents->actionGeometry(*item).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Ui(w).PopEvents->isVisible(); }, kWaitMs));
    }

    // Replaces the first occurrence of from in the project's unit.
    void EditUnit(const QString& from, const QString& to) {
        // Works on the test's own copy of the project. The whole unit is read and the file closed
        // before it is opened again with truncation, since the new text can be shorter: PlaceOrder
        // is three letters shorter than ButtonOKClick, and without truncation the file would keep
        // three stale bytes at its end.
        QFile file(Project(u"MainForm.pas"_s));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        // The search takes the first match, so callers pass the name qualified with its class. The
        // declaration inside a Pascal class has no such qualifier, and so the edit lands on the
        // implementation.
        const qsizetype at = text.indexOf(from);
        ASSERT_GE(at, 0) << from.toStdString();
        text.replace(at, from.size(), to);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // Where the keyboard's keys go: the focus widget of an open popup, else of the active window.
    static QWidget* KeyTarget() {
        // Qt gives key presses to an open popup before the active window, so the popup is asked
        // first. A popup without a focused child takes the keys itself. The result can be null
        // when nothing has the focus.
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup->focusWidget() ? popup->focusWidget() : popup;
        return QApplication::focusWidget();
    }

    // Shows the designtime look and opens the image list window by its tile; act does what the user
    // does there, then the window is closed. The texts of the message boxes shown meanwhile.
    QStringList InImageListWindow(TF_VCLWindowDisplay& w,
                                  const std::function<void(auxwin::TF_ShowImgList&)>& act) {
        QTest::mouseClick(Ui(w).dtButton, Qt::LeftButton);
        bool shown = false;
        // The watch has to exist before the tile is clicked, because the dialog runs inside that
        // click. It also collects the message texts that are returned at the end.
        ModalWatch watch([&](QDialog* dialog) {
            // The work is put off to the dialog's own event loop, since the dialog is only just
            // opening when the watch reports it. The pointer is captured by value because the
            // parameter is gone when the timer fires; the other captures may be references, as the
            // function does not return before the dialog has closed.
            QTimer::singleShot(0, dialog, [&, dialog] {
                auto* images = dynamic_cast<auxwin::TF_ShowImgList*>(dialog);
                shown = images != nullptr;
                if (images)
                    act(*images);
                QTest::mouseClick(dynamic_cast<auxwin::TF_ShowImgList*>(dialog)->BitBtn1, Qt::LeftButton);
            });
        });
        // This call returns after the image list window has been closed again. By then act has
        // run, and shown tells whether the expected kind of dialog opened.
        ClickOn(w, FindPrefix(w, u"Du_TImageList_"_s));
        EXPECT_TRUE(shown);
        return watch.messages;
    }

    // Types folder into the export folder's edit, replacing its text, as a user does.
    static void TypeFolder(auxwin::TF_ShowImgList& images, const QString& folder) {
        // The click gives the edit the focus, which the next check confirms. Ctrl+A then selects
        // the folder already offered there, so that the typed text replaces it instead of being
        // inserted into it.
        QTest::mouseClick(images.edDir, Qt::LeftButton);
        ASSERT_EQ(KeyTarget(), images.edDir);
        QTest::keyClick(KeyTarget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(KeyTarget(), folder);
        ASSERT_EQ(images.edDir->text(), folder);
    }

    // Mouse events of a list go to its viewport, and visualItemRect is given in the viewport's
    // coordinates. Without modifiers a click selects the one image; with Ctrl it adds the image to
    // the selection.
    static void ClickImage(auxwin::TF_ShowImgList& images, int index, Qt::KeyboardModifiers modifiers = {}) {
        QListWidget* list = images.lbImg;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualItemRect(list->item(index)).center());
    }

    // Builds the German summary in its plural wording, so it fits two or more names. One image
    // reads differently, with "Bild wurde" in place of "Bilder wurden".
    static QString ExportMessage(const QString& folder, const QStringList& names) {
        return QString::number(names.size()) + u" Bilder wurden exportiert.\n\nVerzeichnis: "_s + folder +
               u"\nDateien: "_s + names.join(u", "_s);
    }

    // Returns the zero-based number of the first line containing text, the same counting as
    // ActiveLine. The text has to be specific enough: a method's bare name would already match its
    // declaration in the class. A text not found, or a file that cannot be read, gives -1.
    static int LineOf(const QString& file, const QString& text) {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(text))
                return i;
        return -1;
    }
};

TEST_F(VclWindowTest, StartsWithTheFormAndListsItsPlaceholderClasses) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    EXPECT_EQ(w->windowTitle(), u"MainForm.dfm - vclloupe"_s);
    EXPECT_EQ(w->ActivePage(), u"DFM"_s);
    EXPECT_EQ(Ui(w).pnFileName->text(), u"MainForm.dfm"_s);
    EXPECT_TRUE(Ui(w).bnForm->isChecked());
    EXPECT_TRUE(Ui(w).rtButton->isChecked());
    EXPECT_EQ(Ui(w).bnPas->toolTip(), u"Source zeigen"_s);
    EXPECT_EQ(Ui(w).dtButton->toolTip(), u"Formular im Designtime-Modus zeigen"_s);

    // The form sits at the scroll area's top-left corner with its own size.
    QWidget* form = WidgetOf(w->Session().DFMView.FormDyna);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Ui(w).pnDFMBack->widget(), form);
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    // Its client area: the window's width less the frame of a sizeable window (16 pixels).
    EXPECT_EQ(form->width(), dynamic_cast<vcl::TControl*>(w->Session().DFMView.FormDyna)->Width() - 16);

    EXPECT_EQ(Ui(w).Panel2->text(), u" Unbekannte Klassen"_s);
    QStringList missing;
    // The list widget is read entry by entry because a missing class has to appear on screen, not
    // just in the session's data.
    for (int i = 0; i < Ui(w).lbMissing->count(); ++i)
        missing.append(Ui(w).lbMissing->item(i)->text());
    EXPECT_TRUE(missing.contains(u"TGaugeMeter"_s)) << missing.join(u',').toStdString();

    // vclloupe takes no files from a host: its hand-over timer is never started, and its handler does
    // not even ask for a host window.
    EXPECT_FALSE(Ui(w).TimNewWin->isActive());
    // The host titles are noted before the timer's handler is called by hand. If the handler asked
    // for a host window, the list would differ afterwards.
    const QStringList taken = support::HostTitles().Titles();
    w->TimNewWinTimer();
    EXPECT_EQ(support::HostTitles().Titles(), taken);
    EXPECT_EQ(w->LoadedFormPath(), Project(u"MainForm.dfm"_s));
}

// With nothing missing, the list is hidden and the heading is emptied, while the info label stays
// visible because clicks on the form still write to it.
TEST_F(VclWindowTest, AFormWithoutMissingClassesShrinksTheMissingPanelToItsInfoLabel) {
    auto w = Open(Project(u"FrameAddress.dfm"_s));
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    EXPECT_EQ(Ui(w).lbMissing->count(), 0);
    EXPECT_FALSE(Ui(w).lbMissing->isVisible());
    EXPECT_TRUE(Ui(w).Panel2->text().isEmpty());
    EXPECT_TRUE(Ui(w).Label1->isVisible());
}

// A form that fails to be read offers "Trotzdem laden", which shows it without what could not be read
// and lists each item left out.
TEST_F(VclWindowTest, LoadAnywayShowsTheFormWithoutWhatCouldNotBeRead) {
    QFile file(Project(u"Broken.dfm"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("object Broken: TBroken\n  Caption = 'Broken'\n  object Edit1: TEdit\n    Sparkle = 1\n"
               "    Text = 'kept'\n  end\nend\n");
    file.close();
    auto w = Open(file.fileName());
    ASSERT_TRUE(Ui(w).bnLoadAnyway->isVisible());
    EXPECT_EQ(Ui(w).bnLoadAnyway->text(), u"Trotzdem laden"_s);
    ASSERT_EQ(Ui(w).lbMissing->count(), 1);
    const QString error = u"Fehler: Line 4: Error reading Edit1.Sparkle: Property Sparkle does not exist"_s;
    EXPECT_EQ(Ui(w).lbMissing->item(0)->text(), error);

    // The button repeats the load in the lenient way. The form now appears, the button goes away
    // and the error stays listed once, as the record of what was left out.
    QTest::mouseClick(Ui(w).bnLoadAnyway, Qt::LeftButton);
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    EXPECT_EQ(Ui(w).pnDFMBack->widget(), WidgetOf(w->Session().DFMView.FormDyna));
    EXPECT_EQ(Find(*w, u"Edit1"_s)->StrValue(u"Text"_s), u"kept"_s);
    EXPECT_FALSE(Ui(w).bnLoadAnyway->isVisible());
    ASSERT_EQ(Ui(w).lbMissing->count(), 1);
    EXPECT_EQ(Ui(w).lbMissing->item(0)->text(), error);
    EXPECT_FALSE(w->Session().DFMView.Lenient); // the next load reads as usual again
}

TEST_F(VclWindowTest, PlugInsThatSupplyNothingAreListedOnceAsErrors) {
    QTemporaryDir folder;
    QFile junk(folder.filePath(u"VCLJunk.so"_s));
    // The file has the name of a library but plain text as its content, so loading it is bound to
    // fail. The check on the written size makes sure that it is not simply empty.
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly) && junk.write("not a library") > 0);
    junk.close();
    // The window gets a bare pointer to this list, so the list is declared before the window.
    // Locals are destroyed in reverse order, and the list therefore outlives the window.
    plugins::TPlugInList plugIns;
    plugIns.Load(folder.path(), u"VCL"_s);
    // The plug-in list has to be set in the hook that runs before the first load. Set after Open,
    // it would miss the load whose report is checked here.
    auto w = Open(Project(u"MainForm.dfm"_s),
                  [&](TF_VCLWindowDisplay& window) { window.Session().DFMView.Lists.PlugIns = &plugIns; });
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr); // the form loads all the same
    // Reads the list widget afresh on each call, so the same lambda serves for the state before
    // and after the reload.
    const auto listed = [&] {
        QStringList entries;
        for (int i = 0; i < Ui(w).lbMissing->count(); ++i)
            entries.append(Ui(w).lbMissing->item(i)->text());
        return entries;
    };
    // The first reading is kept so that a failed check can print the whole list. The filter counts
    // the entries containing the message, and a count of one shows that the plug-in was reported
    // and not repeated.
    const QStringList first = listed();
    EXPECT_EQ(first.filter(u"Fehler: VCLJunk.so: plug-in skipped: it cannot be loaded"_s).size(), 1)
        << first.join(u'\n').toStdString();
    EXPECT_TRUE(first.contains(u"TGaugeMeter"_s));
    EXPECT_TRUE(Ui(w).lbMissing->isVisible());

    // Reloading in the other look reports it no more.
    QTest::mouseClick(Ui(w).dtButton, Qt::LeftButton);
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    // After the reload the session's own list no longer mentions the plug-in, yet the list on
    // screen still shows it once. The two have to be checked apart, because the window keeps the
    // entry from the first load.
    EXPECT_EQ(w->Session().DFMView.Lists.slMissing.ToStringList().filter(u"VCLJunk.so"_s).size(), 0);
    EXPECT_EQ(listed().filter(u"VCLJunk.so"_s).size(), 1);
}

TEST_F(VclWindowTest, HandlerPopupJumpsToTheMethodAndF12SwitchesBack) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    ClickOn(*w, Find(*w, u"ButtonOK"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
    EXPECT_EQ(Ui(w).Label1->text(), u"ButtonOK (TButton)"_s);
    const QList<QAction*> items = Ui(w).PopEvents->actions();
    // Three entries are expected for a control with one handler: a disabled title naming the
    // control, a separator and the handler. Other tests count on this order when they take entry 2
    // as the handler.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), u"ButtonOK (TButton)"_s);
    EXPECT_FALSE(items[0]->isEnabled());
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), u"OnClick = ButtonOKClick"_s);

    QTest::mouseClick(Ui(w).PopEvents, Qt::LeftButton, {},
                      Ui(w).PopEvents->actionGeometry(items[2]).center());
    // The page is waited for instead of being checked at once, because the jump may happen after
    // the click on the popup has returned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ActivePage() == u"PAS"_s; }, kWaitMs));
    EXPECT_TRUE(Ui(w).bnPas->isChecked());
    EXPECT_EQ(Ui(w).pnFileName->text(), u"MainForm.pas"_s);
    EXPECT_FALSE(Ui(w).pnDFMInfo->isVisible());
    // LineOf is given the name with its class, so the line expected is that of the implementation
    // and not of the declaration further up in the unit.
    EXPECT_EQ(w->ActiveLine(), LineOf(Project(u"MainForm.pas"_s), u"procedure TFormMain.ButtonOKClick"_s));
    EXPECT_FALSE(w->ActiveLineFollowsCaret());
    // After the jump the highlighted line stays put while the caret moves.
    const int active = w->ActiveLine();
    Ui(w).AdvMemo1->setCursorPosition(2, 0);
    EXPECT_EQ(w->ActiveLine(), active);

    QTest::keyClick(Ui(w).AdvMemo1, Qt::Key_F12);
    EXPECT_EQ(w->ActivePage(), u"DFM"_s);
    EXPECT_TRUE(Ui(w).bnForm->isChecked());
    // F11 is tried as a counter-check: it must leave the form page alone. F12 works from the
    // source editor and from the form's scroll area, so it is sent to both.
    QTest::keyClick(Ui(w).AdvMemo1, Qt::Key_F11);
    EXPECT_EQ(w->ActivePage(), u"DFM"_s);
    QTest::keyClick(Ui(w).pnDFMBack, Qt::Key_F12);
    EXPECT_EQ(w->ActivePage(), u"PAS"_s);
}

TEST_F(VclWindowTest, HandlerJumpReachesTheMethodOfThatNameNotOneContainingIt) {
    // Both sort before the handler's method, and one contains its name.
    EditUnit(u"procedure TFormMain.ButtonCancelClick(Sender: TObject);"_s,
             u"procedure TFormMain.AbortButtonCancelClick;\nbegin\nend;\n\n"
             u"procedure TAuditLog.ButtonCancelClick(Sender: TObject);\nbegin\nend;\n\n"
             u"procedure TFormMain.ButtonCancelClick(Sender: TObject);"_s);
    auto w = Open(Project(u"MainForm.dfm"_s));
    ChooseHandler(*w, u"ButtonCancel"_s, u"OnClick = ButtonCancelClick"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ActivePage() == u"PAS"_s; }, kWaitMs));
    // The entries of the combo carry their line number as data. Looking up the active line there
    // gives the name of the method reached, which would expose a jump to the added
    // AbortButtonCancelClick or to the method of TAuditLog.
    EXPECT_EQ(Ui(w).cbProcs->itemText(Ui(w).cbProcs->findData(w->ActiveLine())),
              u"procedure TFormMain.ButtonCancelClick"_s);
    // The search text goes on to "(Sender", and the class name in front rules out both added
    // methods. The line is computed from the edited unit, since the insertion moved the method
    // down.
    EXPECT_EQ(w->ActiveLine(),
              LineOf(Project(u"MainForm.pas"_s), u"procedure TFormMain.ButtonCancelClick(Sender"_s));
}

TEST_F(VclWindowTest, AHandlerWithoutMethodIsNamedInTheInfoLabelAndTheFormStays) {
    // Only the implementation is renamed. The form still assigns ButtonOKClick, so the popup
    // offers the handler although the unit no longer has a method of that name.
    EditUnit(u"procedure TFormMain.ButtonOKClick("_s, u"procedure TFormMain.PlaceOrder("_s);
    auto w = Open(Project(u"MainForm.dfm"_s));
    ChooseHandler(*w, u"ButtonOK"_s, u"OnClick = ButtonOKClick"_s);
    EXPECT_EQ(Ui(w).Label1->text(), u"ButtonOKClick nicht in MainForm.pas gefunden"_s);
    EXPECT_TRUE(Ui(w).Label1->isVisible());
    EXPECT_EQ(w->ActivePage(), u"DFM"_s);
    EXPECT_TRUE(Ui(w).bnForm->isChecked());
    EXPECT_TRUE(Ui(w).pnDFMInfo->isVisible());
    EXPECT_EQ(Ui(w).pnFileName->text(), u"MainForm.dfm"_s);

    // Without the unit, the same.
    ASSERT_TRUE(QFile::remove(Project(u"MainForm.pas"_s)));
    // The unit was deleted while the window was open. The message shows that the file is looked
    // for when the handler is chosen, so the window does not depend on the unit having been there
    // when the form was loaded.
    ChooseHandler(*w, u"ButtonCancel"_s, u"OnClick = ButtonCancelClick"_s);
    EXPECT_EQ(Ui(w).Label1->text(), u"MainForm.pas nicht gefunden"_s);
    EXPECT_EQ(w->ActivePage(), u"DFM"_s);
    EXPECT_TRUE(Ui(w).bnForm->isChecked());
}

TEST_F(VclWindowTest, TheInfoLabelShowsEvenWhenTheFormHasNoMissingClasses) {
    // Opened from its unit, a form without missing classes hides the panel that holds the label.
    const auto write = [&](const QString& name, const QByteArray& text) {
        // The QFile is local to the lambda, so it is flushed and closed when the lambda ends and
        // the window later reads complete files.
        QFile file(Project(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // The button names a handler that the unit written next does not have. Choosing it must
    // therefore produce the message in the info label, on a form whose missing list has nothing to
    // show.
    write(u"Plain.dfm"_s, "object FormPlain: TFormPlain\n  Width = 300\n  Height = 200\n"
                          "  object Button1: TButton\n    Left = 8\n    Top = 8\n    Width = 75\n"
                          "    Height = 25\n    Caption = 'Go'\n    OnClick = Button1Click\n  end\nend\n");
    write(u"Plain.pas"_s, "unit Plain;\n\ninterface\n\nimplementation\n\nend.\n");
    auto w = Open(Project(u"Plain.pas"_s));
    // Started from the unit, the window has no form yet; this click loads it. The wait that
    // follows is needed before a component of the form can be looked up.
    QTest::mouseClick(Ui(w).bnForm, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Session().DFMView.FormDyna != nullptr; }, kWaitMs));
    ChooseHandler(*w, u"Button1"_s, u"OnClick = Button1Click"_s);
    EXPECT_EQ(Ui(w).Label1->text(), u"Button1Click nicht in Plain.pas gefunden"_s);
    EXPECT_TRUE(Ui(w).Label1->isVisible());
    EXPECT_EQ(w->ActivePage(), u"DFM"_s);
}

TEST_F(VclWindowTest, PlaceholderClickAsksForItsRealClass) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    // The class-supply step renamed the placeholder; its handlers are still found.
    ClickOn(*w, Find(*w, u"GaugeStock2"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
    EXPECT_EQ(Ui(w).PopEvents->actions().value(0)->text(), u"GaugeStock (TGaugeMeter)"_s);
    EXPECT_EQ(Ui(w).PopEvents->actions().value(2)->text(), u"OnClick = GaugeStockClick"_s);
    EXPECT_EQ(Ui(w).Label1->text(), u"GaugeStock2 (TPanel)"_s);
    Ui(w).PopEvents->hide();
}

TEST_F(VclWindowTest, RightClickOnAnEditShowsOnlyTheFormsPopupMenu) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    QWidget* edit = WidgetOf(Find(*w, u"EditCustomer"_s));
    ASSERT_NE(edit, nullptr);
    Ui(w).pnDFMBack->ensureWidgetVisible(edit);
    // The middle of the edit is converted to window coordinates, because the click is sent to the
    // window and not to the edit.
    const QPoint at = edit->mapTo(w.get(), edit->rect().center());
    // An edit control can be built from nested widgets, so the widget under the mouse may be a
    // child of the edit. The following check accepts both but fails if something else covers the
    // edit.
    QWidget* reached = w->childAt(at); // the widget a user's mouse reaches there
    ASSERT_TRUE(reached == edit || edit->isAncestorOf(reached));
    // Sent to the native window handle, the click runs through Qt's normal delivery, which also
    // creates the context menu event. A click sent directly to the widget would deliver just the
    // mouse press and release, and no menu would be asked for.
    QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, at);
    QList<QMenu*> menus;
    // All visible menus among the top-level widgets are collected, so that a second menu opened
    // beside the form's own one would make the count two and fail the test.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible())
            menus << menu;
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->actions().value(0)->text(), u"Clear"_s); // PopupEdit, not Qt's edit menu
    menus[0]->close();
}

namespace {

// A form whose button and menu item run an action, and its unit.
constexpr const char* kActionsForm = R"(object FormActions: TFormActions
  Caption = 'Actions'
  ClientWidth = 300
  ClientHeight = 200
  Menu = MainMenu1
  object ButtonSave: TButton
    Left = 16
    Top = 16
    Width = 90
    Height = 25
    Action = actSave
  end
  object MainMenu1: TMainMenu
    object MenuFile: TMenuItem
      Caption = '&File'
      object MenuSave: TMenuItem
        Action = actSave
      end
    end
  end
  object ActionList1: TActionList
    object actSave: TAction
      Caption = '&Save'
      OnExecute = actSaveExecute
    end
  end
end
)";

constexpr const char* kActionsUnit = R"(unit Actions;

interface

uses Forms, ActnList, StdCtrls, Menus, Classes, Controls;

type
  TFormActions = class(TForm)
    ButtonSave: TButton;
    MainMenu1: TMainMenu;
    MenuFile: TMenuItem;
    MenuSave: TMenuItem;
    ActionList1: TActionList;
    actSave: TAction;
    procedure actSaveExecute(Sender: TObject);
  end;

implementation

{$R *.dfm}

procedure TFormActions.actSaveExecute(Sender: TObject);
begin
end;

end.
)";

} // namespace

// The example project's order history: its buttons take the data module's actions, and the
// action's OnExecute leads into the data module's unit.
TEST_F(VclWindowTest, AnActionOfTheDataModuleGivesItsCaptionAndLeadsToItsUnit) {
    // The form opened is OrderHistory, but the caption and the handler of its button come from an
    // action in another module. The test follows that link twice: in the button's text and in the
    // unit finally shown.
    auto w = Open(Project(u"OrderHistory.dfm"_s));
    auto* button = qobject_cast<QPushButton*>(WidgetOf(Find(*w, u"ButtonPrint"_s)));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), u"&Drucken"_s);
    ClickOn(*w, Find(*w, u"ButtonPrint"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
    QList<QAction*> items = Ui(w).PopEvents->actions();
    ASSERT_EQ(items.size(), 3);
    // An action of another module is listed with the module's name in front, as
    // DataOrders_actPrint. An action of the form itself appears by its own name alone, as in the
    // actSave test below.
    EXPECT_EQ(items[2]->text(), u"DataOrders_actPrint:OnExecute = actPrintExecute"_s);
    QTest::mouseClick(Ui(w).PopEvents, Qt::LeftButton, {},
                      Ui(w).PopEvents->actionGeometry(items[2]).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ActivePage() == u"PAS"_s; }, kWaitMs));
    EXPECT_EQ(Ui(w).pnFileName->text(), u"OrderData.pas"_s);
    EXPECT_EQ(w->ActiveLine(),
              LineOf(Project(u"OrderData.pas"_s), u"procedure TDataOrders.actPrintExecute"_s));
}

TEST_F(VclWindowTest, ControlsLinkedToAnActionOfferItsOnExecute) {
    // Writes form and unit side by side into the project copy under matching names, which is how
    // the window finds the source for a form.
    for (const auto& [name, text] :
         {std::pair{"Actions.dfm", kActionsForm}, std::pair{"Actions.pas", kActionsUnit}}) {
        QFile file(Project(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    auto w = Open(Project(u"Actions.dfm"_s));
    auto* button = qobject_cast<QPushButton*>(WidgetOf(Find(*w, u"ButtonSave"_s)));
    ASSERT_NE(button, nullptr);
    // The form file gives this button no Caption. The text can therefore only have come from the
    // linked action.
    EXPECT_EQ(button->text(), u"&Save"_s);

    ClickOn(*w, Find(*w, u"ButtonSave"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
    QList<QAction*> items = Ui(w).PopEvents->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), u"ButtonSave (TButton)"_s);
    EXPECT_EQ(items[2]->text(), u"actSave:OnExecute = actSaveExecute"_s);
    QTest::mouseClick(Ui(w).PopEvents, Qt::LeftButton, {},
                      Ui(w).PopEvents->actionGeometry(items[2]).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ActivePage() == u"PAS"_s; }, kWaitMs));
    EXPECT_EQ(w->ActiveLine(), LineOf(Project(u"Actions.pas"_s), u"procedure TFormActions.actSaveExecute"_s));

    // The menu item shows the action's caption and offers the same handler when chosen.
    Ui(w).bnForm->click();
    ASSERT_EQ(w->ActivePage(), u"DFM"_s);
    // The form has a menu bar of its own inside its widget, separate from the one of the viewer
    // window, so it is searched for below the form.
    auto* bar = WidgetOf(w->Session().DFMView.FormDyna)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QMenu* file = bar->actions().value(0) ? bar->actions()[0]->menu() : nullptr;
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->actions().size(), 1);
    EXPECT_EQ(file->actions()[0]->text(), u"&Save"_s);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[0]).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, kWaitMs));
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(file->actions()[0]).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
    // The popup now belongs to the menu item, so its entries are read again instead of using the
    // list taken for the button. The handler offered is the same, but the title names MenuSave.
    items = Ui(w).PopEvents->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), u"MenuSave (TMenuItem)"_s);
    EXPECT_EQ(items[2]->text(), u"actSave:OnExecute = actSaveExecute"_s);
    Ui(w).PopEvents->hide();
}

TEST_F(VclWindowTest, DesigntimeShowsTilesAndHiddenControlsRuntimeDoesNot) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    // No component may begin with "Du_" in the runtime look; these tiles stand for non-visual
    // components and belong to the designtime look.
    EXPECT_EQ(FindPrefix(*w, u"Du_"_s), nullptr);
    QWidget* hidden = WidgetOf(Find(*w, u"CheckExpress"_s));
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());

    // Switching the look loads the form again. Components and widgets are therefore looked up anew
    // after each switch, and the pointer taken above is not used any more.
    QTest::mouseClick(Ui(w).dtButton, Qt::LeftButton);
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    EXPECT_TRUE(Ui(w).dtButton->isChecked());
    ASSERT_NE(FindPrefix(*w, u"Du_TTimer_"_s), nullptr);
    EXPECT_TRUE(WidgetOf(FindPrefix(*w, u"Du_TTimer_"_s))->isVisible());
    EXPECT_TRUE(WidgetOf(Find(*w, u"CheckExpress"_s))->isVisible());

    QTest::mouseClick(Ui(w).rtButton, Qt::LeftButton);
    EXPECT_EQ(FindPrefix(*w, u"Du_"_s), nullptr);
    EXPECT_FALSE(WidgetOf(Find(*w, u"CheckExpress"_s))->isVisible());
}

TEST_F(VclWindowTest, TilesOfTimerMainMenuAndImageList) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    QTest::mouseClick(Ui(w).dtButton, Qt::LeftButton);

    // A timer without handlers only names itself.
    ClickOn(*w, FindPrefix(*w, u"Du_TTimer_"_s));
    // The label names the component itself, TimerAutosave, although the click went to a tile with
    // a generated name.
    EXPECT_EQ(Ui(w).Label1->text(), u"TimerAutosave (TTimer)"_s);
    EXPECT_FALSE(Ui(w).PopEvents->isVisible());

    // The main menu moves into the viewer's menu bar.
    ClickOn(*w, FindPrefix(*w, u"Du_TMainMenu_"_s));
    EXPECT_EQ(Ui(w).Label1->text(), u"MainMenu1 (TMainMenu)"_s);
    // The form's menu has been taken over into the menu bar of the viewer window, so it is checked
    // there and not inside the form.
    ASSERT_FALSE(w->menuBar()->actions().isEmpty());
    EXPECT_EQ(w->menuBar()->actions().front()->text(), u"&File"_s);

    // The popup menu opens under its tile, as a right click opens it at run time; its item chosen
    // offers the item's handler.
    classlib::TComponent* popupTile = FindPrefix(*w, u"Du_TPopupMenu_"_s);
    ClickOn(*w, popupTile);
    EXPECT_EQ(Ui(w).Label1->text(), u"PopupEdit (TPopupMenu)"_s);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QWidget* tile = WidgetOf(popupTile);
    // The menu's top-left corner must meet the tile's bottom-left corner. For example, a tile 40
    // pixels high whose corner is at (100, 60) on the screen has its menu at (100, 100).
    EXPECT_EQ(menu->geometry().topLeft(), tile->mapToGlobal(QPoint(0, tile->height())));
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), u"Clear"_s);
    menu->actions().front()->trigger();
    menu->close();
    // Choosing the item leads to the events popup, just as a click on a control does. It may open
    // a little later, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
    QStringList offered;
    for (const QAction* action : Ui(w).PopEvents->actions())
        offered.append(action->text());
    EXPECT_TRUE(offered.contains(u"OnClick = PopupClearClick"_s)) << offered.join(u'|').toStdString();
    Ui(w).PopEvents->close();

    // The image list opens its window; the selected images are exported.
    QTemporaryDir exportDir;
    // Starts at -1, so a dialog that never opened can be told from one that opened with an empty
    // list.
    int shown = -1;
    ModalWatch watch([&](QDialog* dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            auto* images = dynamic_cast<auxwin::TF_ShowImgList*>(dialog);
            shown = images->lbImg->count();
            EXPECT_EQ(images->windowTitle(), u"ImageList1"_s);
            images->lbImg->selectAll();
            images->edDir->setText(exportDir.path());
            QTest::mouseClick(images->bnExport, Qt::LeftButton);
            QTest::mouseClick(images->BitBtn1, Qt::LeftButton);
        });
    });
    // The click blocks until the dialog has been closed by the deferred steps above. The count,
    // the message and the exported files can be checked right after it.
    ClickOn(*w, FindPrefix(*w, u"Du_TImageList_"_s));
    EXPECT_EQ(Ui(w).Label1->text(), u"ImageList1 (TImageList)"_s);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(watch.messages, QStringList{ExportMessage(
                                  exportDir.path(), {u"Image0.bmp"_s, u"Image1.bmp"_s, u"Image2.bmp"_s})});
    for (int i = 0; i < 3; ++i) {
        QFile bmp(exportDir.filePath(u"Image%1.bmp"_s.arg(i)));
        ASSERT_TRUE(bmp.open(QIODevice::ReadOnly)) << i;
        // Thirty bytes are enough for the fields checked. A BMP starts with a 14-byte file header
        // whose first two bytes are "BM"; the bits per pixel follow 14 bytes into the next header,
        // so at offset 14 + 14 = 28.
        const QByteArray header = bmp.read(30);
        EXPECT_EQ(header.left(2), "BM");
        EXPECT_EQ(quint8(header[28]), 24) << "bits per pixel";
    }
    // The folder is offered again next time.
    EXPECT_EQ(support::ReadSetting(support::SettingsFilePath(), u"ImgDir"_s, u"Last"_s, {}),
              exportDir.path());
}

TEST_F(VclWindowTest, ImageExportWithoutSelectionWritesEveryImageAndReplacesNoFile) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    QTemporaryDir exportDir;
    // Takes one of the export names in advance with content that is no image, so that a later
    // comparison shows whether the export overwrote it.
    QFile taken(exportDir.filePath(u"Image1.bmp"_s));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("the user's own file");
    taken.close();
    // A link that leads nowhere takes its name too; nothing is written through it.
    ASSERT_TRUE(QFile::link(exportDir.filePath(u"elsewhere.bmp"_s), exportDir.filePath(u"Image2.bmp"_s)));

    QString offered;
    const QStringList messages = InImageListWindow(*w, [&](auxwin::TF_ShowImgList& images) {
        offered = images.edDir->text();
        TypeFolder(images, exportDir.path());
        QTest::mouseClick(images.bnExport, Qt::LeftButton);
        QTest::mouseClick(images.bnExport, Qt::LeftButton); // once more: new names again
    });
    EXPECT_EQ(offered, project_.path()); // no folder remembered yet: the form's folder
    // The names follow from what is taken. In the first run Image0 is free, Image1.bmp is the
    // user's file and Image2.bmp is the link, so the last two get _1. In the second run
    // Image0.bmp, Image1_1.bmp and Image2_1.bmp exist as well, which gives Image0_1, Image1_2 and
    // Image2_2.
    EXPECT_EQ(
        messages,
        QStringList(
            {ExportMessage(exportDir.path(), {u"Image0.bmp"_s, u"Image1_1.bmp"_s, u"Image2_1.bmp"_s}),
             ExportMessage(exportDir.path(), {u"Image0_1.bmp"_s, u"Image1_2.bmp"_s, u"Image2_2.bmp"_s})}));

    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), "the user's own file");
    // Had the export written through the dangling link, its target would exist now.
    EXPECT_FALSE(QFileInfo::exists(exportDir.filePath(u"elsewhere.bmp"_s)));
    // Seven names are expected: six exported images and the user's file. The link is not among
    // them, because QDir::Files leaves out a link whose target does not exist.
    QStringList written = QDir(exportDir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written, QStringList({u"Image0.bmp"_s, u"Image0_1.bmp"_s, u"Image1.bmp"_s, u"Image1_1.bmp"_s,
                                    u"Image1_2.bmp"_s, u"Image2_1.bmp"_s, u"Image2_2.bmp"_s}));
    // The user's file is taken out of the list since it holds text; the remaining ones must all
    // begin with the BMP signature.
    written.removeOne(u"Image1.bmp"_s);
    for (const QString& name : written) {
        QFile bmp(exportDir.filePath(name));
        ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
        EXPECT_EQ(bmp.read(2), "BM") << name.toStdString();
    }
}

TEST_F(VclWindowTest, ImageExportWritesTheClickedImages) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    QTemporaryDir exportDir;
    const QStringList messages = InImageListWindow(*w, [&](auxwin::TF_ShowImgList& images) {
        TypeFolder(images, exportDir.path());
        // A plain click selects image 0 and the Ctrl click adds image 2, so image 1 stays
        // unselected between them. The gap shows that the selection is exported and not a range.
        ClickImage(images, 0);
        ClickImage(images, 2, Qt::ControlModifier);
        QTest::mouseClick(images.bnExport, Qt::LeftButton);
    });
    EXPECT_EQ(messages, QStringList{ExportMessage(exportDir.path(), {u"Image0.bmp"_s, u"Image2.bmp"_s})});
    // The exported files keep the number of the image in the list. The second file is Image2.bmp
    // and not a renumbered Image1.bmp.
    EXPECT_EQ(QDir(exportDir.path()).entryList(QDir::Files, QDir::Name),
              QStringList({u"Image0.bmp"_s, u"Image2.bmp"_s}));
}

TEST_F(VclWindowTest, SnippetOfTheMissingClassesReachesTheClipboard) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    // Cleared first, so that text left by an earlier test cannot satisfy the comparison.
    QGuiApplication::clipboard()->clear();
    auto* copy = Ui(w).PopupMissing->findChild<QAction*>(u"FehlendeKlasseninZwischenablagekopieren1"_s);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text(), u"Fehlende Klassen in Zwischenablage kopieren"_s);
    copy->trigger();
    // The address frame is read from its own form file, so it is no missing class.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"  RegisterClass (TGaugeMeter); slClasses.add ('TGaugeMeter');\r\n"_s);
}

TEST_F(VclWindowTest, StartWithTheUnitShowsSourceFirstAndDfmLoadsTheForm) {
    // Built directly and not through Open, which would return after the first load. The page has
    // to be checked before the window is even shown.
    auto w = std::make_unique<TF_VCLWindowDisplay>(Project(u"MainForm.pas"_s));
    EXPECT_EQ(w->ActivePage(), u"PAS"_s); // chosen while the window is created
    w->show();
    // The first load hangs on Timer1, so the timer having stopped means that it has been done. The
    // form must still be absent then, because starting with the unit does not load it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Ui(w).Timer1->isActive(); }, kWaitMs));
    EXPECT_EQ(w->Session().DFMView.FormDyna, nullptr);
    EXPECT_TRUE(Ui(w).bnPas->isChecked());
    EXPECT_TRUE(Ui(w).AdvMemo1->text().contains(u"unit MainForm;"_s));
    EXPECT_GT(Ui(w).cbProcs->count(), 10);
    // Functions sort before procedures; the interface part's declarations are not listed.
    EXPECT_EQ(Ui(w).cbProcs->itemText(0), u"function TFormMain.OrderText: string;"_s);

    // Typing into the combo filters the list; deleting the text brings every entry back.
    const int all = Ui(w).cbProcs->count();
    // Without an active window no widget has the keyboard focus, and the keys sent below would
    // have no target.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::mouseClick(Ui(w).cbProcs->lineEdit(), Qt::LeftButton);
    ASSERT_EQ(KeyTarget(), Ui(w).cbProcs); // the combo takes the focus for its edit
    // The capitals test two things at once: the filter ignores case, as names containing "Click"
    // still match, and the text stays as typed instead of being replaced by a matching entry.
    QTest::keyClicks(KeyTarget(), u"CLICK"_s);
    EXPECT_EQ(Ui(w).cbProcs->lineEdit()->text(), u"CLICK"_s);
    EXPECT_EQ(Ui(w).cbProcs->lineEdit()->cursorPosition(), 5);
    EXPECT_EQ(Ui(w).cbProcs->count(), 7);
    // What the filter leaves is shown under the edit while typing, the keys staying in the edit.
    QCompleter* shown = Ui(w).cbProcs->lineEdit()->completer();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->popup()->isVisible());
    EXPECT_EQ(shown->completionModel()->rowCount(), 7);
    // Two steps back turn CLICK into CLI, and typing "ck" gives CLIck. The number of matches has
    // to stay at seven, whatever the case of the letters.
    QTest::keyClick(KeyTarget(), Qt::Key_Backspace);
    QTest::keyClick(KeyTarget(), Qt::Key_Backspace);
    QTest::keyClicks(KeyTarget(), u"ck"_s);
    EXPECT_EQ(Ui(w).cbProcs->lineEdit()->text(), u"CLIck"_s);
    EXPECT_EQ(Ui(w).cbProcs->count(), 7);
    QTest::keyClick(KeyTarget(), Qt::Key_Home); // typing goes on where the caret is
    // Home puts the caret at 0 and Right at 1, Delete removes the L and leaves CIck, and the typed
    // l gives ClIck with the caret at 2. Filtering must not throw the caret to the end, or the
    // letter would land in the wrong place.
    QTest::keyClick(KeyTarget(), Qt::Key_Right);
    QTest::keyClick(KeyTarget(), Qt::Key_Delete);
    QTest::keyClicks(KeyTarget(), u"l"_s);
    EXPECT_EQ(Ui(w).cbProcs->lineEdit()->text(), u"ClIck"_s);
    EXPECT_EQ(Ui(w).cbProcs->lineEdit()->cursorPosition(), 2);
    QTest::keyClick(KeyTarget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(KeyTarget(), Qt::Key_Backspace);
    EXPECT_TRUE(Ui(w).cbProcs->lineEdit()->text().isEmpty());
    EXPECT_EQ(Ui(w).cbProcs->count(), all);
    EXPECT_FALSE(shown->popup()->isVisible());

    // An entry of the list shown while typing, chosen there, becomes the active line.
    QTest::keyClicks(KeyTarget(), u"orderte"_s);
    ASSERT_TRUE(shown->popup()->isVisible());
    ASSERT_EQ(shown->completionModel()->rowCount(), 1);
    // These keys are sent to the list shown while typing: Down moves to its single match and
    // Return chooses it.
    QTest::keyClick(shown->popup(), Qt::Key_Down);
    QTest::keyClick(shown->popup(), Qt::Key_Return);
    EXPECT_EQ(w->ActiveLine(), LineOf(Project(u"MainForm.pas"_s), u"function TFormMain.OrderText"_s));
    // The edit is emptied again before the next part, so that the next name is typed into an empty
    // edit and filters the whole list.
    QTest::mouseClick(Ui(w).cbProcs->lineEdit(), Qt::LeftButton);
    QTest::keyClick(KeyTarget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(KeyTarget(), Qt::Key_Backspace);

    // The list opened on what the filter left; the entry chosen there becomes the active line.
    QTest::keyClicks(KeyTarget(), u"buttonok"_s);
    ASSERT_EQ(Ui(w).cbProcs->count(), 1);
    // F4 opens the combo's regular drop-down list, a second way to choose besides the list shown
    // while typing. It has to offer what the filter left and not the full list.
    QTest::keyClick(KeyTarget(), Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).cbProcs->view()->isVisible(); }, kWaitMs));
    QTest::keyClick(KeyTarget(), Qt::Key_Down);
    QTest::keyClick(KeyTarget(), Qt::Key_Return);
    EXPECT_EQ(w->ActiveLine(), LineOf(Project(u"MainForm.pas"_s), u"procedure TFormMain.ButtonOKClick"_s));
    // After a choice the keyboard belongs to the source editor, so the user can go on reading at
    // the active line at once.
    EXPECT_EQ(KeyTarget(), Ui(w).AdvMemo1);

    QTest::mouseClick(Ui(w).bnForm, Qt::LeftButton);
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    EXPECT_EQ(w->ActivePage(), u"DFM"_s);
    EXPECT_EQ(Ui(w).pnFileName->text(), u"MainForm.dfm"_s);
}

TEST_F(VclWindowTest, IniFileShownWithoutProcedureList) {
    QFile ini(Project(u"Setup.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Window]\nWidth=640\n; comment\n");
    ini.close();
    auto w = Open(Project(u"Setup.ini"_s));
    EXPECT_EQ(w->ActivePage(), u"PAS"_s);
    EXPECT_EQ(Ui(w).pnFileName->text(), u"Setup.ini"_s);
    // An ini file has no procedures, so the list must be empty instead of keeping entries of
    // another file.
    EXPECT_EQ(Ui(w).cbProcs->count(), 0);
    // language() returns a C string. The std::string on the other side makes the comparison one of
    // contents and not of pointers.
    EXPECT_EQ(Ui(w).AdvMemo1->lexer()->language(), std::string("INI"));
}

// What the info label names belongs to the form it was clicked in; the title names the file shown.
TEST_F(VclWindowTest, TheInfoLabelAndTheTitleBelongToTheFileShown) {
    auto w = Open(Project(u"MainForm.dfm"_s));
    ClickOn(*w, Find(*w, u"ButtonOK"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
    Ui(w).PopEvents->close();
    EXPECT_EQ(Ui(w).Label1->text(), u"ButtonOK (TButton)"_s);
    // Another file is opened in the same window after a control was clicked. The label has to go
    // back to "-", because ButtonOK does not belong to the new form.
    w->OpenFile(Project(u"FrameAddress.dfm"_s));
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    EXPECT_EQ(Ui(w).Label1->text(), u"-"_s);
    EXPECT_EQ(w->windowTitle(), u"FrameAddress.dfm - vclloupe"_s);
    QTest::mouseClick(Ui(w).bnPas, Qt::LeftButton);
    EXPECT_EQ(w->windowTitle(), u"FrameAddress.pas - vclloupe"_s);
}

// The file's name in the header stays in the room the header's buttons leave, shortened when it does
// not fit: no letter of it runs under a button or label of the row.
TEST_F(VclWindowTest, TheFileNameInTheHeaderNeverRunsUnderItsButtons) {
    const QString name = u"AnOrderEntryFormWhoseFileNameIsLongerThanTheHeaderHasRoomFor.dfm"_s;
    ASSERT_TRUE(QFile::copy(Project(u"MainForm.dfm"_s), Project(name)));
    // The long name is tried at two widths and must be shortened. The other names are expected to
    // fit at 1000 pixels and are therefore also checked for being drawn in full.
    for (const auto& [width, file] :
         {std::pair{1000, name}, std::pair{800, name}, std::pair{1000, u"MainForm.dfm"_s},
          std::pair{1000, u"OrderData.dfm"_s}, std::pair{1000, u"OrderHistory.dfm"_s},
          std::pair{1000, u"FrameAddress.dfm"_s}}) {
        SCOPED_TRACE(file.toStdString() + " at " + std::to_string(width));
        auto w = Open(Project(file));
        w->resize(width, 600);
        // Gives the event loop time to lay the header out at its new size before it is measured.
        QTest::qWait(50);
        QLabel* header = Ui(w).pnFileName;
        // The label keeps the full name as its text even when it draws a shortened one, so the
        // text alone cannot show whether the drawing is right. That is why the pixels are counted
        // below.
        ASSERT_EQ(header->text(), file);
        // The header as it draws itself, without the widgets on it.
        QImage own(header->size(), QImage::Format_RGB32);
        own.fill(Qt::white);
        // With empty render flags the label paints itself without its child widgets. Ink found
        // where a button lies is then the label's own and not the button's.
        header->render(&own, {}, {}, QWidget::RenderFlags());
        // Counts the dark pixels, those with a grey value below 128, inside rect. The loops
        // include bottom() and right(), which in a QRect are the last row and column inside it.
        // For an empty rectangle the loops do not run and the count is 0.
        const auto inked = [&](const QRect& rect) {
            int count = 0;
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    count += qGray(own.pixel(x, y)) < 128;
            return count;
        };
        // Sums the ink below each visible child. One pixel is trimmed off the child's edges and
        // two off the label's, so that border lines are not counted as text. The intersection with
        // the label also keeps the pixel access inside the image.
        int under = 0;
        for (QWidget* child : header->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                under += inked(child->geometry().adjusted(1, 1, -1, -1) & own.rect().adjusted(2, 2, -2, -2));
        EXPECT_EQ(under, 0);
        EXPECT_GT(inked(own.rect().adjusted(2, 2, -2, -2)), 0); // the name is drawn
        // A name that fits is drawn whole: as much ink as the name alone, not a shortened one's.
        if (file != name) {
            QImage alone(header->size(), QImage::Format_RGB32);
            alone.fill(Qt::white);
            QPainter painter(&alone);
            painter.setFont(header->font());
            painter.setPen(header->palette().color(header->foregroundRole()));
            painter.drawText(alone.rect(), Qt::AlignCenter, file);
            painter.end();
            // Counts the ink of the name drawn alone in the same font and colour. The comparison
            // below allows five percent either way, so 400 dark pixels accept 380 to 420, while a
            // shortened name would have clearly fewer.
            int ink = 0;
            for (int y = 0; y < alone.height(); ++y)
                for (int x = 0; x < alone.width(); ++x)
                    ink += qGray(alone.pixel(x, y)) < 128;
            EXPECT_NEAR(inked(own.rect().adjusted(2, 2, -2, -2)), ink, ink / 20);
        }
    }
}

// A project is source: its page and button, and F12 finds no form beside it and leaves both so.
TEST_F(VclWindowTest, AProjectOpensOnTheSourcePageAndTheButtonsFollowThePage) {
    testsupport::TempFiles scratch;
    QFile::copy(scratch.Write(u"Main.dpr"_s, "program Main;\nuses Forms;\nbegin\nend.\n"),
                Project(u"Main.dpr"_s));
    auto w = Open(Project(u"Main.dpr"_s));
    EXPECT_EQ(w->ActivePage(), u"PAS"_s);
    EXPECT_TRUE(Ui(w).bnPas->isChecked());
    EXPECT_FALSE(Ui(w).bnForm->isChecked());
    // Calls what F12 triggers directly. No form file lies beside the project, so page, buttons and
    // title all have to stay as they were.
    w->SwitchSourceAndForm();
    EXPECT_EQ(w->ActivePage(), u"PAS"_s);
    EXPECT_TRUE(Ui(w).bnPas->isChecked());
    EXPECT_EQ(w->windowTitle(), u"Main.dpr - vclloupe"_s);
    // The form button of a unit without a form leaves the page too.
    QTest::mouseClick(Ui(w).bnForm, Qt::LeftButton);
    EXPECT_EQ(w->ActivePage(), u"PAS"_s);
    EXPECT_TRUE(Ui(w).bnPas->isChecked());
}

// An edit of the source is never saved, but stays, caret and all, over F12 and other files shown,
// until its file changes on disk.
TEST_F(VclWindowTest, AnEditedSourceStaysUntilItsFileChangesOnDisk) {
    const QString unit = Project(u"MainForm.pas"_s);
    // The state of the whole project folder is recorded before the window opens, so that a write
    // at any later step would show up in the comparison.
    const auto before = testsupport::Snapshot(project_.path());
    auto w = Open(Project(u"MainForm.dfm"_s));
    QTest::mouseClick(Ui(w).bnPas, Qt::LeftButton);
    ASSERT_EQ(w->ActivePage(), u"PAS"_s);
    Ui(w).AdvMemo1->setCursorPosition(30, 0);
    Ui(w).AdvMemo1->insert(u"// tried\n"_s);
    w->SwitchSourceAndForm();
    w->SwitchSourceAndForm();
    ASSERT_EQ(w->ActivePage(), u"PAS"_s);
    EXPECT_TRUE(Ui(w).AdvMemo1->text().contains(u"// tried"_s));
    int line = 0, index = 0;
    Ui(w).AdvMemo1->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 30);

    // The other form's unit must not show the edit, and coming back to the first unit must bring
    // it back. The edits are thus kept per file and not just left in the editor.
    w->OpenFile(Project(u"FrameAddress.dfm"_s));
    QTest::mouseClick(Ui(w).bnPas, Qt::LeftButton);
    EXPECT_FALSE(Ui(w).AdvMemo1->text().contains(u"// tried"_s));
    w->OpenFile(Project(u"MainForm.dfm"_s));
    QTest::mouseClick(Ui(w).bnPas, Qt::LeftButton);
    EXPECT_TRUE(Ui(w).AdvMemo1->text().contains(u"// tried"_s));
    EXPECT_EQ(testsupport::Snapshot(project_.path()), before); // never written

    QFile file(unit);
    // Changes the file on disk behind the window's back. The snapshot comparison has to stand
    // before this, since the folder differs from here on.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("\n// changed\n");
    file.close();
    // Two switches lead back to the source, which is now read from disk again: the added line
    // appears and the unsaved edit is gone.
    w->SwitchSourceAndForm();
    w->SwitchSourceAndForm();
    EXPECT_FALSE(Ui(w).AdvMemo1->text().contains(u"// tried"_s));
    EXPECT_TRUE(Ui(w).AdvMemo1->text().contains(u"// changed"_s));
}

TEST_F(VclWindowTest, NoArgumentShowsTheMessageAndEndsWithZero) {
    // The message box would otherwise wait for a user. The watch answers it and keeps its text.
    ModalWatch watch;
    EXPECT_EQ(RunVclWindow(QString()), 0);
    EXPECT_EQ(watch.messages, QStringList{NoFileMessage()});
    // The kinds vclloupe shows, and where a FireMonkey form is shown instead.
    EXPECT_EQ(NoFileMessage(),
              u"Als Parameter wird ein Dateiname erwartet (Dateien mit Endung \".dfm,.pas,.dpr,.inc,.ini\"). "
              u"FireMonkey-Formulare (.fmx) zeigt fmxloupe. Ohne Datei: vclloupe --choose"_s);
    EXPECT_TRUE(UnshownFileMessage(Project(u"Unit1.fmx"_s)).contains(u"zeigt fmxloupe"_s));
}

// The language of the settings file: German by default, English with Sprache=en; plural forms
// right in both. In English no text of the window, its about box or the image list window reads
// as German.
TEST_F(VclWindowTest, TheSettingsChooseTheLanguageAndPluralsAreRightInIt) {
    // The table is filled before the loop changes the language, so NoFileMessage() gives the
    // German text for the first and the last case. The empty setting and "de" must lead to the
    // same result.
    const struct {
        const char* language;
        QString noFile;
        QString one, two;
        QString open, loadAnyway; // the window's own buttons
    } cases[] = {
        {"", NoFileMessage(), u"1 Bild wurde exportiert."_s, u"2 Bilder wurden exportiert."_s, u"Öffnen"_s,
         u"Trotzdem laden"_s},
        {"en",
         u"A file name is expected as the parameter (files ending in \".dfm,.pas,.dpr,.inc,.ini\"). "
         u"FireMonkey forms (.fmx) are shown by fmxloupe. Without a file: vclloupe --choose"_s,
         u"1 image was exported."_s, u"2 images were exported."_s, u"Open"_s, u"Load anyway"_s},
        {"de", NoFileMessage(), u"1 Bild wurde exportiert."_s, u"2 Bilder wurden exportiert."_s, u"Öffnen"_s,
         u"Trotzdem laden"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The setting is written before RunVclWindow and Open, so that both start with the
        // language under test.
        ASSERT_TRUE(support::WriteSetting(support::SettingsFilePath(), u"Darstellung"_s, u"Sprache"_s,
                                          QString::fromLatin1(c.language)));
        ModalWatch watch;
        EXPECT_EQ(RunVclWindow(QString()), 0);
        EXPECT_EQ(watch.messages, QStringList{c.noFile});
        // The first line of the summary carries the count, and section() cuts it off from the
        // folder and the file names. One name and two names cover the singular and the plural.
        EXPECT_EQ(auxwin::ExportSummary(u"/f"_s, {u"Image0.bmp"_s}).section(u'\n', 0, 0), c.one);
        EXPECT_EQ(auxwin::ExportSummary(u"/f"_s, {u"Image0.bmp"_s, u"Image1.bmp"_s}).section(u'\n', 0, 0),
                  c.two);
        auto w = Open(Project(u"MainForm.dfm"_s));
        EXPECT_EQ(w->Desktop()->bnOpen->text(), c.open);
        EXPECT_EQ(Ui(w).bnLoadAnyway->text(), c.loadAnyway);
        if (QByteArray(c.language) != "en")
            continue;
        w->Desktop()->ShowAbout();
        auxwin::TF_ShowImgList images(w.get(), support::SettingsFilePath(), Project(QString()));
        // Texts of the window, of the image list window and of the messages collected so far are
        // checked together. The messages include the one shown for the missing argument.
        QStringList texts = testsupport::ViewerTexts(*w, Ui(w).pnDFMBack) +
                            testsupport::ViewerTexts(images, nullptr) + watch.messages;
        // Guards the loop below: had the collection failed and returned nothing, the loop would
        // pass without checking anything.
        EXPECT_GT(texts.size(), 30);
        for (const QString& text : std::as_const(texts))
            EXPECT_FALSE(testsupport::LooksGerman(text)) << text.toStdString();
    }
    support::InstallTranslations({});
}

// The start from the menu (--choose): the window with nothing loaded, the open dialog on it and the
// recent files behind its button; the file chosen is shown. Handed a file, it shows that file.
TEST_F(VclWindowTest, ChooseStartsTheWindowWithTheOpenDialogAndTheRecentFiles) {
    ASSERT_TRUE(AddRecentFile(support::SettingsFilePath(), Project(u"FrameAddress.dfm"_s)));
    // RunVclWindow creates its window itself, so the test finds it among the top-level widgets.
    // The cast on the null pointer gives both return statements the same type, which the lambda
    // needs to deduce its result.
    const auto mainWindow = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<TF_VCLWindowDisplay*>(top))
                return w;
        return static_cast<TF_VCLWindowDisplay*>(nullptr);
    };
    // The program ends when its window, once it shows a form, is closed.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Closes the window once a form is shown and no modal dialog is open. RunVclWindow runs
        // until then, and closing earlier would cut off the choice in the open dialog.
        if (TF_VCLWindowDisplay* w = mainWindow();
            w && w->Session().DFMView.FormDyna && !QApplication::activeModalWidget())
            w->close();
    });
    closer.start(20);

    QStringList recent;
    QString header;
    int dialogs = 0;
    // Runs while the open dialog appears and nothing is loaded yet. The header and the recent
    // files are copied here because the choice changes both, and the window no longer exists when
    // they are checked.
    ModalWatch watch([&](QDialog* dialog) {
        ++dialogs;
        TF_VCLWindowDisplay* w = mainWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(dialog->objectName(), u"OpenDialog"_s);
        EXPECT_EQ(dialog->parentWidget(), w);
        header = Ui(w).pnFileName->text();
        for (const QAction* action : w->findChild<QMenu*>(u"PopupRecent"_s)->actions())
            recent.append(action->data().toString());
        // The typing is deferred until the dialog runs its event loop. Name and Return go to
        // whichever widget of the dialog has the focus, as they would for a user.
        QTimer::singleShot(0, dialog, [dialog, this] {
            QTest::keyClicks(dialog->focusWidget(), Project(u"MainForm.dfm"_s));
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
    });
    EXPECT_EQ(RunVclWindow(QString(), true), 0);
    EXPECT_TRUE(watch.messages.isEmpty()) << watch.messages.join(u'\n').toStdString();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(header.contains(u"Keine Datei"_s)) << header.toStdString();
    EXPECT_EQ(recent, QStringList{Project(u"FrameAddress.dfm"_s)});
    // The chosen file has moved to the front of the recent files, ahead of the one stored at the
    // beginning.
    EXPECT_EQ(ReadRecentFiles(support::SettingsFilePath()).value(0), Project(u"MainForm.dfm"_s));

    // Handed a file (the menu entry's %f): that file, no dialog.
    EXPECT_EQ(RunVclWindow(Project(u"FrameAddress.dfm"_s), true), 0);
    // The watch was still active during the second run. The count staying at one shows that no
    // dialog came up when a file was handed over.
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(ReadRecentFiles(support::SettingsFilePath()).value(0), Project(u"FrameAddress.dfm"_s));
}

TEST_F(VclWindowTest, PlacementStoredOnCloseAndRestoredAtTheNextStart) {
    // The settings hold the edges and not the size: left 60, top 50, right 60 + 640 = 700 and
    // bottom 50 + 420 = 470. This gives the 60^50^700^470 looked for below.
    const QRect placed(60, 50, 640, 420);
    {
        // The inner block destroys the window before the settings are read, so that whatever it
        // stores on closing and on destruction is in the file.
        auto w = Open(Project(u"MainForm.dfm"_s));
        w->setGeometry(placed);
        w->close();
    }
    QFile ini(support::SettingsFilePath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly)) << support::SettingsFilePath().toStdString();
    const QString text = QString::fromUtf8(ini.readAll());
    EXPECT_TRUE(text.contains(u":WinPos]"_s)) << text.toStdString();
    // Both spellings are accepted, with and without spaces around the equals sign, as the
    // placement matters here and not the layout of the file.
    EXPECT_TRUE(text.contains(u"Main = 60^50^700^470^1^"_s) || text.contains(u"Main=60^50^700^470^1^"_s))
        << text.toStdString();
    EXPECT_TRUE(support::SettingsFilePath().startsWith(config_.path() + u"/quillbyte/"_s));

    // The window is created but not shown. Its geometry must already be the stored one, so the
    // placement is restored in the constructor.
    auto again = std::make_unique<TF_VCLWindowDisplay>(Project(u"MainForm.dfm"_s));
    EXPECT_EQ(again->geometry(), placed);
}

// The settings choose the look of the form's controls: the classic bevels draw the default button
// with its black frame and a white highlight inside, where Windows 10 has its blue frame.
TEST_F(VclWindowTest, SettingsChooseTheLookOfTheControls) {
    const struct {
        const char* look;
        QRgb outer, inner;
    } cases[] = {{"Classic", 0xFF000000, 0xFFFFFFFF}, {"", 0xFF0078D7, 0xFF0078D7}};
    for (const auto& c : cases) {
        // The look is written before the window is opened, since the form's controls are created
        // with it during the load.
        ASSERT_TRUE(support::WriteSetting(support::SettingsFilePath(), u"Darstellung"_s, u"Windows"_s,
                                          QString::fromLatin1(c.look)));
        auto w = Open(Project(u"MainForm.dfm"_s));
        auto* button = dynamic_cast<vcl::TControl*>(Find(*w, u"ButtonOK"_s));
        ASSERT_TRUE(button && button->Widget());
        // Converted to RGB32, each pixel reads with a full alpha value, which makes it comparable
        // to the 0xFF constants in the table.
        const QImage image = button->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Row 0 is the outer line of the button and row 1 the one inside it. The classic look has
        // black above white there, the default look the same blue twice.
        EXPECT_EQ(image.pixel(60, 0), c.outer) << c.look;
        EXPECT_EQ(image.pixel(60, 1), c.inner) << c.look;
    }
}

TEST_F(VclWindowTest, UnwritableSettingsLocationIsReportedAndTheProgramGoesOn) {
    // An ordinary file is put where the configuration folder is expected. No folder can be created
    // below a file, so storing the settings fails whatever rights the user has.
    QFile blocker(config_.filePath(u"blocker"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker.fileName()));
    // The settings are set up again so that the changed environment variable takes effect.
    support::InitSettings();
    // Declared outside the inner block so that it outlives the window and also catches a message
    // shown while the window is destroyed.
    ModalWatch watch;
    {
        auto w = Open(Project(u"MainForm.dfm"_s));
        EXPECT_NE(w->Session().DFMView.FormDyna, nullptr);
        w->close();
    }
    // Stored on close and again on destruction, reported once.
    EXPECT_EQ(watch.messages,
              QStringList{u"Nach "_s + support::SettingsFilePath() +
                          u" konnte nicht geschrieben werden!\r\rMöglicherweise bestehen keine "
                          u"Schreibrechte des Anwenders."_s});
}

TEST_F(VclWindowTest, FolderOrFileOfNoKnownKindGetsAMessageInsteadOfAnEmptyWindow) {
    // A folder with the ending of a form file: the ending alone must not be enough to open it.
    QDir(project_.path()).mkdir(u"Forms.dfm"_s);
    const struct {
        QString file;
        const char* says;
    } cases[] = {
        {project_.path(), "ist ein Ordner"},
        {Project(u"Forms.dfm"_s), "ist ein Ordner"},
        {Project(u"MainForm.txt"_s), "kann nicht angezeigt werden"},
        {Project(u"MainForm"_s), "kann nicht angezeigt werden"},
    };
    for (const auto& c : cases) {
        ModalWatch watch; // the message is answered; a window would keep RunVclWindow running
        // The result is 1 for something that cannot be shown, in contrast to 0 when no file is
        // given at all.
        EXPECT_EQ(RunVclWindow(c.file), 1) << c.file.toStdString();
        ASSERT_EQ(watch.messages.size(), 1) << c.file.toStdString();
        EXPECT_TRUE(watch.messages.front().startsWith(u'"' + c.file + u'"'))
            << watch.messages.front().toStdString();
        EXPECT_TRUE(watch.messages.front().contains(QString::fromUtf8(c.says)))
            << watch.messages.front().toStdString();
    }
    for (const char* shown : {"MainForm.dfm", "MainForm.pas", "Setup.ini", "Missing.dfm"})
        EXPECT_TRUE(UnshownFileMessage(Project(QString::fromUtf8(shown))).isEmpty()) << shown;
}

TEST_F(VclWindowTest, NoOpenedFileIsEverWritten) {
    const auto before = testsupport::Snapshot(project_.path());
    {
        // Dialogs opened on the way are rejected as soon as their event loop runs, so the image
        // list window closes without exporting anything.
        ModalWatch watch([](QDialog* dialog) { QTimer::singleShot(0, dialog, &QDialog::reject); });
        auto w = Open(Project(u"MainForm.dfm"_s));
        ClickOn(*w, Find(*w, u"ButtonCancel"_s));
        // The last entry of the popup is the handler, after the title and the separator.
        // Triggering it brings up the source, which is then typed into.
        if (QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs))
            Ui(w).PopEvents->actions().last()->trigger();
        QTest::keyClicks(Ui(w).AdvMemo1, u"edited but never saved"_s);
        QTest::keyClick(Ui(w).AdvMemo1, Qt::Key_F12);
        QTest::mouseClick(Ui(w).dtButton, Qt::LeftButton);
        ClickOn(*w, FindPrefix(*w, u"Du_TImageList_"_s));
        QTest::mouseClick(Ui(w).rtButton, Qt::LeftButton);
        QTest::mouseClick(Ui(w).bnPas, Qt::LeftButton);
        QTest::keyClicks(Ui(w).AdvMemo1, u"more"_s);
        QTest::mouseClick(Ui(w).bnForm, Qt::LeftButton);
        w->close();
    }
    // Compared after the block has ended, so anything written while closing or destroying the
    // window would be found as well.
    EXPECT_EQ(testsupport::Snapshot(project_.path()), before);
}

} // namespace

// --- Visual form inheritance ----------------------------------------------------------------------

class VclInheritanceWindowTest : public VclWindowTest {
protected:
    // Creates the file or replaces it. An assertion that fails here leaves this helper alone, not
    // the test that called it.
    void Write(const QString& name, const QString& text) {
        QFile file(Project(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // A dialog form whose OK button and its handler only the ancestor declares.
    void WriteDialogs() {
        Write(u"BaseDialog.pas"_s,
              u"unit BaseDialog;\ninterface\nuses Forms, StdCtrls;\ntype\n"
              "  TBaseDialog = class(TForm)\n    OKButton: TButton;\n"
              "    procedure OKButtonClick(Sender: TObject);\n  end;\nimplementation\n"
              "{$R *.dfm}\n\nprocedure TBaseDialog.OKButtonClick(Sender: TObject);\nbegin\n"
              "  ModalResult := mrOk;\nend;\n\nend.\n"_s);
        // Position, size and the OnClick assignment of the button stand in this file alone. The
        // descendant repeats the button without them and has to take them from here.
        Write(u"BaseDialog.dfm"_s,
              u"object BaseDialog: TBaseDialog\n  Left = 0\n  Top = 0\n  Caption = 'Base'\n"
              "  ClientHeight = 200\n  ClientWidth = 300\n  object OKButton: TButton\n"
              "    Left = 16\n    Top = 16\n    Width = 75\n    Height = 25\n"
              "    Caption = 'OK'\n    TabOrder = 0\n    OnClick = OKButtonClick\n  end\nend\n"_s);
        Write(u"OrderDialog.pas"_s, u"unit OrderDialog;\ninterface\nuses Forms, StdCtrls, BaseDialog;\ntype\n"
                                    "  TOrderDialog = class(TBaseDialog)\n    NoteEdit: TEdit;\n  end;\n"
                                    "implementation\n{$R *.dfm}\nend.\n"_s);
        // The entry marked inherited changes nothing but the caption, while NoteEdit is new. A
        // correct merge shows "Place" on the button and keeps the ancestor's OnClick.
        Write(u"OrderDialog.dfm"_s, u"inherited OrderDialog: TOrderDialog\n  Caption = 'Order'\n"
                                    "  inherited OKButton: TButton\n    Caption = 'Place'\n  end\n"
                                    "  object NoteEdit: TEdit\n    Left = 16\n    Top = 56\n    Width = 121\n"
                                    "    Height = 23\n    TabOrder = 1\n  end\nend\n"_s);
    }

    static QStringList Missing(TF_VCLWindowDisplay& w) {
        QStringList missing;
        for (int i = 0; i < Ui(w).lbMissing->count(); ++i)
            missing.append(Ui(w).lbMissing->item(i)->text());
        return missing;
    }
};

TEST_F(VclInheritanceWindowTest, AClickOnAControlTheAncestorDeclaresLeadsToTheAncestorUnitsHandler) {
    WriteDialogs();
    auto w = Open(Project(u"OrderDialog.dfm"_s));
    EXPECT_TRUE(Ui(w).bnInherit->isChecked());
    EXPECT_EQ(Ui(w).bnInherit->text(), u"Vererbung"_s);
    classlib::TComponent* ok = Find(*w, u"OKButton"_s);
    ASSERT_NE(ok, nullptr);
    // The descendant's caption has replaced the ancestor's 'OK'. Together with the handler offered
    // below, this shows that both form files went into the one button.
    EXPECT_EQ(ok->StrValue(u"Caption"_s), u"Place"_s);
    EXPECT_TRUE(Missing(*w).isEmpty()) << Missing(*w).join(u',').toStdString();

    ChooseHandler(*w, u"OKButton"_s, u"OnClick = OKButtonClick"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ActivePage() == u"PAS"_s; }, kWaitMs));
    EXPECT_EQ(Ui(w).pnFileName->text(), u"BaseDialog.pas"_s);
    EXPECT_EQ(w->ActiveLine(),
              LineOf(Project(u"BaseDialog.pas"_s), u"procedure TBaseDialog.OKButtonClick"_s));
}

TEST_F(VclInheritanceWindowTest, SwitchedOffTheInheritedPartsArePlaceholdersAndTheChoiceIsRemembered) {
    WriteDialogs();
    {
        auto w = Open(Project(u"OrderDialog.dfm"_s));
        // Switching inheritance off loads the form from its own file alone. The inherited button
        // becomes a placeholder with AAA_ before its name, while NoteEdit keeps its name because
        // this file declares it in full.
        QTest::mouseClick(Ui(w).bnInherit, Qt::LeftButton);
        EXPECT_FALSE(Ui(w).bnInherit->isChecked());
        EXPECT_EQ(Find(*w, u"OKButton"_s), nullptr);
        EXPECT_NE(Find(*w, u"AAA_OKButton"_s), nullptr);
        EXPECT_NE(Find(*w, u"NoteEdit"_s), nullptr);
    }
    // A new window starts with the choice made in the one before, which has been destroyed by now.
    // Inheritance is therefore still off.
    auto again = Open(Project(u"OrderDialog.dfm"_s));
    EXPECT_FALSE(Ui(again).bnInherit->isChecked());
    EXPECT_NE(Find(*again, u"AAA_OKButton"_s), nullptr);
    QTest::mouseClick(Ui(again).bnInherit, Qt::LeftButton);
    EXPECT_NE(Find(*again, u"OKButton"_s), nullptr);
}

TEST_F(VclInheritanceWindowTest, AnAncestorNotFoundIsNamedInTheMissingListWithWhereItWasSought) {
    WriteDialogs();
    // Removes the ancestor's form file and leaves its unit, so the ancestor class can still be
    // read but its components cannot.
    ASSERT_TRUE(QFile::remove(Project(u"BaseDialog.dfm"_s)));
    auto w = Open(Project(u"OrderDialog.dfm"_s));
    EXPECT_NE(Find(*w, u"AAA_OKButton"_s), nullptr);
    const QStringList missing = Missing(*w);
    // The ancestor is the one entry of the list; the placeholder for its button is not reported on
    // top of it.
    ASSERT_EQ(missing.size(), 1) << missing.join(u',').toStdString();
    EXPECT_TRUE(missing[0].startsWith(
        u"Vererbung: TBaseDialog (Vorfahr von TOrderDialog) nicht gefunden, gesucht: "_s))
        << missing[0].toStdString();
}

// --- C++Builder units -----------------------------------------------------------------------------

class VclCppWindowTest : public VclInheritanceWindowTest {
protected:
    // The dialogs of WriteDialogs as C++Builder writes them: the same form files, each unit a .cpp
    // and its header; the descendant's header includes the ancestor's.
    void WriteCppDialogs() {
        WriteDialogs();
        ASSERT_TRUE(QFile::remove(Project(u"BaseDialog.pas"_s)));
        ASSERT_TRUE(QFile::remove(Project(u"OrderDialog.pas"_s)));
        Write(u"BaseDialog.h"_s, u"#ifndef BaseDialogH\n#define BaseDialogH\n#include <Vcl.Forms.hpp>\n"
                                 "class TBaseDialog : public TForm\n{\n__published:\n  TButton *OKButton;\n"
                                 "  void __fastcall OKButtonClick(TObject *Sender);\npublic:\n"
                                 "  __fastcall TBaseDialog(TComponent* Owner);\n};\n#endif\n"_s);
        Write(u"BaseDialog.cpp"_s,
              u"#include <vcl.h>\n#pragma hdrstop\n#include \"BaseDialog.h\"\n"
              "#pragma resource \"*.dfm\"\n"
              "__fastcall TBaseDialog::TBaseDialog(TComponent* Owner)\n  : TForm(Owner)\n{\n}\n"
              "void __fastcall TBaseDialog::OKButtonClick(TObject *Sender)\n{\n"
              "  ModalResult = mrOk;\n}\n"_s);
        // The include is the link to the ancestor: from this header the base class leads on to
        // BaseDialog.h and to the form that belongs to it.
        Write(u"OrderDialog.h"_s, u"#include \"BaseDialog.h\"\nclass TOrderDialog : public TBaseDialog\n{\n"
                                  "__published:\n  TEdit *NoteEdit;\n"
                                  "  void __fastcall NoteEditChange(TObject *Sender);\n};\n"_s);
        Write(u"OrderDialog.cpp"_s,
              u"#include \"OrderDialog.h\"\n#pragma resource \"*.dfm\"\n"
              "void TOrderDialog::NoteEditChange(int code)\n{\n}\n"
              "void __fastcall TOrderDialog::NoteEditChange(TObject *Sender)\n{\n}\n"_s);
        // The form written by WriteDialogs gets a handler for NoteEdit. "TabOrder = 1" occurs once
        // in it, so the assignment lands in that one control. The file is closed before Write
        // opens it again and truncates it.
        QFile form(Project(u"OrderDialog.dfm"_s));
        ASSERT_TRUE(form.open(QIODevice::ReadOnly));
        const QString text =
            QString::fromUtf8(form.readAll())
                .replace(u"TabOrder = 1\n"_s, u"TabOrder = 1\n    OnChange = NoteEditChange\n"_s);
        form.close();
        Write(u"OrderDialog.dfm"_s, text);
    }
};

TEST_F(VclCppWindowTest, HandlersJumpIntoTheCppOfTheClassThatAssignsThemAndTheHeaderIsOneKeyAway) {
    WriteCppDialogs();
    auto w = Open(Project(u"OrderDialog.dfm"_s));
    ASSERT_NE(Find(*w, u"OKButton"_s), nullptr); // the ancestor found through the header
    EXPECT_TRUE(Missing(*w).isEmpty()) << Missing(*w).join(u',').toStdString();
    EXPECT_TRUE(Ui(w).bnHeader->isVisible()); // the header one click from the form too

    // The ancestor's handler in the ancestor's .cpp, in the C++ highlighting.
    ChooseHandler(*w, u"OKButton"_s, u"OnClick = OKButtonClick"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ActivePage() == u"PAS"_s; }, kWaitMs));
    EXPECT_EQ(Ui(w).pnFileName->text(), u"BaseDialog.cpp"_s);
    EXPECT_EQ(w->ActiveLine(),
              LineOf(Project(u"BaseDialog.cpp"_s), u"void __fastcall TBaseDialog::OKButtonClick"_s));
    EXPECT_STREQ(Ui(w).AdvMemo1->lexer()->language(), "C++");
    // The two entries are the constructor and OKButtonClick, the definitions in BaseDialog.cpp.
    EXPECT_EQ(Ui(w).cbProcs->count(), 2);

    // The header, and back, by the button and by Ctrl+F6.
    ASSERT_TRUE(Ui(w).bnHeader->isVisible());
    QTest::mouseClick(Ui(w).bnHeader, Qt::LeftButton);
    EXPECT_EQ(Ui(w).pnFileName->text(), u"BaseDialog.h"_s);
    EXPECT_TRUE(Ui(w).AdvMemo1->text().contains(u"class TBaseDialog : public TForm"_s));
    EXPECT_EQ(Ui(w).cbProcs->count(), 0); // a header declares, it defines nothing
    QTest::keyClick(Ui(w).AdvMemo1, Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(Ui(w).pnFileName->text(), u"BaseDialog.cpp"_s);

    // F12 to the form and back to the form's own unit; its handler of the overloads the __fastcall one.
    QTest::keyClick(Ui(w).AdvMemo1, Qt::Key_F12);
    EXPECT_EQ(w->ActivePage(), u"DFM"_s);
    // The last source shown was BaseDialog.cpp, yet F12 from the form leads to OrderDialog.cpp.
    // The way back belongs to the form shown and not to the file visited last.
    QTest::keyClick(Ui(w).pnDFMBack, Qt::Key_F12);
    EXPECT_EQ(w->ActivePage(), u"PAS"_s);
    EXPECT_EQ(Ui(w).pnFileName->text(), u"OrderDialog.cpp"_s);
    QTest::keyClick(Ui(w).AdvMemo1, Qt::Key_F12);
    ChooseHandler(*w, u"NoteEdit"_s, u"OnChange = NoteEditChange"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->ActivePage() == u"PAS"_s; }, kWaitMs));
    EXPECT_EQ(Ui(w).pnFileName->text(), u"OrderDialog.cpp"_s);
    // The search text includes __fastcall and so passes over the overload with the int parameter.
    // The expected line is 5, that of the event handler.
    EXPECT_EQ(w->ActiveLine(),
              LineOf(Project(u"OrderDialog.cpp"_s), u"void __fastcall TOrderDialog::NoteEditChange"_s));
}

TEST_F(VclCppWindowTest, StartedWithACppOrAHeaderTheUnitIsShownAndF12LoadsTheForm) {
    WriteCppDialogs();
    for (const QString& start : {u"OrderDialog.cpp"_s, u"OrderDialog.h"_s}) {
        // Built directly, as the page has to be right before the window is shown and the first
        // load has run.
        auto w = std::make_unique<TF_VCLWindowDisplay>(Project(start));
        EXPECT_EQ(w->ActivePage(), u"PAS"_s) << start.toStdString();
        w->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Ui(w).Timer1->isActive(); }, kWaitMs));
        EXPECT_EQ(Ui(w).pnFileName->text(), start);
        EXPECT_STREQ(Ui(w).AdvMemo1->lexer()->language(), "C++");
        EXPECT_EQ(w->Session().DFMView.FormDyna, nullptr);
        // The form is loaded by this key and not at the start, for the header as well as for the
        // .cpp. Its ancestor's button must be there too.
        QTest::keyClick(Ui(w).AdvMemo1, Qt::Key_F12);
        ASSERT_NE(w->Session().DFMView.FormDyna, nullptr) << start.toStdString();
        EXPECT_EQ(Ui(w).pnFileName->text(), u"OrderDialog.dfm"_s);
        EXPECT_NE(Find(*w, u"OKButton"_s), nullptr);
        QTest::keyClick(Ui(w).pnDFMBack, Qt::Key_F12);
        EXPECT_EQ(Ui(w).pnFileName->text(), start); // back to the file opened
    }
}

TEST_F(VclCppWindowTest, AHandlerWhoseCppIsMissingNamesTheCppAndTheFormStays) {
    WriteCppDialogs();
    // The header stays, so the class and its ancestor are still known and the form loads as usual.
    // Just the code to jump to is gone.
    ASSERT_TRUE(QFile::remove(Project(u"OrderDialog.cpp"_s)));
    auto w = Open(Project(u"OrderDialog.dfm"_s));
    ChooseHandler(*w, u"NoteEdit"_s, u"OnChange = NoteEditChange"_s);
    EXPECT_EQ(w->ActivePage(), u"DFM"_s);
    // The message names the .cpp, where the handler would be defined, and not the header that
    // still exists.
    EXPECT_EQ(Ui(w).Label1->text(), u"OrderDialog.cpp nicht gefunden"_s);
    // The header alone is still the unit the PAS button shows.
    QTest::mouseClick(Ui(w).bnPas, Qt::LeftButton);
    EXPECT_EQ(Ui(w).pnFileName->text(), u"OrderDialog.h"_s);
}
