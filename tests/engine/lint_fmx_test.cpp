// The form check on FireMonkey forms: positions and sizes by FMX's names, its key events with
// KeyChar, tab items sized as their tabs, TabOrder numbers that FMX sorts without needing them
// contiguous, and the properties Delphi 12 added.

#include "classlib/classes.h"
#include "classlib/fmx/fmxschema.h"
#include "engine/lint.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace Qt::Literals::StringLiterals;

namespace {

std::vector<std::string> Lint(const char* form, const char* unit, const char* target = "") {
    static const bool installed = [] {
        fmx::AddFmxSchema(classlib::Schema());
        return true;
    }();
    Q_UNUSED(installed);
    LintSubject subject;
    subject.formFile = u"Unit1.fmx"_s;
    subject.fmx = true;
    subject.text = QString::fromUtf8(form).split(u'\n');
    subject.declarationsFile = subject.sourceFile = u"Unit1.pas"_s;
    subject.declarations = subject.source = QString::fromUtf8(unit);
    subject.target = QString::fromUtf8(target);
    std::vector<std::string> found;
    for (const LintFinding& f : LintForm(subject))
        found.push_back((f.code + u' ' + f.object).toStdString());
    return found;
}

constexpr const char* kForm = R"(object Form1: TForm1
  ClientHeight = 300
  ClientWidth = 400
  object TabControl1: TTabControl
    Position.X = 8.000000000000000000
    Position.Y = 8.000000000000000000
    Size.Width = 380.000000000000000000
    Size.Height = 280.000000000000000000
    TabOrder = 3
    object TabItem1: TTabItem
      Size.Width = 70.000000000000000000
      Size.Height = 26.000000000000000000
      TabOrder = 0
      object LabelName: TLabel
        Position.X = 8.000000000000000000
        Position.Y = 12.000000000000000000
        Size.Width = 60.000000000000000000
        Size.Height = 17.000000000000000000
        Text = 'Name'
      end
      object EditName: TEdit
        Position.X = 72.000000000000000000
        Position.Y = 10.000000000000000000
        Size.Width = 200.000000000000000000
        Size.Height = 22.000000000000000000
        TabOrder = 5
        TextPrompt = 'your name'
        OnKeyDown = EditNameKeyDown
      end
      object EditCity: TEdit
        Position.X = 72.000000000000000000
        Position.Y = 120.000000000000000000
        Size.Width = 200.000000000000000000
        Size.Height = 22.000000000000000000
        TabOrder = 9
        OnKeyDown = EditCityKeyDown
      end
      object MemoNotes: TMemo
        Position.X = 8.000000000000000000
        Position.Y = 160.000000000000000000
        Size.Width = 300.000000000000000000
        Size.Height = 80.000000000000000000
        TabOrder = 12
        TextPrompt = 'notes'
      end
    end
  end
end
)";

constexpr const char* kUnit = R"(unit Unit1;
interface
type
  TForm1 = class(TForm)
    TabControl1: TTabControl;
    TabItem1: TTabItem;
    LabelName: TLabel;
    EditName: TEdit;
    EditCity: TEdit;
    MemoNotes: TMemo;
    procedure EditNameKeyDown(Sender: TObject; var Key: Word; var KeyChar: WideChar; Shift: TShiftState);
    procedure EditCityKeyDown(Sender: TObject; var Key: Word; Shift: TShiftState);
  end;
implementation
end.
)";

TEST(LintFmx, FireMonkeyNamesEventsAndVersions) {
    // EditCity has the VCL's key event and no label; EditName is right; TabItem1's children lie
    // outside its tab's size but inside its page; TabOrder 5, 9 and 12 are fine for FMX. A memo's
    // TextPrompt came with Delphi 12, an edit's before.
    const std::vector<std::string> always = {"A505 EditCity", "F106 EditCity"};
    EXPECT_EQ(Lint(kForm, kUnit), always);
    EXPECT_EQ(Lint(kForm, kUnit, "12"), always);
    EXPECT_EQ(Lint(kForm, kUnit, "11"),
              (std::vector<std::string>{"A505 EditCity", "F106 EditCity", "V401 MemoNotes"}));
}

// The designer's edit with its label: the label is the edit's child, above it, drawn outside the
// edit, which does not clip it. It names the edit; an edit that clips its children hides it.
TEST(LintFmx, AnEditsOwnLabelNamesItAndIsDrawnBeyondIt) {
    struct Case {
        const char* clip;
        std::vector<std::string> found;
    };
    for (const Case& c : {Case{"", {}}, Case{"    ClipChildren = True\n", {"A508 Label1"}}}) {
        SCOPED_TRACE(c.clip);
        const std::string form = std::string("object Form1: TForm1\n"
                                             "  ClientHeight = 200\n"
                                             "  ClientWidth = 400\n"
                                             "  object EditFirstName: TEdit\n"
                                             "    TabOrder = 0\n"
                                             "    Position.X = 24.000000000000000000\n"
                                             "    Position.Y = 48.000000000000000000\n"
                                             "    Size.Width = 300.000000000000000000\n"
                                             "    Size.Height = 32.000000000000000000\n") +
                                 c.clip +
                                 "    object Label1: TLabel\n"
                                 "      Position.Y = -22.000000000000000000\n"
                                 "      Size.Width = 153.000000000000000000\n"
                                 "      Size.Height = 23.000000000000000000\n"
                                 "      Text = 'First name'\n"
                                 "    end\n"
                                 "  end\n"
                                 "end\n";
        EXPECT_EQ(Lint(form.c_str(), ""), c.found);
    }
}

} // namespace
