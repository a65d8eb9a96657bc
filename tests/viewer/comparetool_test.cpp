// "Vergleichen" in the viewer window, on a copy of the example project, offscreen: the shown form
// against an older version of it, a file or a commit of its git repository. The changed controls
// are framed where they are (and a removed one dashed where it was), the text diff lies under the
// form, and a click on a framed control shows its changes there while its events popup still comes.

#include "tests/testsupport/windowfixture.h"
#include "tests/viewer/windowparts.h"
#include "viewer/vcl/vclwindow.h"
#include "viewer/window/desktoptools.h"
#include "viewer/window/tools/comparetool.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using testsupport::Ui;

using namespace viewer;
using namespace Qt::Literals::StringLiterals;

namespace {

class CompareToolTest : public testsupport::WindowFixture {
protected:
    std::unique_ptr<TF_VCLWindowDisplay> Open(const QString& file) {
        std::unique_ptr<QMainWindow> window = OpenWindow(file);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return std::unique_ptr<TF_VCLWindowDisplay>(static_cast<TF_VCLWindowDisplay*>(window.release()));
    }

    static QWidget* WidgetOf(TF_VCLWindowDisplay& w, const QString& name) {
        return w.Host().ControlWidget(
            TF_VCLWindowDisplay::FindFormComponent(w.Session().DFMView.FormDyna, name));
    }

    // The example form as it was before: without ButtonCancel, ButtonOK captioned otherwise, and a
    // label since removed.
    QByteArray OlderForm() const {
        QFile file(Project(u"MainForm.dfm"_s));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll()).replace(u"\r\n"_s, u"\n"_s);
        const qsizetype cancel = text.indexOf(u"  object ButtonCancel: TButton"_s);
        const qsizetype end = text.indexOf(u"\n  end\n"_s, cancel);
        EXPECT_TRUE(cancel > 0 && end > cancel);
        text.remove(cancel, end + 7 - cancel);
        text.replace(u"'Place order'"_s, u"'Bestellen'"_s);
        text.replace(u"  object MemoNotes: TMemo"_s,
                     u"  object LabelOld: TLabel\n    Left = 16\n    Top = 330\n"
                     "    Caption = 'Alt'\n  end\n  object MemoNotes: TMemo"_s);
        return text.toUtf8();
    }

    static const TCompareTool::ShownFrame* FrameOf(const TCompareTool& tool, const QString& name) {
        for (const TCompareTool::ShownFrame& shown : tool.Frames())
            if (tool.Diff().objects[size_t(shown.frame.change)].Name() == name)
                return &shown;
        return nullptr;
    }

    void ExpectComparedWithOlder(TF_VCLWindowDisplay& w, TCompareTool& tool) {
        ASSERT_TRUE(tool.Comparing());
        EXPECT_TRUE(tool.pnCompare->isVisible());
        EXPECT_TRUE(tool.pnCompare->toPlainText().contains(u"added   ButtonCancel: TButton in FormMain"_s))
            << tool.pnCompare->toPlainText().toStdString();
        QWidget* form = Ui(w).pnDFMBack->widget();
        // Added: solid green around the button where it is.
        const TCompareTool::ShownFrame* cancel = FrameOf(tool, u"ButtonCancel"_s);
        ASSERT_NE(cancel, nullptr);
        EXPECT_FALSE(cancel->old);
        EXPECT_EQ(cancel->frame.kind, FrameKind::Added);
        QWidget* button = WidgetOf(w, u"ButtonCancel"_s);
        EXPECT_EQ(cancel->frame.rect, QRect(button->mapTo(form, QPoint(0, 0)), button->size()));
        // Removed: dashed red where it was in the old version.
        const TCompareTool::ShownFrame* label = FrameOf(tool, u"LabelOld"_s);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->old);
        EXPECT_EQ(label->frame.kind, FrameKind::Removed);
        // Left 16, Top 330 in the client area, which starts where it starts for the memo (Top 208).
        const QPoint client = WidgetOf(w, u"MemoNotes"_s)->mapTo(form, QPoint(0, 0)) - QPoint(16, 208);
        EXPECT_EQ(label->frame.rect.topLeft(), client + QPoint(16, 330));
        ASSERT_NE(FrameOf(tool, u"ButtonOK"_s), nullptr);
        EXPECT_EQ(FrameOf(tool, u"ButtonOK"_s)->frame.kind, FrameKind::Changed);
        // The frames are drawn over the form, and take no clicks.
        ASSERT_NE(tool.Overlay(), nullptr);
        EXPECT_TRUE(tool.Overlay()->isVisible());
        const QImage drawn = form->grab().toImage();
        EXPECT_EQ(drawn.pixelColor(cancel->frame.rect.left() - 1, cancel->frame.rect.center().y()),
                  FrameColor(FrameKind::Added));

        QWidget* ok = WidgetOf(w, u"ButtonOK"_s);
        EXPECT_EQ(form->childAt(ok->mapTo(form, QPoint(4, 4))), ok);
        QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_TRUE(
            tool.pnCompare->textCursor().selectedText().contains(u"Caption: 'Bestellen' -> 'Place order'"_s))
            << tool.pnCompare->textCursor().selectedText().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Ui(w).PopEvents->isVisible(); }, kWaitMs));
        Ui(w).PopEvents->close();
    }
};

TEST_F(CompareToolTest, AnOlderFileIsFramedOnTheFormAndAClickShowsAControlsChanges) {
    const QString older = Project(u"MainForm.old.dfm"_s);
    {
        QFile file(older);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(OlderForm());
    }
    auto w = Open(Project(u"MainForm.dfm"_s));
    TCompareTool& tool = w->Desktop()->Comparing;
    EXPECT_FALSE(tool.pnCompare->isVisible());
    ASSERT_TRUE(tool.CompareWith(older));
    ExpectComparedWithOlder(*w, tool);

    // The next load ends it.
    QTest::mouseClick(Ui(w).dtButton, Qt::LeftButton);
    EXPECT_FALSE(tool.Comparing());
    EXPECT_EQ(tool.Overlay(), nullptr);
    EXPECT_FALSE(tool.pnCompare->isVisible());

    // A version that cannot be read says so in the pane.
    EXPECT_FALSE(tool.CompareWith(Project(u"none.dfm"_s)));
    EXPECT_TRUE(tool.pnCompare->toPlainText().startsWith(u"Vergleich nicht möglich: "_s));
}

TEST_F(CompareToolTest, TheMenuListsTheFilesLastCommitsAndComparesWithOne) {
    if (QStandardPaths::findExecutable(u"git"_s).isEmpty())
        GTEST_SKIP() << "git is not installed";
    const QString form = Project(u"MainForm.dfm"_s);
    QByteArray current;
    {
        QFile file(form);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        current = file.readAll();
    }
    const QByteArray older = OlderForm();
    {
        QFile file(form);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(older);
    }
    const auto git = [&](const QStringList& args) {
        QProcess process;
        process.start(u"git"_s, QStringList{u"-C"_s, Project(u"."_s), u"-c"_s, u"user.name=t"_s, u"-c"_s,
                                            u"user.email=t@example.org"_s} +
                                    args);
        return process.waitForFinished(30000) && process.exitCode() == 0;
    };
    ASSERT_TRUE(git({u"init"_s, u"-q"_s}));
    ASSERT_TRUE(git({u"add"_s, u"."_s}));
    // A subject as long as this project's own: the menu stays narrower than a screen, the tip whole.
    const QString subject = u"Das alte Formular, in dem die Knöpfe noch unter der Liste stehen und das "
                            "Eingabefeld für den Kunden noch keinen Rahmen hat, wie es vor dem Umbau war"_s;
    ASSERT_TRUE(git({u"commit"_s, u"-qm"_s, subject}));
    {
        QFile file(form);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(current);
    }
    auto w = Open(form);
    TCompareTool& tool = w->Desktop()->Comparing;
    tool.FillMenu();
    QAction* commit = nullptr;
    for (QAction* action : tool.PopupCompare->actions())
        if (action->text().contains(u"Das alte Formular"_s))
            commit = action;
    ASSERT_NE(commit, nullptr);
    EXPECT_EQ(commit->toolTip(), subject);
    EXPECT_LE(tool.PopupCompare->sizeHint().width(), 640);
    commit->trigger();
    ExpectComparedWithOlder(*w, tool);
}

} // namespace
