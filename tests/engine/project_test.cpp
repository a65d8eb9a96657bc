// The project model, read from small project trees written by the test: which configuration an
// MSBuild project takes, its conditioned search path, its units with their forms, the forms created
// at start, and which project a form belongs to.

#include "engine/project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace engine;
using namespace Qt::Literals::StringLiterals;

namespace {

// GoogleTest builds a new fixture for each test, so each has a temporary tree of its own and file
// names can recur between tests. A test writes its tree first and calls ReadProject or FindProject
// afterwards.
class ProjectFiles : public ::testing::Test {
protected:
    // The parent folders are made first, because QFile::open creates a file but not the folders
    // above it. The QFile closes when it leaves scope, which puts the bytes on disk before the
    // project is read. A failed open returns from this helper alone: the test is marked as failed
    // but runs on.
    void Write(const QString& name, const QString& text) {
        QDir().mkpath(QFileInfo(dir_.filePath(name)).absolutePath());
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    // cleanPath gives the expected paths one spelling: for "." it is the temporary folder without
    // a trailing "/.". Nothing is looked up on disk, so it also names folders no test creates,
    // such as lib/debug.
    QString Path(const QString& name) const { return QDir::cleanPath(dir_.filePath(name)); }

    QTemporaryDir dir_;
};

// A .dproj as the IDE writes it: the defaults first, then the chain of Base, Cfg_1 (Debug) and
// Cfg_2 (Release), each with its platform group; only the groups of Debug and Win32 count.
const char16_t kDproj[] = uR"xml(<Project xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
    <PropertyGroup>
        <MainSource>App.dpr</MainSource>
        <Config Condition="'$(Config)'==''">Debug</Config>
        <Platform Condition="'$(Platform)'==''">Win32</Platform>
    </PropertyGroup>
    <PropertyGroup Condition="'$(Config)'=='Base' or '$(Base)'!=''">
        <Base>true</Base>
    </PropertyGroup>
    <PropertyGroup Condition="('$(Platform)'=='Win64' and '$(Base)'=='true') or '$(Base_Win64)'!=''">
        <Base_Win64>true</Base_Win64>
    </PropertyGroup>
    <PropertyGroup Condition="'$(Config)'=='Debug' or '$(Cfg_1)'!=''">
        <Cfg_1>true</Cfg_1>
        <Base>true</Base>
    </PropertyGroup>
    <PropertyGroup Condition="'$(Config)'=='Release' or '$(Cfg_2)'!=''">
        <Cfg_2>true</Cfg_2>
    </PropertyGroup>
    <PropertyGroup Condition="'$(Base)'!=''">
        <DCC_UnitSearchPath>lib\base;$(BDS)\source;$(DCC_UnitSearchPath)</DCC_UnitSearchPath>
    </PropertyGroup>
    <PropertyGroup Condition="'$(Base_Win64)'!=''">
        <DCC_UnitSearchPath>lib\win64;$(DCC_UnitSearchPath)</DCC_UnitSearchPath>
    </PropertyGroup>
    <PropertyGroup Condition="'$(Cfg_1)'!=''">
        <DCC_UnitSearchPath>lib\debug;$(DCC_UnitSearchPath)</DCC_UnitSearchPath>
    </PropertyGroup>
    <PropertyGroup Condition="'$(Cfg_2)'!=''">
        <DCC_UnitSearchPath>lib\release;$(DCC_UnitSearchPath)</DCC_UnitSearchPath>
    </PropertyGroup>
    <ItemGroup>
        <DelphiCompile Include="$(MainSource)"><MainSource>MainSource</MainSource></DelphiCompile>
        <DCCReference Include="src\Main.pas"><Form>MainForm</Form><FormType>dfm</FormType></DCCReference>
        <DCCReference Include="src\Data.pas">
            <Form>DM</Form>
            <FormType>dfm</FormType>
            <DesignClass>TDataModule</DesignClass>
        </DCCReference>
        <DCCReference Include="vcl.dcp"/>
        <BuildConfiguration Include="Debug"><Key>Cfg_1</Key></BuildConfiguration>
    </ItemGroup>
</Project>
)xml";

// The expected values rest on evaluation from top to bottom. Config and Platform start empty and
// become Debug and Win32. The first Base group is still false, but the Debug group then sets both
// Cfg_1 and Base. So the path becomes lib\base;$(BDS)\source, and the Cfg_1 group puts lib\debug
// in front of it through $(DCC_UnitSearchPath).
TEST_F(ProjectFiles, DprojTakesTheDefaultConfigurationsGroupsAndItsUnitsWithTheirForms) {
    Write(u"App.dproj"_s, QString::fromUtf16(kDproj));
    // Main and Data stand here and in the .dproj and must come out once; Extra stands here alone,
    // inside a conditional. The commented CreateForm line must not add Old to the forms created at
    // start.
    Write(
        u"App.dpr"_s,
        u"program App;\nuses\n  Forms,\n  Main in 'src\\Main.pas' {MainForm},\n"
        "  Data in 'src\\Data.pas' {DM: TDataModule},\n  {$IFDEF DEBUG}Extra in 'more\\Extra.pas'{$ENDIF};\n"
        "{$R *.res}\nbegin\n  Application.Initialize;\n"
        "  Application.CreateForm(TDM, DM);\n  // Application.CreateForm(TOld, Old);\n"
        "  Application.CreateForm(TMainForm, MainForm);\n  Application.Run;\nend.\n"_s);
    Write(u"src/Main.pas"_s, u"unit Main;"_s);
    Write(u"src/Main.dfm"_s, u"object MainForm: TMainForm\nend\n"_s);
    Write(u"src/Data.pas"_s, u"unit Data;"_s);
    Write(u"src/data.DFM"_s, u"object DM: TDM\nend\n"_s); // written on Windows: another letter case

    // lib/debug, lib/base and more/Extra.pas are never written, and still no problem is expected.
    const Project project = ReadProject(Path(u"App.dproj"_s));
    EXPECT_TRUE(project.problems.isEmpty()) << project.problems.join(u'\n').toStdString();
    EXPECT_EQ(project.kind, ProjectKind::Delphi);
    EXPECT_EQ(project.Title(), u"App (Debug, Win32)"_s);
    // Debug's folder before Base's; Win64 and Release not taken; $(BDS) names no folder here.
    EXPECT_EQ(project.searchPath, (QStringList{Path(u"lib/debug"_s), Path(u"lib/base"_s)}));
    ASSERT_EQ(project.units.size(), 3u); // the .dpr's Extra, which the .dproj lacks, included
    EXPECT_EQ(project.units[0].name, u"Main"_s);
    EXPECT_EQ(project.units[0].formName, u"MainForm"_s);
    EXPECT_EQ(project.units[0].formFile, Path(u"src/Main.dfm"_s));
    // The unit is src\Data.pas, so looking for src/Data.dfm as spelled would fail on a
    // case-sensitive file system. The result keeps the spelling on disk.
    EXPECT_EQ(project.units[1].formFile, Path(u"src/data.DFM"_s));
    EXPECT_EQ(project.units[1].designClass, u"TDataModule"_s);
    EXPECT_EQ(project.units[1].formType, u"dfm"_s);
    EXPECT_EQ(project.units[2].name, u"Extra"_s);
    // A unit whose file does not exist stays in the list with an empty source, so a caller has to
    // check source before opening it.
    EXPECT_TRUE(project.units[2].source.isEmpty());
    // These are the second arguments of CreateForm in the order of the calls, which differs from
    // the order of the units.
    EXPECT_EQ(project.autoCreateForms, (QStringList{u"DM"_s, u"MainForm"_s}));
    ASSERT_NE(project.UnitOfForm(u"dm"_s), nullptr);
    EXPECT_EQ(project.UnitOfForm(u"dm"_s)->name, u"Data"_s);
    // The project's own folder comes first, then the units' folders, then the search path. src
    // appears once although two units lie in it, and Extra, having no source, adds no folder.
    EXPECT_EQ(project.Folders(),
              (QStringList{Path(u"."_s), Path(u"src"_s), Path(u"lib/debug"_s), Path(u"lib/base"_s)}));

    // Another default configuration takes the other groups.
    QString release = QString::fromUtf16(kDproj);
    // The pattern includes the comparison with the empty string, so it hits the default value of
    // Config and leaves the conditions that compare with 'Debug' alone.
    release.replace(u"'$(Config)'==''\">Debug"_s, u"'$(Config)'==''\">Release"_s);
    Write(u"Rel.dproj"_s, release);
    const Project other = ReadProject(Path(u"Rel.dproj"_s));
    EXPECT_EQ(other.configuration, u"Release"_s);
    EXPECT_EQ(other.searchPath, (QStringList{Path(u"lib/release"_s)})); // Base is not set by Release
}

TEST_F(ProjectFiles, CbprojUnitsCarryTheirHeadersAndFormsAndTheIncludePathCounts) {
    Write(u"cpp/Tool.cbproj"_s, uR"xml(<Project xmlns="http://schemas.microsoft.com/developer/msbuild/2003">
  <PropertyGroup><Config Condition="'$(Config)'==''">Release</Config></PropertyGroup>
  <PropertyGroup Condition="'$(Config)'=='Release'">
    <IncludePath>..\shared\;include;$(IncludePath)</IncludePath>
  </PropertyGroup>
  <ItemGroup>
    <CppCompile Include="Tool.cpp"><BuildOrder>0</BuildOrder></CppCompile>
    <CppCompile Include="ui\MainUnit.cpp">
      <Form>frmMain</Form>
      <DependentOn>ui\MainUnit.h</DependentOn>
      <BuildOrder>1</BuildOrder>
    </CppCompile>
    <FormResources Include="ui\MainUnit.dfm"/>
  </ItemGroup>
</Project>
)xml"_s);
    Write(u"cpp/Tool.cpp"_s, u"Application->CreateForm(__classid(TfrmMain), &frmMain);\n"_s);
    Write(u"cpp/ui/MainUnit.cpp"_s, u"#include \"MainUnit.h\"\n"_s);
    Write(u"cpp/ui/MainUnit.h"_s, u"class TfrmMain : public TForm {};\n"_s);
    Write(u"cpp/ui/MainUnit.dfm"_s, u"object frmMain: TfrmMain\nend\n"_s);
    const Project project = ReadProject(Path(u"cpp/Tool.cbproj"_s));
    EXPECT_EQ(project.kind, ProjectKind::CppBuilder);
    EXPECT_EQ(project.configuration, u"Release"_s);
    EXPECT_EQ(project.includePath, (QStringList{Path(u"shared"_s), Path(u"cpp/include"_s)}));
    ASSERT_EQ(project.units.size(), 2u);
    EXPECT_EQ(project.units[1].source, Path(u"cpp/ui/MainUnit.cpp"_s));
    EXPECT_EQ(project.units[1].header, Path(u"cpp/ui/MainUnit.h"_s));
    EXPECT_EQ(project.units[1].formFile, Path(u"cpp/ui/MainUnit.dfm"_s));
    EXPECT_EQ(project.units[1].formName, u"frmMain"_s);
    EXPECT_TRUE(project.units[0].formFile.isEmpty());
}

TEST_F(ProjectFiles, AFormFindsTheNearestProjectThatNamesItsUnitThroughAGroupToo) {
    // pkg comes before app here, which is the order memberProjects is expected to keep.
    Write(u"Group.groupproj"_s, uR"xml(<Project><ItemGroup>
      <Projects Include="pkg\Pack.dproj"/><Projects Include="app\App.dproj"/>
    </ItemGroup></Project>)xml"_s);
    // This .dproj lists no units, so PackFrame has to come from the contains clause of the .dpk
    // that MainSource names.
    Write(u"pkg/Pack.dproj"_s,
          u"<Project><PropertyGroup><MainSource>Pack.dpk</MainSource></PropertyGroup></Project>"_s);
    Write(
        u"pkg/Pack.dpk"_s,
        u"package Pack;\nrequires rtl;\ncontains\n  PackFrame in 'PackFrame.pas' {Frame1: TFrame};\nend.\n"_s);
    Write(u"app/App.dproj"_s,
          u"<Project><ItemGroup><DCCReference Include=\"forms\\Child.pas\"><Form>Child</Form>"
          "</DCCReference></ItemGroup></Project>"_s);
    Write(u"app/forms/Child.pas"_s, u"unit Child;"_s);
    Write(u"app/forms/Child.dfm"_s, u"object Child: TChild\nend\n"_s);
    // Loose.dfm lies beside Child.dfm, but App.dproj does not list it: lying in a project's folder
    // is not enough to belong to it.
    Write(u"app/forms/Loose.dfm"_s, u"object Loose: TLoose\nend\n"_s);
    Write(u"pkg/PackFrame.pas"_s, u"unit PackFrame;"_s);

    const std::optional<Project> app = FindProject(Path(u"app/forms/Child.dfm"_s));
    ASSERT_TRUE(app);
    EXPECT_EQ(app->file, Path(u"app/App.dproj"_s));
    const std::optional<Project> pack = FindProject(Path(u"pkg/PackFrame.pas"_s));
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->file, Path(u"pkg/Pack.dproj"_s));
    ASSERT_EQ(pack->units.size(), 1u);
    EXPECT_EQ(pack->units[0].designClass, u"TFrame"_s);
    EXPECT_FALSE(FindProject(Path(u"app/forms/Loose.dfm"_s))); // no project names it
    const Project group = ReadProject(Path(u"Group.groupproj"_s));
    EXPECT_EQ(group.memberProjects, (QStringList{Path(u"pkg/Pack.dproj"_s), Path(u"app/App.dproj"_s)}));
}

TEST_F(ProjectFiles, BrokenProjectFilesSayWhatFailedAndGiveWhatWasRead) {
    // The text breaks off inside an open PropertyGroup, after the DCCReference has been closed, so
    // unit A is complete when the XML error occurs.
    Write(u"Bad.dproj"_s, u"<Project><ItemGroup><DCCReference Include=\"A.pas\"><Form>A</Form></DCCReference>"
                          "</ItemGroup><PropertyGroup>"_s);
    const Project bad = ReadProject(Path(u"Bad.dproj"_s));
    ASSERT_EQ(bad.problems.size(), 1);
    EXPECT_TRUE(bad.problems[0].startsWith(u"Bad.dproj: XML-Fehler in Zeile 1"_s))
        << bad.problems[0].toStdString();
    ASSERT_EQ(bad.units.size(), 1u);
    EXPECT_EQ(bad.units[0].formName, u"A"_s);
    // A condition nested beyond reason is false, and the reader stays on its feet.
    Write(u"Deep.dproj"_s, u"<Project><PropertyGroup Condition=\""_s + QString(100000, u'(') +
                               u"'a'=='a'\"><DCC_UnitSearchPath>deep</DCC_UnitSearchPath></PropertyGroup>"
                               "<PropertyGroup Condition=\"!!('$(X)'=='')\"><DCC_UnitSearchPath>flat"
                               "</DCC_UnitSearchPath></PropertyGroup></Project>"_s);
    // The 100000 parentheses make the first condition false, so deep is not taken. $(X) is
    // undefined and expands to nothing, so ''=='' is true, stays true when negated twice, and flat
    // is taken.
    EXPECT_EQ(ReadProject(Path(u"Deep.dproj"_s)).searchPath, QStringList{Path(u"flat"_s)});
    const Project none = ReadProject(Path(u"Missing.dpr"_s));
    EXPECT_EQ(none.problems, QStringList{u"Missing.dpr: nicht lesbar"_s});
    EXPECT_TRUE(none.units.empty());
}

} // namespace
