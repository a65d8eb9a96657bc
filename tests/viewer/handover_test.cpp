// Files handed to a running viewer by a host program, on an X server of the test's own: the real
// loupehost shows its window there, and the real FMX window (on Qt's xcb platform, on the same
// display) takes them through the host link. The X server states 144 pixels per inch, which the FMX
// window draws its content at. Without Xvfb every test is skipped, saying so.

#include "classlib/fmx/control.h"
#include "support/hostlink.h"
#include "support/screenscale.h"
#include "support/x11display.h"
#include "tests/testsupport/runtests.h"
#include "tests/testsupport/windowfixture.h"
#include "tests/testsupport/xvfb.h"
#include "tests/viewer/windowparts.h"
#include "viewer/fmx/fmxwindow.h"
#include "viewer/window/desktoptools.h"
#include "viewer/window/formzoom.h"

#include <QApplication>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

using testsupport::Ui;

using namespace viewer;
using namespace Qt::Literals::StringLiterals;

namespace {

const testsupport::TXvfb* gXvfb = nullptr;

// loupehost on the test's display, announcing a file; further lines go to its standard input.
class Host {
public:
    Host(const QString& file, const QString& prefix = u"Datei"_s) {
        process_.start(QStringLiteral(LOUPE_LOUPEHOST_PATH), {file, u"--prefix"_s, prefix});
        EXPECT_TRUE(process_.waitForStarted(15000));
        ExpectTitle(prefix + u": "_s + file);
    }
    ~Host() {
        process_.kill();
        process_.waitForFinished();
    }
    // A line of its input (a path, or "--prefix TEXT"); the title it then shows is title.
    void Send(const QString& line, const QString& title) {
        process_.write((line + u'\n').toUtf8());
        ExpectTitle(title);
    }

private:
    // loupehost prints each title it sets; the host link reads it from the X server.
    void ExpectTitle(const QString& title) {
        QByteArray said;
        while (!said.contains('\n') && process_.waitForReadyRead(15000))
            said += process_.readLine();
        EXPECT_EQ(QString::fromUtf8(said).trimmed(), title);
        EXPECT_TRUE(QTest::qWaitFor([&] { return support::FindHostWindowTitle() == title; }, 15000));
    }

    QProcess process_;
};

class HandOverTest : public testsupport::WindowFixture {
protected:
    explicit HandOverTest(const testsupport::ProgramWindow& program = testsupport::FmxWindow())
        : WindowFixture(program) {}

    void SetUp() override {
        if (!gXvfb->Running())
            GTEST_SKIP() << "no X server for the host windows: " << gXvfb->Failure();
        WindowFixture::SetUp();
    }

    std::unique_ptr<TF_FMXWindowDisplay> Open(const QString& file) {
        std::unique_ptr<QMainWindow> window = OpenWindow(file);
        return std::unique_ptr<TF_FMXWindowDisplay>(static_cast<TF_FMXWindowDisplay*>(window.release()));
    }

    // A small form with one button named after it.
    QString WriteForm(const QString& name) {
        const QString path = Project(name + u".fmx"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((u"object Form"_s + name + u": TForm"_s + name +
                    u"\n  ClientHeight = 200\n  ClientWidth = 300\n  object Button"_s + name +
                    u": TButton\n    Position.X = 20\n    Position.Y = 20\n    Text = '"_s + name +
                    u"'\n  end\nend\n"_s)
                       .toUtf8());
        return path;
    }

    // The window shows the form at path: loaded, named in the header, its controls in the frame,
    // drawn where the form area is.
    static void ExpectShown(TF_FMXWindowDisplay& w, const QString& path, const QString& button) {
        EXPECT_EQ(w.LoadedFormPath(), path);
        EXPECT_EQ(w.Session().ShownFile(), path);
        EXPECT_EQ(w.AFMXFile, path);
        EXPECT_EQ(Ui(w).pnFileName->text(), QFileInfo(path).fileName());
        ASSERT_NE(w.Session().DFMView.FormDyna, nullptr);
        ASSERT_EQ(w.FramePanel()->Controls().size(), 1u);
        EXPECT_EQ((*w.FramePanel()->Controls().begin())->Name(), button);
        const QWidget* area = w.Desktop()->FormZoom->Area();
        EXPECT_TRUE(area->isVisible());
        EXPECT_GT(area->width(), 300);
        EXPECT_TRUE(w.Desktop()->FormZoom->FormWidget()->isAncestorOf(w.FramePanel()->Widget()));
        EXPECT_TRUE(w.APasFile.isEmpty()); // the next PAS click loads the new form's unit
        EXPECT_TRUE(Ui(w).AdvMemo1->text().isEmpty());
    }
};

TEST_F(HandOverTest, HostTitlesShowTheirFilesOnceEachAndPollingGoesOn) {
    const QString second = WriteForm(u"Second"_s);
    const QString third = WriteForm(u"Third"_s);
    // The host window is there before the viewer starts: its file replaces the command line's
    // within a few polls after the first load.
    Host host(second);
    auto w = Open(Project(u"MainForm.fmx"_s));
    int loads = 0;
    QObject::connect(w.get(), &TViewerWindow::formLoaded, [&] { ++loads; });
    EXPECT_TRUE(Ui(w).TimNewWin->isActive());
    EXPECT_EQ(Ui(w).TimNewWin->interval(), 250);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->LoadedFormPath() == second; }, kWaitMs));
    ExpectShown(*w, second, u"ButtonSecond"_s);
    EXPECT_EQ(loads, 1);

    // Unchanged, the title is taken once: polls find nothing new.
    for (int poll = 0; poll < 3; ++poll)
        w->TimNewWinTimer();
    EXPECT_EQ(loads, 1);

    // The same file under another title is shown again, in the look of the RT/DT buttons.
    QTest::mouseClick(Ui(w).dtButton, Qt::LeftButton);
    EXPECT_EQ(loads, 2);
    host.Send(u"--prefix Öffnen"_s, u"Öffnen: "_s + second);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loads == 3; }, kWaitMs));
    ExpectShown(*w, second, u"ButtonSecond"_s);
    EXPECT_FALSE(w->RTView);
    EXPECT_TRUE(Ui(w).dtButton->isChecked());
    QTest::mouseClick(Ui(w).rtButton, Qt::LeftButton);
    EXPECT_EQ(loads, 4);

    // Titles are compared without letter case: "DATEI: ..." is the first title again.
    host.Send(u"--prefix DATEI"_s, u"DATEI: "_s + second);
    w->TimNewWinTimer();
    EXPECT_EQ(loads, 4);

    // A title naming no file is taken and passed over; the next one is shown.
    const QString gone = Project(u"Gone.fmx"_s);
    host.Send(gone, u"DATEI: "_s + gone);
    ASSERT_TRUE(QTest::qWaitFor([&] { return support::HostTitles().Titles().contains(u"DATEI: "_s + gone); },
                                kWaitMs));
    EXPECT_EQ(loads, 4);
    EXPECT_EQ(w->LoadedFormPath(), second);
    host.Send(third, u"DATEI: "_s + third);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loads == 5; }, kWaitMs));
    ExpectShown(*w, third, u"ButtonThird"_s);

    // A title without a colon: the whole title is the path.
    host.Send(u"--prefix"_s, third);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loads == 6; }, kWaitMs));
    ExpectShown(*w, third, u"ButtonThird"_s);
    EXPECT_TRUE(support::HostTitles().IsTaken(third));

    // While a message is open (as one of a load may be), a new title waits until it is closed.
    QMessageBox box(QMessageBox::NoIcon, u"fmxloupe"_s, u"Nachricht"_s, QMessageBox::Ok, w.get());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    host.Send(u"--prefix Wieder"_s, u"Wieder: "_s + third);
    w->TimNewWinTimer();
    EXPECT_EQ(loads, 6);
    EXPECT_FALSE(support::HostTitles().IsTaken(u"Wieder: "_s + third));
    box.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return loads == 7; }, kWaitMs));
}

TEST_F(HandOverTest, ContentIsDrawnAtTheScaleOfTheScreensPixelsPerInch) {
    // The X server states 144 pixels per inch: scale 1.5, which Qt does not draw at by itself.
    auto w = Open(Project(u"MainForm.fmx"_s));
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    EXPECT_DOUBLE_EQ(support::ScreenScaleFactor(), 1.5);
    EXPECT_DOUBLE_EQ(support::ScreenPixelRatio(), 1.0);
    EXPECT_DOUBLE_EQ(w->ContentScale(), 1.5);
    EXPECT_EQ(w->Desktop()->Zoom(), 150);
    QGraphicsView* view = w->Desktop()->FormZoom->ZoomView();
    EXPECT_TRUE(view->isVisible());
    EXPECT_DOUBLE_EQ(view->transform().m22(), 1.5);
}

// The size of the top-level window of the X server whose title ends with titleEnd; invalid when none.
QSize TopLevelSize(const QString& titleEnd) {
    xcb_connection_t* c = support::X11Connection();
    if (!c)
        return {};
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
    QSize found;
    if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found.isValid(); ++i) {
            xcb_get_property_reply_t* name = xcb_get_property_reply(
                c, xcb_get_property(c, 0, children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                nullptr);
            if (!name)
                continue;
            const QString title = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name)),
                                                    xcb_get_property_value_length(name));
            free(name);
            if (!title.endsWith(titleEnd))
                continue;
            if (xcb_get_geometry_reply_t* g =
                    xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr)) {
                found = QSize(g->width, g->height);
                free(g);
            }
        }
        free(tree);
    }
    return found;
}

// The program itself at 144 pixels per inch: Qt draws its window at 1.5, the viewer's own widgets
// with the form, and the form is not scaled again (the window is 1000 by 720 at 96).
TEST(ProgramOnTheScreen, TheWindowFollowsTheScreensScale) {
    if (!gXvfb->Running())
        GTEST_SKIP() << "no X server: " << gXvfb->Failure();
    QTemporaryDir config;
    QFile unit(config.filePath(u"Setup.ini"_s));
    ASSERT_TRUE(unit.open(QIODevice::WriteOnly));
    unit.write("[Main]\nValue=1\n");
    unit.close();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"XDG_CONFIG_HOME"_s, config.path());
    env.remove(u"QT_QPA_PLATFORM"_s);
    env.remove(u"QT_SCALE_FACTOR"_s);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LOUPE_VCLLOUPE_PATH), {unit.fileName()});
    ASSERT_TRUE(program.waitForStarted(15000));
    QSize size;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return (size = TopLevelSize(u"Setup.ini - vclloupe"_s)).isValid(); }, 15000));
    EXPECT_EQ(size, QSize(1500, 1080));
    program.terminate();
    program.waitForFinished(5000);
}

} // namespace

int main(int argc, char** argv) {
    // The X server first: Qt's platform is chosen once, when the application starts.
    const testsupport::TXvfb xvfb({"-dpi", "144"});
    gXvfb = &xvfb;
    if (xvfb.Running()) {
        qputenv("DISPLAY", QByteArray::fromStdString(xvfb.Display()));
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int result;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = testsupport::RunAllTests();
    } // before the X server ends
    return result;
}
