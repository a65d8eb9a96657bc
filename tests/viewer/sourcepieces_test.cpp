// The platform-free pieces of the viewer: file kinds, the procedure list, the snippet.

#include "viewer/filekinds.h"
#include "viewer/proclist.h"
#include "viewer/snippet.h"

#include <gtest/gtest.h>

using namespace viewer;
using namespace Qt::Literals::StringLiterals;

TEST(FileKinds, ExtensionTests) {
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

    EXPECT_TRUE(IsFormPath(u"/x/UNIT1.DFM"_s, u".dfm"_s));
    EXPECT_TRUE(IsFormPath(u"/old.dfm/Unit1.pas"_s, u".dfm"_s));
    EXPECT_FALSE(IsFormPath(u"/x/Unit1.fmx"_s, u".dfm"_s));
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
    QStringList result;
    for (const ProcEntry& e : list)
        result.append(e.heading + u'@' + QString::number(e.line));
    return result.join(u'|').toStdString();
}

} // namespace

TEST(ProcList, ImplementationHeadingsSortedWithLaterEqualsFirst) {
    EXPECT_EQ(Headings(BuildProcList(Unit())),
              "function TForm1.GetTitle: string;@13|functionCount := 0;@10|procedure TForm1.Button1Click@7|"
              "procedure TForm1.Button1ClickOld@6|procedure TForm1.Draw@15|procedure TForm1.Draw@14");
}

TEST(ProcList, ACommentMentioningImplementationStartsTheListEarly) {
    QStringList unit = Unit();
    unit.insert(1, u"// see the implementation below"_s);
    EXPECT_NE(Headings(BuildProcList(unit)).find("procedure Button1Click@4"), std::string::npos);
}

TEST(ProcList, FilterAndHandlerLookup) {
    const auto list = BuildProcList(Unit());
    EXPECT_EQ(Headings(FilterProcList(list, u"CLICK"_s)),
              "procedure TForm1.Button1Click@7|procedure TForm1.Button1ClickOld@6");
    EXPECT_EQ(FilterProcList(list, QString()).size(), list.size());
    EXPECT_TRUE(FilterProcList(list, u"nothing"_s).empty());

    const ProcEntry* entry = FindHandlerEntry(list, u"OnClick = Button1Click"_s);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->line, 7);
    EXPECT_EQ(FindHandlerEntry(list, u"OnPaint = Draw"_s)->line, 15);        // the later overload
    EXPECT_EQ(FindHandlerEntry(list, u"OnClick = button1click"_s), nullptr); // exact case
    EXPECT_EQ(TrimControls(u"\t x \r\n"_s), u"x"_s);
}

TEST(Snippet, RegistrationLines) {
    EXPECT_EQ(RegistrationSnippet({u"TFooEdit"_s, u"TFooLabel"_s}),
              u"  RegisterClass (TFooEdit); slClasses.add ('TFooEdit');\r\n"
              u"  RegisterClass (TFooLabel); slClasses.add ('TFooLabel');\r\n"_s);
    EXPECT_EQ(RegistrationSnippet({u"Fehler: Line 3: bad"_s, u"TFooEdit"_s}),
              u"  RegisterClass (TFooEdit); slClasses.add ('TFooEdit');\r\n"_s);
    EXPECT_EQ(RegistrationSnippet({u"Fehler: Line 3: bad"_s}), QString());
    EXPECT_EQ(RegistrationSnippet({}), QString());
}
