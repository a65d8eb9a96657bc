// The session with FMX forms: a platform view shares its master's unit, for the source and for the
// methods of its handlers.

#include "tests/testsupport/formfixture.h"
#include "tests/testsupport/tempfiles.h"
#include "viewer/window/viewersession.h"

#include <gtest/gtest.h>

using namespace viewer;
using namespace Qt::Literals::StringLiterals;

namespace {

// Takes one session through three platform views and then their master, and expects the master's
// unit from UnitFor before the file is opened and from UnitFile after it. Each form is then
// loaded, and a handler line must lead to its procedure in that unit. A second session, with the
// flag in its traits off, keeps the platform part in the unit's name.
const SessionTraits kFmx{u".fmx", true};

TEST(FmxSession, APlatformViewSharesItsMastersUnit) {
    testsupport::FmxLibrary().install();
    testsupport::TempFiles files;
    const QString unit = files.Write(
        u"Main.pas"_s, "unit Main;\ninterface\nimplementation\n\n"
                       "procedure TFormMain.Button1Click(Sender: TObject);\nbegin\nend;\n\nend.\n");
    files.Write(u"Main.fmx"_s, "object FormMain: TFormMain\n  ClientHeight = 200\n  ClientWidth = 300\n"
                               "  object Button1: TButton\n    OnClick = Button1Click\n  end\nend\n");
    TViewerSession session(kFmx, engine::FmxDialect());
    for (const char* view : {"Main.iPad.fmx", "Main.Macintosh.fmx", "Main.LgXhdpiTb.fmx", "Main.fmx"}) {
        SCOPED_TRACE(view);
        // The master is already on disk with its button; writing Main.fmx again here would replace
        // it with the short inherited text.
        const QString path = QString::fromUtf8(view) == u"Main.fmx"_s
                                 ? files.Path(u"Main.fmx"_s)
                                 : files.Write(QString::fromUtf8(view), "inherited FormMain: TFormMain\n"
                                                                        "  ClientWidth = 400\nend\n");
        EXPECT_EQ(session.UnitFor(path), unit);
        session.Open(path);
        EXPECT_EQ(session.Kind(), TFileKind::Form);
        EXPECT_EQ(session.UnitFile(), unit);
        ASSERT_TRUE(session.Load(TLook::Runtime).created);
        const THandlerTarget target = session.HandlerTarget(u"OnClick = Button1Click"_s);
        EXPECT_EQ(target.file, unit);
        EXPECT_EQ(target.line, 4);
    }
    // Without platform views (VCL), the name is the file's own.
    const TViewerSession vcl(SessionTraits{u".dfm", false}, engine::VclDialect());
    // The test writes neither of these two files.
    EXPECT_EQ(vcl.UnitFor(files.Path(u"Main.iPad.dfm"_s)), files.Path(u"Main.iPad.pas"_s));
}

} // namespace
