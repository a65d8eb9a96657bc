// A program opened in the window, as a user opens it: the form chosen from the program's list is
// shown as a form file is, its frame found among the program's forms; a program of the other class
// library says which program shows it; leaving the list opens nothing. The programs are built here
// by MinGW-w64 (skipped where it is not installed).
#include "tests/testsupport/mingwprograms.h"
#include "tests/testsupport/windowfixture.h"
#include "tests/viewer/modalwatch.h"
#include "viewer/vcl/vclwindow.h"

#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using testsupport::ModalWatch;

class ProgramWindowTest : public testsupport::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (const QString missing = testsupport::MissingMinGwTool(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString() << " is not installed (Debian's MinGW-w64 packages)";
        built_ = testsupport::BuildPrograms(
            programs_.path(),
            {{u"TFORMMAIN"_s, testsupport::BareFormStream(Project(u"MainForm.dfm"_s))},
             {u"TFRAMEADDRESS"_s, testsupport::BareFormStream(Project(u"FrameAddress.dfm"_s))}});
        ASSERT_FALSE(built_.exe64.isEmpty());
    }

    std::unique_ptr<viewer::TF_VCLWindowDisplay> Window() {
        std::unique_ptr<QMainWindow> window = OpenWindow(Project(u"MainForm.dfm"_s));
        return std::unique_ptr<viewer::TF_VCLWindowDisplay>(
            static_cast<viewer::TF_VCLWindowDisplay*>(window.release()));
    }

    QTemporaryDir programs_;
    testsupport::BuiltPrograms built_;
};

TEST_F(ProgramWindowTest, TheFormChosenFromTheProgramsListIsShown) {
    auto w = Window();
    QStringList offered;
    ModalWatch watch([&](QDialog* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        ASSERT_NE(input, nullptr);
        offered = input->comboBoxItems();
        auto* list = input->findChild<QListView*>();
        ASSERT_NE(list, nullptr);
        list->setCurrentIndex(list->model()->index(1, 0)); // the frame, as a click on its line
        input->accept();
    });
    w->OpenFile(built_.exe64);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_TRUE(offered[0].startsWith(u"TFORMMAIN"_s)) << offered[0].toStdString();
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    EXPECT_FALSE(w->Session().DFMView.FormDyna->ClassName().isEmpty());
    EXPECT_EQ(w->windowTitle(), u"app64.exe:TFRAMEADDRESS - vclloupe"_s);
    EXPECT_TRUE(watch.messages.isEmpty()) << watch.messages.join(u"; "_s).toStdString();
}

TEST_F(ProgramWindowTest, TheMainFormFindsItsFrameInTheProgramAndLeavingTheListKeepsTheForm) {
    auto w = Window();
    {
        ModalWatch accept([](QDialog* dialog) { dialog->accept(); }); // the first line: the main form
        w->OpenFile(built_.res);
    }
    ASSERT_NE(w->Session().DFMView.FormDyna, nullptr);
    EXPECT_EQ(w->windowTitle(), u"app.res:TFORMMAIN - vclloupe"_s);
    // The frame's edits come from the program's TFRAMEADDRESS: no inherited placeholder is missing.
    EXPECT_FALSE(w->Session().DFMView.Lists.slMissing.ToStringList().join(u' ').contains(u"TFrameAddress"_s))
        << w->Session().DFMView.Lists.slMissing.ToStringList().join(u"; "_s).toStdString();
    {
        ModalWatch leave([](QDialog* dialog) { dialog->reject(); });
        w->OpenFile(built_.exe32); // the list left: the form stays
    }
    EXPECT_EQ(w->windowTitle(), u"app.res:TFORMMAIN - vclloupe"_s);
}

} // namespace
