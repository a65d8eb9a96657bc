// The platform-free pieces of the viewer: file kinds, the procedure list, the snippet.

#include "viewer/window/filekinds.h"
#include "viewer/window/proclist.h"
#include "viewer/window/snippet.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace viewer;
using namespace Qt::Literals::StringLiterals;

TEST(FileKinds, ExtensionTests) {
    // The extension is sought as text within the list: ".p" is found in ".pas" and ".in" in
    // ".ini". A path without an extension is in no list, although an empty text is part of any
    // string, and the dot of a folder name does not count as one.
    const struct {
        const char* path;
        const char* list;
        bool in;
    } cases[] = {
        {"/x/Unit1.pas", ".pas;.dpr", true},
        {"/x/Unit1.PAS", ".pas;.dpr", true},
        {"/x/Main.dpr", ".pas;.dpr", true},
        {"/x/a.p", ".pas;.dpr", true}, // a substring of the list counts
        {"/x/a.in", ".pas;.dpr;.ini;.inc", true},
        {"/x/Makefile", ".pas;.dpr", false},
        {"/x.pas/Makefile", ".pas;.dpr", false},
        {"/x/Unit1.dfm", ".pas;.dpr", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtensionIn(QString::fromUtf8(c.path), QString::fromUtf8(c.list)), c.in) << c.path;

    // The extension may stand anywhere in the path and in other case, so a folder called old.dfm
    // makes the unit inside it a form path as well.
    EXPECT_TRUE(IsFormPath(u"/x/UNIT1.DFM"_s, u".dfm"_s));
    EXPECT_TRUE(IsFormPath(u"/old.dfm/Unit1.pas"_s, u".dfm"_s));
    EXPECT_FALSE(IsFormPath(u"/x/Unit1.fmx"_s, u".dfm"_s));
    // Only a dot after the last separator starts an extension: in "/a.b/Unit1" the folder's dot
    // stays and ".dfm" is appended.
    EXPECT_EQ(ChangeFileExt(u"/a.b/Unit1.pas"_s, u".dfm"_s), u"/a.b/Unit1.dfm"_s);
    EXPECT_EQ(ChangeFileExt(u"/a.b/Unit1"_s, u".dfm"_s), u"/a.b/Unit1.dfm"_s);
    EXPECT_EQ(FileNameOf(u"/a/b/Unit1.pas"_s), u"Unit1.pas"_s);
}

namespace {

QStringList Unit() {
    return {
        u"unit Unit1;"_s,                                        // 0
        u"interface"_s,                                          // 1
        u"type TForm1 = class(TForm)"_s,                         // 2
        u"    procedure Button1Click(Sender: TObject);"_s,       // 3
        u"  end;"_s,                                             // 4
        u"implementation"_s,                                     // 5
        u"procedure TForm1.Button1ClickOld(Sender: TObject);"_s, // 6
        u"procedure TForm1.Button1Click(Sender: TObject);"_s,    // 7
        u"begin"_s,                                              // 8
        u"  Result := MyFunction(x);"_s,                         // 9
        u"  functionCount := 0;"_s,                              // 10
        u"end;"_s,                                               // 11
        u"class function TFoo.Create: TFoo;"_s,                  // 12
        u"\t\tfunction TForm1.GetTitle: string;"_s,              // 13
        u"procedure TForm1.Draw(A: Integer);"_s,                 // 14
        u"procedure TForm1.Draw(A, B: Integer);"_s,              // 15
    };
}

// "heading@line|heading@line", readable when a comparison fails.
std::string Headings(const std::vector<ProcEntry>& list) {
    // Joins heading, line and order into one text, so a single comparison checks the three
    // together.
    QStringList result;
    for (const ProcEntry& e : list)
        result.append(e.heading + u'@' + QString::number(e.line));
    return result.join(u'|').toStdString();
}

} // namespace

TEST(ProcList, ImplementationHeadingsSortedWithLaterEqualsFirst) {
    EXPECT_EQ(Headings(BuildProcList(Unit())),
              "class function TFoo.Create: TFoo;@12|function TForm1.GetTitle: string;@13|"
              "procedure TForm1.Button1Click@7|procedure TForm1.Button1ClickOld@6|procedure TForm1.Draw@15|"
              "procedure TForm1.Draw@14");
}

// Each case is the implementation part of a unit; its last line is listed or not. The lines before
// it open or close comments and strings.
TEST(ProcList, OnlyHeadingsOutsideCommentsAndStringsAreListed) {
    // A heading has to begin its line, blanks aside: a word before it, or a directive as in
    // "{$IFDEF OLD} procedure", keeps it out. The two comment kinds do not nest, so "{ (* }" is
    // closed by its brace and a "}" inside "(*" closes nothing. A doubled quote stays inside the
    // string, so the brace in 'it''s {' opens no comment. "end." ends the list, "end;" does not.
    const struct {
        const char* text;
        bool listed;
    } cases[] = {
        {"procedure TForm1.A;", true},
        {"  procedure Local;", true}, // nested in a method
        {"\t\tfunction TForm1.B: Integer;", true},
        {"PROCEDURE TForm1.C;", true},
        {"procedure TForm1.Größe;", true},
        {"procedure TForm1.G; // reads (old) values", true},
        {"constructor TFoo.Create(AOwner: TComponent);", true},
        {"destructor TFoo.Destroy;", true},
        {"class procedure TFoo.D;", true},
        {"class function TFoo.Create: TFoo;", true},
        {"class constructor TFoo.Create;", true},
        {"class operator TVec.Add(const A, B: TVec): TVec;", true},
        {"operator TVec.Add(const A, B: TVec): TVec;", false}, // not without "class"
        {"class var Count: Integer;", false},
        // Statements that mention the words.
        {"  actCreateFunction.Enabled := True;", false},
        {"  Delete(FunctionDeclaration, 1, 3);", false},
        {"  functionCount := 0;", false},
        {"  Result := MyFunction(x);", false},
        {"  inherited Destroy; destructorCalled := True;", false},
        // Anonymous methods and procedure types name nothing.
        {"  TThread.Queue(nil,\n    procedure", false},
        {"  List.Sort(\n    function(const A, B: Integer): Integer", false},
        {"type\n  TCallback = reference to procedure(X: Integer);", false},
        // Comments.
        {"// procedure TForm1.Old;", false},
        {"{ procedure TForm1.Old; }", false},
        {"(* procedure TForm1.Old; *)", false},
        {"{$IFDEF OLD} procedure TForm1.Old;", false},
        {"{ an old version:\nprocedure TForm1.Old;", false},
        {"(* an old version\n  { with a brace comment }\nprocedure TForm1.Old;", false},
        {"{ an old version\n  (* with a paren comment *)\nprocedure TForm1.Old;", false},
        {"{ an old version }\nprocedure TForm1.New;", true},
        {"(* an old\n   version *)\nprocedure TForm1.New;", true},
        {"{ (* }\nprocedure TForm1.New;", true},
        {"// { \nprocedure TForm1.New;", true},
        // Strings never open comments.
        {"  S := '{';\nprocedure TForm1.E;", true},
        {"  S := '(*' + '//';\nprocedure TForm1.E;", true},
        {"  S := 'it''s {';\nprocedure TForm1.E;", true},
        {"  'procedure TForm1.InString;'", false},
        // Nothing after the unit's end.
        {"end.\nprocedure TForm1.AfterTheEnd;", false},
        {"  end;\nprocedure TForm1.AfterAnEnd;", true},
    };
    for (const auto& c : cases) {
        // Three lines come first, so the text of a case starts at index 3, already in the
        // implementation part.
        QStringList unit = {u"unit Unit1;"_s, u"interface"_s, u"implementation"_s};
        unit += QString::fromUtf8(c.text).split(u'\n');
        // A case of one line has last = 3, one of two lines last = 4.
        const int last = int(unit.size()) - 1;
        const auto list = BuildProcList(unit);
        // Only the last line is asked about; an entry for an earlier line of the case would not be
        // noticed here.
        const bool listed =
            std::any_of(list.begin(), list.end(), [&](const ProcEntry& e) { return e.line == last; });
        EXPECT_EQ(listed, c.listed) << c.text;
    }
}

TEST(ProcList, OnlyTheImplementationKeywordStartsTheList) {
    const struct {
        const char* line;
        bool starts;
    } cases[] = {
        {"implementation", true},
        {"IMPLEMENTATION", true},
        {"implementation // of the interface above", true},
        {"// see the implementation below", false},
        {"{ implementation }", false},
        {"(* implementation *)", false},
        {"  Msg = 'implementation';", false},
        {"  Implementations: Integer;", false},
    };
    for (const auto& c : cases) {
        // The same declaration stands before and after the line under test. The one at index 2
        // belongs to the interface and must be absent in either case; the one at index 4 appears
        // only if index 3 started the list.
        const QStringList unit = {u"unit Unit1;"_s, u"interface"_s, u"  procedure Declared;"_s,
                                  QString::fromUtf8(c.line), u"procedure Declared;"_s};
        EXPECT_EQ(Headings(BuildProcList(unit)), c.starts ? "procedure Declared;@4" : "") << c.line;
    }
}

TEST(ProcList, Filter) {
    const auto list = BuildProcList(Unit());
    // The filter ignores case and keeps the list's order, in which a name comes before a longer
    // one that begins with it.
    EXPECT_EQ(Headings(FilterProcList(list, u"CLICK"_s)),
              "procedure TForm1.Button1Click@7|procedure TForm1.Button1ClickOld@6");
    // An empty filter keeps each entry, which is how clearing the combo's text brings the full
    // list back.
    EXPECT_EQ(FilterProcList(list, QString()).size(), list.size());
    EXPECT_TRUE(FilterProcList(list, u"nothing"_s).empty());
    // Blanks, tabs and line ends go from both ends.
    EXPECT_EQ(TrimControls(u"\t x \r\n"_s), u"x"_s);
}

// Each case: the implementation part of a unit of the form class TForm1, a popup item, and the
// line (0-based, "implementation" being line 0) the jump reaches; -1: nowhere.
TEST(ProcList, HandlerJumpPrefersTheExactMethod) {
    // The cases fix an order of preference: a method of the form's class with exactly that name,
    // then a routine of that name elsewhere, both regardless of case, then an entry that merely
    // contains the name in exact case. So "PanelClick" still reaches PanelClickOld, but
    // "panelclick" reaches nothing, and neither does an item without a handler name.
    const struct {
        const char* unit;
        const char* item;
        int line;
    } cases[] = {
        // A longer name that contains the handler sorts first.
        {"procedure TForm1.CancelButtonClick(Sender: TObject);\n"
         "procedure TForm1.CallCancelButtonClick(Sender: TObject);",
         "OnClick = CancelButtonClick", 1},
        {"procedure TForm1.AfterFormCreate;\nprocedure TForm1.FormCreate(Sender: TObject);",
         "OnCreate = FormCreate", 2},
        {"procedure TForm1.Button1Click(Sender: TObject);\nprocedure TForm1.Button1ClickOld(Sender: "
         "TObject);",
         "OnClick = Button1Click", 1},
        {"procedure TForm1.Button1ClickOld;\nprocedure TForm1.Button1Click(Sender: TObject);",
         "OnClick = Button1Click", 2},
        // The form's class before a class of the same method that sorts first.
        {"procedure TForm1.Tick(Sender: TObject);\nprocedure TAudit.Tick(Sender: TObject);", "OnTimer = Tick",
         1},
        // Another class's method of that name, when the form's class has none.
        {"procedure TAudit.Tick(Sender: TObject);\nprocedure TAudit.TickCount;", "OnTimer = Tick", 1},
        // A function's result type, a class method, a local routine.
        {"function TForm1.GetTitle: string;", "OnGetText = GetTitle", 1},
        {"class procedure TForm1.Shared(Sender: TObject);", "OnClick = Shared", 1},
        {"procedure TForm1.Outer;\n  procedure Inner;", "OnClick = Inner", 2},
        // Pascal names do not know case.
        {"procedure TForm1.Button1Click(Sender: TObject);", "OnClick = button1click", 1},
        {"procedure tform1.BUTTON1CLICK(Sender: TObject);", "OnClick = Button1Click", 1},
        // Overloads equal up to "(": the later one comes first in the list.
        {"procedure TForm1.Draw(A: Integer);\nprocedure TForm1.Draw(A, B: Integer);", "OnPaint = Draw", 2},
        // No method of that name: the entry that contains it, exact case.
        {"procedure TForm1.PanelClickOld(Sender: TObject);", "OnClick = PanelClick", 1},
        {"procedure TForm1.PanelClickOld(Sender: TObject);", "OnClick = panelclick", -1},
        {"procedure TForm1.Other(Sender: TObject);", "OnClick = Missing", -1},
        {"procedure TForm1.Other(Sender: TObject);", "OnClick = ", -1},
    };
    for (const auto& c : cases) {
        QStringList unit = {u"implementation"_s};
        unit += QString::fromUtf8(c.unit).split(u'\n');
        const auto list = BuildProcList(unit);
        // The last argument is the form's class, the one preferred when several classes have the
        // method.
        const ProcEntry* entry = FindHandlerEntry(list, QString::fromUtf8(c.item), u"TForm1"_s);
        // No entry is a null pointer, written as -1 in the table.
        EXPECT_EQ(entry ? entry->line : -1, c.line) << c.unit << " / " << c.item;
    }
    // The handler is what follows the "="; a text without one is taken whole, and blanks around it
    // are dropped.
    EXPECT_EQ(HandlerOfItem(u"OnClick = Button1Click"_s), u"Button1Click"_s);
    EXPECT_EQ(HandlerOfItem(u" Button1Click "_s), u"Button1Click"_s);
    // The name lies between the leading words and the result type; "class operator" shows that
    // there may be two such words.
    EXPECT_EQ(HeadingName(u"function TForm1.GetTitle: string;"_s), u"TForm1.GetTitle"_s);
    EXPECT_EQ(HeadingName(u"class operator TVec.Add"_s), u"TVec.Add"_s);
}

// A C++Builder unit's .cpp: the functions it defines, each at the line of its name; and the jump of
// an events popup item to the handler of the form's class.
TEST(ProcList, CppUnitsListTheirDefinitionsAndJumpToTheFormsHandler) {
    const QStringList unit = {
        u"#include \"Unit1.h\""_s,                                        // 0
        u"// void __fastcall TForm1::Commented(TObject *Sender)"_s,       // 1
        u"void __fastcall TAudit::Button1Click(TObject *Sender)"_s,       // 2
        u"{"_s,                                                           // 3
        u"}"_s,                                                           // 4
        u"void TForm1::Button1Click(int code)"_s,                         // 5
        u"{"_s,                                                           // 6
        u"}"_s,                                                           // 7
        u"void __fastcall TForm1::Button1Click(TObject *Sender)"_s,       // 8
        u"{"_s,                                                           // 9
        u"}"_s,                                                           // 10
        u"__fastcall TForm1::TForm1(TComponent* Owner) : TForm(Owner)"_s, // 11
        u"{"_s,                                                           // 12
        u"}"_s,                                                           // 13
        u"void __fastcall TForm1::PanelClickOld(TObject *Sender) {}"_s,   // 14
        u"void __fastcall TForm1::Declared(TObject *Sender);"_s,          // 15
    };
    const auto list = BuildProcList(unit, engine::UnitLanguage::Cpp);
    EXPECT_EQ(Headings(list),
              "__fastcall TForm1::TForm1@11|void __fastcall TAudit::Button1Click@2|"
              "void __fastcall TForm1::Button1Click@8|void __fastcall TForm1::PanelClickOld@14|"
              "void TForm1::Button1Click@5");
    EXPECT_EQ(Headings(FilterProcList(list, u"tform1::b"_s)),
              "void __fastcall TForm1::Button1Click@8|void TForm1::Button1Click@5");
    const struct {
        const char* item;
        const char* formClass;
        int line;
    } cases[] = {
        // The form's class first, of its overloads the __fastcall one, as handlers are.
        {"OnClick = Button1Click", "TForm1", 8},
        {"OnClick = Button1Click", "TAudit", 2},
        // A class without the method: the method of that name of another class.
        {"OnClick = Button1Click", "TForm9", 2},
        {"OnCreate = TForm1", "TForm1", 11},
        // No method of the name: the entry that contains it; a declaration is none.
        {"OnClick = PanelClick", "TForm1", 14},
        {"OnClick = Declared", "TForm1", -1},
        {"OnClick = Commented", "TForm1", -1},
    };
    for (const auto& c : cases) {
        const ProcEntry* entry =
            FindHandlerEntry(list, QString::fromUtf8(c.item), QString::fromUtf8(c.formClass));
        EXPECT_EQ(entry ? entry->line : -1, c.line) << c.item << " / " << c.formClass;
    }
}

TEST(Snippet, RegistrationLines) {
    EXPECT_EQ(RegistrationSnippet({u"TFooEdit"_s, u"TFooLabel"_s}),
              u"  RegisterClass (TFooEdit); slClasses.add ('TFooEdit');\r\n"
              u"  RegisterClass (TFooLabel); slClasses.add ('TFooLabel');\r\n"_s);
    EXPECT_EQ(RegistrationSnippet({u"Fehler: Line 3: bad"_s, u"TFooEdit"_s}),
              u"  RegisterClass (TFooEdit); slClasses.add ('TFooEdit');\r\n"_s);
    EXPECT_EQ(RegistrationSnippet({u"Fehler: Line 3: bad"_s}), QString());
    EXPECT_EQ(RegistrationSnippet(
                  {u"Fehler: Line 3: bad"_s, u"Fehler: VCLJunk.so: plug-in skipped"_s, u"TFooEdit"_s}),
              u"  RegisterClass (TFooEdit); slClasses.add ('TFooEdit');\r\n"_s);
    EXPECT_EQ(RegistrationSnippet({}), QString());
    // What was sought in the project, the project, and a style's object left undrawn are no classes.
    EXPECT_EQ(RegistrationSnippet({u"Projekt: App: /src/App.dpr"_s, u"TFooEdit"_s,
                                   u"Verweis: DM.actX nicht gefunden"_s, u"Vererbung: TBase nicht gefunden"_s,
                                   u"Stil: TFancyGlow (StyleBook1) nicht gezeichnet"_s}),
              u"  RegisterClass (TFooEdit); slClasses.add ('TFooEdit');\r\n"_s);
    // A form whose unit is C++: C++Builder's registration.
    EXPECT_EQ(RegistrationSnippet({u"Fehler: Line 3: bad"_s, u"TFooEdit"_s}, engine::UnitLanguage::Cpp),
              u"  RegisterClass(__classid(TFooEdit)); slClasses->Add(\"TFooEdit\");\r\n"_s);
}
