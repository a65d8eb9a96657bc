// --check over a folder of two projects and a loose form: its lines come grouped by the project
// each form was read in, the forms of none last, and an open reference ends its form's line.
#include "tests/testsupport/formfixture.h"
#include "tests/testsupport/tempfiles.h"
#include "viewer/cli/formcheck.h"

#include <QTextStream>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(FormCheck, LinesComeGroupedByTheProjectEachFormWasReadIn) {
    testsupport::VclLibrary().install();
    testsupport::TempFiles files;
    const QByteArray form = "object F: TF\n  Caption = 'x'\nend\n";
    files.Write(u"a/One.dpr"_s, "program One;\nuses\n  A1 in 'A1.pas' {F};\nbegin\nend.\n");
    files.Write(u"a/A1.pas"_s, "unit A1;\nend.\n");
    files.Write(u"a/A1.dfm"_s, form);
    files.Write(u"b/Two.dproj"_s, "<Project><ItemGroup><DCCReference Include=\"B1.pas\"><Form>F</Form>"
                                  "</DCCReference></ItemGroup></Project>");
    files.Write(u"b/B1.pas"_s, "unit B1;\nend.\n");
    files.Write(u"b/B1.dfm"_s,
                "object F: TF\n  object Button1: TButton\n    Action = DM.actGone\n  end\nend\n");
    files.Write(u"c/Loose.dfm"_s, form);
    QString printed, progress;
    QTextStream out(&printed), log(&progress);
    viewer::CheckForms({files.Path(u"."_s)}, false, engine::VclDialect(), out, log, false, true);
    out.flush();
    const QString root = QDir::cleanPath(files.Path(u"."_s));
    EXPECT_EQ(printed.section(u'\n', 0, 5),
              u"PROJECT One: "_s + root + u"/a/One.dpr\nOK      "_s + files.Path(u"./a/A1.dfm"_s) +
                  u"\nPROJECT Two (Debug, Win32): "_s + root + u"/b/Two.dproj\nOK      "_s +
                  files.Path(u"./b/B1.dfm"_s) +
                  u"; Verweis: DM.actGone nicht gefunden\nPROJECT (none)\nOK      "_s +
                  files.Path(u"./c/Loose.dfm"_s));
}
