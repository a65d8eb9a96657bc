// What the viewer has open, without a window: the session opens each kind of file, loads its form
// in either look, reloads it leniently and finds the methods of handlers, with real VCL forms.

#include "tests/testsupport/formfixture.h"
#include "tests/testsupport/tempfiles.h"
#include "viewer/window/viewersession.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace viewer;
using namespace Qt::Literals::StringLiterals;

namespace {

const SessionTraits kVcl{u".dfm", false};

const QByteArray kMainForm = "object FormMain: TFormMain\n  Caption = 'Main'\n  object Button1: TButton\n"
                             "    OnClick = Button1Click\n  end\n  object Timer1: TTimer\n"
                             "    OnTimer = Timer1Timer\n  end\nend\n";
const QByteArray kMainUnit = "unit Main;\ninterface\ntype\n  TFormMain = class(TForm)\n  end;\n"
                             "implementation\n\nprocedure TFormMain.Button1Click(Sender: TObject);\n"
                             "begin\nend;\n\nend.\n";

class SessionTest : public ::testing::Test {
protected:
    SessionTest() { testsupport::VclLibrary().install(); }

    static bool HasTiles(const TViewerSession& session) {
        const classlib::TComponent* form = session.DFMView.FormDyna;
        for (int i = 0; form && i < form->ComponentCount(); ++i)
            if (form->Components(i)->Name().startsWith(u"Du_"_s))
                return true;
        return false;
    }

    testsupport::TempFiles files;
    TViewerSession session{kVcl, engine::VclDialect()};
};

// Each kind of file: the form and unit that belong to it, and the project beside it.
TEST_F(SessionTest, OpenFindsTheFormUnitAndProjectOfEachKindOfFile) {
    const QString form = files.Write(u"Main.dfm"_s, kMainForm);
    const QString unit = files.Write(u"Main.pas"_s, kMainUnit);
    const QString project = files.Write(u"App.dpr"_s, "program App;\nuses Main;\nbegin\nend.\n");
    const QString lone = files.Write(u"Tools.pas"_s, "unit Tools;\ninterface\nimplementation\nend.\n");
    const QString include = files.Write(u"Defs.inc"_s, "{$DEFINE X}\n");
    struct Case {
        QString path;
        TFileKind kind;
        QString form;
        QString unit;
    };
    for (const Case& c : {Case{form, TFileKind::Form, form, unit}, Case{unit, TFileKind::Unit, form, unit},
                          Case{lone, TFileKind::Unit, {}, lone}, Case{project, TFileKind::Project, {}, {}},
                          Case{include, TFileKind::Source, {}, {}}}) {
        SCOPED_TRACE(c.path.toStdString());
        QSignalSpy changed(&session, &TViewerSession::sourceChanged);
        session.Open(c.path);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(session.ShownFile(), c.path);
        EXPECT_EQ(session.Kind(), c.kind);
        EXPECT_EQ(session.FormFile(), c.form);
        EXPECT_EQ(session.UnitFile(), c.unit);
        EXPECT_EQ(session.ProjectFile(), project);
        EXPECT_TRUE(session.LoadedForm().isEmpty());
    }
    // A file without a form loads nothing and says what it did not find.
    const engine::FormLoad load = session.Load(TLook::Runtime);
    EXPECT_FALSE(load.created);
    EXPECT_EQ(load.failure, u"Defs.dfm nicht gefunden"_s);
    EXPECT_EQ(session.DFMView.FormDyna, nullptr);
}

// Opening another file frees the shown form; a unit's form loads through the unit.
TEST_F(SessionTest, LoadsTheFormOfAUnitAndOpeningAnotherFileFreesIt) {
    const QString form = files.Write(u"Main.dfm"_s, kMainForm);
    const QString unit = files.Write(u"Main.pas"_s, kMainUnit);
    session.Open(unit);
    QSignalSpy loaded(&session, &TViewerSession::formLoaded);
    ASSERT_TRUE(session.Load(TLook::Runtime).created);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(session.LoadedForm(), form);
    EXPECT_EQ(session.DFMView.Lists.RootClass, u"TFormMain"_s);
    session.Open(files.Write(u"Other.pas"_s, "unit Other;\nend.\n"));
    EXPECT_EQ(session.DFMView.FormDyna, nullptr);
    EXPECT_TRUE(session.LoadedForm().isEmpty());
}

// The chosen look: a switch reloads in it and says so once; a Load in the other look leaves it.
TEST_F(SessionTest, SwitchingTheLookReloadsTheFormInIt) {
    session.Open(files.Write(u"Main.dfm"_s, kMainForm));
    EXPECT_EQ(session.Look(), TLook::Runtime);
    ASSERT_TRUE(session.Load(TLook::Runtime).created);
    EXPECT_FALSE(HasTiles(session));
    QSignalSpy look(&session, &TViewerSession::lookChanged);
    ASSERT_TRUE(session.SwitchLook(TLook::Designtime).created);
    EXPECT_TRUE(HasTiles(session)); // the timer's tile
    EXPECT_EQ(look.count(), 1);
    EXPECT_EQ(session.Look(), TLook::Designtime);
    ASSERT_TRUE(session.SwitchLook(TLook::Designtime).created);
    EXPECT_EQ(look.count(), 1);
    ASSERT_TRUE(session.Load(TLook::Runtime).created);
    EXPECT_FALSE(HasTiles(session));
    EXPECT_EQ(session.Look(), TLook::Designtime);
    // Reload: the chosen look again.
    ASSERT_TRUE(session.Reload().created);
    EXPECT_TRUE(HasTiles(session));
}

// Reload reads the file anew; "Trotzdem laden" leaves out what could not be read, once.
TEST_F(SessionTest, ReloadReadsTheFileAnewAndLoadAnywayLeavesOutWhatFails) {
    const QString form = files.Write(u"Broken.dfm"_s, "object Broken: TBroken\n  object Edit1: TEdit\n"
                                                      "    Sparkle = 1\n    Text = 'kept'\n  end\nend\n");
    session.Open(form);
    engine::FormLoad load = session.Load(TLook::Runtime);
    EXPECT_FALSE(load.created);
    ASSERT_EQ(load.errors.size(), 1);
    EXPECT_TRUE(load.errors[0].contains(u"Sparkle"_s));
    load = session.LoadAnyway();
    ASSERT_TRUE(load.created);
    EXPECT_EQ(load.skipped.size(), 1);
    EXPECT_FALSE(session.DFMView.Lenient);
    EXPECT_EQ(load.errors, session.Reload().errors); // read as usual again: the same item fails

    files.Write(u"Broken.dfm"_s, "object Broken: TBroken\n  object Edit1: TEdit\n    Text = 'mended'\n"
                                 "  end\nend\n");
    load = session.Reload();
    ASSERT_TRUE(load.created);
    EXPECT_TRUE(load.errors.isEmpty());
}

// A handler's method: in the form's unit, else named as missing.
TEST_F(SessionTest, HandlerTargetIsTheMethodInTheUnitOrSaysWhatIsMissing) {
    const QString unit = files.Write(u"Main.pas"_s, kMainUnit);
    session.Open(files.Write(u"Main.dfm"_s, kMainForm));
    ASSERT_TRUE(session.Load(TLook::Runtime).created);
    struct Case {
        const char* item;
        int line;
        const char* info;
    };
    for (const Case& c : {Case{"OnClick = Button1Click", 7, ""},
                          Case{"OnTimer = Timer1Timer", -1, "Timer1Timer nicht in Main.pas gefunden"}}) {
        SCOPED_TRACE(c.item);
        const THandlerTarget target = session.HandlerTarget(QString::fromUtf8(c.item));
        EXPECT_EQ(target.file, unit);
        EXPECT_EQ(target.line, c.line);
        EXPECT_EQ(target.info, QString::fromUtf8(c.info));
    }
    ASSERT_TRUE(QFile::remove(unit));
    EXPECT_EQ(session.HandlerTarget(u"OnClick = Button1Click"_s).info, u"Main.pas nicht gefunden"_s);
}

// A handler an ancestor assigns is a method of the ancestor's unit (inheritance on).
TEST_F(SessionTest, HandlerTargetOfAnAncestorsHandlerIsInTheAncestorsUnit) {
    const QString baseUnit = files.Write(
        u"Base.pas"_s, "unit Base;\ninterface\ntype\n  TFormBase = class(TForm)\n  end;\n"
                       "implementation\n\nprocedure TFormBase.OKClick(Sender: TObject);\nbegin\nend;\n"
                       "end.\n");
    files.Write(u"Base.dfm"_s, "object FormBase: TFormBase\n  object OK: TButton\n    OnClick = OKClick\n"
                               "  end\nend\n");
    files.Write(u"Child.pas"_s, "unit Child;\ninterface\nuses Base;\ntype\n  TFormChild = class(TFormBase)\n"
                                "  end;\nimplementation\nend.\n");
    session.Open(files.Write(u"Child.dfm"_s, "inherited FormChild: TFormChild\n  inherited OK: TButton\n"
                                             "    Left = 9\n  end\nend\n"));
    session.SetInherit(true);
    ASSERT_TRUE(session.Load(TLook::Runtime).created);
    const THandlerTarget target = session.HandlerTarget(u"OnClick = OKClick"_s);
    EXPECT_EQ(target.file, baseUnit);
    EXPECT_EQ(target.line, 7);
    EXPECT_EQ(target.rootClass, u"TFormBase"_s);
}

} // namespace
