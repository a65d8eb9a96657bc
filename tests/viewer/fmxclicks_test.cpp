// Clicks on the shown FMX form as a user makes them: the mouse goes to the place the control is
// drawn at in the window (the widget found there, as the platform finds it), and the test reads
// the events popup and the info label that answer it.

#include "tests/testsupport/corpus.h"
#include "tests/testsupport/windowfixture.h"
#include "tests/viewer/modalwatch.h"
#include "tests/viewer/windowparts.h"
#include "viewer/fmx/fmxwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using testsupport::Ui;

using namespace viewer;
using namespace Qt::Literals::StringLiterals;

namespace {

class FmxClicksTest : public testsupport::WindowFixture {
protected:
    FmxClicksTest() : WindowFixture(testsupport::FmxWindow()) {}

    void SetUp() override {
        WindowFixture::SetUp();
        const QDir fixtures(testsupport::SourceDir() + u"/tests/viewer/fmxclicks"_s);
        for (const QString& name : fixtures.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(fixtures.filePath(name), Project(name)));
    }

    std::unique_ptr<TF_FMXWindowDisplay> Open(const QString& file) {
        std::unique_ptr<QMainWindow> window = OpenWindow(Project(file));
        return std::unique_ptr<TF_FMXWindowDisplay>(static_cast<TF_FMXWindowDisplay*>(window.release()));
    }

    // The centre of the widget that shows the component named name (a frame's too), or else the
    // first of the form whose name begins with name (a tile's ends in a number), global coordinates.
    static QPoint CentreOf(TF_FMXWindowDisplay& w, const QString& name) {
        classlib::TComponent* form = w.Session().DFMView.FormDyna;
        classlib::TComponent* found = TF_FMXWindowDisplay::FindFormComponent(form, name);
        for (int i = 0; form && i < form->ComponentCount() && !found; ++i)
            if (form->Components(i)->Name().startsWith(name))
                found = form->Components(i);
        QWidget* widget = found ? w.Host().ControlWidget(found) : nullptr;
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget ? widget->mapToGlobal(widget->rect().center()) : QPoint();
    }

    // A click at global, sent to the widget the window has there.
    static void ClickAt(QWidget& window, QPoint global, Qt::MouseButton button = Qt::LeftButton) {
        QWidget* target = window.childAt(window.mapFromGlobal(global));
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, button, {}, target->mapFromGlobal(global));
        if (button == Qt::RightButton) { // the platform sends the context menu event after the release
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, target->mapFromGlobal(global), global);
            QApplication::sendEvent(target, &menuEvent);
        }
    }

    // Chooses the item of the open menu whose text is text.
    static void Choose(const QString& text) {
        ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* action : menu->actions())
            if (action->text() == text) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        FAIL() << "no menu item " << text.toStdString();
    }

    static QStringList PopupItems(TF_FMXWindowDisplay& w) {
        if (!QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, 2000))
            return {};
        QStringList items;
        for (QAction* action : Ui(w).PopEvents->actions())
            items << action->text();
        Ui(w).PopEvents->close();
        return items;
    }
};

TEST_F(FmxClicksTest, AClickOnAShownObjectOpensItsEventsAndNamesIt) {
    struct Case {
        const char* file;
        bool designtime;
        const char* clicked; // the object the mouse goes to
        const char* info;    // the info label afterwards
        const char* handler; // an item of the events popup; null: no popup opens
    };
    const Case cases[] = {
        {"Clicks.fmx", false, "Button1", "Button1 (Klasse: TButton)", "OnClick = Button1Click"},
        {"Clicks.fmx", false, "ListBoxItem1", "ListBoxItem1 (Klasse: TListBoxItem)",
         "OnClick = ListBoxItem1Click"},
        // The placeholder of an unknown class, a label showing "@TGaugeMeter", named as the
        // plug-ins' offer renamed it.
        {"Clicks.fmx", false, "Gauge1", "Gauge12222 (Klasse: TLabel)", "OnClick = Gauge1Click"},
        // A menu bar, which the viewer does not know, with its items: one placeholder.
        {"Clicks.fmx", false, "MenuBar1", "MenuBar12222 (Klasse: TLabel)", nullptr},
        // The timer's tile: the label that fills the rectangle takes the click; the timer's
        // handler is offered, the label keeps what it showed.
        {"Clicks.fmx", true, "Du_TTimer_", "-", "OnTimer = Timer1Timer"},
        // A frame root (no caption, its width on the fourth line): the frame's controls report.
        {"ClicksFrame.fmx", false, "ButtonFrame", "ButtonFrame (Klasse: TButton)",
         "OnClick = ButtonFrameClick"},
        {"ClicksFrame.fmx", true, "ButtonFrame", "ButtonFrame (Klasse: TButton)",
         "OnClick = ButtonFrameClick"},
        // The frame itself reports nothing: a click beside its button leaves the label as it was.
        {"ClicksFrame.fmx", false, "FrameClicks", "-", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        auto w = Open(QString::fromUtf8(c.file));
        if (c.designtime)
            QTest::mouseClick(Ui(w).dtButton, Qt::LeftButton);
        ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
        ClickAt(*w, CentreOf(*w, QString::fromUtf8(c.clicked)));
        const QStringList items = PopupItems(*w);
        if (c.handler)
            EXPECT_TRUE(items.contains(QString::fromUtf8(c.handler))) << items.join(u'|').toStdString();
        else
            EXPECT_TRUE(items.isEmpty()) << items.join(u'|').toStdString();
        EXPECT_EQ(Ui(w).Label1->text(), QString::fromUtf8(c.info));
    }
}

TEST_F(FmxClicksTest, ChoosingAMenuItemOpensItsEvents) {
    enum class Menu { Popup, Tile, Main };
    struct Case {
        bool designtime;
        Menu menu;
        const char* opened; // the control right-clicked, the item of the main menu in the window's bar
        const char* chosen; // the item chosen in the menu that opened
        const char* info;
        const char* handler;
    };
    const Case cases[] = {
        {false, Menu::Popup, "Button1", "Cut", "MenuItemCut (Klasse: TMenuItem)",
         "OnClick = MenuItemCutClick"},
        // The popup menu's tile names it as its own popup menu.
        {true, Menu::Popup, "Du_TPopupMenu_", "Cut", "MenuItemCut (Klasse: TMenuItem)",
         "OnClick = MenuItemCutClick"},
        // A click on it opens the menu too, as a right click on a control at run time.
        {true, Menu::Tile, "Du_TPopupMenu_", "Cut", "MenuItemCut (Klasse: TMenuItem)",
         "OnClick = MenuItemCutClick"},
        {false, Menu::Main, "Edit", "Copy", "MenuItemCopy (Klasse: TMenuItem)",
         "OnClick = MenuItemCopyClick"},
        {true, Menu::Main, "Edit", "Copy", "MenuItemCopy (Klasse: TMenuItem)", "OnClick = MenuItemCopyClick"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.opened) + (c.designtime ? " DT" : " RT"));
        auto w = Open(u"Clicks.fmx"_s);
        if (c.designtime)
            QTest::mouseClick(Ui(w).dtButton, Qt::LeftButton);
        ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
        const QString opened = QString::fromUtf8(c.opened);
        switch (c.menu) {
        case Menu::Popup:
            ClickAt(*w, CentreOf(*w, opened), Qt::RightButton);
            break;
        case Menu::Tile:
            ClickAt(*w, CentreOf(*w, opened), Qt::LeftButton);
            EXPECT_TRUE(Ui(w).Label1->text().startsWith(u"PopupMenu"_s))
                << Ui(w).Label1->text().toStdString();
            break;
        case Menu::Main: {
            ASSERT_TRUE(w->menuBar()->isVisible());
            const QList<QAction*> actions = w->menuBar()->actions();
            const auto found =
                std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->text() == opened; });
            ASSERT_NE(found, actions.end());
            QTest::mouseClick(w->menuBar(), Qt::LeftButton, {},
                              w->menuBar()->actionGeometry(*found).center());
            break;
        }
        }
        Choose(QString::fromUtf8(c.chosen));
        EXPECT_TRUE(PopupItems(*w).contains(QString::fromUtf8(c.handler)));
        EXPECT_EQ(Ui(w).Label1->text(), QString::fromUtf8(c.info));
    }
}

} // namespace
