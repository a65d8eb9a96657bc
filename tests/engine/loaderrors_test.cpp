// Errors of a load name the line of the file as the user has it and its objects by the names the
// file gives them, however the rewriting moved lines and renamed objects before the reader saw them.
#include "classlib/vcl/vcllibrary.h"
#include "engine/dfmview.h"
#include "tests/testsupport/tempfiles.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace engine;
using namespace Qt::Literals::StringLiterals;

namespace {

class LoadErrors : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vcl::InstallVclLibrary(); }

    // The errors of a load through the one sequence the window and the console commands share.
    QStringList Errors(const QString& text, bool runtime) {
        TDFMView view(VclDialect());
        const FormLoad load = view.LoadForm(files.Write(u"Unit1.dfm"_s, text.toUtf8()), runtime);
        delete view.FormDyna;
        QCoreApplication::processEvents();
        QStringList errors = load.errors;
        if (!load.failure.isEmpty())
            errors.prepend(load.failure);
        return errors;
    }

    testsupport::TempFiles files;
};

// n inherited objects without a body of their own; the rewriting gives each placeholder three lines
// of its own, so that the rewritten text runs longer than the file.
QString InheritedPanels(int n) {
    QString lines;
    for (int i = 0; i < n; ++i)
        lines += u"  inherited pnl%1: TPanel\n  end\n"_s.arg(i);
    return lines;
}

} // namespace

TEST_F(LoadErrors, MessagesNameTheLineAndTheObjectsOfTheFile) {
    const struct {
        const char* what;
        QString text;
        bool runtime;
        QString error;
    } cases[] = {
        {"text the parser rejects, after two event lines the rewriting removes",
         u"object Form1: TForm1\n  OnCreate = FormCreate\n  OnShow = FormShow\n  Caption = 'unterminated\n"
         "end\n"_s,
         true, u"Line 4: Unterminated string"_s},
        {"a value the reader rejects, after event lines, on the renamed root",
         u"object Form1: TForm1\n  OnCreate = FormCreate\n  OnShow = FormShow\n  Width = wide\nend\n"_s, true,
         u"Fehler: Line 4: Error reading Form1.Width: Invalid property value"_s},
        {"a property the class lacks, on a control below an object the rewriting replaced",
         u"object Form1: TForm1\n  Caption = 'x'\n  object Chart1: TSparkleChart\n    Series = <>\n"
         "    OnClick = ChartClick\n  end\n  object Button1: TButton\n    OnClick = Button1Click\n"
         "    Colour = 3\n  end\nend\n"_s,
         true, u"Fehler: Line 9: Error reading Button1.Colour: Property Colour does not exist"_s},
        {"an inherited object named twice",
         u"inherited Form2: TForm2\n  Caption = 'x'\n  inherited pnlTitle: TPanel\n    Caption = 'a'\n  end\n"
         "  inherited pnlTitle: TPanel\n  end\nend\n"_s,
         true, u"Fehler: Line 6: A component named pnlTitle already exists"_s},
        {"a property after a nested object, in an inherited form whose placeholders lengthen the text",
         u"inherited Form2: TForm2\n  Caption = 'x'\n"_s + InheritedPanels(40) +
             u"  object Panel1: TPanel\n    object Button1: TButton\n    end\n    Caption = 'late'\n  end\nend\n"_s,
         true, u"Line 86: 'object' expected"_s},
        {"an object left open, in the designtime look whose tiles lengthen the text",
         u"object Form1: TForm1\n  Caption = 'x'\n  object Timer1: TTimer\n    Left = 8\n    Top = 8\n  end\n"
         "  object Panel1: TPanel\n    object Button1: TButton\n    end\nend\n"_s,
         false, u"Line 11: 'end' expected"_s},
        {"a tile's position that is no whole number, named by its component's line",
         u"object Form1: TForm1\n  OnCreate = FormCreate\n  Caption = 'x'\n  object Timer1: TTimer\n"
         "    Left = 1.5\n    Top = 8\n  end\nend\n"_s,
         false, u"Line 4: '1.5' is not a valid integer value"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Errors(c.text, c.runtime), QStringList{c.error}) << c.what;
}
