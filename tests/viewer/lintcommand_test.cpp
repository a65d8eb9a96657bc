// --lint over a real project folder: the example project is clean (exit 0); each fault planted into
// a copy of it is found with its line (exit 1); a file that cannot be read gives exit 2. The VCL
// schema is the program's.

#include "classlib/classes.h"
#include "classlib/vcl/vclschema.h"
#include "engine/dialect.h"
#include "tests/testsupport/tempfiles.h"
#include "viewer/cli/lintcommand.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Bytes come back as they stand on disk, since the file is opened without text mode: the carriage
// returns that Project() matches against survive. A file that can't be opened fails the test
// without stopping it, and the result is then empty.
QByteArray Example(const QString& name) {
    QFile file(QStringLiteral(LOUPE_EXAMPLES_DIR "/Project/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

class LintCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A function-local static rather than plain code, because gtest calls SetUpTestSuite again
        // on each round of a repeated run, while the schema is to be added once per process.
        static const bool installed = [] {
            vcl::AddVclSchema(classlib::Schema());
            return true;
        }();
        Q_UNUSED(installed);
    }
    // The example project in a folder of the test's, with replace applied to one of its files.
    static QString Project(testsupport::TempFiles& files, const QString& changed = {},
                           const QByteArray& from = {}, const QByteArray& to = {}) {
        // Both units and both forms are written even when one file changes, so that a planted
        // fault is the only difference from the clean project.
        for (const QString& name :
             {u"MainForm.pas"_s, u"MainForm.dfm"_s, u"FrameAddress.pas"_s, u"FrameAddress.dfm"_s}) {
            QByteArray bytes = Example(name);
            // With the default arguments changed is empty and matches no name, so all four files
            // are copied byte for byte.
            if (name == changed) {
                // The example's files have Windows line ends, as Delphi writes them.
                const QByteArray crlfFrom = QByteArray(from).replace("\n", "\r\n");
                const QByteArray crlfTo = QByteArray(to).replace("\n", "\r\n");
                // A replacement that matches nothing would leave a clean copy and a puzzling
                // missing finding later; this names the text that is no longer in the example.
                EXPECT_TRUE(bytes.contains(crlfFrom)) << from.toStdString();
                bytes.replace(crlfFrom, crlfTo);
            }
            files.Write(name, bytes);
        }
        return files.Path({});
    }
    int Run(const QStringList& paths, const QString& format, QString& output) {
        viewer::CommandLine commandLine;
        commandLine.command = viewer::Command::Lint;
        commandLine.files = paths;
        commandLine.format = format;
        // The stream appends to the string, so the text of an earlier run has to go first. The
        // stream is destroyed before the caller looks at output.
        output.clear();
        QTextStream out(&output);
        return viewer::LintFiles(commandLine, engine::VclDialect(), out);
    }
};

TEST_F(LintCommand, ExampleProjectIsClean) {
    QString output;
    testsupport::TempFiles files;
    EXPECT_EQ(Run({Project(files)}, {}, output), 0) << output.toStdString();
    // An empty format gives the plain summary. Four files lie in the folder, but only the two .dfm
    // files count as forms.
    EXPECT_EQ(output, u"2 forms, 0 findings (0 errors, 0 warnings, 0 hints), 0 unreadable\n"_s);
}

TEST_F(LintCommand, PlantedFaultsAreFound) {
    const struct {
        const char* file;
        const char* from;
        const char* to;
        // The line belongs to the object in the form even when the fault is planted in the unit:
        // MemoNotes is reported at 83 both for its changed type in the .pas and for its changed
        // TabOrder in the .dfm.
        const char* expected; // "CODE Object line"
    } cases[] = {
        {"MainForm.pas", "    procedure ButtonOKClick(Sender: TObject);\n", "", "F104 ButtonOK 43"},
        {"MainForm.pas", "    MemoNotes: TMemo;\n", "    MemoNotes: TEdit;\n", "F103 MemoNotes 83"},
        {"MainForm.pas", "    CheckExpress: TCheckBox;\n", "", "F101 CheckExpress 54"},
        {"MainForm.pas", "procedure EditCustomerExit(Sender: TObject);",
         "procedure EditCustomerExit(Sender: TObject; var Key: Word);", "F106 EditCustomer 33"},
        {"MainForm.pas", "FrameAddress, GaugeMeters;", "GaugeMeters;", "F109 FrameAddress1 64"},
        {"MainForm.dfm", "    TabOrder = 5\n", "    TabOrder = 2\n", "A502 MemoNotes 83"},
        {"MainForm.dfm", "    Caption = 'Customer:'\n", "    Caption = '&Customer:'\n",
         "A504 LabelCustomer 17"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case, so that faults don't add up.
        testsupport::TempFiles files;
        Project(files, QString::fromUtf8(c.file), c.from, c.to);
        QString output;
        EXPECT_EQ(Run({files.Path(u"MainForm.dfm"_s)}, u"json"_s, output), 1) << c.expected;
        const QJsonArray findings = QJsonDocument::fromJson(output.toUtf8())[u"findings"_s].toArray();
        QStringList found;
        for (const QJsonValue& f : findings)
            found.append(f[u"code"_s].toString() + u' ' + f[u"object"_s].toString() + u' ' +
                         QString::number(f[u"line"_s].toInt()));
        // The whole list is compared, so a second finding that follows from the same fault fails
        // the case too. Output that is not JSON yields an empty list and fails here as well.
        EXPECT_EQ(found, QStringList{QString::fromUtf8(c.expected)}) << output.toStdString();
    }
}

TEST_F(LintCommand, UnreadableFileGivesExitTwo) {
    testsupport::TempFiles files;
    // The signature of a binary form and one more byte, then the end: it starts like a form but
    // can't be read through.
    files.Write(u"Broken.dfm"_s, QByteArray("TPF0\x05", 5));
    // Files that hold no form at all: a text of another kind, bytes that are no binary form.
    files.Write(u"Notes.dfm"_s, "hello world\n");
    files.Write(u"Noise.dfm"_s, QByteArray("\x93\x7f\x01\xfe\x22\x10\xc4\x99", 8));
    QString output;
    // Three of the four paths were written; Missing.dfm was not, and it counts as unreadable like
    // the others.
    EXPECT_EQ(Run({files.Path(u"Broken.dfm"_s), files.Path(u"Missing.dfm"_s), files.Path(u"Notes.dfm"_s),
                   files.Path(u"Noise.dfm"_s)},
                  {}, output),
              2);
    for (const QString& name : {u"Missing.dfm: "_s, u"Notes.dfm: "_s, u"Noise.dfm: "_s})
        EXPECT_TRUE(output.contains(name)) << output.toStdString();
    // The messages about single files come before the summary, hence the check of the end only. An
    // unreadable file is not counted as a form.
    EXPECT_TRUE(output.endsWith(u"0 forms, 0 findings (0 errors, 0 warnings, 0 hints), 4 unreadable\n"_s))
        << output.toStdString();
}

} // namespace
