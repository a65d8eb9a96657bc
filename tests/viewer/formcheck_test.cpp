// --check's line for each kind of outcome and the summary that counts them, on small forms of the
// test's own: OK, MISSING, FAILED, SKIPPED (with --lenient), INHERIT and DAMAGED; over a folder of two
// projects and a loose form, its lines grouped by the project each form was read in.
#include "classlib/streaming/formstream.h"
#include "classlib/vcl/vcllibrary.h"
#include "engine/dialect.h"
#include "tests/testsupport/formfixture.h"
#include "tests/testsupport/tempfiles.h"
#include "viewer/cli/formcheck.h"

#include <QDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Builds small forms as text, or as a binary form with one byte changed, writes them to a
// temporary folder and runs them through viewer::CheckForms. The first two tests check one file at
// a time through Check, which hands back the printed lines with the summary; the last calls
// CheckForms itself on a folder. Each test installs the class library before it checks a form.
constexpr const char* kButton = "  object Button1: TButton\n    Left = 8\n    Top = 8\n    Width = 75\n"
                                "    Height = 25\n    Caption = 'OK'\n    TabOrder = 0\n  end\n";

QByteArray Form(const char* root, const char* body) {
    return QByteArray(root) + "\n  Caption = 'x'\n  ClientHeight = 200\n  ClientWidth = 300\n" + body +
           "end\n";
}

// The form as a binary form file whose Button1.Caption holds a value of no known type.
QByteArray DamagedBinaryForm() {
    std::string bytes = classlib::TextFileToResourceForm(Form("object Form1: TForm1", kButton).toStdString());
    // A short string is stored as a type byte, a length byte and its characters, so the byte
    // before the length 2 and "OK" is the type of Button1.Caption. It becomes 0x63, the 99 in the
    // message expected below. The search depends on the caption 'OK' in kButton; the root's
    // caption 'x' has length 1 and does not match.
    bytes[bytes.find("\x02OK") - 1] = '\x63';
    return QByteArray::fromStdString(bytes);
}

struct Checked {
    QString lines;
    viewer::FormCheckSummary summary;
};

// Keeps what is printed for the one file and drops the progress text.
Checked Check(const QString& file, bool lenient, bool inherit) {
    QString printed, progress;
    QTextStream out(&printed), log(&progress);
    Checked c;
    c.summary = viewer::CheckForms({file}, false, engine::VclDialect(), out, log, lenient, inherit);
    // The stream buffers its output, so the string is complete only after the flush.
    out.flush();
    c.lines = printed;
    return c;
}

} // namespace

TEST(FormCheck, EachKindOfOutcomeHasItsLine) {
    vcl::InstallVclLibrary();
    testsupport::TempFiles files;
    // Each row gives a form, the kind its line must begin with, padded to 8 characters so that the
    // path follows directly, and the summary counter that must become 1. The two damaged rows show
    // that lenient does not turn damage into SKIPPED.
    const struct {
        const char* label;
        const char* name;
        QByteArray text;
        bool lenient;
        const char* line; // how the line for the form begins, after its kind
        int viewer::FormCheckSummary::*counted;
    } cases[] = {
        {"clean", "Clean.dfm", Form("object Form1: TForm1", kButton), false, "OK      ",
         &viewer::FormCheckSummary::clean},
        {"missing class", "Missing.dfm",
         Form("object Form1: TForm1", "  object Gauge1: TNoSuchGauge\n    Left = 8\n  end\n"), false,
         "MISSING ", &viewer::FormCheckSummary::missing},
        {"unknown property", "Failed.dfm",
         Form("object Form1: TForm1", "  object Edit1: TEdit\n    NoSuchProperty = 1\n  end\n"), false,
         "FAILED  ", &viewer::FormCheckSummary::failed},
        {"unknown property, lenient", "Skipped.dfm",
         Form("object Form1: TForm1", "  object Edit1: TEdit\n    NoSuchProperty = 1\n  end\n"), true,
         "SKIPPED ", &viewer::FormCheckSummary::skipped},
        {"ancestor not found", "Inherit.dfm", Form("inherited Form2: TForm2", kButton), false, "INHERIT ",
         &viewer::FormCheckSummary::inherited},
        {"damaged binary form", "Damaged.dfm", DamagedBinaryForm(), false, "DAMAGED ",
         &viewer::FormCheckSummary::damaged},
        {"damaged binary form, lenient", "DamagedLenient.dfm", DamagedBinaryForm(), true, "DAMAGED ",
         &viewer::FormCheckSummary::damaged},
    };
    for (const auto& c : cases) {
        const QString path = files.Write(QString::fromLatin1(c.name), c.text);
        const Checked checked = Check(path, c.lenient, true);
        const QStringList lines = checked.lines.split(u'\n', Qt::SkipEmptyParts);
        // One line for the form and one for the summary; the assertion ends the test before a
        // shorter list is indexed.
        ASSERT_EQ(lines.size(), 2) << c.label << ": " << checked.lines.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QString::fromLatin1(c.line) + path))
            << c.label << ": " << lines[0].toStdString();
        EXPECT_EQ(checked.summary.forms, 1) << c.label;
        EXPECT_EQ(checked.summary.*c.counted, 1) << c.label << ": " << lines[1].toStdString();
        // With the row's own counter at 1, a sum of 1 means the form was counted under no second
        // kind.
        EXPECT_EQ(checked.summary.clean + checked.summary.missing + checked.summary.failed +
                      checked.summary.skipped + checked.summary.inherited + checked.summary.damaged,
                  1)
            << c.label;
    }
}

TEST(FormCheck, LinesNameWhatTheyAreAbout) {
    vcl::InstallVclLibrary();
    testsupport::TempFiles files;
    const QString missing =
        files.Write(QStringLiteral("Missing.dfm"),
                    Form("object Form1: TForm1", "  object Gauge1: TNoSuchGauge\n    Left = 8\n  end\n"));
    // The line end in the pattern makes the class name the last thing on its line.
    EXPECT_TRUE(Check(missing, false, true).lines.contains(QStringLiteral(": TNoSuchGauge\n")));

    const QString skipped =
        files.Write(QStringLiteral("Skipped.dfm"),
                    Form("object Form1: TForm1", "  object Edit1: TEdit\n    NoSuchProperty = 1\n  end\n"));
    const Checked lenient = Check(skipped, true, true);
    EXPECT_TRUE(lenient.lines.contains(QStringLiteral("Edit1.NoSuchProperty")))
        << lenient.lines.toStdString();
    EXPECT_TRUE(lenient.lines.contains(
        QStringLiteral(" 1 with items left out, 0 damaged and read in part, 0 failed\n")))
        << lenient.lines.toStdString();
    // Without --lenient the same form fails, and the summary has no count of items left out.
    const Checked strict = Check(skipped, false, true);
    EXPECT_TRUE(strict.lines.startsWith(QStringLiteral("FAILED  "))) << strict.lines.toStdString();
    EXPECT_FALSE(strict.lines.contains(QStringLiteral("left out"))) << strict.lines.toStdString();

    const QString inherited =
        files.Write(QStringLiteral("Inherit.dfm"), Form("inherited Form2: TForm2", kButton));
    const Checked inherit = Check(inherited, false, true);
    EXPECT_TRUE(inherit.lines.contains(QStringLiteral("Vererbung: "))) << inherit.lines.toStdString();
    EXPECT_TRUE(inherit.lines.contains(QStringLiteral(", 1 with inherited parts as placeholders, ")))
        << inherit.lines.toStdString();

    // A damaged binary form is shown with the rest of its button; the line says where the damage is,
    // and the run fails as for a form that failed.
    const QString damagedFile = files.Write(QStringLiteral("Damaged.dfm"), DamagedBinaryForm());
    const Checked damaged = Check(damagedFile, false, true);
    EXPECT_TRUE(damaged.lines.contains(QStringLiteral(": Fehler: Line 10: The stream is damaged in "
                                                      "Button1.Caption: Invalid stream format: unknown value "
                                                      "type 99 at offset 130; read on at offset 134\n")))
        << damaged.lines.toStdString();
    EXPECT_TRUE(damaged.lines.contains(QStringLiteral(", 1 damaged and read in part, 0 failed\n")))
        << damaged.lines.toStdString();
    EXPECT_TRUE(damaged.summary.Failing());
}

// The forms of no project come last, and an open reference ends its form's line.
TEST(FormCheck, LinesComeGroupedByTheProjectEachFormWasReadIn) {
    using namespace Qt::Literals::StringLiterals;
    testsupport::VclLibrary().install();
    testsupport::TempFiles files;
    const QByteArray form = "object F: TF\n  Caption = 'x'\nend\n";
    files.Write(u"a/One.dpr"_s, "program One;\nuses\n  A1 in 'A1.pas' {F};\nbegin\nend.\n");
    files.Write(u"a/A1.pas"_s, "unit A1;\nend.\n");
    files.Write(u"a/A1.dfm"_s, form);
    files.Write(u"b/Two.dproj"_s, "<Project><ItemGroup><DCCReference Include=\"B1.pas\"><Form>F</Form>"
                                  "</DCCReference></ItemGroup></Project>");
    files.Write(u"b/B1.pas"_s, "unit B1;\nend.\n");
    // Nothing here is named DM, so the Action stays unresolved; the form still counts as OK, with
    // the reference noted after its path.
    files.Write(u"b/B1.dfm"_s,
                "object F: TF\n  object Button1: TButton\n    Action = DM.actGone\n  end\nend\n");
    // Neither project names this form, so it is expected under the last heading.
    files.Write(u"c/Loose.dfm"_s, form);
    QString printed, progress;
    QTextStream out(&printed), log(&progress);
    viewer::CheckForms({files.Path(u"."_s)}, false, engine::VclDialect(), out, log, false, true);
    out.flush();
    // Project lines are expected with the cleaned path, form lines with the "./" of the folder as
    // it was given.
    const QString root = QDir::cleanPath(files.Path(u"."_s));
    // Sections 0 to 5 are the first six lines, a heading and a form for each of three groups;
    // whatever is printed after them is not compared. Two.dproj names no configuration or
    // platform, yet its heading must show Debug and Win32.
    EXPECT_EQ(printed.section(u'\n', 0, 5),
              u"PROJECT One: "_s + root + u"/a/One.dpr\nOK      "_s + files.Path(u"./a/A1.dfm"_s) +
                  u"\nPROJECT Two (Debug, Win32): "_s + root + u"/b/Two.dproj\nOK      "_s +
                  files.Path(u"./b/B1.dfm"_s) +
                  u"; Verweis: DM.actGone nicht gefunden\nPROJECT (none)\nOK      "_s +
                  files.Path(u"./c/Loose.dfm"_s));
}
