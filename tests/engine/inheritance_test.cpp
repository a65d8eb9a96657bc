// Visual form inheritance: the merge of a descendant with its ancestors and frames, as a table of
// small form texts; the search for their form files in real folders; where each line came from.

#include "classlib/classes.h"
#include "classlib/vcl/vclschema.h"
#include "engine/ancestorfiles.h"
#include "engine/dfmview.h"
#include "engine/formmerge.h"
#include "engine/formtext.h"
#include "engine/inheritance.h"
#include "engine/pipeline.h"
#include "engine/sourceunit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace engine;
using namespace Qt::Literals::StringLiterals;

namespace {

Lines LinesOf(const char* text, int source = 0) {
    Lines lines;
    const QStringList parts = QString::fromUtf8(text).split(u'\n');
    for (qsizetype i = 0; i < parts.size(); ++i)
        lines.push_back({parts[i], (qintptr(source) << 32) | qintptr(i)});
    return lines;
}

// Drops the origin tags and keeps the text, so the table below compares wording and order alone.
// No line break follows the last line, just as in the literals of the table.
QString Joined(const Lines& lines) {
    QStringList out;
    for (const TextLine& line : lines)
        out.append(line.text);
    return out.join(u'\n');
}

// One row of the merge table: a descendant, the texts its lookup can find, and what must come out.
struct MergeCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits.
    const char* name;
    const char* descendant;
    // "a:TForm2" names the ancestor text of TForm2, "f:TFrame1" the text of the frame TFrame1.
    std::map<std::string, const char*> parts;
    // Compared character by character, indentation and order of the lines included.
    const char* merged;
    std::vector<std::string> unresolved; // classes left as they stand
};

// The rows fix the rules of the merge. A property the descendant sets takes the place of the
// ancestor's: Left = 20 stands where Left = 8 stood, and Top = 8 stays behind it. A list or
// collection is replaced as a whole, not item by item. Positions count among the siblings: C at
// [0] and N at [1] push A and B behind them. When a second frame of one class repeats a name, the
// copy is prefixed with its frame's name, and references inside that frame follow: FocusControl =
// Addr2_Street.
const MergeCase kCases[] = {
    {"PropertyOverride",
     "inherited Form2: TForm2\n  Caption = 'Two'\n  inherited Button1: TButton\n    Left = 20\n  end\nend",
     {{"a:TForm2", "object Form1: TForm1\n  Caption = 'One'\n  Width = 300\n  object Button1: TButton\n"
                   "    Left = 8\n    Top = 8\n  end\nend"}},
     "inherited Form2: TForm2\n  Caption = 'Two'\n  Width = 300\n  object Button1: TButton\n    Left = 20\n"
     "    Top = 8\n  end\nend",
     {}},
    {"CollectionAndListReplacedWhole",
     "inherited Form2: TForm2\n  inherited Box: TListBox\n    Items.Strings = (\n      'x')\n  end\n"
     "  inherited View: TListView\n    Columns = <\n      item\n        Caption = 'B'\n      end>\n  "
     "end\nend",
     {{"a:TForm2",
       "object Form1: TForm1\n  object Box: TListBox\n    Items.Strings = (\n      'a'\n      'b')\n"
       "    Top = 1\n  end\n  object View: TListView\n    Columns = <\n      item\n        Caption = 'A'\n"
       "      end\n      item\n        Caption = 'Z'\n      end>\n  end\nend"}},
     "inherited Form2: TForm2\n  object Box: TListBox\n    Items.Strings = (\n      'x')\n    Top = 1\n  "
     "end\n"
     "  object View: TListView\n    Columns = <\n      item\n        Caption = 'B'\n      end>\n  end\nend",
     {}},
    {"AddedChildGoesLastInsideItsInheritedParent",
     "inherited Form2: TForm2\n  inherited Panel1: TPanel\n    object Edit1: TEdit\n      Left = 4\n    "
     "end\n  end\n"
     "  object Memo1: TMemo\n  end\nend",
     {{"a:TForm2",
       "object Form1: TForm1\n  object Panel1: TPanel\n    object Label1: TLabel\n    end\n  end\nend"}},
     "inherited Form2: TForm2\n  object Panel1: TPanel\n    object Label1: TLabel\n    end\n    object "
     "Edit1: TEdit\n"
     "      Left = 4\n    end\n  end\n  object Memo1: TMemo\n  end\nend",
     {}},
    {"ChildPositionsInBracketsOrderTheChildren",
     "inherited Form2: TForm2\n  inherited C: TButton [0]\n  end\n  object N: TEdit [1]\n  end\nend",
     {{"a:TForm2", "object Form1: TForm1\n  object A: TButton\n  end\n  object B: TButton\n  end\n"
                   "  object C: TButton\n  end\nend"}},
     "inherited Form2: TForm2\n  object C: TButton\n  end\n  object N: TEdit\n  end\n  object A: TButton\n  "
     "end\n"
     "  object B: TButton\n  end\nend",
     {}},
    {"InlineFrameTakesItsOwnObjectsWithTheChanges",
     "object Form1: TForm1\n  inline Addr: TFrameAddr\n    Left = 16\n    inherited Street: TEdit\n      "
     "Text = 'Lane'\n"
     "    end\n  end\nend",
     {{"f:TFrameAddr", "object FrameAddr: TFrameAddr\n  Left = 0\n  Width = 200\n  object Street: TEdit\n"
                       "    Left = 8\n  end\nend"}},
     "object Form1: TForm1\n  object Addr: TFrame\n    Left = 16\n    Width = 200\n    object Street: TEdit\n"
     "      Left = 8\n      Text = 'Lane'\n    end\n  end\nend",
     {}},
    {"TwoFramesOfOneClassKeepTheirObjectsApart",
     "object Form1: TForm1\n  inline Addr1: TFrameAddr\n  end\n  inline Addr2: TFrameAddr\n  end\nend",
     {{"f:TFrameAddr",
       "object FrameAddr: TFrameAddr\n  object Street: TEdit\n  end\n  object StreetLabel: TLabel\n"
       "    FocusControl = Street\n  end\nend"}},
     "object Form1: TForm1\n  object Addr1: TFrame\n    object Street: TEdit\n    end\n    object "
     "StreetLabel: TLabel\n"
     "      FocusControl = Street\n    end\n  end\n  object Addr2: TFrame\n    object Addr2_Street: TEdit\n  "
     "  end\n"
     "    object Addr2_StreetLabel: TLabel\n      FocusControl = Addr2_Street\n    end\n  end\nend",
     {}},
    {"NestedFrameInsideAFrame",
     "object Form1: TForm1\n  object Panel1: TPanel\n    inline Outer1: TOuter\n    end\n  end\nend",
     {{"f:TOuter", "object Outer: TOuter\n  inline Inner1: TInner\n    Top = 5\n  end\nend"},
      {"f:TInner", "object Inner: TInner\n  Top = 0\n  object Check: TCheckBox\n  end\nend"}},
     "object Form1: TForm1\n  object Panel1: TPanel\n    object Outer1: TFrame\n      object Inner1: TFrame\n"
     "        Top = 5\n        object Check: TCheckBox\n        end\n      end\n    end\n  end\nend",
     {}},
    {"TwoLevelsOfAncestors",
     "inherited Form3: TForm3\n  inherited Button1: TButton\n    Caption = 'Three'\n  end\nend",
     {{"a:TForm3",
       "inherited Form2: TForm2\n  Color = clRed\n  inherited Button1: TButton\n    Left = 20\n  end\nend"},
      {"a:TForm2", "object Form1: TForm1\n  Color = clBtnFace\n  object Button1: TButton\n    Left = 8\n"
                   "    Caption = 'One'\n  end\nend"}},
     "inherited Form3: TForm3\n  Color = clRed\n  object Button1: TButton\n    Left = 20\n    Caption = "
     "'Three'\n"
     "  end\nend",
     {}},
    {"MissingAncestorLeavesTheTextAsItStands",
     "inherited Form2: TForm2\n  inherited Button1: TButton\n    Left = 20\n  end\nend",
     {},
     "inherited Form2: TForm2\n  inherited Button1: TButton\n    Left = 20\n  end\nend",
     {"TForm2"}},
    {"MissingFrameStaysInline",
     "object Form1: TForm1\n  inline Addr: TFrameAddr\n    Left = 16\n  end\nend",
     {},
     "object Form1: TForm1\n  inline Addr: TFrameAddr\n    Left = 16\n  end\nend",
     {"TFrameAddr"}},
    {"CycleEndsAndLeavesThePartAsItStands",
     "inherited Form2: TForm2\n  inherited Button1: TButton\n  end\nend",
     {{"a:TForm2", "inherited Form1: TForm1\n  inherited Button1: TButton\n  end\nend"},
      {"a:TForm1", "inherited Form2: TForm2\n  inherited Button1: TButton\n  end\nend"}},
     "inherited Form2: TForm2\n  object Button1: TButton\n  end\nend",
     {"TForm2"}},
};

// Carries no state of its own; the row under test comes from GetParam.
class MergeTable : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeTable, GivesTheMergedText) {
    const MergeCase& c = GetParam();
    int asked = 0;
    // Stands in for the search in real folders. The key is the kind of part and the class asked
    // for; for an ancestor that is the descendant's class, so "a:TForm2" holds the text of TForm1.
    const PartLookup lookup = [&](const PartQuery& q) -> std::optional<FoundPart> {
        const std::string key = (q.kind == PartKind::Ancestor ? "a:" : "f:") + q.className.toStdString();
        const auto it = c.parts.find(key);
        // An empty answer means the part was not found. The merge must then leave the lines as
        // they stand and report the class, as the rows with missing parts and the cycle row
        // expect.
        if (it == c.parts.end())
            return std::nullopt;
        // The counter is raised before use, so found parts are numbered from 1 and do not mix with
        // source 0, the descendant. A part asked for twice gets a new number each time.
        Lines text = LinesOf(it->second, ++asked);
        // Rebuilds a header from what follows the first colon of the root line, so the class is
        // parsed by the same function as elsewhere. "object Form1: TForm1" gives " TForm1", and
        // with the prefix the result is TForm1.
        return FoundPart{text, HeaderClassText(u" x: "_s + text.front().text.section(u':', 1))};
    };
    std::vector<UnresolvedPart> unresolved;
    const Lines merged = MergeInheritance(LinesOf(c.descendant), lookup, unresolved);
    EXPECT_EQ(Joined(merged).toStdString(), c.merged);
    // Only the class names are compared, but in the order reported and with duplicates, so a part
    // listed twice would fail the row.
    std::vector<std::string> classes;
    for (const UnresolvedPart& part : unresolved)
        classes.push_back(part.className.toStdString());
    EXPECT_EQ(classes, c.unresolved);
}

// Names each instance after its row instead of its index, so a failure reads
// GivesTheMergedText/PropertyOverride.
INSTANTIATE_TEST_SUITE_P(Inheritance, MergeTable, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Inheritance, EveryLineKeepsTheFileAndLineItCameFrom) {
    // Answers whatever is asked with the same ancestor. Its root is an object, not inherited, so
    // the merge asks no further.
    const PartLookup lookup = [](const PartQuery&) -> std::optional<FoundPart> {
        return FoundPart{
            LinesOf("object Form1: TForm1\n  object Button1: TButton\n    OnClick = Button1Click\n"
                    "  end\nend",
                    1),
            u"TForm1"_s};
    };
    std::vector<UnresolvedPart> unresolved;
    const Lines merged = MergeInheritance(
        LinesOf("inherited Form2: TForm2\n  inherited Button1: TButton\n    Left = 3\n  end\nend"), lookup,
        unresolved);
    // Six lines: the root header, the button's header, OnClick from the ancestor, Left from the
    // descendant and two ends. The size is asserted first because the checks below index into the
    // result.
    ASSERT_EQ(merged.size(), 6u);
    EXPECT_EQ(merged[2].text, u"    OnClick = Button1Click"_s);
    EXPECT_EQ(merged[2].value, (qintptr(1) << 32) | 2); // the ancestor's line 2
    EXPECT_EQ(merged[3].value, qintptr(2));             // the descendant's line 2
}

// --- The form files, found in real folders --------------------------------------------------------

class InheritanceFiles : public ::testing::Test {
protected:
    // Creates the folders on the way, so a test can name a file several levels deep. The file is
    // opened without text mode, which keeps the line breaks as written on every platform.
    // ASSERT_TRUE can be used here because the function returns nothing.
    void Write(const QString& name, const QString& text) {
        QDir().mkpath(QFileInfo(dir_.filePath(name)).absolutePath());
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // The text the reader would receive before rewriting, with inheritance on.
    QString Read(TDFMView& view, const QString& name) {
        // Has to be set before reading. The last test of this fixture calls the reader without it
        // and gets the text unmerged.
        view.Lists.Inherit = true;
        classlib::TStringList text;
        ReadDialectFormText(view.Lists, Path(name), text);
        return text.Text();
    }

    // Writes a base form with its unit. The class declared in the unit is the one at the root of
    // the form file, which ties the two together. The folder is a parameter because the tests
    // differ in where the base lies as seen from the child.
    void WriteBase(const QString& folder) {
        Write(folder + u"/Base.pas"_s,
              u"unit Base;\ninterface\ntype\n  TFormBase = class(TForm)\n"
              "    procedure OKClick(Sender: TObject);\n  end;\nimplementation\n"
              "procedure TFormBase.OKClick(Sender: TObject);\nbegin\nend;\nend.\n"_s);
        Write(folder + u"/Base.dfm"_s,
              u"object FormBase: TFormBase\n  Caption = 'Base'\n  object OK: TButton\n"
              "    OnClick = OKClick\n  end\nend\n"_s);
    }

    // A new folder for each test, removed with the fixture. Form files left by another test could
    // otherwise turn up as candidates when an ancestor is sought by its objects.
    QTemporaryDir dir_;
};

TEST_F(InheritanceFiles, TheUnitNamesTheAncestorAndItsUsesClauseTheUnitOfIt) {
    WriteBase(u"common"_s);
    // Two things to get right here: the path in the uses clause is relative to the unit and
    // written with backslashes, and the second class(...) stands in a comment and must not be
    // taken for the base.
    Write(u"app/Child.pas"_s, u"unit Child;\ninterface\nuses Forms, Base in '..\\common\\Base.pas';\ntype\n"
                              "  TFormChild = class(TFormBase) // not class(TFormOther)\n  end;\nend.\n"_s);
    Write(u"app/Child.dfm"_s,
          u"inherited FormChild: TFormChild\n  inherited OK: TButton\n    Left = 9\n  end\nend\n"_s);
    Write(u"app/App.dpr"_s,
          u"program App;\nuses\n  Base in '..\\common\\Base.pas',\n  Child in 'Child.pas';\n"
          "begin\nend.\n"_s);
    TDFMView view(VclDialect());
    // The caption and the handler come from the base, and Left is added after the button's
    // inherited properties. The root keeps the child's own header line.
    EXPECT_EQ(
        Read(view, u"app/Child.dfm"_s),
        u"inherited FormChild: TFormChild\n  Caption = 'Base'\n  object OK: TButton\n    OnClick = OKClick\n"
        "    Left = 9\n  end\nend\n"_s);
    EXPECT_TRUE(view.Lists.UnresolvedParts.isEmpty());
    EXPECT_TRUE(view.Lists.PlaceholderParts.isEmpty());
    // The first source is the opened form itself, so two sources mean that one ancestor was read.
    ASSERT_EQ(view.Lists.FormSources.size(), 2u);
    EXPECT_EQ(view.Lists.FormSources[1].file, Path(u"common/Base.dfm"_s));
    EXPECT_EQ(view.Lists.FormSources[1].rootClass, u"TFormBase"_s);
    // The handler the ancestor assigns is looked for in the ancestor's unit first.
    PrepareFormText(view.Lists, Path(u"app/Child.dfm"_s), RewriteOptions{});
    // The lookup starts from the text of the line. Since the assignment came from Base.dfm, that
    // form is the first source, although Child.dfm was the file opened.
    const std::vector<HandlerSource> sources = HandlerSources(view.Lists, u"OnClick = OKClick"_s);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].formFile, Path(u"common/Base.dfm"_s));
    EXPECT_EQ(sources[0].rootClass, u"TFormBase"_s);
    // Counted from 1, the fourth line of Base.dfm is the OnClick assignment. A message about the
    // merged text thus names the file the line really stands in.
    EXPECT_EQ(LineInFile(view.Lists, 4), u"Line 4 of Base.dfm"_s);
}

TEST_F(InheritanceFiles, WithoutUnitsTheFrameIsFoundByItsRootClassAndTheAncestorByItsObjects) {
    Write(u"Frame.dfm"_s, u"object AddrFrame: TAddrFrame\n  object Street: TEdit\n  end\nend\n"_s);
    Write(u"Base.dfm"_s, u"object FormBase: TFormBase\n  object OK: TButton\n  end\nend\n"_s);
    // A decoy: it names the same button, but as inherited, so it changes the button and does not
    // declare it. Were it taken as the ancestor, Extra would appear in the merged text.
    Write(u"Sibling.dfm"_s,
          u"inherited FormSib: TFormSib\n  inherited OK: TButton\n  end\n  object Extra: TEdit\n"
          "  end\nend\n"_s);
    Write(u"Child.dfm"_s, u"inherited FormChild: TFormChild\n  inherited OK: TButton\n    Left = 9\n  end\n"
                          "  inline Addr: TAddrFrame\n  end\nend\n"_s);
    TDFMView view(VclDialect());
    // Two different routes lead to the parts: the inline object names TAddrFrame, which is the
    // root class of Frame.dfm, while for the ancestor the sole clue is that Base.dfm declares OK
    // as a TButton.
    EXPECT_EQ(
        Read(view, u"Child.dfm"_s),
        u"inherited FormChild: TFormChild\n  object OK: TButton\n    Left = 9\n  end\n  object Addr: TFrame\n"
        "    object Street: TEdit\n    end\n  end\nend\n"_s);
}

// The descendant changes an object of a frame the ancestor places (inherited here, inline there)
// that the ancestor left as the frame has it: the ancestor's text does not name it, and it is still
// the ancestor. Its frame's objects are the frame's, and the other form's references to them resolve.
TEST_F(InheritanceFiles, WithoutUnitsAnAncestorIsFoundByItsObjectsThoughTheDescendantChangesItsFrame) {
    Write(u"Tools.dfm"_s,
          u"object ToolsFrame: TToolsFrame\n  object Bar: TToolBar\n  end\n"
          "  object Actions: TActionList\n    object actDelete: TAction\n      Caption = 'Delete'\n"
          "    end\n  end\nend\n"_s);
    // Places the frame without touching its objects, so Bar appears nowhere in this text. A plain
    // comparison of object names would reject this form as the ancestor.
    Write(u"Designer.dfm"_s,
          u"object Designer: TDesigner\n  inline Toolbar: TToolsFrame\n  end\n"
          "  object Menu: TPopupMenu\n    object miDelete: TMenuItem\n    end\n  end\nend\n"_s);
    // Changes Bar inside the inherited frame and refers to an action through the frame's name,
    // Toolbar.actDelete. Both need the frame's own file as well as the ancestor's.
    Write(u"Manager.dfm"_s, u"inherited Manager: TManager\n  inherited Toolbar: TToolsFrame\n"
                            "    inherited Bar: TToolBar\n      Height = 30\n    end\n  end\n"
                            "  inherited Menu: TPopupMenu\n    inherited miDelete: TMenuItem\n"
                            "      Action = Toolbar.actDelete\n    end\n  end\nend\n"_s);
    TDFMView view(VclDialect());
    const QString merged = Read(view, u"Manager.dfm"_s);
    EXPECT_TRUE(view.Lists.PlaceholderParts.isEmpty()) << merged.toStdString();
    // The opened form, the ancestor and the ancestor's frame.
    ASSERT_EQ(view.Lists.FormSources.size(), 3u) << merged.toStdString();
    EXPECT_EQ(view.Lists.FormSources[1].file, Path(u"Designer.dfm"_s));
    EXPECT_TRUE(merged.contains(u"      Height = 30\n"_s)) << merged.toStdString();
    // Once the frame's objects stand in the merged text, the reference loses its qualifier. The
    // name needs no prefix because no other frame has an object called actDelete.
    EXPECT_TRUE(merged.contains(u"      Action = actDelete\n"_s)) << merged.toStdString();
    EXPECT_TRUE(view.Lists.OpenReferences.isEmpty()) << view.Lists.OpenReferences.join(u", "_s).toStdString();
}

TEST_F(InheritanceFiles, ANotFoundAncestorIsListedWithWhatWasSoughtAndUserFoldersAreSearched) {
    Write(u"app/Child.pas"_s,
          u"unit Child;\ninterface\ntype\n  TFormChild = class(TFormBase)\n  end;\nend.\n"_s);
    Write(u"app/Child.dfm"_s, u"inherited FormChild: TFormChild\n  inherited OK: TButton\n  end\nend\n"_s);
    TDFMView view(VclDialect());
    const QString asRead = Read(view, u"app/Child.dfm"_s);
    // With no ancestor the text comes back unchanged, the inherited keywords included.
    EXPECT_EQ(asRead, u"inherited FormChild: TFormChild\n  inherited OK: TButton\n  end\nend\n"_s);
    ASSERT_EQ(view.Lists.UnresolvedParts.size(), 1);
    // The message is compared up to the list of folders, which depends on the temporary folder;
    // the form's own folder is checked separately below, in the platform's notation.
    EXPECT_TRUE(view.Lists.UnresolvedParts[0].startsWith(
        u"Vererbung: TFormBase (Vorfahr von TFormChild) nicht gefunden, "
        "gesucht: Child.pas und *.dfm, *.fmx in "_s))
        << view.Lists.UnresolvedParts[0].toStdString();
    EXPECT_TRUE(view.Lists.UnresolvedParts[0].contains(QDir::toNativeSeparators(Path(u"app"_s))));
    // The same line is also put into the general list of missing things, not a shortened form of
    // it.
    EXPECT_TRUE(view.Lists.slMissing.IndexOf(view.Lists.UnresolvedParts[0]) >= 0);
    EXPECT_EQ(view.Lists.PlaceholderParts, QStringList{u"Vorfahr von TFormChild"_s});

    // The base now exists, but in a folder that neither the unit nor a project mentions. A second
    // view is used so that nothing found or missed in the first read is carried over.
    WriteBase(u"lib"_s);
    TDFMView found(VclDialect());
    // The user's folder is the one hint that is new here, and it has to be set before the read.
    found.Lists.AncestorFolders = {Path(u"lib"_s)};
    EXPECT_TRUE(Read(found, u"app/Child.dfm"_s).contains(u"object OK: TButton"_s));
    EXPECT_TRUE(found.Lists.UnresolvedParts.isEmpty());
}

// C++Builder: the class and its base are in the header, the headers of the ancestor and the frame
// are found beside the including header, then in the include folders; the form file lies beside
// each header's .cpp; every level.
TEST_F(InheritanceFiles, CppUnitsNameTheirAncestorsAndFramesThroughTheirHeaders) {
    Write(u"lib/SampleFormBase.h"_s,
          u"#ifndef SampleFormBaseH\n#define SampleFormBaseH\n#include <Vcl.Forms.hpp>\n"
          "class TfrmBase : public TForm\n{\n__published:\n  TButton *btnClose;\n"
          "  void __fastcall btnCloseClick(TObject *Sender);\n};\n#endif\n"_s);
    Write(u"lib/SampleFormBase.cpp"_s, u"#include \"SampleFormBase.h\"\n"
                                       "void __fastcall TfrmBase::btnCloseClick(TObject *Sender)\n{\n}\n"_s);
    Write(u"lib/SampleFormBase.dfm"_s,
          u"object frmBase: TfrmBase\n  Caption = 'Base'\n  object btnClose: TButton\n"
          "    OnClick = btnCloseClick\n  end\nend\n"_s);
    Write(u"lib/frames/AddressFrame.h"_s, u"class PACKAGE TfrmAddress : public TFrame\n{\n};\n"_s);
    Write(u"lib/frames/AddressFrame.cpp"_s, u"#include \"AddressFrame.h\"\n"_s);
    Write(u"lib/frames/AddressFrame.dfm"_s,
          u"object frmAddress: TfrmAddress\n  object edStreet: TEdit\n  end\nend\n"_s);
    // A header that only mentions the middle class in a comment is no declaration of it.
    Write(u"app/Decoy.h"_s, u"// class TfrmMiddle : public TfrmWrong\n"_s);
    // Includes the decoy first, so a search that took its comment for a declaration would follow
    // TfrmWrong and miss the base.
    Write(u"app/Middle.h"_s, u"#include \"Decoy.h\"\n#include \"SampleFormBase.h\"\n"
                             "class TfrmMiddle : public TfrmBase\n{\n};\n"_s);
    Write(u"app/Middle.cpp"_s, u"#include \"Middle.h\"\n"_s);
    Write(u"app/Middle.dfm"_s, u"inherited frmMiddle: TfrmMiddle\n  Caption = 'Middle'\nend\n"_s);
    // The two includes test two ways of resolving a path: ../Middle.h is relative to this header's
    // folder, while frames\AddressFrame.h, written with a backslash, fits below the include folder
    // lib.
    Write(u"app/forms/Basics.h"_s, u"#include \"../Middle.h\"\n#include \"frames\\AddressFrame.h\"\n"
                                   "class TfrmBasics : public TfrmMiddle\n{\n__published:\n"
                                   "  TfrmAddress *Addr;\n};\n"_s);
    Write(u"app/forms/Basics.cpp"_s, u"#include \"Basics.h\"\n"_s);
    Write(u"app/forms/Basics.dfm"_s,
          u"inherited frmBasics: TfrmBasics\n  inherited btnClose: TButton\n    Left = 9\n"
          "  end\n  inline Addr: TfrmAddress\n  end\nend\n"_s);
    TDFMView view(VclDialect());
    view.Lists.AncestorFolders = {Path(u"lib"_s)}; // the project's include path
    // Three levels and a frame come together: the caption of the middle form wins over the base's,
    // the button and its handler come from the base, Left from the opened form, and the inline
    // object turns into a TFrame with the frame's edit.
    EXPECT_EQ(Read(view, u"app/forms/Basics.dfm"_s),
              u"inherited frmBasics: TfrmBasics\n  Caption = 'Middle'\n  object btnClose: TButton\n"
              "    OnClick = btnCloseClick\n    Left = 9\n  end\n  object Addr: TFrame\n"
              "    object edStreet: TEdit\n    end\n  end\nend\n"_s);
    EXPECT_TRUE(view.Lists.UnresolvedParts.isEmpty()) << view.Lists.UnresolvedParts.join(u'\n').toStdString();
    // The order is part of the check: the opened form, then the ancestors from the nearest to the
    // farthest, then the frame.
    ASSERT_EQ(view.Lists.FormSources.size(), 4u);
    EXPECT_EQ(view.Lists.FormSources[1].file, Path(u"app/Middle.dfm"_s));
    EXPECT_EQ(view.Lists.FormSources[2].file, Path(u"lib/SampleFormBase.dfm"_s));
    EXPECT_EQ(view.Lists.FormSources[3].file, Path(u"lib/frames/AddressFrame.dfm"_s));
    PrepareFormText(view.Lists, Path(u"app/forms/Basics.dfm"_s), RewriteOptions{});
    // The handler is assigned two levels up, so the base's form file and class must come first,
    // ahead of the middle form and the opened one.
    const std::vector<HandlerSource> sources = HandlerSources(view.Lists, u"OnClick = btnCloseClick"_s);
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources[0].formFile, Path(u"lib/SampleFormBase.dfm"_s));
    EXPECT_EQ(sources[0].rootClass, u"TfrmBase"_s);

    // Without the include folder the frame's header, in a folder of its own below it, is not found
    // (the base's, in a folder beside the form's tree, is), and the missing list says what was sought.
    TDFMView alone(VclDialect());
    Read(alone, u"app/forms/Basics.dfm"_s);
    // Just one entry, the frame: the ancestors are still found without the include folder.
    ASSERT_EQ(alone.Lists.UnresolvedParts.size(), 1);
    // The header is named with a forward slash although the include is written with a backslash,
    // together with the header that includes it.
    EXPECT_TRUE(alone.Lists.UnresolvedParts[0].startsWith(
        u"Vererbung: Addr: TfrmAddress nicht gefunden, gesucht: Header frames/AddressFrame.h (#include von "
        "Basics.h) und *.dfm"_s))
        << alone.Lists.UnresolvedParts[0].toStdString();
}

// A C++Builder project: the include path of the configuration taken (Debug) leads to the base's
// header; the one of another configuration is not searched.
TEST_F(InheritanceFiles, ACbprojsConditionedIncludePathLeadsToTheBasesHeader) {
    // Both folders hold the same class under the same file names. The caption carries the folder's
    // name, so the merged text itself tells which of the two was read.
    for (const QString& folder : {u"shared/lib"_s, u"shared/old"_s}) {
        Write(folder + u"/FormBase.h"_s, u"class PACKAGE TfrmBase : public TForm\n{\n};\n"_s);
        Write(folder + u"/FormBase.cpp"_s, u"#include \"FormBase.h\"\n"_s);
        Write(folder + u"/FormBase.dfm"_s,
              u"object frmBase: TfrmBase\n  Caption = '"_s + folder + u"'\nend\n"_s);
    }
    Write(u"app/forms/Main.h"_s, u"#include \"FormBase.h\"\nclass TfrmMain : public TfrmBase\n{\n};\n"_s);
    Write(u"app/forms/Main.cpp"_s, u"#include \"Main.h\"\n"_s);
    Write(u"app/forms/Main.dfm"_s, u"inherited frmMain: TfrmMain\nend\n"_s);
    Write(u"app/App.cbproj"_s, uR"xml(<Project xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
  <PropertyGroup><Config Condition="'$(Config)'==''">Debug</Config></PropertyGroup>
  <PropertyGroup Condition="'$(Config)'=='Debug'">
    <IncludePath>..\shared\lib\;$(IncludePath)</IncludePath>
  </PropertyGroup>
  <PropertyGroup Condition="'$(Config)'=='Release'">
    <IncludePath>..\shared\old\;$(IncludePath)</IncludePath>
  </PropertyGroup>
  <ItemGroup>
    <CppCompile Include="forms\Main.cpp"><Form>frmMain</Form><DependentOn>forms\Main.h</DependentOn></CppCompile>
  </ItemGroup>
</Project>
)xml"_s);
    TDFMView view(VclDialect());
    EXPECT_EQ(Read(view, u"app/forms/Main.dfm"_s),
              u"inherited frmMain: TfrmMain\n  Caption = 'shared/lib'\nend\n"_s);
    EXPECT_TRUE(view.Lists.UnresolvedParts.isEmpty()) << view.Lists.UnresolvedParts.join(u'\n').toStdString();
    // The title names the configuration and platform that were used. The project text sets no
    // platform, so Win32 is the default.
    EXPECT_EQ(view.Lists.ProjectTitle, u"App (Debug, Win32)"_s);
}

// Three levels in three folders, as a vendor's sample tree has them: the opened form's .dpr names
// every ancestor's unit, and the ancestor's ancestor is looked for in that project too, although
// nothing beside the middle level names the base.
TEST_F(InheritanceFiles, EveryLevelIsFoundInTheOpenedFormsProject) {
    Write(u"base/fBase.pas"_s, u"unit fBase;\ninterface\ntype\n  TfrmBase = class(TForm)\n  end;\nend.\n"_s);
    Write(u"base/fBase.dfm"_s, u"object frmBase: TfrmBase\n  Caption = 'Base'\n  object pnTop: TPanel\n"
                               "  end\nend\n"_s);
    // The uses clause gives the unit's name without a path, so this folder alone does not lead to
    // base; the path stands in the .dpr of the opened form.
    Write(u"mid/fMid.pas"_s,
          u"unit fMid;\ninterface\nuses fBase;\ntype\n  TfrmMid = class(TfrmBase)\n  end;\nend.\n"_s);
    Write(u"mid/fMid.dfm"_s, u"inherited frmMid: TfrmMid\n  Caption = 'Mid'\n  inherited pnTop: TPanel\n"
                             "    object bnMid: TButton\n    end\n  end\nend\n"_s);
    Write(u"demo/app/fMain.pas"_s,
          u"unit fMain;\ninterface\nuses fMid;\ntype\n  TfrmMain = class(TfrmMid)\n  end;\nend.\n"_s);
    Write(u"demo/app/fMain.dfm"_s, u"inherited frmMain: TfrmMain\n  Caption = 'Main'\n"
                                   "  inherited pnTop: TPanel\n    inherited bnMid: TButton\n"
                                   "      Caption = 'Go'\n    end\n  end\nend\n"_s);
    Write(u"demo/app/Demo.dpr"_s,
          u"program Demo;\nuses\n  fBase in '..\\..\\base\\fBase.pas' {frmBase},\n"
          "  fMid in '..\\..\\mid\\fMid.pas' {frmMid},\n  fMain in 'fMain.pas' {frmMain};\n"
          "begin\nend.\n"_s);
    TDFMView view(VclDialect());
    // Each level leaves its mark: pnTop is declared by the base, bnMid is added to it by the
    // middle form, and the opened form adds the button's caption. Of the three form captions, the
    // one of the opened form wins.
    EXPECT_EQ(Read(view, u"demo/app/fMain.dfm"_s),
              u"inherited frmMain: TfrmMain\n  Caption = 'Main'\n  object pnTop: TPanel\n"
              "    object bnMid: TButton\n      Caption = 'Go'\n    end\n  end\nend\n"_s);
    EXPECT_TRUE(view.Lists.UnresolvedParts.isEmpty()) << view.Lists.UnresolvedParts.join(u'\n').toStdString();
    // With the opened form first and the middle form second, the third source must be the base.
    ASSERT_EQ(view.Lists.FormSources.size(), 3u);
    EXPECT_EQ(view.Lists.FormSources[2].file, Path(u"base/fBase.dfm"_s));
    // A .dpr carries no configuration, so the title is just the name.
    EXPECT_EQ(view.Lists.ProjectTitle, u"Demo"_s);

    // Opened alone, without the project, the base is not found: the missing line names the unit
    // sought and where.
    QFile::remove(Path(u"demo/app/Demo.dpr"_s));
    // A new view, because the first one has already read the project and its parts.
    TDFMView alone(VclDialect());
    Read(alone, u"demo/app/fMain.dfm"_s);
    // The search ends at the first level that is not found. The middle form is reported; the base
    // is not, since its descendant was never read.
    ASSERT_EQ(alone.Lists.UnresolvedParts.size(), 1);
    EXPECT_TRUE(alone.Lists.UnresolvedParts[0].startsWith(
        u"Vererbung: TfrmMid (Vorfahr von TfrmMain) nicht gefunden, gesucht: Unit fMid (uses von fMain.pas) "
        "und *.dfm, *.fmx in "_s +
        QDir::toNativeSeparators(Path(u"demo/app"_s))))
        << alone.Lists.UnresolvedParts[0].toStdString();
    EXPECT_TRUE(alone.Lists.ProjectTitle.isEmpty());
}

// A frame inside a frame, each in its own folder of the project's search path (.dproj).
TEST_F(InheritanceFiles, AFrameInsideAFrameIsFoundThroughTheSearchPath) {
    Write(u"frames/inner/FrInner.pas"_s, u"unit FrInner;\ninterface\ntype\n  TFrInner = class(TFrame)\n"
                                         "  end;\nend.\n"_s);
    Write(u"frames/inner/FrInner.dfm"_s, u"object FrInner: TFrInner\n  Width = 100\n  Height = 40\n"
                                         "  object edName: TEdit\n  end\nend\n"_s);
    // Names the inner unit without a path. Its folder is known from the project alone, so the
    // search path of the opened form's project has to serve for the parts of a frame as well.
    Write(u"frames/outer/FrOuter.pas"_s, u"unit FrOuter;\ninterface\nuses FrInner;\ntype\n"
                                         "  TFrOuter = class(TFrame)\n  end;\nend.\n"_s);
    // The outer frame itself changes an object of the inner one, so the inner frame must be merged
    // before or together with the outer one for Text = 'x' to find its place.
    Write(u"frames/outer/FrOuter.dfm"_s, u"object FrOuter: TFrOuter\n  Width = 200\n  Height = 90\n"
                                         "  inline Inner1: TFrInner\n    inherited edName: TEdit\n"
                                         "      Text = 'x'\n    end\n  end\nend\n"_s);
    Write(u"app/Main.pas"_s, u"unit Main;\ninterface\nuses FrOuter;\ntype\n  TMain = class(TForm)\n"
                             "  end;\nend.\n"_s);
    Write(u"app/Main.dfm"_s,
          u"object Main: TMain\n  Caption = 'M'\n  inline Outer1: TFrOuter\n  end\nend\n"_s);
    // The Debug group lists both frame folders, relative to app. The Release group points to a
    // folder that does not exist, so taking the wrong group would leave the frames unresolved.
    Write(u"app/App.dproj"_s,
          u"<Project><PropertyGroup><Config Condition=\"'$(Config)'==''\">Debug</Config></PropertyGroup>"
          "<PropertyGroup Condition=\"'$(Config)'=='Debug'\"><DCC_UnitSearchPath>..\\frames\\outer;"
          "..\\frames\\inner;$(DCC_UnitSearchPath)</DCC_UnitSearchPath></PropertyGroup>"
          "<PropertyGroup "
          "Condition=\"'$(Config)'=='Release'\"><DCC_UnitSearchPath>..\\nowhere</DCC_UnitSearchPath>"
          "</PropertyGroup><ItemGroup><DCCReference Include=\"Main.pas\"><Form>Main</Form></DCCReference>"
          "</ItemGroup></Project>"_s);
    TDFMView view(VclDialect());
    // Each frame brings its own size, 200 by 90 outside and 100 by 40 inside, and the change to
    // edName lands two levels deep.
    EXPECT_EQ(
        Read(view, u"app/Main.dfm"_s),
        u"object Main: TMain\n  Caption = 'M'\n  object Outer1: TFrame\n    Width = 200\n    Height = 90\n"
        "    object Inner1: TFrame\n      Width = 100\n      Height = 40\n      object edName: TEdit\n"
        "        Text = 'x'\n      end\n    end\n  end\nend\n"_s);
    EXPECT_TRUE(view.Lists.UnresolvedParts.isEmpty()) << view.Lists.UnresolvedParts.join(u'\n').toStdString();
    EXPECT_EQ(view.Lists.ProjectTitle, u"App (Debug, Win32)"_s);
}

// A C++Builder project: the unit's header names the ancestor class and includes its header, which
// lies in a folder of the project's include path.
TEST_F(InheritanceFiles, ACppBuilderFormFindsItsAncestorThroughTheIncludePath) {
    Write(u"shared/BaseDlg.h"_s, u"class TBaseDlg : public TForm\n{\n};\n"_s);
    Write(u"shared/BaseDlg.cpp"_s, u"#include \"BaseDlg.h\"\n"_s);
    Write(u"shared/BaseDlg.dfm"_s, u"object BaseDlg: TBaseDlg\n  Caption = 'Base'\n  object bnOK: TButton\n"
                                   "  end\nend\n"_s);
    // Another base form with the same button: the objects alone would not tell which one it is.
    Write(u"shared/OtherDlg.dfm"_s, u"object OtherDlg: TOtherDlg\n  object bnOK: TButton\n  end\nend\n"_s);
    // The header is included by its bare name and does not lie in app, so the project's include
    // path has to supply the folder.
    Write(u"app/Child.h"_s, u"#include \"BaseDlg.h\"\nclass TChildDlg : public TBaseDlg\n{\n};\n"_s);
    Write(u"app/Child.cpp"_s, u"#include \"Child.h\"\n"_s);
    Write(u"app/Child.dfm"_s, u"inherited ChildDlg: TChildDlg\n  inherited bnOK: TButton\n    Left = 7\n"
                              "  end\nend\n"_s);
    // The include path has no condition here, unlike in the project with Debug and Release groups,
    // and holds whatever the configuration.
    Write(
        u"app/App.cbproj"_s,
        u"<Project><PropertyGroup><IncludePath>..\\shared;$(IncludePath)</IncludePath></PropertyGroup>"
        "<ItemGroup><CppCompile Include=\"Child.cpp\"><Form>ChildDlg</Form><DependentOn>Child.h</DependentOn>"
        "</CppCompile></ItemGroup></Project>"_s);
    TDFMView view(VclDialect());
    EXPECT_EQ(Read(view, u"app/Child.dfm"_s), u"inherited ChildDlg: TChildDlg\n  Caption = 'Base'\n"
                                              "  object bnOK: TButton\n    Left = 7\n  end\nend\n"_s);
    EXPECT_TRUE(view.Lists.UnresolvedParts.isEmpty()) << view.Lists.UnresolvedParts.join(u'\n').toStdString();
    ASSERT_EQ(view.Lists.FormSources.size(), 2u);
    // Shows that the class named in the header decided, not the button, which OtherDlg.dfm
    // declares as well.
    EXPECT_EQ(view.Lists.FormSources[1].file, Path(u"shared/BaseDlg.dfm"_s));
}

TEST_F(InheritanceFiles, OffTheTextAndTheListsStayAsRead) {
    // The base lies right beside the child, where the search would find it. If the text stays
    // unmerged, that is due to the switch and not to a failed search.
    WriteBase(u"."_s);
    Write(u"Child.pas"_s, u"unit Child;\ninterface\ntype\n  TFormChild = class(TFormBase)\n  end;\nend.\n"_s);
    Write(u"Child.dfm"_s, u"inherited FormChild: TFormChild\n  inherited OK: TButton\n  end\nend\n"_s);
    TDFMView view(VclDialect());
    classlib::TStringList text;
    // Calls the reader directly, because the fixture's Read would turn inheritance on.
    ReadDialectFormText(view.Lists, Path(u"Child.dfm"_s), text);
    EXPECT_EQ(text.Text(), u"inherited FormChild: TFormChild\n  inherited OK: TButton\n  end\nend\n"_s);
    EXPECT_TRUE(view.Lists.UnresolvedParts.isEmpty());
    EXPECT_EQ(view.Lists.slMissing.Count(), 0);
    // The placeholder is noted even with inheritance off, while nothing is listed as missing
    // because nothing was sought.
    EXPECT_EQ(view.Lists.PlaceholderParts, QStringList{u"Vorfahr von TFormChild"_s});
}

TEST(AncestorFiles, UnitDeclarationsUsesClausesAndProjects) {
    // The unit qualifier is dropped and blanks around the parentheses are allowed: Base.TForm1
    // gives TForm1.
    EXPECT_EQ(AncestorClassIn(UnitLanguage::Pascal, u"type\n  TForm2 = class ( Base.TForm1 )"_s, u"TForm2"_s),
              u"TForm1"_s);
    // The class in braces is a comment and is skipped. The name sought is in lower case because
    // Pascal does not distinguish case.
    EXPECT_EQ(
        AncestorClassIn(UnitLanguage::Pascal, u"{ TForm2 = class(TOld) }\nTForm2=class(TNew)"_s, u"tform2"_s),
        u"TNew"_s);
    EXPECT_TRUE(DeclaresClass(UnitLanguage::Pascal, u"  TFrame1 = class(TFrame)"_s, u"TFrame1"_s));
    // A forward declaration has no base and no body, so the unit must not be taken for the one
    // that declares the class.
    EXPECT_FALSE(DeclaresClass(UnitLanguage::Pascal, u"  TFrame1 = class;"_s, u"TFrame1"_s));
    // Both uses clauses count, the one of the interface and the one of the implementation.
    // Commented units are left out, and the path after "in" is not part of the name.
    EXPECT_EQ(UsedUnits(UnitLanguage::Pascal,
                        u"uses Forms, {Old,} Base in 'x\\Base.pas';\nimplementation\nuses A;"_s),
              (QStringList{u"Forms"_s, u"Base"_s, u"A"_s}));
    // A C++Builder header: the class and the headers of the units it uses.
    EXPECT_EQ(AncestorClassIn(UnitLanguage::Cpp, u"class PACKAGE TForm2 : public TForm1\n{"_s, u"TForm2"_s),
              u"TForm1"_s);
    EXPECT_TRUE(DeclaresClass(UnitLanguage::Cpp, u"class TFrame1 : public TFrame {"_s, u"TFrame1"_s));
    // Includes in angle brackets are library headers and are left out. Quoted ones keep their
    // folder, since the path is needed to find the file.
    EXPECT_EQ(UsedUnits(UnitLanguage::Cpp,
                        u"#include <vcl.h>\n#include \"base/Base.h\"\n  #include \"Other.hpp\"\n"_s),
              (QStringList{u"base/Base.h"_s, u"Other.hpp"_s}));
}

} // namespace

// --- Over the corpus ------------------------------------------------------------------------------

#include "classlib/errors.h"
#include "tests/testsupport/corpus.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <iostream>

namespace {

// Whether a form's ancestor and frames lie in the corpus, judged from the form files alone and
// without the viewer's search: a frame class is present when a form file of the same repository
// declares it at its root; an ancestor, when another form file of the repository declares every
// object the form changes, with its class (a form changes only what it inherits). Only the first
// level is judged; a deeper level missing is a reason in the expectation file.
struct CorpusForm {
    // The path is absolute, the name relative to the corpus folder, and the repository is the
    // first part of the name. Parts are sought within one repository, because equal class names in
    // different ones have nothing to do with each other.
    QString path, repo, name, rootClass;
    bool inheritedRoot = false;
    // Object name to class: the objects the form changes as inherited, and those it declares
    // itself. Kept apart because they count in opposite ways when a candidate ancestor is judged.
    QHash<QString, QString> changed, declared;
    QStringList frameClasses;
};

// Takes the class between the colon and a position in brackets: "  inline Frame1: TFrame1 [2]"
// gives TFrame1. A class placed twice is listed twice, which does no harm to the search for its
// file.
QStringList InlineClasses(const Lines& lines) {
    QStringList classes;
    for (const TextLine& line : lines)
        if (line.text.contains(u" inline "_s) || line.text.startsWith(u"inline "_s))
            classes.append(line.text.section(u':', 1).section(u'[', 0, 0).trimmed());
    return classes;
}

// The files that hold the form's ancestor and frames; empty when one of them is not present.
QStringList Present(const CorpusForm& form, const std::vector<CorpusForm>& all) {
    QStringList files;
    for (const QString& frame : form.frameClasses) {
        // Class names are compared without regard to case, as Pascal does. The form itself is
        // excluded so that it cannot serve as its own frame.
        const auto it = std::find_if(all.begin(), all.end(), [&](const CorpusForm& other) {
            return other.repo == form.repo && other.path != form.path &&
                   other.rootClass.compare(frame, Qt::CaseInsensitive) == 0;
        });
        // One absent frame is enough to give up: the form could not merge whole, so nothing may be
        // demanded of it.
        if (it == all.end())
            return {};
        files.append(it->name);
    }
    if (!form.inheritedRoot)
        return files;
    if (form.changed.isEmpty())
        return {}; // nothing names the ancestor
    QStringList ancestors;
    for (const CorpusForm& other : all) {
        if (other.repo != form.repo || other.path == form.path)
            continue;
        bool fits = true;
        // A name the other form does not declare yields an empty class, which differs from the one
        // sought, so this rejects both an absent object and one of another class.
        for (auto it = form.changed.begin(); fits && it != form.changed.end(); ++it)
            fits = other.declared.value(it.key()).compare(it.value(), Qt::CaseInsensitive) == 0;
        // The reverse test. An object this form adds cannot already exist in its ancestor, so a
        // candidate that declares it is ruled out: if the form adds Memo1, a sibling with a Memo1
        // of its own does not fit.
        for (auto it = form.declared.begin(); fits && it != form.declared.end(); ++it)
            fits = form.changed.contains(it.key()) || !other.declared.contains(it.key()); // added here
        // Several forms can fit, and all are kept. The question mark shows in a failure message
        // that the ancestor was inferred from its objects.
        if (fits)
            ancestors.append(u"ancestor? "_s + other.name);
    }
    // An inherited form without a candidate counts as not present, even if its frames were found.
    return ancestors.isEmpty() ? QStringList{} : files + ancestors;
}

// corpus path -> why that form, though its ancestor and frames are present, keeps a placeholder.
QHash<QString, QString> ExpectedPlaceholders() {
    // One entry per line, path and reason separated by a tab; lines starting with # and lines
    // without a tab are ignored. If the list cannot be opened the result is empty, and then no
    // form is excused.
    QHash<QString, QString> expected;
    QFile list(testsupport::SourceDir() + u"/tests/engine/inheritance_expected.txt"_s);
    if (list.open(QIODevice::ReadOnly))
        for (const QByteArray& line : list.readAll().split('\n'))
            if (!line.startsWith('#') && line.contains('\t'))
                expected.insert(QString::fromUtf8(line.left(line.indexOf('\t'))),
                                QString::fromUtf8(line.mid(line.indexOf('\t') + 1)));
    return expected;
}

// Every form whose ancestor and frames the corpus holds merges without an inherited placeholder,
// or is listed in inheritance_expected.txt with the reason; a listed form that now merges whole is
// an entry to remove. The figures are printed, for the record.
TEST(InheritanceCorpus, FormsWithTheirAncestorsPresentMergeWhole) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    const QString corpus = testsupport::CorpusDir() + u'/';
    std::vector<CorpusForm> forms;
    // The first pass collects the facts of all forms, since judging one of them means comparing it
    // with the others. Files the reader rejects are passed over: this test is about merging, not
    // about reading.
    for (const testsupport::CorpusFile& f : testsupport::CorpusFiles()) {
        if (f.kind == u"fmx-view"_s || testsupport::IsDamaged(f))
            continue;
        classlib::TStringList text;
        try {
            ReadFormText(f.path, text);
        } catch (const classlib::Exception&) {
            continue;
        }
        // The root line is read by index below, which needs at least one line.
        if (text.IsEmpty())
            continue;
        const Lines lines = ToLines(text);
        CorpusForm form;
        form.path = f.path;
        // The corpus path ends with a slash, so cutting its length leaves a name such as
        // repo/folder/Form.dfm, the form the expectation file uses too.
        form.name = f.path.mid(corpus.size());
        form.repo = form.name.section(u'/', 0, 0);
        form.rootClass = RootClassText(text);
        form.inheritedRoot = text[0].startsWith(u"inherited "_s);
        form.changed = DeclaredClasses(lines, true);
        form.declared = DeclaredClasses(lines, false);
        form.frameClasses = InlineClasses(lines);
        forms.push_back(std::move(form));
    }
    const QHash<QString, QString> expected = ExpectedPlaceholders();
    int withParts = 0, present = 0, whole = 0, gained = 0, gainedAll = 0;
    for (const CorpusForm& form : forms) {
        // Forms that neither inherit nor hold a frame have nothing to merge and would only inflate
        // the figures.
        if (!form.inheritedRoot && form.frameClasses.isEmpty() && form.changed.isEmpty())
            continue;
        ++withParts;
        const bool fmx = form.path.endsWith(u".fmx"_s, Qt::CaseInsensitive);
        TDFMView view(fmx ? FmxDialect() : VclDialect());
        view.Lists.Inherit = true;
        ASSERT_NO_THROW(PrepareFormText(view.Lists, form.path, RewriteOptions{})) << form.name.toStdString();
        // The first source is the form itself, so a second one means that an ancestor or frame was
        // read.
        if (view.Lists.FormSources.size() > 1)
            ++gained;
        if (view.Lists.FormSources.size() > 1 && view.Lists.PlaceholderParts.isEmpty())
            ++gainedAll;
        const QStringList parts = Present(form, forms);
        // Without its parts in the corpus the form still counts in the figures above, but no
        // result is demanded of it.
        if (parts.isEmpty())
            continue;
        ++present;
        const bool merged = view.Lists.PlaceholderParts.isEmpty();
        whole += merged ? 1 : 0;
        // The list is checked in both directions: a form not listed must merge whole, and a listed
        // one must not. Stale entries thus fail the test instead of hiding a later regression.
        if (expected.contains(form.name))
            EXPECT_FALSE(merged) << form.name.toStdString()
                                 << " merges whole now: remove it from inheritance_expected.txt";
        else
            EXPECT_TRUE(merged) << form.name.toStdString() << " keeps placeholders for "
                                << view.Lists.PlaceholderParts.join(u", "_s).toStdString()
                                << "; missing: " << view.Lists.UnresolvedParts.join(u" | "_s).toStdString()
                                << "; in the corpus: " << parts.join(u" | "_s).toStdString();
    }
    std::cout << withParts << " forms with inherited or inline objects; " << gained
              << " read at least one ancestor or frame from its form file, " << gainedAll
              << " of them every one; " << present << " have their ancestor and frames in the corpus, "
              << whole << " of these merged without a placeholder\n";
}

} // namespace

namespace {

// The references to other forms' objects over the corpus: how many forms name one, how many of
// those read at least one (and every one) from the other form's file, without plug-ins and with
// the bundled ones (which supply virtual image lists, image collections, data sets); printed, for
// the record. Each resolved reference names a copy the text holds, or one a plug-in makes.
TEST(InheritanceCorpus, ReferencesToOtherFormsAreReadFromTheirFiles) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    // Finds a property whose whole value is two identifiers joined by a dot, such as Action =
    // Toolbar.actDelete. Quoted text and numbers like 1.5 do not match, as both parts must start
    // with a letter or underscore. The multiline option lets the anchors apply to each line of the
    // text.
    static const QRegularExpression dotted(u"^\\s+[A-Za-z_][\\w.]* = [A-Za-z_]\\w*\\.[A-Za-z_]\\w*\\s*$"_s,
                                           QRegularExpression::MultilineOption);
    vcl::AddVclSchema(classlib::Schema()); // an action list's actions of a library are read as plain actions
    classlib::Schema().Resolve();
    // The plug-ins are copied into a folder of their own, so that loading it brings in these two
    // and nothing else. It is declared before the list, which is therefore destroyed before the
    // folder is removed.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* library : {LOUPE_VCLSTANDARD_PLUGIN, LOUPE_VCLSTANDINS_PLUGIN})
        ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(library),
                                folder.filePath(QFileInfo(QString::fromLocal8Bit(library)).fileName())));
    plugins::TPlugInList bundled;
    bundled.Load(folder.path(), u"VCL"_s);
    // With one of the two not loaded, the second set of figures would be wrong without any sign of
    // it.
    ASSERT_EQ(bundled.Records().size(), 2u);
    // The null entry is the run without plug-ins; the whole corpus is gone through once for each
    // entry.
    const plugins::TPlugInList* const measured[] = {nullptr, &bundled};
    for (const plugins::TPlugInList* plugIns : measured) {
        int naming = 0, some = 0, all = 0;
        for (const testsupport::CorpusFile& f : testsupport::CorpusFiles()) {
            if (f.kind == u"fmx-view"_s || testsupport::IsDamaged(f))
                continue;
            classlib::TStringList text;
            try {
                ReadFormText(f.path, text);
            } catch (const classlib::Exception&) {
                continue;
            }
            if (!dotted.match(text.Text()).hasMatch())
                continue;
            ++naming;
            const bool fmx = f.path.endsWith(u".fmx"_s, Qt::CaseInsensitive);
            TDFMView view(fmx ? FmxDialect() : VclDialect());
            view.Lists.Inherit = true;
            // The list was loaded for VCL, so FireMonkey forms are measured without it in both
            // runs.
            view.Lists.PlugIns = fmx ? nullptr : plugIns;
            ASSERT_NO_THROW(PrepareFormText(view.Lists, f.path, RewriteOptions{})) << f.name.toStdString();
            for (const QString& reference : view.Lists.ResolvedReferences) {
                // The copy of an object carries its form's name as a prefix: for
                // DataModule1.ImageList1 the prefix sought is DataModule1_.
                const QString copy = reference.section(u'.', 0, 0) + u'_';
                bool made = false;
                // An object made by a plug-in is recorded here and need not stand in the text, so
                // this list is asked first and the text after it.
                for (const FormLists::ImportedObject& object : view.Lists.ImportedObjects)
                    made = made || object.name.startsWith(copy);
                // The capital O is deliberate: it marks objects the engine has put into the text
                // itself, as opposed to those of the form file.
                EXPECT_TRUE(made || view.Lists.slOrgDFM.Text().contains(u"  Object "_s + copy))
                    << f.name.toStdString() << ": " << reference.toStdString();
            }
            some += view.Lists.ResolvedReferences.isEmpty() ? 0 : 1;
            // Counts a form when at least one reference was resolved and none is left open; a form
            // with nothing resolved is not counted.
            all += !view.Lists.ResolvedReferences.isEmpty() && view.Lists.OpenReferences.isEmpty() ? 1 : 0;
        }
        std::cout << naming << " forms name objects of other forms; " << some
                  << " read at least one of them from the other form's file, " << all << " every one"
                  << (plugIns ? " (with the bundled plug-ins)\n" : " (without plug-ins)\n");
    }
}

} // namespace
