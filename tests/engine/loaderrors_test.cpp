// Errors of a load name the line of the file as the user has it and its objects by the names the
// file gives them, however the rewriting moved lines and renamed objects before the reader saw them.
#include "classlib/vcl/control.h"
#include "classlib/vcl/vcllibrary.h"
#include "engine/dfmview.h"
#include "support/translation.h"
#include "tests/testsupport/tempfiles.h"

#include <QCoreApplication>
#include <QImage>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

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

// The reader's errors in the language installed: German by default, English on request, the file's
// line and names kept.
TEST_F(LoadErrors, MessagesInTheInstalledLanguage) {
    const struct {
        QString text;
        QString de, en;
    } cases[] = {
        {u"object Form1: TForm1\n  Caption = 'unterminated\nend\n"_s,
         u"Zeile 2: Nicht abgeschlossener String"_s, u"Line 2: Unterminated string"_s},
        {u"object Form1: TForm1\n  Width = 'wide'\nend\n"_s,
         u"Fehler: Zeile 2: Fehler beim Lesen von Form1.Width: Ungültiger Eigenschaftswert"_s,
         u"Fehler: Line 2: Error reading Form1.Width: Invalid property value"_s},
        {u"object Form1: TForm1\n  object Button1: TButton\n    Colour = 3\n  end\nend\n"_s,
         u"Fehler: Zeile 3: Fehler beim Lesen von Button1.Colour: Eigenschaft Colour existiert nicht"_s,
         u"Fehler: Line 3: Error reading Button1.Colour: Property Colour does not exist"_s},
        {u"object Form1: TForm1\n  Left = 1\n"_s, u"Zeile 3: 'end' erwartet"_s, u"Line 3: 'end' expected"_s},
    };
    for (const char* language : {"de", "en"}) {
        ASSERT_TRUE(support::InstallTranslations(QString::fromLatin1(language)));
        for (const auto& c : cases)
            EXPECT_EQ(Errors(c.text, true).value(0), *language == 'd' ? c.de : c.en)
                << language << " " << c.text.toStdString();
    }
    // The stream's own errors too; without translations, the code's own words.
    ASSERT_TRUE(support::InstallTranslations(u"de"_s));
    EXPECT_EQ(Errors(u""_s, true).value(0), u"Die Datei ist leer"_s);
    support::InstallTranslations({});
    EXPECT_EQ(Errors(u""_s, true).value(0), u"The file is empty"_s);
}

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

// A lenient load leaves out what cannot be read, names each item with its line, object and property,
// and creates the rest; the default load stops at the first of them.
TEST_F(LoadErrors, LenientLoadListsWhatItLeftOutAndShowsTheRest) {
    const QString text = u"object Form1: TForm1\n"                   // 1
                         "  Caption = 'x'\n"                         // 2
                         "  object Edit1: TEdit\n"                   // 3
                         "    Left = 8\n"                            // 4
                         "    Sparkle = True\n"                      // 5: no such property
                         "    Text = 'kept'\n"                       // 6
                         "  end\n"                                   // 7
                         "  object Panel1: TPanel\n"                 // 8
                         "    Left = wide\n"                         // 9: a value that does not fit
                         "    Top = 30\n"                            // 10
                         "    Caption = 'panel'\n"                   // 11
                         "  end\n"                                   // 12
                         "  object ActionManager1: TActionManager\n" // 13
                         "    object Fold1: TSampleFoldAction\n"     // 14: read as a plain action
                         "      Caption = 'Fold'\n"                  // 15
                         "    end\n"                                 // 16
                         "  end\n"                                   // 17
                         "end\n"_s;
    const QString path = files.Write(u"Lenient.dfm"_s, text.toUtf8());

    TDFMView strict(VclDialect());
    const FormLoad failed = strict.LoadForm(path, true);
    delete strict.FormDyna;
    EXPECT_FALSE(failed.created);
    EXPECT_EQ(failed.errors,
              QStringList{u"Fehler: Line 5: Error reading Edit1.Sparkle: Property Sparkle does not exist"_s});

    TDFMView view(VclDialect());
    view.Lenient = true;
    const FormLoad load = view.LoadForm(path, true);
    std::unique_ptr<classlib::TComponent> form(view.FormDyna);
    ASSERT_TRUE(load.created);
    const QStringList skipped = {
        u"Fehler: Line 5: Error reading Edit1.Sparkle: Property Sparkle does not exist"_s,
        u"Fehler: Line 9: Error reading Panel1.Left: Invalid property value"_s,
    };
    EXPECT_EQ(load.errors, skipped);
    EXPECT_EQ(load.skipped, skipped);
    EXPECT_EQ(load.missing, QStringList{u"TSampleFoldAction"_s});
    EXPECT_EQ(form->FindComponent(u"Edit1"_s)->StrValue(u"Text"_s), u"kept"_s);
    EXPECT_EQ(form->FindComponent(u"Panel1"_s)->IntValue(u"Top"_s), 30);
    EXPECT_EQ(form->FindComponent(u"Fold1"_s)->StrValue(u"Caption"_s), u"Fold"_s);
    QCoreApplication::processEvents();
}

// A .dfm that holds a FireMonkey data module: the message names the program that shows it, and a
// lenient load shows what the VCL classes can.
TEST_F(LoadErrors, FireMonkeyContentIsNamedWithItsProgram) {
    const QString text = u"object DataModule1: TDataModule1\n"
                         "  Height = 200\n"
                         "  Width = 300\n"
                         "  object ImageList1: TImageList\n"
                         "    Source = <\n"
                         "      item\n"
                         "        MultiResBitmap = <\n"
                         "          item\n"
                         "          end>\n"
                         "        Name = 'open'\n"
                         "      end>\n"
                         "    Left = 40\n"
                         "    Top = 24\n"
                         "  end\n"
                         "end\n"_s;
    const QStringList errors = Errors(text, true);
    EXPECT_TRUE(
        errors.contains(u"Fehler: Line 5: Error reading ImageList1.Source: Property Source does not exist"_s))
        << errors.join(u"; "_s).toStdString();
    EXPECT_TRUE(errors.contains(
        u"Fehler: The form holds FireMonkey components (Line 5: Source); fmxloupe shows FireMonkey forms"_s))
        << errors.join(u"; "_s).toStdString();

    TDFMView view(VclDialect());
    view.Lenient = true;
    const FormLoad load = view.LoadForm(files.Write(u"Fmx.dfm"_s, text.toUtf8()), true);
    std::unique_ptr<classlib::TComponent> form(view.FormDyna);
    EXPECT_TRUE(load.created);
    EXPECT_EQ(load.errors.size(), load.skipped.size()) << load.errors.join(u"; "_s).toStdString();
    ASSERT_NE(form->FindComponent(u"ImageList1"_s), nullptr);
    QCoreApplication::processEvents();
}

// ShowCaption and DrawingStyle leave the rewritten text, but the created controls take them from the
// text as read; a placeholder for an unknown class keeps its caption.
TEST_F(LoadErrors, ShowCaptionAndDrawingStyleComeFromTheTextAsRead) {
    const QString text = u"object Form1: TForm1\n"
                         "  Caption = 'x'\n"
                         "  object Panel1: TPanel\n"
                         "    Width = 120\n"
                         "    Height = 40\n"
                         "    Caption = 'Caption'\n"
                         "    ShowCaption = False\n"
                         "  end\n"
                         "  object Panel2: TPanel\n"
                         "    Top = 50\n"
                         "    Width = 120\n"
                         "    Height = 40\n"
                         "    Caption = 'Caption'\n"
                         "  end\n"
                         "  object ToolBar1: TToolBar\n"
                         "    DrawingStyle = dsGradient\n"
                         "  end\n"
                         "  object Other1: TSamplePanel\n"
                         "    ShowCaption = False\n"
                         "  end\n"
                         "end\n"_s;
    TDFMView view(VclDialect());
    const FormLoad load = view.LoadForm(files.Write(u"Captions.dfm"_s, text.toUtf8()), true);
    std::unique_ptr<classlib::TComponent> form(view.FormDyna);
    ASSERT_TRUE(load.created) << load.errors.join(u"; "_s).toStdString();
    EXPECT_FALSE(form->FindComponent(u"Panel1"_s)->BoolValue(u"ShowCaption"_s, true));
    EXPECT_TRUE(form->FindComponent(u"Panel2"_s)->BoolValue(u"ShowCaption"_s, true));
    EXPECT_EQ(form->FindComponent(u"ToolBar1"_s)->IdentValue(u"DrawingStyle"_s), u"dsGradient"_s);
    // The placeholder, renamed when it was offered to the plug-ins, keeps showing its class.
    for (int i = 0; i < form->ComponentCount(); ++i) {
        if (form->Components(i)->StrValue(u"Caption"_s) == u"@TSamplePanel"_s) {
            EXPECT_TRUE(form->Components(i)->BoolValue(u"ShowCaption"_s, true));
        }
    }
    // In pixels: the middle of the panel whose caption the form hides is one plain colour.
    const auto coloursInTheMiddle = [&](const char* name) {
        QWidget* widget =
            dynamic_cast<vcl::TControl*>(form->FindComponent(QString::fromLatin1(name)))->Widget();
        const QImage image = widget->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 8; y < image.height() - 8; ++y)
            for (int x = 8; x < image.width() - 8; ++x)
                colours.insert(image.pixel(x, y));
        return colours.size();
    };
    EXPECT_EQ(coloursInTheMiddle("Panel1"), 1);
    EXPECT_GT(coloursInTheMiddle("Panel2"), 1);
    QCoreApplication::processEvents();
}
