// What Delphi 10.x, 11 and 12 publish for the standard VCL classes, read from small form texts the
// way the viewer loads them: every property and value of the table loads without an error and
// reaches its component; every standard action class is created inside an action manager.
#include "classlib/schema.h"
#include "classlib/vcl/control.h"
#include "classlib/vcl/vcllibrary.h"
#include "engine/dfmview.h"
#include "tests/testsupport/tempfiles.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// One row becomes one test. The strings are literals, so copying a row as a test parameter copies
// pointers that stay valid for the whole run. A row may set several properties but reads back only
// one of them; the others are covered by the check that the load reports no error.
struct PublishedCase {
    const char* className;
    const char* properties; // the object's own lines, each indented by four blanks
    const char* read;       // the property read back ("EditMargins.Left"); empty: the load alone
    const char* value;      // its value as the form text writes it
};

// One row per property or value; the objects sit on a plain form as Delphi writes them.
const PublishedCase kCases[] = {
    {"TEdit", "    EditMargins.Auto = True", "EditMargins.Auto", "True"},
    {"TEdit", "    EditMargins.Left = 4\n    EditMargins.Right = 2", "EditMargins.Left", "4"},
    {"TMemo", "    EditMargins.Right = 6", "EditMargins.Right", "6"},
    {"TMemo", "    TextHint = 'Notes'", "TextHint", "'Notes'"},
    {"TMaskEdit", "    EditMargins.Left = 3", "EditMargins.Left", "3"},
    {"TLabeledEdit", "    EditMargins.Auto = True\n    EditLabel.Caption = 'Name'", "EditMargins.Auto",
     "True"},
    {"TSearchBox", "    EditMargins.Left = 2", "EditMargins.Left", "2"},
    {"TRichEdit", "    SpellChecking = True", "SpellChecking", "True"},
    {"TRichEdit", "    EditMargins.Left = 8", "EditMargins.Left", "8"},
    {"TTreeView", "    CheckBoxes = True\n    CheckStyles = [csPartial, csDimmed, csExclusion]",
     "CheckStyles", "[csPartial, csDimmed, csExclusion]"},
    {"TButton", "    Style = bsSplitButton", "Style", "bsSplitButton"},
    {"TButton", "    Style = bsCommandLink\n    CommandLinkHint = 'More'", "CommandLinkHint", "'More'"},
    {"TButton", "    ImageName = 'save'\n    HotImageName = 'save-hot'\n    DisabledImageName = 'save-off'",
     "HotImageName", "'save-hot'"},
    {"TButton", "    ImageMargins.Left = 2\n    ImageAlignment = iaRight", "ImageAlignment", "iaRight"},
    {"TBitBtn", "    ImageName = 'ok'", "ImageName", "'ok'"},
    {"TSpeedButton", "    ImageName = 'cut'\n    PressedImageName = 'cut-down'", "PressedImageName",
     "'cut-down'"},
    {"TPanel", "    StyleName = 'Windows10 Dark'", "StyleName", "'Windows10 Dark'"},
    {"TPanel", "    StyleElements = [seFont, seClient]", "StyleElements", "[seFont, seClient]"},
    {"TPanel", "    ShowCaption = False", "ShowCaption", "False"},
    {"TGroupBox", "    DefaultHeaderFont = False\n    HeaderFont.Style = [fsBold]", "DefaultHeaderFont",
     "False"},
    {"TScrollBox", "    UseWheelForScrolling = True", "UseWheelForScrolling", "True"},
    {"TCoolBar", "    DrawingStyle = dsGradient\n    GradientEndColor = clWhite", "DrawingStyle",
     "dsGradient"},
    {"THeaderControl", "    DragReorder = True", "DragReorder", "True"},
    {"TImageList", "    ColorDepth = cd32Bit\n    GrayscaleFactor = 128", "GrayscaleFactor", "128"},
    {"TToolBar",
     "    DrawingStyle = dsGradient\n    object ToolButton1: TToolButton\n      Style = tbsTextButton\n"
     "      ImageName = 'open'\n      StyleName = 'Windows'\n    end",
     "DrawingStyle", "dsGradient"},
    {"TActionManager",
     "    ActionBars.ShowHints = False\n    ActionBars = <\n      item\n        Items.CaptionOptions = "
     "coAll\n"
     "        Items = <\n          item\n            Action = WindowClose1\n            ImageName = 'close'\n"
     "          end>\n      end>\n    object WindowClose1: TWindowClose\n      Category = 'Window'\n"
     "      Caption = 'C&lose'\n      ImageName = 'close'\n    end\n    object CustomizeActionBars1: "
     "TCustomizeActionBars\n      Category = 'Tools'\n      CustomizeDlg.StayOnTop = False\n    end",
     "", ""},
};

// The row's lines go between Object1's position and its "end", and the line break before that
// "end" is added here, so a row must not finish with one. A row that nests objects or a collection
// brings their own "end" lines, or the two closing ones here would no longer match Object1 and the
// form. For the first row the object reads "object Object1: TEdit", Left, Top, "EditMargins.Auto =
// True", "end".
QString FormText(const PublishedCase& c) {
    return u"object Form1: TForm1\n  Caption = 'Published'\n  ClientWidth = 300\n  ClientHeight = 200\n"
           "  object Object1: "_s +
           QLatin1StringView(c.className) + u"\n    Left = 8\n    Top = 8\n"_s +
           QLatin1StringView(c.properties) + u"\n  end\nend\n"_s;
}

// The value of a property path ("EditMargins.Left") of a component, as its text would describe it.
QString ValueAt(classlib::TPersistent* object, const QString& path) {
    // "EditMargins.Left" splits into two steps. A plain name such as "TextHint" gives a single
    // step, so the list is never empty and back() below always has an element.
    const QStringList steps = path.split(u'.');
    // Walks every step but the last, since the last one names the value and not a sub-object.
    // "EditMargins.Left" takes one turn and ends at the EditMargins object; "TextHint" takes none
    // and stays at the component. A step that leads nowhere sets object to null, which ends the
    // loop.
    for (int i = 0; object && i + 1 < steps.size(); ++i)
        object = object->SubObject(steps[i]);
    // A broken path and an absent value both end in a null value.
    const classlib::TValue* value = object ? object->Value(steps.back()) : nullptr;
    // The word "nothing" makes an unresolved path show up as a readable mismatch in the test's
    // message, where following the null pointer would crash the run.
    return value ? value->Describe() : u"nothing"_s;
}

// The parameter makes each row a test of its own, with its own view, form and temporary file, so a
// row that fails leaves the others running.
class Published : public testing::TestWithParam<PublishedCase> {
protected:
    // Runs once before the first row, because the library has to be installed before a view loads
    // a form with its classes.
    static void SetUpTestSuite() { vcl::InstallVclLibrary(); }
};

// The row is written to a file and loaded through TDFMView, so reading the text, creating the
// component and assigning the property are all exercised together. The result is then read from
// the live component and not from the text.
TEST_P(Published, LoadsAndReachesItsComponent) {
    const PublishedCase& c = GetParam();
    // Declared first and so destroyed last: the file outlives the view and the form made from it.
    testsupport::TempFiles files;
    const QString path = files.Write(u"Published.dfm"_s, FormText(c).toUtf8());
    engine::TDFMView view(engine::VclDialect());
    const engine::FormLoad load = view.LoadForm(path, true);
    // The view hands out a raw pointer, and the test takes ownership at once, ahead of the ASSERT
    // lines. Those return from the test when they fail, and the form is freed on that way out too.
    std::unique_ptr<classlib::TComponent> form(view.FormDyna);
    // Without a form nothing below can run, so this one stops the test. Load errors only mark it
    // as failed, and the comparison still runs and shows whether the value arrived in spite of
    // them.
    ASSERT_TRUE(load.created) << load.failure.toStdString() << load.errors.join(u"; "_s).toStdString();
    EXPECT_TRUE(load.errors.isEmpty()) << load.errors.join(u"; "_s).toStdString();
    classlib::TComponent* object = form->FindComponent(u"Object1"_s);
    ASSERT_NE(object, nullptr);
    // The lookup goes by name alone, so an object of another class called Object1 would satisfy
    // it. This check ties the result to the row's class.
    EXPECT_EQ(object->ClassName(), QLatin1StringView(c.className));
    // Tests the first character: an empty string starts with the terminating zero and skips the
    // comparison. The TActionManager row does this, as it is about the load alone.
    if (*c.read) {
        // The expected text is parsed and described by the same code as the actual value, so
        // differences in spelling between form text and Describe cannot fail a row. Both arguments
        // here are descriptions, never the raw text of the table.
        EXPECT_EQ(ValueAt(object, QString::fromLatin1(c.read)),
                  classlib::ParseSchemaValue(QString::fromLatin1(c.value)).Describe());
    }
}

// Tests are numbered by the row's position, such as
// "Delphi12/Published.LoadsAndReachesItsComponent/0" for the first, so inserting a row in the
// middle shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Delphi12, Published, testing::ValuesIn(kCases));

// Every standard action class of StdActns, ExtActns, BandActn, DBActns and ListActns is created by
// its name inside an action manager, whose objects the rewriting leaves as they are.
TEST(PublishedActions, EveryStandardActionIsCreatedInsideAnActionManager) {
    // The list serves twice, for writing the form text and for checking the result, so a class
    // added here is both created and looked up.
    const char* const actions[] = {
        "TWindowClose",
        "TWindowCascade",
        "TWindowTileHorizontal",
        "TWindowTileVertical",
        "TWindowMinimizeAll",
        "TWindowArrange",
        "THelpContents",
        "THelpTopicSearch",
        "THelpOnHelp",
        "THelpContextAction",
        "TFileOpen",
        "TFileOpenWith",
        "TFileSaveAs",
        "TFilePrintSetup",
        "TFilePageSetup",
        "TFileExit",
        "TFileRun",
        "TEditCut",
        "TEditCopy",
        "TEditPaste",
        "TEditSelectAll",
        "TEditUndo",
        "TEditDelete",
        "TSearchFind",
        "TSearchReplace",
        "TSearchFindFirst",
        "TSearchFindNext",
        "TFontEdit",
        "TColorSelect",
        "TPrintDlg",
        "TBrowseForFolder",
        "TRichEditBold",
        "TRichEditItalic",
        "TRichEditUnderline",
        "TRichEditStrikeOut",
        "TRichEditBullets",
        "TRichEditAlignLeft",
        "TRichEditAlignRight",
        "TRichEditAlignCenter",
        "TPreviousTab",
        "TNextTab",
        "TOpenPicture",
        "TSavePicture",
        "TBrowseURL",
        "TDownLoadURL",
        "TSendMail",
        "TListControlCopySelection",
        "TListControlDeleteSelection",
        "TListControlSelectAll",
        "TListControlClearSelection",
        "TListControlMoveSelection",
        "TCustomizeActionBars",
        "TDataSetFirst",
        "TDataSetPrior",
        "TDataSetNext",
        "TDataSetLast",
        "TDataSetInsert",
        "TDataSetDelete",
        "TDataSetEdit",
        "TDataSetPost",
        "TDataSetCancel",
        "TDataSetRefresh",
        "TStaticListAction",
        "TVirtualListAction",
        "TControlAction",
        "TAction",
    };
    // Each action is named after its class without the T: "WindowClose: TWindowClose".
    QString text =
        u"object Form1: TForm1\n  Caption = 'Actions'\n  object ActionManager1: TActionManager\n"_s;
    // Both arguments are filled in together and %1 is used twice: "TFileOpen" gives "object
    // FileOpen: TFileOpen" with the caption 'FileOpen'. Names stay unique as long as no class is
    // listed twice.
    for (const char* action : actions)
        text += u"    object %1: %2\n      Category = 'All'\n      Caption = '%1'\n    end\n"_s.arg(
            QLatin1StringView(action).sliced(1), QLatin1StringView(action));
    // Closes the action manager and then the form; each action already closed itself in the loop.
    text += u"  end\nend\n"_s;
    testsupport::TempFiles files;
    const QString path = files.Write(u"Actions.dfm"_s, text.toUtf8());
    // This test is outside the Published suite, whose set-up does not run for it, so it installs
    // the library itself and also works when run alone.
    vcl::InstallVclLibrary();
    engine::TDFMView view(engine::VclDialect());
    const engine::FormLoad load = view.LoadForm(path, true);
    std::unique_ptr<classlib::TComponent> form(view.FormDyna);
    ASSERT_TRUE(load.created) << load.errors.join(u"; "_s).toStdString();
    EXPECT_TRUE(load.errors.isEmpty()) << load.errors.join(u"; "_s).toStdString();
    // Checked apart from the errors, so a class the load lists as missing fails the test even when
    // no error was reported.
    EXPECT_TRUE(load.missing.isEmpty()) << load.missing.join(u", "_s).toStdString();
    // The second pass over the same list goes through the live form. The first action that is
    // absent ends it, and the message names its class.
    for (const char* action : actions) {
        // The actions are nested under ActionManager1 in the text but are looked up on the form,
        // by the same shortened name that the text gave them.
        const classlib::TComponent* c = form->FindComponent(QLatin1StringView(action).sliced(1));
        ASSERT_NE(c, nullptr) << action;
        EXPECT_EQ(c->ClassName(), QLatin1StringView(action));
    }
}

} // namespace
