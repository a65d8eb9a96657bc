// The FMX viewer window driven as a user drives it, on the FMX example project, offscreen.

#include "classlib/fmx/control.h"
#include "support/settings.h"
#include "support/translation.h"
#include "tests/testsupport/corpus.h"
#include "tests/testsupport/tempfiles.h"
#include "tests/testsupport/windowfixture.h"
#include "tests/viewer/modalwatch.h"
#include "tests/viewer/windowparts.h"
#include "tests/viewer/windowtexts.h"
#include "viewer/fmx/fmxwindow.h"
#include "viewer/window/desktoptools.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

using testsupport::Ui;

using namespace viewer;
using namespace Qt::Literals::StringLiterals;
using testsupport::ModalWatch;

namespace {

// The frame the FMX window shows a form in, by its object names: the frame rectangle, the selection
// frame with its grips, the Size button.
struct FrameParts {
    explicit FrameParts(const QObject& w)
        : Rectangle1(testsupport::WindowPart<QWidget>(w, u"Rectangle1")),
          Selection1(testsupport::WindowPart<TSelectionFrame>(w, u"Selection1")),
          bnSize(testsupport::WindowPart<QToolButton>(w, u"bnSize")) {}
    QWidget* Rectangle1;
    TSelectionFrame* Selection1;
    QToolButton* bnSize;
};

FrameParts Frame(const std::unique_ptr<TF_FMXWindowDisplay>& w) {
    return FrameParts(*w);
}

class FmxWindowTest : public testsupport::WindowFixture {
protected:
    FmxWindowTest() : WindowFixture(testsupport::FmxWindow()) {}

    std::unique_ptr<TF_FMXWindowDisplay> Open(const QString& file) {
        std::unique_ptr<QMainWindow> window = OpenWindow(file);
        return std::unique_ptr<TF_FMXWindowDisplay>(static_cast<TF_FMXWindowDisplay*>(window.release()));
    }

    static fmx::TFmxControl* Control(TF_FMXWindowDisplay& w, const QString& name) {
        return dynamic_cast<fmx::TFmxControl*>(
            TF_FMXWindowDisplay::FindFormComponent(w.Session().DFMView.FormDyna, name));
    }

    // A platform view of the example form: its form's class name carries the platform part.
    void WriteView(const QString& platform, const QString& clientHeight) {
        QFile file(Project(u"MainForm."_s + platform + u".fmx"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QString name = u"FormMain_"_s + platform;
        file.write((u"inherited "_s + name + u": T"_s + name + u"\n  ClientHeight = "_s + clientHeight +
                    u"\nend\n"_s)
                       .toUtf8());
    }

    // Opens path as the user does with the open command.
    static void OpenOther(TF_FMXWindowDisplay& w, const QString& path) { w.OpenFile(path); }
};

TEST_F(FmxWindowTest, FirstLoadMovesTheFormsControlsIntoTheFrame) {
    auto w = Open(Project(u"MainForm.fmx"_s));
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    EXPECT_EQ(w->windowTitle(), u"MainForm.fmx - fmxloupe"_s);
    EXPECT_EQ(w->ActivePage(), u"FMX"_s);
    EXPECT_TRUE(Ui(w).bnForm->isChecked());
    EXPECT_TRUE(Ui(w).rtButton->isChecked());
    EXPECT_EQ(Ui(w).pnFileName->text(), u"MainForm.fmx"_s);
    EXPECT_EQ(w->AFMXFile, Project(u"MainForm.fmx"_s));
    // The form (560 x 400) keeps no control; the inner panel holds them in their order.
    auto* form = dynamic_cast<fmx::TFmxControl*>(w->Session().DFMView.FormDyna);
    EXPECT_TRUE(form->Controls().empty());
    QStringList order;
    for (fmx::TFmxControl* control : w->FramePanel()->Controls())
        order << control->Name();
    EXPECT_EQ(order, (QStringList{u"ToolBarTop"_s, u"ListBoxNotes"_s, u"LayoutNote"_s, u"StatusBarInfo"_s}));
    // The inner panel is the form's client area; the frame's 8 px border lies around it.
    const QRect frame(0, 0, qRound(form->Width()) + 16, qRound(form->Height()) + 16);
    EXPECT_EQ(Frame(w).Rectangle1->geometry(), frame);
    EXPECT_EQ(w->FramePanel()->Widget()->geometry(), frame.adjusted(8, 8, -8, -8));
    EXPECT_EQ(Frame(w).Selection1->geometry(), frame);
    // Aligned as before, inside the panel, with their 8 px margins: the list at its left, the note
    // beside it up to the panel's right edge.
    EXPECT_EQ(Control(*w, u"ListBoxNotes"_s)->Widget()->geometry().x(), 8);
    EXPECT_EQ(Control(*w, u"LayoutNote"_s)->Widget()->geometry().right() + 8,
              w->FramePanel()->Widget()->width() - 1);
    EXPECT_EQ(w->ActiveStyle().name, "Windows"_L1);
    EXPECT_EQ(Ui(w).pnDFMBack->widget(), Frame(w).Rectangle1->parentWidget());
}

// The header names the file between its rows of buttons, which in fmxloupe (Size, the wider look
// buttons) reach far to its middle: whole in a window of the first size, cut but never under a
// button in a narrow one.
TEST_F(FmxWindowTest, TheHeaderNamesTheFileBetweenItsButtons) {
    auto w = Open(Project(u"MainForm.fmx"_s));
    ASSERT_EQ(Ui(w).pnFileName->text(), u"MainForm.fmx"_s);
    for (const int width : {1000, 900, 760}) {
        SCOPED_TRACE(width);
        w->resize(width, w->height());
        QCoreApplication::processEvents();
        Ui(w).pnFileName->layout()->activate();
        const QRect room = w->FileNameRoom();
        for (const QWidget* child : Ui(w).pnFileName->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) {
                EXPECT_FALSE(child->geometry().intersects(room)) << child->objectName().toStdString();
            }
        }
        if (width == 1000) {
            EXPECT_GE(room.width(),
                      Ui(w).pnFileName->fontMetrics().horizontalAdvance(Ui(w).pnFileName->text()));
        }
    }
}

// With Sprache=en in the settings no text of the FMX window (its Size button's hint, the form
// button's) reads as German; the system's own German stays the default.
TEST_F(FmxWindowTest, TheWindowSpeaksTheLanguageOfTheSettings) {
    // The language the program's start installs before it makes the window.
    const auto start = [](const char* language) {
        ASSERT_TRUE(support::WriteSetting(support::SettingsFilePath(), u"Darstellung"_s, u"Sprache"_s,
                                          QString::fromLatin1(language)));
        support::InstallTranslations(support::LanguageSetting(support::SettingsFilePath()));
    };
    start("en");
    {
        auto w = Open(Project(u"MainForm.fmx"_s));
        ModalWatch watch;
        w->Desktop()->ShowAbout();
        const QStringList texts = testsupport::ViewerTexts(*w, Ui(w).pnDFMBack) + watch.messages;
        EXPECT_GT(texts.size(), 30);
        for (const QString& text : texts)
            EXPECT_FALSE(testsupport::LooksGerman(text)) << text.toStdString();
        EXPECT_EQ(Frame(w).bnSize->toolTip(), u"Resize the form with the mouse"_s);
    }
    start("de");
    auto w = Open(Project(u"MainForm.fmx"_s));
    EXPECT_EQ(Frame(w).bnSize->toolTip(), u"Größe des Formulars mit der Maus ändern"_s);
    support::InstallTranslations({});
}

TEST_F(FmxWindowTest, FirstLoadByKindOfFile) {
    // A VCL form given to the FMX window: nothing is loaded and the window stays empty.
    QFile::copy(testsupport::SourceDir() + u"/examples/vcl/Hello.dfm"_s, Project(u"Hello.dfm"_s));
    struct Case {
        const char* file;
        const char* page;
        bool form;
        bool procedures;
    };
    // A project and a settings file are shown as source, both with the Pascal highlighting.
    testsupport::TempFiles scratch;
    QFile::copy(scratch.Write(u"Main.dpr"_s, "program Main;\nuses Forms;\nbegin\nend.\n"),
                Project(u"Main.dpr"_s));
    QFile::copy(scratch.Write(u"Setup.ini"_s, "[Window]\nWidth=640\n"), Project(u"Setup.ini"_s));
    // A C++Builder project is shown as a Delphi project is.
    QFile::copy(scratch.Write(u"Main.cbproj"_s, "<Project><ItemGroup><CppCompile Include=\"Main.cpp\"/>"
                                                "</ItemGroup></Project>\n"),
                Project(u"Main.cbproj"_s));
    for (const Case& c : {Case{"MainForm.fmx", "FMX", true, false}, Case{"MainForm.pas", "PAS", false, true},
                          Case{"Hello.dfm", "FMX", false, false}, Case{"Main.dpr", "PAS", false, false},
                          Case{"Setup.ini", "PAS", false, false}, Case{"Main.cbproj", "PAS", false, false}}) {
        SCOPED_TRACE(c.file);
        auto w = Open(Project(QString::fromUtf8(c.file)));
        EXPECT_EQ(w->ActivePage(), QString::fromUtf8(c.page));
        EXPECT_EQ(w->Session().DFMView.FormDyna != nullptr, c.form);
        EXPECT_EQ(Ui(w).cbProcs->count() > 0, c.procedures);
        if (!c.form) {
            EXPECT_EQ(Ui(w).pnDFMBack->widget(), nullptr);
        }
        if (QString::fromUtf8(c.page) == u"PAS"_s) {
            EXPECT_EQ(Ui(w).pnFileName->text(), QString::fromUtf8(c.file));
            EXPECT_FALSE(Ui(w).AdvMemo1->text().isEmpty());
            EXPECT_EQ(Ui(w).AdvMemo1->lexer()->language(), std::string("Pascal"));
        }
    }
}

// A double click on an entry of the missing list takes it for a form file: an entry that names
// none releases the form and says so; one that names a form shows it in the look of the RT/DT
// buttons. The load's own notes (errors, what was not found, a style's object left undrawn) name no
// file and leave the form as it is.
TEST_F(FmxWindowTest, MissingListDoubleClickOpensTheEntryAsAFormFile) {
    testsupport::TempFiles scratch;
    QFile::copy(scratch.Write(u"Missing.fmx"_s,
                              "object Form1: TForm1\n  ClientHeight = 200\n  ClientWidth = 300\n"
                              "  object Gauge1: TGaugeMeter\n  end\nend\n"),
                Project(u"Missing.fmx"_s));
    auto w = Open(Project(u"Missing.fmx"_s));
    QTest::mouseClick(Ui(w).dtButton, Qt::LeftButton);
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    ASSERT_TRUE(Ui(w).lbMissing->isVisible());
    const auto doubleClick = [&](const QString& entry) {
        const QList<QListWidgetItem*> items = Ui(w).lbMissing->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << entry.toStdString();
        const QPoint at = Ui(w).lbMissing->visualItemRect(items[0]).center();
        QTest::mouseClick(Ui(w).lbMissing->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(Ui(w).lbMissing->viewport(), Qt::LeftButton, {}, at);
    };

    ModalWatch watch;
    for (const QString& note :
         {u"Stil: TFancyGlow (StyleBook1) nicht gezeichnet"_s, u"Fehler: Zeile 4: Fehler beim Lesen"_s,
          u"Vererbung: TFrame1 nicht gefunden, gesucht: *.fmx in /nowhere"_s,
          u"Verweis: DM.ImageList1 nicht gefunden"_s}) {
        SCOPED_TRACE(note.toStdString());
        Ui(w).lbMissing->addItem(note);
        doubleClick(note);
        EXPECT_NE(w->Session().DFMView.FormDyna, nullptr);
        EXPECT_TRUE(watch.messages.isEmpty());
        EXPECT_EQ(w->Session().ShownFile(), Project(u"Missing.fmx"_s));
    }
    doubleClick(u"TGaugeMeter"_s);
    EXPECT_EQ(w->Session().DFMView.FormDyna, nullptr);
    ASSERT_EQ(watch.messages.size(), 1);
    EXPECT_TRUE(watch.messages[0].contains(u"TGaugeMeter"_s));

    // An entry that names a form file (the list shows what it is given)
    Ui(w).lbMissing->addItem(Project(u"MainForm.fmx"_s));
    doubleClick(Project(u"MainForm.fmx"_s));
    EXPECT_EQ(w->Session().ShownFile(), Project(u"MainForm.fmx"_s));
    EXPECT_EQ(Ui(w).pnFileName->text(), u"MainForm.fmx"_s);
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    EXPECT_TRUE(Ui(w).dtButton->isChecked());

    // The project the entries were sought in opens as a project: in the source view.
    QFile::copy(scratch.Write(u"Main.dpr"_s, "program Main;\nuses Forms;\nbegin\nend.\n"),
                Project(u"Main.dpr"_s));
    const QString projectLine = u"Projekt: Main: "_s + QDir::toNativeSeparators(Project(u"Main.dpr"_s));
    Ui(w).lbMissing->addItem(projectLine);
    doubleClick(projectLine);
    EXPECT_EQ(w->Session().ShownFile(), Project(u"Main.dpr"_s));
    EXPECT_EQ(w->ActivePage(), u"PAS"_s);
}

TEST_F(FmxWindowTest, FmxRtAndDtButtonsReloadTheFormInTheirLook) {
    // A form with a timer, which the designtime look shows as a tile.
    for (const auto& [name, text] :
         {std::pair{u"Clock.fmx"_s,
                    u"object FormClock: TFormClock\n  ClientHeight = 200\n  ClientWidth = 300\n"
                    "  object Timer1: TTimer\n    OnTimer = Timer1Timer\n  end\nend\n"_s},
          std::pair{u"Clock.pas"_s,
                    u"unit Clock;\ninterface\nimplementation\n"
                    "procedure TFormClock.Timer1Timer(Sender: TObject);\nbegin\nend;\nend.\n"_s}}) {
        QFile file(Project(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    auto w = Open(Project(u"Clock.fmx"_s));
    const auto hasTiles = [&] {
        for (int i = 0; i < w->Session().DFMView.FormDyna->ComponentCount(); ++i)
            if (w->Session().DFMView.FormDyna->Components(i)->Name().startsWith(u"Du_"_s))
                return true;
        return false;
    };
    EXPECT_FALSE(hasTiles());
    QTest::mouseClick(Ui(w).dtButton, Qt::LeftButton);
    EXPECT_TRUE(Ui(w).dtButton->isChecked());
    EXPECT_FALSE(Ui(w).rtButton->isChecked());
    EXPECT_FALSE(w->RTView);
    EXPECT_TRUE(hasTiles());
    // The FMX button loads the runtime look and leaves DT pressed.
    QTest::mouseClick(Ui(w).bnPas, Qt::LeftButton);
    EXPECT_EQ(w->ActivePage(), u"PAS"_s);
    EXPECT_GT(Ui(w).cbProcs->count(), 0);
    QTest::mouseClick(Ui(w).bnForm, Qt::LeftButton);
    EXPECT_EQ(w->ActivePage(), u"FMX"_s);
    EXPECT_TRUE(Ui(w).dtButton->isChecked());
    EXPECT_FALSE(hasTiles());
    EXPECT_TRUE(w->APasFile.isEmpty()); // the next PAS click loads the unit anew
    QTest::mouseClick(Ui(w).rtButton, Qt::LeftButton);
    EXPECT_TRUE(Ui(w).rtButton->isChecked());
    EXPECT_FALSE(Ui(w).dtButton->isChecked());
    EXPECT_TRUE(w->RTView);
    EXPECT_FALSE(hasTiles());
}

TEST_F(FmxWindowTest, StyleFollowsTheTargetPlatformInItsOrder) {
    WriteView(u"iPad"_s, u"500"_s);
    WriteView(u"iPhone47in"_s, u"600"_s);
    auto w = Open(Project(u"MainForm.Macintosh.fmx"_s));
    struct Step {
        const char* file;
        const char* style;
        int clientHeight; // the view's own (the Mac view's 420), else the master's 400
    };
    // An iPad view replaces the Mac look, an iPhone view takes the iOS look too, Windows returns;
    // each view is shown at the size it gives its root, and the frame with its grips takes it.
    for (const Step& s :
         {Step{nullptr, "Mac", 420}, Step{"MainForm.iPad.fmx", "iOS", 500},
          Step{"MainForm.Macintosh.fmx", "Mac", 420}, Step{"MainForm.iPhone47in.fmx", "iOS", 600},
          Step{"MainForm.fmx", "Windows", 400}}) {
        SCOPED_TRACE(s.file ? s.file : "first load");
        if (s.file)
            OpenOther(*w, Project(QString::fromUtf8(s.file)));
        ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
        EXPECT_EQ(w->ActiveStyle().name, QLatin1StringView(s.style));
        EXPECT_EQ(w->FramePanel()->Widget()->height(), s.clientHeight);
        EXPECT_EQ(Frame(w).Selection1->height(), s.clientHeight + 16);
        // The custom button look exists in the Mac set only.
        EXPECT_EQ(Ui(w).bnForm->styleSheet().isEmpty(), QByteArray(s.style) != "Mac");
    }
    // The Mac view's unit is its master's.
    OpenOther(*w, Project(u"MainForm.Macintosh.fmx"_s));
    QTest::mouseClick(Ui(w).bnPas, Qt::LeftButton);
    EXPECT_EQ(w->APasFile, Project(u"MainForm.pas"_s));
    EXPECT_GT(Ui(w).cbProcs->count(), 0);
}

TEST_F(FmxWindowTest, SizeToggleLetsTheGripsResizeTheFrameAndTheControlsLayOutAnew) {
    auto w = Open(Project(u"MainForm.fmx"_s));
    const QRect frame = Frame(w).Rectangle1->geometry();
    QWidget* note = Control(*w, u"LayoutNote"_s)->Widget();   // aligned to the client area
    QWidget* list = Control(*w, u"ListBoxNotes"_s)->Widget(); // aligned left
    const QSize noteSize = note->size();
    const int listHeight = list->height();
    // Released: the frame lets the mouse through to the controls.
    EXPECT_TRUE(Frame(w).Selection1->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseClick(Frame(w).bnSize, Qt::LeftButton);
    ASSERT_TRUE(Frame(w).bnSize->isChecked());
    EXPECT_FALSE(Frame(w).Selection1->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The bottom right grip dragged 100 px right and 50 px down.
    const QPoint grip = Frame(w).Selection1->GripPoints()[2];
    QTest::mousePress(Frame(w).Selection1, Qt::LeftButton, {}, grip);
    QTest::mouseMove(Frame(w).Selection1, grip + QPoint(50, 25));
    QTest::mouseMove(Frame(w).Selection1, grip + QPoint(100, 50));
    QTest::mouseRelease(Frame(w).Selection1, Qt::LeftButton, {}, grip + QPoint(100, 50));
    const QRect dragged = frame.adjusted(0, 0, 100, 50);
    EXPECT_EQ(Frame(w).Rectangle1->geometry(), dragged);
    EXPECT_EQ(Frame(w).Selection1->geometry(), dragged);
    EXPECT_EQ(w->FramePanel()->Widget()->geometry(), dragged.adjusted(8, 8, -8, -8));
    EXPECT_EQ(note->size(), noteSize + QSize(100, 50));
    EXPECT_EQ(list->height(), listHeight + 50);
    // Released again: the mouse reaches the controls; a new form resets the frame, the toggle stays.
    QTest::mouseClick(Frame(w).bnSize, Qt::LeftButton);
    EXPECT_TRUE(Frame(w).Selection1->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTest::mouseClick(Frame(w).bnSize, Qt::LeftButton);
    QTest::mouseClick(Ui(w).rtButton, Qt::LeftButton);
    EXPECT_EQ(Frame(w).Rectangle1->geometry(), frame);
    EXPECT_FALSE(Frame(w).Selection1->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// A C++Builder FMX form: PAS shows its .cpp in C++, a handler jumps into it; started on the .cpp,
// the unit is shown and F12 loads the form.
TEST_F(FmxWindowTest, ACppFormsUnitIsItsCpp) {
    for (const auto& [name, text] :
         {std::pair{u"Clock.fmx"_s,
                    u"object FormClock: TFormClock\n  ClientHeight = 200\n  ClientWidth = 300\n"
                    "  object Timer1: TTimer\n    OnTimer = Timer1Timer\n  end\nend\n"_s},
          std::pair{u"Clock.h"_s, u"class TFormClock : public TForm\n{\n__published:\n  TTimer *Timer1;\n"
                                  "  void __fastcall Timer1Timer(TObject *Sender);\n};\n"_s},
          std::pair{u"Clock.cpp"_s, u"#include \"Clock.h\"\n#pragma resource \"*.fmx\"\n"
                                    "void __fastcall TFormClock::Timer1Timer(TObject *Sender)\n{\n}\n"_s}}) {
        QFile file(Project(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    auto w = Open(Project(u"Clock.fmx"_s));
    QTest::mouseClick(Ui(w).bnPas, Qt::LeftButton);
    EXPECT_EQ(w->APasFile, Project(u"Clock.cpp"_s));
    EXPECT_STREQ(Ui(w).AdvMemo1->lexer()->language(), "C++");
    ASSERT_EQ(Ui(w).cbProcs->count(), 1);
    EXPECT_EQ(Ui(w).cbProcs->itemText(0), u"void __fastcall TFormClock::Timer1Timer"_s);
    w->bnGotoProcClick(u"OnTimer = Timer1Timer"_s);
    EXPECT_EQ(w->ActiveLine(), 2);

    auto started = Open(Project(u"Clock.cpp"_s));
    EXPECT_EQ(started->ActivePage(), u"PAS"_s);
    EXPECT_STREQ(Ui(started).AdvMemo1->lexer()->language(), "C++");
    EXPECT_EQ(Ui(started).cbProcs->count(), 1);
    QTest::keyClick(Ui(started).AdvMemo1, Qt::Key_F12);
    EXPECT_NE(started->Session().DFMView.FormDyna, nullptr);
}

TEST_F(FmxWindowTest, AClickOnAShownControlOpensItsEventsPopup) {
    auto w = Open(Project(u"MainForm.fmx"_s));
    QWidget* edit = Control(*w, u"EditTitle"_s)->Widget();
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
    QStringList items;
    for (QAction* action : Ui(w).PopEvents->actions())
        items << action->text();
    EXPECT_TRUE(items.contains(u"OnChange = EditTitleChange"_s)) << items.join(u'|').toStdString();
    EXPECT_EQ(Ui(w).Label1->text(), u"EditTitle (Klasse: TEdit)"_s);
    Ui(w).PopEvents->close();
}

// The info label names what was clicked in the form shown, the title the file; an edit of the
// unit stays over the next form of the same file.
TEST_F(FmxWindowTest, LabelTitleAndEditedSourceBelongToTheFileShown) {
    WriteView(u"iPad"_s, u"500"_s);
    auto w = Open(Project(u"MainForm.fmx"_s));
    QTest::mouseClick(Control(*w, u"EditTitle"_s)->Widget(), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
    Ui(w).PopEvents->close();
    QTest::mouseClick(Ui(w).bnPas, Qt::LeftButton);
    Ui(w).AdvMemo1->setCursorPosition(5, 0);
    Ui(w).AdvMemo1->insert(u"// tried\n"_s);
    OpenOther(*w, Project(u"MainForm.iPad.fmx"_s));
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    EXPECT_EQ(Ui(w).Label1->text(), u"-"_s);
    EXPECT_EQ(w->windowTitle(), u"MainForm.iPad.fmx - fmxloupe"_s);
    QTest::mouseClick(Ui(w).bnPas, Qt::LeftButton);
    EXPECT_EQ(w->APasFile, Project(u"MainForm.pas"_s)); // the view's unit is its master's
    EXPECT_TRUE(Ui(w).AdvMemo1->text().contains(u"// tried"_s));
}

TEST_F(FmxWindowTest, NoOpenedFileIsEverWritten) {
    WriteView(u"iPad"_s, u"500"_s);
    const auto before = testsupport::Snapshot(project_.path());
    {
        ModalWatch watch([](QDialog* dialog) { QTimer::singleShot(0, dialog, &QDialog::reject); });
        auto w = Open(Project(u"MainForm.fmx"_s));
        QTest::mouseClick(Ui(w).dtButton, Qt::LeftButton);
        QTest::mouseClick(Ui(w).bnPas, Qt::LeftButton);
        QTest::keyClicks(Ui(w).AdvMemo1, u"typed but never saved"_s);
        QTest::keyClick(Ui(w).AdvMemo1, Qt::Key_F12);
        QTest::mouseClick(Frame(w).bnSize, Qt::LeftButton);
        OpenOther(*w, Project(u"MainForm.iPad.fmx"_s));
        QTest::mouseClick(Ui(w).rtButton, Qt::LeftButton);
        w->close();
    }
    EXPECT_EQ(testsupport::Snapshot(project_.path()), before);
}

} // namespace
