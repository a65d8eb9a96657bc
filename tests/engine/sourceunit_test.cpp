// The units of forms in both languages: which files make a form's unit, and what a C++Builder unit
// says as text (its class's base, its includes, the functions its .cpp defines).

#include "engine/cppsource.h"
#include "engine/sourceunit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace engine;
using namespace Qt::Literals::StringLiterals;

namespace {

// One row of the table: a C++ text and the definitions it must yield, in the order they stand in
// the text. The name becomes part of the gtest name, so it has to be unique among the rows and
// hold only letters, digits and underscores.
struct DefinitionCase {
    const char* name;
    const char* source;
    std::vector<std::pair<std::string, int>> definitions; // name, line (0-based)
};

const DefinitionCase kDefinitionCases[] = {
    {"HandlersConstructorAndFreeFunction",
     "#include <vcl.h>\n#pragma hdrstop\n#include \"Unit1.h\"\n#pragma package(smart_init)\n"
     "#pragma resource \"*.dfm\"\nTForm1 *Form1;\n"
     "__fastcall TForm1::TForm1(TComponent* Owner)\n\t: TForm(Owner)\n{\n}\n"
     "void __fastcall TForm1::Button1Click(TObject *Sender)\n{\n  if (x) { y(); }\n}\n"
     "static int Twice(int x) { return x * 2; }\n",
     {{"TForm1::TForm1", 6}, {"TForm1::Button1Click", 10}, {"Twice", 14}}},
    {"DeclarationsAreNoDefinitions",
     "void __fastcall Helper(TObject *Sender);\nextern PACKAGE TForm1 *Form1;\nint Count(int);\n"
     "TForm1::TForm1(const TForm1&) = default;\n",
     {}},
    {"CommentsAndStringsHoldNone",
     "// void __fastcall TForm1::Old(TObject *Sender) {}\n/* void TForm1::Gone()\n{\n}\n*/\n"
     "const char* text = \"void TForm1::Quoted() {\";\nchar brace = '{';\n"
     "void TForm1::Real()\n{\n  ShowMessage(\"}\");\n}\n",
     {{"TForm1::Real", 7}}},
    {"MacrosAndPreprocessorLinesHoldNone",
     "#define HANDLER(n) void __fastcall TForm1::n(TObject *Sender) \\\n  { Log(#n); }\n"
     "#if 0\n#endif\n#define ONE 1\nvoid TForm1::AfterMacros()\n{\n}\n",
     {{"TForm1::AfterMacros", 5}}},
    {"TemplatesOperatorsAndDestructors",
     "template <class T>\nvoid TList<T>::Add(const T& item)\n{\n}\n"
     "template <typename T> T Largest(T a, T b) { return a > b ? a : b; }\n"
     "bool operator==(const TPoint& a, const TPoint& b) { return a.x == b.x; }\n"
     "__fastcall TForm1::~TForm1()\n{\n}\n",
     {{"TList<T>::Add", 1}, {"Largest", 4}, {"operator==", 5}, {"TForm1::~TForm1", 6}}},
    {"ClassBodiesAndPublishedSectionsAreNotListed",
     "class TLocal : public TForm\n{\n__published:\n  TButton *Button1;\n"
     "  void __fastcall Button1Click(TObject *Sender) { Close(); }\npublic:\n"
     "  __fastcall TLocal(TComponent* Owner);\n};\nint x{5};\nauto f = [](int y) { return y; };\n"
     "void __fastcall TLocal::Button1Click2(TObject *Sender)\n{\n}\n",
     {{"TLocal::Button1Click2", 10}}},
    {"NamespacesAndExternCAreTheFileLevel",
     "namespace Tools {\nint Helper(int a)\n{\n  return a;\n}\n}\nextern \"C\" {\nvoid __stdcall Exported() "
     "{}\n}\n"
     "__declspec(dllexport) void Plain(int) {}\nint WINAPI _tWinMain(HINSTANCE, HINSTANCE, LPTSTR, int)\n{\n"
     "  try { Application->Run(); } catch (Exception &e) {}\n  return 0;\n}\n",
     {{"Helper", 1}, {"Exported", 7}, {"Plain", 9}, {"_tWinMain", 10}}},
};

class DefinitionTable : public testing::TestWithParam<DefinitionCase> {};

// Splitting at each line feed gives the list CppDefinitions reads, so a definition's line is an
// index into that list.
TEST_P(DefinitionTable, ListsTheFunctionsDefinedAtFileLevel) {
    const DefinitionCase& c = GetParam();
    std::vector<std::pair<std::string, int>> found;
    for (const CppDefinition& d : CppDefinitions(QString::fromUtf8(c.source).split(u'\n')))
        found.emplace_back(d.name.toStdString(), d.line);
    // The whole lists are compared: a missing, extra or reordered definition fails as well as a
    // wrong line.
    EXPECT_EQ(found, c.definitions);
}

INSTANTIATE_TEST_SUITE_P(Cpp, DefinitionTable, testing::ValuesIn(kDefinitionCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CppSource, TheHeadingIsTheNamesLineUpToItsParameters) {
    const std::vector<CppDefinition> found = CppDefinitions(
        u"void __fastcall\n  TForm1::Button1Click(TObject *Sender) // the button\n{\n}"_s.split(u'\n'));
    // A fatal check, because found[0] below must not be read from an empty vector.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].heading, u"TForm1::Button1Click"_s);
    EXPECT_EQ(found[0].line, 1);
}

// Comments, strings and directives turn into blanks instead of vanishing, so a column in the
// result is still the same column in the source. The sample also needs state carried between
// lines: the comment opened on the first ends on the second, and the backslash carries the
// directive on to the next line.
TEST(CppSource, BlanksKeepEveryLineAsLongAsItWas) {
    const QStringList lines{u"int a = 1; /* open"_s, u"still */ int b; // end"_s, u"  #define X \\"_s,
                            u"  1"_s, u"s = \"a\\\"b\";"_s};
    const QStringList code = CppCodeLines(lines);
    ASSERT_EQ(code.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(code[i].size(), lines[i].size());
    EXPECT_EQ(code[0].trimmed(), u"int a = 1;"_s);
    EXPECT_EQ(code[1].trimmed(), u"int b;"_s);
    EXPECT_TRUE(code[2].trimmed().isEmpty());
    EXPECT_TRUE(code[3].trimmed().isEmpty());                // the directive's continuation
    // The literal "a\"b" takes six characters with its quotes and the backslash, hence six blanks.
    // Had the escaped quote closed the string, the b would be left standing as code.
    EXPECT_EQ(code[4], u"s = "_s + QString(6, u' ') + u';'); // the escaped quote ends no string
}

TEST(CppSource, TheClassesBaseItsDeclarationAndTheQuotedIncludes) {
    // The header is full of near misses: a commented-out include and class, a block-commented
    // include, a forward declaration and an include in angle brackets. The class itself has
    // PACKAGE before its name and a qualified base, of which only the last part, TfrmBase, is
    // expected.
    const QString header =
        u"#include <vcl.h>\n#include \"SampleFormBase.h\"\n// #include \"Old.h\"\n/* #include \"Gone.h\" */\n"
        "#include \"frames\\Address.h\"\nclass TfrmOld;\n// class TfrmBasics : public TfrmWrong\n"
        "class PACKAGE TfrmBasics : public Vcl::Forms::TfrmBase\n{\n__published:\n"
        "  void __fastcall pnlCurvesClick(TObject* Sender);\n};\n"_s;
    EXPECT_EQ(CppBaseClassIn(header, u"TfrmBasics"_s), u"TfrmBase"_s);
    EXPECT_EQ(AncestorClassIn(UnitLanguage::Cpp, header, u"TfrmBasics"_s), u"TfrmBase"_s);
    EXPECT_TRUE(CppBaseClassIn(header, u"TfrmOld"_s).isEmpty());
    EXPECT_TRUE(CppDeclaresClass(header, u"TfrmBasics"_s));
    EXPECT_FALSE(CppDeclaresClass(header, u"TfrmOld"_s)); // declared ahead only
    EXPECT_TRUE(CppDeclaresClass(u"struct TFrame1 final : TFrame {};"_s, u"TFrame1"_s));
    // A backslash in an include path comes back as a slash, and the order of the includes is kept.
    EXPECT_EQ(CppQuotedIncludes(header), (QStringList{u"SampleFormBase.h"_s, u"frames/Address.h"_s}));
    EXPECT_EQ(UsedUnits(UnitLanguage::Cpp, header), CppQuotedIncludes(header));
}

// --- Files --------------------------------------------------------------------------------------

class UnitFiles : public testing::Test {
protected:
    // Makes the folders a name needs, then the file. An empty text is enough where a test only
    // asks whether the file exists. The QFile closes at the end of the function, so the content is
    // on disk before the engine looks for it.
    void Write(const QString& name, const QString& text = QString()) {
        QDir().mkpath(QFileInfo(dir_.filePath(name)).absolutePath());
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    // Cleaned so that it can be compared as a string with the paths the engine returns.
    QString Path(const QString& name) const { return QDir::cleanPath(dir_.filePath(name)); }
    // Removed with all its files when the fixture goes; gtest builds a new fixture for each test,
    // so tests share no files.
    QTemporaryDir dir_;
};

// Each base name sets up one rule: Pas has both languages and the .pas wins, Main has an
// upper-case extension, Other has a header that declares a different class, and Mobile has only an
// .hpp.
TEST_F(UnitFiles, AFormsUnitIsItsPasElseItsCppWithTheHeader) {
    Write(u"Pas.dfm"_s);
    Write(u"Pas.pas"_s);
    Write(u"Pas.cpp"_s);
    Write(u"Main.dfm"_s);
    Write(u"Main.CPP"_s);
    Write(u"Main.h"_s);
    Write(u"Other.fmx"_s);
    Write(u"Other.cpp"_s, u"#include \"OtherForm.hpp\"\n"_s);
    Write(u"Other.h"_s, u"class TSomethingElse : public TObject {};\n"_s);
    Write(u"OtherForm.hpp"_s, u"class TOtherForm : public TForm {};\n"_s);
    Write(u"Mobile.fmx"_s);
    Write(u"Mobile.cpp"_s);
    Write(u"Mobile.hpp"_s);

    const SourceUnit pas = UnitOfForm(Path(u"Pas.dfm"_s));
    EXPECT_EQ(pas.source, Path(u"Pas.pas"_s));
    EXPECT_FALSE(pas.IsCpp());
    const SourceUnit cpp = UnitOfForm(Path(u"Main.dfm"_s));
    EXPECT_EQ(cpp.source, Path(u"Main.CPP"_s));
    EXPECT_EQ(cpp.header, Path(u"Main.h"_s));
    EXPECT_EQ(LanguageName(cpp.language), u"C++"_s);
    // The header of the unit's name declares another class: the one the .cpp includes that declares it.
    EXPECT_EQ(UnitOfForm(Path(u"Other.fmx"_s), u"TOtherForm"_s).header, Path(u"OtherForm.hpp"_s));
    // Without a class name there is nothing to check the header against, so the one named like the
    // unit is taken.
    EXPECT_EQ(UnitOfForm(Path(u"Other.fmx"_s)).header, Path(u"Other.h"_s));
    EXPECT_EQ(UnitOfForm(Path(u"Mobile.fmx"_s)).source, Path(u"Mobile.cpp"_s));
    EXPECT_EQ(UnitOfForm(Path(u"Mobile.fmx"_s)).header, Path(u"Mobile.hpp"_s)); // .hpp as .h
    EXPECT_TRUE(UnitOfForm(Path(u"None.dfm"_s)).Shown().isEmpty());

    // From a unit's file to its unit and its form.
    EXPECT_EQ(UnitOfFile(Path(u"Main.h"_s)).source, Path(u"Main.CPP"_s));
    EXPECT_EQ(UnitOfFile(Path(u"Main.CPP"_s)).header, Path(u"Main.h"_s));
    // The extension passed in is the one tried first.
    EXPECT_EQ(FormOfUnit(Path(u"Main.h"_s), u".dfm"_s), Path(u"Main.dfm"_s));
    EXPECT_EQ(FormOfUnit(Path(u"Other.cpp"_s), u".dfm"_s),
              Path(u"Other.fmx"_s)); // the other dialect's second
    // Other.cpp includes this header, yet no form bears the header's own name, so none is found.
    EXPECT_TRUE(FormOfUnit(Path(u"OtherForm.hpp"_s), u".dfm"_s).isEmpty());
    // Upper and lower case count alike in the extension.
    for (const char* name : {"a.pas", "a.CPP", "a.h", "a.hpp"})
        EXPECT_TRUE(IsUnitFile(QString::fromLatin1(name))) << name;
    // The last name, "h", has no dot and therefore no extension.
    for (const char* name : {"a.dpr", "a.cbproj", "a.dfm", "a.c", "h"})
        EXPECT_FALSE(IsUnitFile(QString::fromLatin1(name))) << name;
}

} // namespace
