// The form check: each check finds its fault in a small form (and unit) written here, and stays
// silent on the cases that look alike but are right. The VCL schema gives classes, events and
// versions, as in the program.

#include "classlib/classes.h"
#include "classlib/vcl/vclschema.h"
#include "engine/lint.h"
#include "engine/lintreport.h"
#include "support/translation.h"
#include "tests/testsupport/corpus.h"
#include "tests/testsupport/tempfiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace engine;
using namespace Qt::Literals::StringLiterals;

namespace {

// Adds the VCL classes to the class schema that the whole process shares. The static initialised
// by the lambda runs its body once, so a test can call this first without caring which tests ran
// before it or whether it is run alone through a filter.
void InstallVclSchema() {
    static const bool installed = [] {
        vcl::AddVclSchema(classlib::Schema());
        return true;
    }();
    Q_UNUSED(installed);
}

// One row of kCases. The last two members have defaults, so a row can end after its expected
// findings. A row that needs only a target still has to write nullptr for cppSource first, because
// aggregate initialisation goes by position.
struct LintCase {
    // Becomes the last part of the gtest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* form;
    const char* unit;                  // Pascal unit, or the C++ header when cppSource is set; "" for none
    // The order matters, since the lists are compared element by element. Findings follow the
    // objects through the form, not their codes: HandlerMissingPrivateOrUnfit expects F105 and
    // F106 of Edit1 before F104 of Button1. For an unused handler the object is the method's name,
    // as in F107 OldButtonClick.
    std::vector<std::string> expected; // "CODE Object", sorted as the check reports them
    // Being set, even to a short text, is what switches the row from Pascal to C++; the unit text
    // is then read as the header.
    const char* cppSource = nullptr;
    // The Delphi version the form must load in. Rows that leave it out get no version findings:
    // NoTargetNoValueCheck has the same tbsWholeDropDown that gives V402 for target 11.
    const char* target = "";
};

// A form class with the fields and handlers the small forms below use.
constexpr const char* kUnit = R"(unit Unit1;
interface
uses Vcl.Forms, Vcl.StdCtrls;
type
  TForm1 = class(TForm)
    Label1: TLabel;
    Edit1: TEdit;
    Button1: TButton;
    procedure Button1Click(Sender: TObject);
  private
    FCount: Integer;
  end;
implementation
{$R *.dfm}
procedure TForm1.Button1Click(Sender: TObject);
begin
end;
end.
)";

// Label1 names Edit1 from the left; Button1 calls Button1Click.
constexpr const char* kForm = R"(object Form1: TForm1
  ClientHeight = 200
  ClientWidth = 300
  object Label1: TLabel
    Left = 8
    Top = 12
    Width = 40
    Height = 15
    Caption = 'Name:'
  end
  object Edit1: TEdit
    Left = 56
    Top = 8
    Width = 121
    Height = 23
    TabOrder = 0
  end
  object Button1: TButton
    Left = 184
    Top = 8
    Width = 75
    Height = 25
    Caption = 'OK'
    TabOrder = 1
    OnClick = Button1Click
  end
end
)";

// Most rows hold a fault beside its harmless look-alikes, so changing a number can change what a
// row proves. In OverlapAndOutside, Button1 covers 8 to 83 across and 8 to 33 down; Button2 starts
// at 50, 20 and so overlaps it, and the later button is named. Button3 ends at 150 + 75 = 225 in a
// client width of 200. Button4 ends at 125 + 77 = 202 and stays quiet, so two pixels over are
// tolerated. The two panels at the very same place are quiet as well.
const LintCase kCases[] = {
    {"CleanFormAndUnit", kForm, kUnit, {}},
    {"FormWithoutUnitGivesNoUnitFinding", kForm, "", {}},
    {"ClassNotDeclared",
     kForm,
     "unit Unit1;\ninterface\ntype\n  TOther = class(TForm)\n  end;\nend.\n",
     {"F100 Form1"}},
    {"FieldMissing",
     R"(object Form1: TForm1
  object Memo1: TMemo
    Left = 8
    Top = 8
    Width = 100
    Height = 50
    TabOrder = 0
  end
  object Panel1: TPanel
    Left = 8
    Top = 70
    Width = 100
    Height = 50
    TabOrder = 1
    object Label1: TLabel
      Left = 4
      Top = 4
      Width = 30
      Height = 15
    end
  end
end
)",
     "unit Unit1;\ninterface\ntype\n  TForm1 = class(TForm)\n    Label1: TLabel;\n  end;\nend.\n",
     {"F101 Memo1", "F101 Panel1"}},
    {"FieldPrivateIsAFault",
     "object Form1: TForm1\n  object Edit1: TEdit\n    Left = 60\n    Top = 8\n    Width = 80\n    Height = "
     "23\n"
     "    TabOrder = 0\n  end\n  object Label1: TLabel\n    Left = 8\n    Top = 8\n    Width = 40\n    "
     "Height = 15\n"
     "  end\nend\n",
     "unit Unit1;\ninterface\ntype\n  TForm1 = class(TForm)\n    Label1: TLabel;\n  private\n    Edit1: "
     "TEdit;\n"
     "  end;\nend.\n",
     {"F102 Edit1"}},
    {"FieldClassNarrowerOrOther",
     "object Form1: TForm1\n  object Memo1: TMemo\n    TabOrder = 0\n  end\n  object Edit2: TEdit\n    "
     "TabOrder = 1\n"
     "  end\n  object Edit3: TEdit\n    TabOrder = 2\n  end\nend\n",
     // Edit2 as its ancestor TCustomEdit and Edit3 as TWinControl are right: the form's class is wider.
     "unit Unit1;\ninterface\ntype\n  TForm1 = class(TForm)\n    Memo1: TEdit;\n    Edit2: TCustomEdit;\n"
     "    Edit3: Vcl.Controls.TWinControl;\n  end;\nend.\n",
     {"F103 Memo1"}},
    {"HandlerMissingPrivateOrUnfit",
     R"(object Form1: TForm1
  OnCreate = FormCreate
  OnKeyDown = FormKeyDown
  object Edit1: TEdit
    TabOrder = 0
    OnChange = Edit1Change
    OnKeyPress = Edit1KeyPress
  end
  object Button1: TButton
    TabOrder = 1
    OnClick = Button1Click
    OnMouseDown = Button1MouseDown
  end
end
)",
     R"(unit Unit1;
interface
type
  TForm1 = class(TForm)
    Edit1: TEdit;
    Button1: TButton;
    procedure FormCreate(Sender: TObject);
    procedure FormKeyDown(Sender: TObject; var Key: Word; Shift: TShiftState);
    procedure Edit1KeyPress(Sender: TObject; Key: Char);
    procedure Button1MouseDown(Sender: TObject; Button: TMouseButton;
      Shift: TShiftState; X, Y: Integer);
  private
    procedure Edit1Change(Sender: TObject);
  end;
implementation
end.
)",
     {"F105 Edit1", "F106 Edit1", "F104 Button1"}},
    {"UnusedPublishedHandlerIsAHint",
     kForm,
     R"(unit Unit1;
interface
type
  TForm1 = class(TForm)
    Label1: TLabel;
    Edit1: TEdit;
    Button1: TButton;
    procedure Button1Click(Sender: TObject);
    procedure OldButtonClick(Sender: TObject);
    procedure TimerTick(Sender: TObject);
    procedure Recalculate;
  end;
implementation
procedure TForm1.Button1Click(Sender: TObject); begin end;
procedure TForm1.OldButtonClick(Sender: TObject); begin end;
procedure TForm1.TimerTick(Sender: TObject); begin end;
procedure TForm1.Recalculate; begin FTimer.OnTimer := TimerTick; end;
end.
)",
     {"F107 OldButtonClick"}},
    {"InlineFrameNeedsItsUnit",
     R"(object Form1: TForm1
  inline FrameAddress1: TFrameAddress
    Left = 8
    Top = 8
    Width = 200
    Height = 100
    TabOrder = 0
    inherited EditStreet: TEdit
      Text = 'x'
    end
  end
  inline FrameOther1: TFrameOther
    Left = 8
    Top = 120
    Width = 200
    Height = 50
    TabOrder = 1
  end
end
)",
     // EditStreet is the frame's field, not the form's; FrameOther's unit is in the uses clause.
     "unit Unit1;\ninterface\nuses Vcl.Forms, Frames.Other;\ntype\n  TForm1 = class(TForm)\n"
     "    FrameAddress1: TFrameAddress;\n    FrameOther1: TFrameOther;\n  end;\nend.\n",
     {"F109 FrameAddress1"}},
    {"CppBuilderUnit",
     R"(object Form1: TForm1
  object Edit1: TEdit
    TabOrder = 0
    OnKeyPress = Edit1KeyPress
  end
  object Button1: TButton
    TabOrder = 1
    OnClick = Button1Click
  end
  object Memo1: TMemo
    TabOrder = 2
    OnChange = Memo1Change
  end
end
)",
     R"(#ifndef Unit1H
#define Unit1H
#include <Vcl.StdCtrls.hpp>
class TForm1 : public TForm
{
__published:	// IDE-managed Components
	TEdit *Edit1;
	Vcl::Stdctrls::TButton *Button1;
	void __fastcall Edit1KeyPress(TObject *Sender, System::WideChar &Key);
	void __fastcall Button1Click(TObject *Sender, int Extra);
private:	// User declarations
	TMemo *Memo1;
	void __fastcall Memo1Change(TObject *Sender);
public:		// User declarations
	__fastcall TForm1(TComponent* Owner);
};
#endif
)",
     {"F106 Button1", "F102 Memo1", "F105 Memo1"},
     "#include \"Unit1.h\"\nvoid __fastcall TForm1::Button1Click(TObject *Sender, int Extra) {}\n"},
    {"TargetLacksNewerProperty",
     "object Form1: TForm1\n  object Button1: TButton\n    Caption = 'OK'\n    StyleName = 'Windows10'\n"
     "    TabOrder = 0\n  end\nend\n",
     "",
     {"V401 Button1"},
     nullptr,
     "10.4"},
    {"TargetHasTheProperty",
     "object Form1: TForm1\n  object Button1: TButton\n    StyleName = 'Windows10'\n    TabOrder = 0\n  "
     "end\nend\n",
     "",
     {},
     nullptr,
     "11"},
    // A value Delphi 12 added; the older values of its type stay quiet.
    {"TargetLacksNewerValue",
     "object Form1: TForm1\n  object ToolButton1: TToolButton\n    Style = tbsWholeDropDown\n  end\n"
     "  object ToolButton2: TToolButton\n    Style = tbsDropDown\n  end\nend\n",
     "",
     {"V402 ToolButton1"},
     nullptr,
     "11"},
    {"TargetKnowsTheValue",
     "object Form1: TForm1\n  object ToolButton1: TToolButton\n    Style = tbsWholeDropDown\n  end\nend\n",
     "",
     {},
     nullptr,
     "12"},
    {"NoTargetNoValueCheck",
     "object Form1: TForm1\n  object ToolButton1: TToolButton\n    Style = tbsWholeDropDown\n  end\nend\n",
     "",
     {}},
    // Delphi 11 stores the PixelsPerInch of data modules and frames; forms always had it.
    {"DataModuleWithPixelsPerInch",
     "object DM1: TDM1\n  OnCreate = DataModuleCreate\n  Height = 480\n  Width = 640\n"
     "  PixelsPerInch = 96\nend\n",
     "",
     {"V403 DM1"},
     nullptr,
     "10.4"},
    {"DataModuleWithPixelsPerInchForDelphi11",
     "object DM1: TDM1\n  Height = 480\n  Width = 640\n  PixelsPerInch = 96\nend\n",
     "",
     {},
     nullptr,
     "11"},
    {"FrameAndInlineFrameWithPixelsPerInch",
     "object Frame1: TFrame1\n  Width = 320\n  Height = 240\n  TabOrder = 0\n  PixelsPerInch = 96\n"
     "  inline Inner1: TInner\n    TabOrder = 0\n    PixelsPerInch = 96\n  end\nend\n",
     "",
     {"V403 Frame1", "V403 Inner1"},
     nullptr,
     "10.4"},
    {"FormsAlwaysStoredPixelsPerInch",
     "object Form1: TForm1\n  Caption = 'Form1'\n  ClientHeight = 200\n  ClientWidth = 300\n"
     "  PixelsPerInch = 144\n  TextHeight = 15\nend\n",
     "",
     {},
     nullptr,
     "10.4"},
    // The unit tells a data module from a form where the text alone would not.
    {"UnitSaysDataModule",
     "object Form1: TForm1\n  ClientHeight = 20\n  PixelsPerInch = 96\nend\n",
     "unit Unit1;\ninterface\nuses System.Classes;\ntype\n  TForm1 = class(TDataModule)\n  end;\n"
     "implementation\nend.\n",
     {"V403 Form1"},
     nullptr,
     "10.4"},
    {"UnitSaysForm",
     "object Form1: TForm1\n  Height = 20\n  PixelsPerInch = 96\nend\n",
     "unit Unit1;\ninterface\nuses Vcl.Forms;\ntype\n  TForm1 = class(TForm)\n  end;\n"
     "implementation\nend.\n",
     {},
     nullptr,
     "10.4"},
    {"TabOrderGapAndDouble",
     R"(object Form1: TForm1
  object Button1: TButton
    TabOrder = 0
  end
  object Button2: TButton
    TabOrder = 2
  end
  object Panel1: TPanel
    TabOrder = 3
    object Button3: TButton
      TabOrder = 0
    end
    object Button4: TButton
      TabOrder = 0
    end
  end
end
)",
     "",
     {"A501 Form1", "A502 Button4"}},
    {"TabOrderOfAnInheritedFormIsPartial",
     "inherited Form2: TForm2\n  object Button5: TButton\n    TabOrder = 3\n  end\nend\n",
     "",
     {}},
    {"UnreachableByKeyboard",
     R"(object Form1: TForm1
  object Button1: TButton
    TabStop = False
    TabOrder = 0
  end
  object Button2: TButton
    Caption = '&Save'
    TabStop = False
    TabOrder = 1
  end
  object Edit1: TEdit
    ReadOnly = True
    TabStop = False
    TabOrder = 2
  end
  object RadioButton1: TRadioButton
    TabStop = False
    TabOrder = 3
  end
end
)",
     "",
     {"A503 Button1"}},
    {"LabelAcceleratorWithoutTarget",
     R"(object Form1: TForm1
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 40
    Height = 15
    Caption = '&Name:'
  end
  object Label2: TLabel
    Left = 8
    Top = 40
    Width = 40
    Height = 15
    Caption = 'Drag && Drop'
  end
  object Label3: TLabel
    Left = 8
    Top = 70
    Width = 40
    Height = 15
    Caption = '&City:'
    FocusControl = Edit1
  end
  object Label4: TLabel
    Left = 8
    Top = 100
    Width = 40
    Height = 15
    Caption = '&Zip'
    ShowAccelChar = False
  end
  object Edit1: TEdit
    Left = 56
    Top = 66
    Width = 100
    Height = 23
    TabOrder = 0
  end
end
)",
     "",
     {"A504 Label1"}},
    {"UnlabelledEdits",
     R"(object Form1: TForm1
  object Edit1: TEdit
    Left = 200
    Top = 8
    Width = 100
    Height = 23
    TabOrder = 0
  end
  object LabelAbove: TLabel
    Left = 8
    Top = 50
    Width = 60
    Height = 15
  end
  object Edit2: TEdit
    Left = 8
    Top = 68
    Width = 100
    Height = 23
    TabOrder = 1
  end
  object LabelFar: TLabel
    Left = 400
    Top = 300
    Width = 60
    Height = 15
    FocusControl = ComboBox1
  end
  object ComboBox1: TComboBox
    Left = 8
    Top = 120
    Width = 100
    Height = 23
    TabOrder = 2
  end
  object ComboBox2: TComboBox
    Left = 8
    Top = 160
    Width = 100
    Height = 23
    TabOrder = 3
  end
  object Memo1: TMemo
    Left = 8
    Top = 200
    Width = 100
    Height = 50
    TabOrder = 4
  end
  object Edit3: TEdit
    Left = 8
    Top = 260
    Width = 100
    Height = 23
    TabOrder = 5
    Visible = False
  end
end
)",
     "",
     {"A505 Edit1", "A505 ComboBox2"}},
    {"DuplicateAccelerators",
     R"(object Form1: TForm1
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = '&Open'
    TabOrder = 0
  end
  object Button2: TButton
    Left = 90
    Top = 8
    Width = 75
    Height = 25
    Caption = '&OK'
    TabOrder = 1
  end
  object Panel1: TPanel
    Left = 8
    Top = 40
    Width = 200
    Height = 50
    TabOrder = 2
    object Button3: TButton
      Left = 8
      Top = 8
      Width = 75
      Height = 25
      Caption = '&Other panel'
      TabOrder = 0
    end
  end
  object MainMenu1: TMainMenu
    Left = 8
    Top = 100
    object MenuFile: TMenuItem
      Caption = '&File'
    end
    object MenuFormat: TMenuItem
      Caption = '&Format'
    end
  end
end
)",
     "",
     {"A506 Button2"}},
    {"OverlapAndOutside",
     R"(object Form1: TForm1
  ClientHeight = 100
  ClientWidth = 200
  object Bevel1: TBevel
    Left = 0
    Top = 0
    Width = 200
    Height = 100
  end
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    TabOrder = 0
  end
  object Button2: TButton
    Left = 50
    Top = 20
    Width = 75
    Height = 25
    TabOrder = 1
  end
  object Button3: TButton
    Left = 150
    Top = 80
    Width = 75
    Height = 25
    TabOrder = 2
  end
  object Button4: TButton
    Left = 125
    Top = 50
    Width = 77
    Height = 25
    TabOrder = 3
  end
  object PagePanel1: TPanel
    Left = 8
    Top = 50
    Width = 50
    Height = 40
    TabOrder = 4
  end
  object PagePanel2: TPanel
    Left = 8
    Top = 50
    Width = 50
    Height = 40
    TabOrder = 5
  end
  object Timer1: TTimer
    Left = 20
    Top = 20
  end
  object ImageList1: TImageList
    Left = 20
    Top = 20
    Height = 50
    Width = 50
  end
end
)",
     "",
     {"A507 Button2", "A508 Button3"}},
    // Inherited objects restate what differs from their ancestor, where their place and alignment
    // are: a tool bar aligned at the top and a panel filling the rest, resized for another screen.
    {"PlacesOfInheritedObjects",
     R"(inherited Form2: TForm2
  ClientHeight = 700
  ClientWidth = 414
  inherited ToolBar1: TToolBar
    Width = 414
    Height = 44
  end
  inherited Panel1: TPanel
    Width = 404
    Height = 585
  end
end
)",
     "",
     {}},
    {"Contrast",
     R"(object Form1: TForm1
  Color = clWhite
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 40
    Height = 15
    Caption = 'faint'
    Font.Color = clSilver
    ParentFont = False
  end
  object Label2: TLabel
    Left = 8
    Top = 30
    Width = 40
    Height = 15
    Caption = 'plain'
    Font.Color = clBlack
  end
  object Panel1: TPanel
    Left = 8
    Top = 60
    Width = 100
    Height = 40
    Caption = 'dark'
    Color = clNavy
    Font.Color = clWhite
    TabOrder = 0
    object Label3: TLabel
      Left = 8
      Top = 8
      Width = 40
      Height = 15
      Caption = 'navy on navy'
      Font.Color = clNavy
    end
  end
  object Image1: TImage
    Left = 200
    Top = 8
    Width = 100
    Height = 100
  end
  object Label4: TLabel
    Left = 210
    Top = 20
    Width = 40
    Height = 15
    Caption = 'on the picture'
    Font.Color = clWhite
    Transparent = True
  end
  object Button1: TButton
    Left = 8
    Top = 120
    Width = 75
    Height = 25
    Caption = 'themed'
    Font.Color = clWhite
    TabOrder = 1
  end
end
)",
     "",
     {"A509 Label1", "A509 Label3"}},
};

// Carries one LintCase per run. The rows are copied into gtest's parameters, which is harmless for
// their char pointers because these point at string literals.
class LintTable : public ::testing::TestWithParam<LintCase> {
protected:
    // gtest calls this once before the first row of the table, so the test body need not install
    // the schema itself.
    static void SetUpTestSuite() { InstallVclSchema(); }
};

// Builds a subject in memory from one row, runs the check and reduces the findings to "CODE
// Object". The result must equal the expected list exactly, so a finding too many fails the row
// just as a missed one does.
TEST_P(LintTable, FindsExactlyItsFaults) {
    const LintCase& c = GetParam();
    LintSubject subject;
    subject.formFile = u"Unit1.dfm"_s;
    subject.text = QString::fromUtf8(c.form).split(u'\n');
    subject.target = QString::fromUtf8(c.target);
    // In C++ the class is declared in the header and the methods are written in the .cpp, so
    // declarations and source are two files. In Pascal one unit holds both, and both file names
    // and both texts are the same.
    if (c.cppSource) {
        subject.language = UnitLanguage::Cpp;
        subject.declarationsFile = u"Unit1.h"_s;
        subject.sourceFile = u"Unit1.cpp"_s;
        subject.source = QString::fromUtf8(c.cppSource);
    } else {
        // Rows without a unit get this file name too. What tells them apart is the text of the
        // declarations, which stays empty.
        subject.declarationsFile = subject.sourceFile = u"Unit1.pas"_s;
    }
    subject.declarations = QString::fromUtf8(c.unit);
    if (!c.cppSource)
        subject.source = subject.declarations;
    // Answers which unit declares a frame class, without a project to search: TFrameAddress is in
    // FrameAddress, whatever else is asked for is in Frames.Other. The unit in
    // InlineFrameNeedsItsUnit uses only Frames.Other, so F109 falls on FrameAddress1 and not on
    // FrameOther1.
    subject.frameUnit = [](const QString& frameClass) {
        return frameClass == u"TFrameAddress"_s ? u"FrameAddress"_s : u"Frames.Other"_s;
    };
    std::vector<std::string> found;
    for (const LintFinding& f : LintForm(subject)) {
        found.push_back((f.code + u' ' + f.object).toStdString());
        // Line and text are not part of the expected strings, so the loop checks them only
        // roughly: a finding must point at a real line, counted from 1, and say something. Exact
        // line numbers are tested further down.
        EXPECT_GT(f.line, 0) << LintLine(f).toStdString();
        EXPECT_FALSE(f.text.isEmpty());
    }
    // In TabOrderGapAndDouble, for example, the form's own children have the orders 0, 2 and 3.
    // The missing 1 gives A501 on the parent, Form1. Inside Panel1 both buttons have 0, which
    // gives A502 on the second of them, Button4. The orders of the panel's children are not mixed
    // with those of the form.
    EXPECT_EQ(found, c.expected);
}

// The name generator replaces gtest's running numbers with the row's name, so a failure reads
// Checks/LintTable.FindsExactlyItsFaults/TabOrderGapAndDouble and can be picked with a filter even
// after rows are inserted before it.
INSTANTIATE_TEST_SUITE_P(Checks, LintTable, ::testing::ValuesIn(kCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Covers F108, which the table cannot reach because its subjects have no ancestorObjects callback.
// The callback stands in for reading the ancestor's form.
TEST(Lint, InheritedObjectsTheAncestorLacks) {
    InstallVclSchema();
    LintSubject subject;
    subject.formFile = u"Unit2.dfm"_s;
    subject.text = u"inherited Form2: TForm2\n  inherited Button1: TButton\n    Caption = 'x'\n  end\n"
                   u"  inherited Button2: TButton\n    Caption = 'y'\n  end\nend\n"_s.split(u'\n');
    subject.declarationsFile = subject.sourceFile = u"Unit2.pas"_s;
    subject.declarations = subject.source =
        u"unit Unit2;\ninterface\nuses Unit1;\ntype\n  TForm2 = class(TForm1)\n  end;\nend.\n"_s;
    // Filled by the callback below through its reference capture, to show which class the check
    // asked about.
    QString asked;
    // The set holds the names in lower case: "button1" has to cover the form's Button1. A callback
    // that returned names as they are written in the form would break this agreement.
    subject.ancestorObjects = [&](const QString& ancestor) -> std::optional<QSet<QString>> {
        asked = ancestor;
        return QSet<QString>{u"button1"_s};
    };
    const std::vector<LintFinding> findings = LintForm(subject);
    // Stops the test here if the count is wrong, since the lines below index into the vector.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].code, u"F108"_s);
    EXPECT_EQ(findings[0].object, u"Button2"_s);
    EXPECT_EQ(findings[0].line, 5);
    // The question must name the parent class taken from the unit, TForm1 in class(TForm1), and
    // not the form's own class TForm2, which is the only class on the form's first line.
    EXPECT_EQ(asked, u"TForm1"_s);
    // An ancestor whose form is not found says nothing of its objects.
    subject.ancestorObjects = [](const QString&) { return std::optional<QSet<QString>>(); };
    // No value means that the ancestor is unknown, which is different from an empty set, the claim
    // that the ancestor has no objects. With nothing known, neither button may be reported.
    EXPECT_TRUE(LintForm(subject).empty());
}

// Goes from finding the settings file to asking it about single findings. The form lies in a
// subfolder, while the project that names its unit and the settings file lie one folder above.
TEST(Lint, ConfigFileSwitchesChecksOffAndIgnoresObjects) {
    testsupport::TempFiles files;
    QDir().mkpath(files.Path(u"sub"_s));
    files.Write(u"Project1.dpr"_s,
                "program Project1;\nuses Forms, Unit1 in 'sub\\Unit1.pas' {Form1};\nbegin\nend.\n");
    files.Write(u"sub/Unit1.dfm"_s, "object Form1: TForm1\nend\n");
    // The file's words are German. The first section switches a check off by its code with "aus".
    // The second drops findings by code, by object, or by a code with the objects it should spare,
    // as in the A505 line.
    const QString ini =
        files.Write(u".loupelint"_s, "[Pruefungen]\nA507=aus\nA509=1\n\n[Ignorieren]\n"
                                     "Codes=F107, A506\nObjekte=Panel1\nA505=EditSearch, EditFilter\n");
    // Asked for the form in sub, the search must come back with the file beside Project1.dpr.
    EXPECT_EQ(LintConfigFileFor(files.Path(u"sub/Unit1.dfm"_s)), ini);
    const LintConfig config = ReadLintConfig(ini);
    // Wraps a code and an object into a finding. The lambda takes the code first, but LintFinding
    // wants the object before the code, hence the swapped arguments. Text and severity stay at
    // their empty defaults.
    const auto drops = [&](const char* code, const char* object) {
        return config.Drops({u"Unit1.dfm"_s, 1, QString::fromUtf8(object), QString::fromUtf8(code), {}, {}});
    };
    // A507 is switched off as a whole, so the object does not matter; Button1 is named nowhere in
    // the file.
    EXPECT_TRUE(drops("A507", "Button1"));
    EXPECT_FALSE(drops("A509", "Label1")); // "1" leaves the check on
    EXPECT_TRUE(drops("F107", "Button1Click"));
    // A506 is the second entry of the Codes list, written after a comma and a blank, so this also
    // shows that the blank does not become part of the code.
    EXPECT_TRUE(drops("A506", "Button2"));
    // A501 appears nowhere in the file, so only the Objekte list can drop this one. The lower-case
    // spelling shows that object names are compared without regard to case, as Pascal does.
    EXPECT_TRUE(drops("A501", "panel1"));
    EXPECT_TRUE(drops("A505", "EditFilter"));
    // The A505 line spares only the two objects it lists, so the same check still reports
    // EditName.
    EXPECT_FALSE(drops("A505", "EditName"));
    // The reverse of the line before: EditSearch is spared for A505 alone, and a finding of
    // another check on it stays.
    EXPECT_FALSE(drops("A503", "EditSearch"));
    // A settings file that does not exist is no error; it gives a configuration in which no check
    // is off.
    EXPECT_TRUE(ReadLintConfig(files.Path(u"none.ini"_s)).off.isEmpty());
}

// The checks' titles in SARIF's rules, whole in German (the code's own words, UTF-8) and in English
// once English is installed.
TEST(Lint, SarifRulesAreTitledInTheInstalledLanguage) {
    // Looks up a check's title in a SARIF log made from a run with no findings. This works because
    // the rules list the checks themselves and not just those that found something. An unknown
    // code gives an empty string, so the comparison below fails with a readable message.
    const auto title = [](const char* code) {
        const QJsonObject log =
            QJsonDocument::fromJson(LintReport({}, LintFormat::Sarif, u"vclloupe"_s, u"1.0"_s).toUtf8())
                .object();
        // Missing keys or entries on this path give undefined JSON values and in the end an empty
        // array, so a log of the wrong shape leads to an empty title rather than a crash.
        for (const QJsonValue rule : log[u"runs"_s][0][u"tool"_s][u"driver"_s][u"rules"_s].toArray())
            if (rule[u"id"_s].toString() == QLatin1StringView(code))
                return rule[u"shortDescription"_s][u"text"_s].toString();
        return QString();
    };
    // The German titles must be read before English is installed. The umlauts here and in the next
    // line would come out garbled if the words in the code were not taken as UTF-8.
    EXPECT_EQ(title("V401"), u"Eigenschaft im Ziel-Delphi nicht veröffentlicht"_s);
    EXPECT_EQ(title("A508"), u"Außerhalb des Client-Bereichs"_s);
    // Without the English texts the comparisons below would only repeat the German ones and fail
    // for the wrong reason, so the test ends here in that case.
    ASSERT_TRUE(support::InstallTranslations(u"en"_s));
    EXPECT_EQ(title("V401"), u"Property not published in the target Delphi"_s);
    EXPECT_EQ(title("A508"), u"Outside the client area"_s);
    // The installed language belongs to the process, not to this test. SarifNamesRuleFileAndLine
    // expects the German "Warnung", so English must not stay in place.
    support::InstallTranslations({});
}

// Feeds the report a run put together by hand, without the check or the schema, so that paths,
// lines and severities are known exactly. The same run is written first as SARIF and then as text.
TEST(Lint, SarifNamesRuleFileAndLine) {
    LintRun run;
    // Counted apart from the findings: the two below name a .dfm and a .pas, yet the summary
    // speaks of one form.
    run.forms = 1;
    run.findings.push_back({u"forms/Unit1.dfm"_s, 12, u"Edit1"_s, u"A505"_s,
                            u"Edit1 hat keine Beschriftung"_s, LintSeverity::Warning});
    // A second finding with another severity and another file, so that the report has two levels
    // to map and both a singular and a plural to write in its summary.
    run.findings.push_back(
        {u"forms/Unit1.pas"_s, 30, u"OldClick"_s, u"F107"_s, u"unbenutzt"_s, LintSeverity::Hint});
    const QJsonObject log =
        QJsonDocument::fromJson(LintReport(run, LintFormat::Sarif, u"vclloupe"_s, u"1.0"_s).toUtf8())
            .object();
    EXPECT_EQ(log[u"version"_s].toString(), u"2.1.0"_s);
    const QJsonObject sarifRun = log[u"runs"_s].toArray()[0].toObject();
    EXPECT_EQ(sarifRun[u"tool"_s][u"driver"_s][u"name"_s].toString(), u"vclloupe"_s);
    const QJsonArray rules = sarifRun[u"tool"_s][u"driver"_s][u"rules"_s].toArray();
    const QJsonArray results = sarifRun[u"results"_s].toArray();
    // Must hold before results is indexed below. One result per finding, in the order of the run.
    ASSERT_EQ(results.size(), 2);
    const QJsonObject first = results[0].toObject();
    EXPECT_EQ(first[u"ruleId"_s].toString(), u"A505"_s);
    // SARIF lets a result name its rule twice, by id and by position in the rules array. Following
    // the index has to lead to the same id; if rules were reordered without the index, viewers
    // would show the wrong title.
    EXPECT_EQ(rules[first[u"ruleIndex"_s].toInt()][u"id"_s].toString(), u"A505"_s);
    EXPECT_EQ(first[u"level"_s].toString(), u"warning"_s);
    // SARIF knows no level called hint; its levels are none, note, warning and error, so a hint is
    // written as a note.
    EXPECT_EQ(results[1][u"level"_s].toString(), u"note"_s);
    const QJsonObject location = first[u"locations"_s][0][u"physicalLocation"_s].toObject();
    // The path goes out as it stands in the finding, relative and with forward slashes, which is a
    // valid relative URI.
    EXPECT_EQ(location[u"artifactLocation"_s][u"uri"_s].toString(), u"forms/Unit1.dfm"_s);
    EXPECT_EQ(location[u"region"_s][u"startLine"_s].toInt(), 12);
    // The text report: a line per finding and the summary.
    const QString text = LintReport(run, LintFormat::Text, u"vclloupe"_s, u"1.0"_s);
    // The pattern is path:line: severity code object: text. The object's name appears twice here
    // only because the finding's own text begins with it too.
    EXPECT_TRUE(text.startsWith(u"forms/Unit1.dfm:12: Warnung A505 Edit1: Edit1 hat keine Beschriftung\n"_s))
        << text.toStdString();
    // The words follow their numbers: 1 form and 1 warning, but 2 findings and 0 errors.
    // Unreadable files are counted apart from the errors.
    EXPECT_TRUE(text.endsWith(u"1 form, 2 findings (0 errors, 1 warning, 1 hint), 0 unreadable\n"_s))
        << text.toStdString();
}

} // namespace

namespace {

// The files around a form are found as the viewer finds them: the ancestor's form by the unit's
// uses clause, the frame's form by its class.
TEST(Lint, AncestorAndFrameFormsFoundOnDisk) {
    InstallVclSchema();
    testsupport::TempFiles files;
    // The parent class and, below, its form. Only Button1 exists there, so it is the one object a
    // child form may rightly call inherited.
    files.Write(u"Base.pas"_s, "unit Base;\ninterface\nuses Vcl.Forms;\ntype\n  TFormBase = class(TForm)\n"
                               "    Button1: TButton;\n  end;\nimplementation\nend.\n");
    files.Write(u"Base.dfm"_s,
                "object FormBase: TFormBase\n  object Button1: TButton\n    Left = 8\n    Top = 8\n"
                "    Width = 75\n    Height = 25\n    Caption = 'OK'\n    TabOrder = 0\n  end\nend\n");
    files.Write(u"FrameA.pas"_s,
                "unit FrameA;\ninterface\ntype\n  TFrameA = class(TFrame)\n  end;\nimplementation\nend.\n");
    files.Write(u"FrameA.dfm"_s,
                "object FrameA: TFrameA\n  Left = 0\n  Top = 0\n  Width = 100\n  Height = 50\nend\n");
    // Uses Base, by which the ancestor's form can be found, but not FrameA. The field FrameA1 is
    // declared, so the only fault left about the frame is the missing unit in the uses clause.
    files.Write(u"Child.pas"_s,
                "unit Child;\ninterface\nuses Vcl.Forms, Base;\ntype\n  TFormChild = class(TFormBase)\n"
                "    FrameA1: TFrameA;\n  end;\nimplementation\nend.\n");
    // Mixes one right and two wrong objects. Counting lines: the form on 1, Button1 on 2 to 4,
    // ButtonGone from 5 to 7, the inline frame from 8.
    const QString child = files.Write(
        u"Child.dfm"_s, "inherited FormChild: TFormChild\n  inherited Button1: TButton\n    Caption = 'Go'\n"
                        "  end\n  inherited ButtonGone: TButton\n    Caption = 'x'\n  end\n"
                        "  inline FrameA1: TFrameA\n    Left = 8\n    Top = 40\n    Width = 100\n"
                        "    Height = 50\n    TabOrder = 1\n  end\nend\n");
    std::vector<std::string> found;
    // Unlike the tests above, the subject is built from the path alone, and units, ancestor and
    // frame are picked up from the folder. The empty last argument is the target, so no version
    // check takes part.
    for (const LintFinding& f : LintForm(LintSubjectOf(child, u".dfm"_s, {})))
        found.push_back((f.code + u' ' + f.object + u' ' + QString::number(f.line)).toStdString());
    // Button1 is missing from the list because Base.dfm has it. If the ancestor's form were not
    // found, F108 would be missing as well, so this line also proves the search on disk.
    EXPECT_EQ(found, (std::vector<std::string>{"F108 ButtonGone 5", "F109 FrameA1 8"}));
}

} // namespace

namespace {

// A form against the project beside it: its unit must be one of the project's, under the name of
// the form's root.
TEST(Lint, FormAgainstItsProject) {
    InstallVclSchema();
    testsupport::TempFiles files;
    // Names Unit1 with Form1 and Unit3 with Form3. Unit2 is left out on purpose, although its
    // files are written to the same folder.
    files.Write(u"Project1.dpr"_s, "program Project1;\nuses\n  Vcl.Forms,\n  Unit1 in 'Unit1.pas' {Form1},\n"
                                   "  Unit3 in 'Unit3.pas' {Form3};\nbegin\nend.\n");
    // Writes a unit and its form under one file name, with a class and a root object made from the
    // second argument, and returns the path of the form. unit("Unit1", "FormMain") gives TFormMain
    // in Unit1.pas and "object FormMain: TFormMain" in Unit1.dfm.
    const auto unit = [&](const char* name, const char* root) {
        const QString n = QString::fromUtf8(name);
        const QString r = QString::fromUtf8(root);
        files.Write(n + u".pas"_s, QStringLiteral("unit %1;\ninterface\ntype\n  T%2 = class(TForm)\n  end;\n"
                                                  "implementation\nend.\n")
                                       .arg(n, r)
                                       .toUtf8());
        return files.Write(n + u".dfm"_s, QStringLiteral("object %1: T%1\nend\n").arg(r).toUtf8());
    };
    // The project still says Form1 for this unit, while the form's root is now FormMain.
    const QString renamed = unit("Unit1", "FormMain");
    const QString outside = unit("Unit2", "Form2");
    const QString right = unit("Unit3", "Form3");
    const auto codes = [](const QString& form) {
        QStringList found;
        for (const LintFinding& f : LintForm(LintSubjectOf(form, u".dfm"_s, {})))
            found.append(f.code + u' ' + f.object);
        return found;
    };
    // Three different answers from one project: listed under another name gives P302, not listed
    // at all gives P301, listed under the right name gives nothing. The finding names the form's
    // root, not the unit.
    EXPECT_EQ(codes(renamed), QStringList{u"P302 FormMain"_s});
    EXPECT_EQ(codes(outside), QStringList{u"P301 Form2"_s});
    EXPECT_EQ(codes(right), QStringList{});
}

// The entries of an MSBuild project as the IDE writes them, read from disk.
TEST(Lint, FormAgainstTheEntriesOfItsDproj) {
    InstallVclSchema();
    testsupport::TempFiles files;
    // Holds one wrong and one right entry. Unit1 is entered as an fmx form though its file is a
    // .dfm; Data is entered as a dfm with the design class its ancestor calls for. There is no
    // .dpr here, so the entries can only come from this file.
    files.Write(
        u"Project1.dproj"_s,
        "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\"><ItemGroup>\n"
        "  <DCCReference Include=\"Unit1.pas\"><Form>Form1</Form><FormType>fmx</FormType></DCCReference>\n"
        "  <DCCReference Include=\"Data.pas\"><Form>DM</Form><FormType>dfm</FormType>"
        "<DesignClass>TDataModule</DesignClass></DCCReference>\n"
        "</ItemGroup></Project>\n");
    files.Write(u"Unit1.pas"_s,
                "unit Unit1;\ninterface\ntype\n  TForm1 = class(TForm)\n  end;\nimplementation\nend.\n");
    const QString form = files.Write(u"Unit1.dfm"_s, "object Form1: TForm1\nend\n");
    files.Write(u"Data.pas"_s,
                "unit Data;\ninterface\ntype\n  TDM = class(TDataModule)\n  end;\nimplementation\nend.\n");
    const QString module = files.Write(u"Data.dfm"_s, "object DM: TDM\n  Height = 480\n  Width = 640\nend\n");
    const auto codes = [](const QString& file) {
        QStringList found;
        for (const LintFinding& f : LintForm(LintSubjectOf(file, u".dfm"_s, {})))
            found.append(f.code + u' ' + f.object);
        return found;
    };
    EXPECT_EQ(codes(form), QStringList{u"P303 Form1"_s});
    // The data module shows that the DesignClass element is really read: an entry without it would
    // give P303, as the case DataModuleWithoutDesignClass further down shows.
    EXPECT_EQ(codes(module), QStringList{});
}

// A set names each of its values, one of them a later Delphi's. The class library's schemas mark no set value
// yet: a class of this test's own stands for one.
TEST(Lint, TargetLacksAValueOfASet) {
    InstallVclSchema();
    // The schema is shared by the process, so the test's own types are added once even if the test
    // is repeated. "@12" after ltkNew marks the Delphi version that brought the value; the two
    // others carry no mark and so fit an older target.
    static const bool added = [] {
        classlib::Schema().Add(u"lint test"_s,
                               u"enum TLintTestKind = ltkOld ltkOther ltkNew@12\n"
                               "set TLintTestKinds = TLintTestKind\n"
                               "class TLintTestBox : TComponent\n  Kinds: TLintTestKinds\n"_s);
        // Comes after Add, so that the names in the new text, such as TLintTestKind in the set and
        // TComponent as the base class, are resolved before a form uses them.
        classlib::Schema().Resolve();
        return true;
    }();
    Q_UNUSED(added);
    const auto codes = [](const char* kinds, const char* target) {
        LintSubject subject;
        subject.formFile = u"Unit1.dfm"_s;
        subject.target = QString::fromUtf8(target);
        subject.text = (u"object Form1: TForm1\n  object Box1: TLintTestBox\n    Kinds = "_s +
                        QString::fromUtf8(kinds) + u"\n  end\nend\n"_s)
                           .split(u'\n');
        QStringList found;
        for (const LintFinding& f : LintForm(subject))
            found.append(f.code + u' ' + QString::number(f.line) + u' ' + f.object);
        return found;
    };
    // One value of the set is too new for 11, and one finding comes of it; ltkOld beside it stays
    // quiet.
    EXPECT_EQ(codes("[ltkOld, ltkNew]", "11"), QStringList{u"V402 3 Box1"_s});
    // The new value now comes first and two older ones follow, so neither its place in the set nor
    // its neighbours change the result.
    EXPECT_EQ(codes("[ltkNew, ltkOld, ltkOther]", "10.4"), QStringList{u"V402 3 Box1"_s});
    EXPECT_EQ(codes("[ltkOld, ltkOther]", "10.4"), QStringList{});
    // The mark is inclusive: version 12 already has the value.
    EXPECT_EQ(codes("[ltkNew]", "12"), QStringList{});
    EXPECT_EQ(codes("[]", "10.4"), QStringList{});
}

// What a project's entry says of the form's kind: its FormType the form file's extension, its
// DesignClass the designer of the class's ancestor (none for a form).
TEST(Lint, ProjectNamesKindAndDesignClassOfTheForm) {
    InstallVclSchema();
    // A local table, walked by a loop instead of gtest parameters. The middle members describe
    // what the project's entry says, formFile and ancestor what is really there.
    struct Case {
        const char* name;
        const char* formFile;
        const char* ancestor; // of TForm1 in the unit; "" for no unit
        const char* formType;
        const char* designClass;
        QStringList expected;
        const char* projectsForm = ""; // the form file the project's entry found beside the unit
    };
    // The kind and the designer are judged apart. A TDataModule entered as dfm but with no design
    // class gives P303, and so does a TForm entered with the design class TDataModule. For
    // TBaseModule the unit does not tell what it descends from, so there is nothing to hold
    // against the entry.
    const Case cases[] = {
        {"FormTypeOfTheOtherFramework", "Unit1.dfm", "TForm", "fmx", "", {u"P303 Form1"_s}},
        {"FormTypeAgrees", "Unit1.dfm", "TForm", "dfm", "", {}},
        {"FormTypeInOtherCase", "Unit1.DFM", "TForm", "dfm", "", {}},
        {"FireMonkeyForm", "Unit1.fmx", "TForm", "fmx", "", {}},
        // A unit with a form for each framework: the project means the other one.
        {"FormOfTheOtherFrameworkBeside", "Unit1.dfm", "TForm", "fmx", "", {}, "Unit1.fmx"},
        {"FormTypeOfTheOtherFrameworkFound", "Unit1.dfm", "TForm", "fmx", "", {u"P303 Form1"_s}, "Unit1.dfm"},
        {"DataModuleWithoutDesignClass", "Unit1.dfm", "TDataModule", "dfm", "", {u"P303 Form1"_s}},
        {"DataModuleWithItsDesignClass", "Unit1.dfm", "TDataModule", "dfm", "TDataModule", {}},
        {"FormNamedDataModule", "Unit1.dfm", "TForm", "dfm", "TDataModule", {u"P303 Form1"_s}},
        {"FrameWithItsDesignClass", "Unit1.dfm", "TFrame", "dfm", "TFrame", {}},
        {"FrameWithoutDesignClass", "Unit1.dfm", "TFrame", "dfm", "", {u"P303 Form1"_s}},
        // A base class of the project's own is not followed; a .dpr names no FormType.
        {"AncestorOfTheProject", "Unit1.dfm", "TBaseModule", "dfm", "TDataModule", {}},
        {"NoUnitNoDesignerCheck", "Unit1.dfm", "", "dfm", "", {}},
        {"ProgramWithoutFormType", "Unit1.dfm", "TForm", "", "", {}},
    };
    for (const Case& c : cases) {
        LintSubject subject;
        subject.formFile = QString::fromUtf8(c.formFile);
        // The comparison minds case. "Unit1.DFM" is therefore simply not an fmx form, which is
        // right for it, but a FireMonkey case added here must spell its extension in lower case.
        subject.fmx = subject.formFile.endsWith(u".fmx"_s);
        // The smallest form there is, the same for every case. It gives no hint whether it is a
        // form, a frame or a data module, so that can only come from the unit.
        subject.text = QStringList{u"object Form1: TForm1"_s, u"end"_s};
        // Tests the first character. For an empty ancestor the unit's names and texts stay unset,
        // and the check has nothing to compare the design class with.
        if (*c.ancestor) {
            subject.declarationsFile = subject.sourceFile = u"Unit1.pas"_s;
            subject.declarations = subject.source =
                QStringLiteral(
                    "unit Unit1;\ninterface\ntype\n  TForm1 = class(%1)\n  end;\nimplementation\nend.\n")
                    .arg(QString::fromUtf8(c.ancestor));
        }
        subject.projectFile = u"Project1.dproj"_s;
        // Filled in directly instead of being read from a project on disk, so that a single field
        // can be varied per case. Unit and form name match the form's root, which keeps P301 and
        // P302 out of the results.
        ProjectUnit unit;
        unit.name = u"Unit1"_s;
        unit.formName = u"Form1"_s;
        unit.formType = QString::fromUtf8(c.formType);
        unit.designClass = QString::fromUtf8(c.designClass);
        unit.formFile = QString::fromUtf8(c.projectsForm);
        subject.projectUnit = unit;
        QStringList found;
        // Only the codes of the project checks are kept. Whatever the other checks might say about
        // these tiny units is of no interest here and would blur the comparison.
        for (const LintFinding& f : LintForm(subject))
            if (f.code.startsWith(u'P'))
                found.append(f.code + u' ' + f.object);
        // The name is added to the message because one test walks the whole table; EXPECT lets the
        // remaining cases run after a failure.
        EXPECT_EQ(found, c.expected) << c.name;
    }
}

} // namespace

namespace {

// Over the corpus, forms without their units: no form stops the check, and no check that needs a
// unit finds anything (a form alone says nothing of its class).
TEST(LintCorpus, FormsAloneGiveNoUnitFindings) {
    // Ends the test as skipped where the corpus is not at hand, so a plain checkout does not fail.
    LOUPE_SKIP_WITHOUT_CORPUS();
    InstallVclSchema();
    int forms = 0;
    for (const testsupport::CorpusFile& file : testsupport::CorpusFiles(u"dfm"_s)) {
        // Files the corpus marks as damaged are passed over and not counted in forms.
        if (testsupport::IsDamaged(file))
            continue;
        std::vector<LintFinding> findings;
        // An exception is turned into a failure that names its file, and the loop goes on. Without
        // this the first bad file would end the test and hide the ones after it.
        try {
            // A target is given so that the version checks run over the corpus as well; with an
            // empty one they would stay idle.
            findings = LintForm(LintSubjectOf(file.path, u".dfm"_s, u"10.4"_s));
        } catch (const std::exception&) {
            ADD_FAILURE() << file.name.toStdString() << " could not be checked";
            continue;
        }
        ++forms;
        for (const LintFinding& f : findings) {
            const LintCheck* check = FindLintCheck(f.code);
            // A code that is not in the table of checks has no entry to look at, so the test must
            // stop before the pointer is used in the next line. This ends the whole walk, not just
            // the current file.
            ASSERT_NE(check, nullptr) << f.code.toStdString();
            // The table itself says which checks rely on a unit, so a new check of that kind is
            // covered here without changing the test.
            EXPECT_FALSE(check->needsUnit) << LintLine(f).toStdString();
            EXPECT_GT(f.line, 0) << LintLine(f).toStdString();
        }
    }
    // Keeps the test from passing on an empty corpus, or on one whose files were skipped
    // throughout.
    EXPECT_GT(forms, 0);
}

} // namespace
