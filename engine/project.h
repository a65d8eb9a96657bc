#pragma once
// The project a form belongs to, as Delphi and C++Builder know it: a form is compiled inside a
// project whose file names every unit (with its form) and the folders searched for the others, and
// whose main program creates some forms at start. Read from the project files, never written:
// `.dpr` (program) and `.dpk` (package) as Pascal text, `.dproj` and `.cbproj` as MSBuild XML with
// their PropertyGroup conditions evaluated for the default configuration and platform, `.groupproj`
// as the list of its projects. Without widgets; everything that needs the project reads this model.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace engine {

enum class ProjectKind {
    Program,    // .dpr
    Package,    // .dpk
    Delphi,     // .dproj (with the .dpr or .dpk it names as MainSource)
    CppBuilder, // .cbproj
    Group,      // .groupproj
};

struct ProjectUnit {
    QString name;        // the unit's name ("MainForm"); for C++Builder the source's base name
    QString source;      // the unit file (.pas, .cpp), absolute; empty when not found
    QString header;      // C++Builder: the unit's header (.h, .hpp), absolute; empty otherwise
    QString formFile;    // the unit's form file (.dfm, .fmx) beside it, absolute; empty when none
    QString formName;    // the form's (root object's) name the project gives ("MainForm"); empty: no form
    QString designClass; // the designer class, when the project names it ("TDataModule", "TFrame")
    QString formType; // MSBuild projects: the form file's kind the project names ("dfm", "fmx"); else empty
};

struct Project {
    QString file; // the project file read, absolute
    ProjectKind kind = ProjectKind::Program;
    QString name; // the project's name: its file's base name
    // The configuration and platform whose PropertyGroups were taken (MSBuild projects): the
    // project's defaults, "Debug" and "Win32" when it names none. Empty for .dpr and .dpk.
    QString configuration;
    QString platform;
    std::vector<ProjectUnit> units; // in the order the project names them
    QStringList searchPath;         // the unit search path, absolute folders, in order
    QStringList includePath;        // C++Builder: the include path, absolute folders, in order
    QStringList autoCreateForms;    // the forms the main program creates at start, in that order
    QStringList memberProjects;     // .groupproj: the project files it holds, absolute
    QStringList problems;           // what could not be read ("Project1.dproj: XML error in line 4: ...")

    // The unit of that name, or of that source or form file; null when the project names none.
    const ProjectUnit* UnitNamed(const QString& unitName) const;
    const ProjectUnit* UnitOfFile(const QString& path) const;
    // The unit whose form is named formName ("MainForm", "DataModule1").
    const ProjectUnit* UnitOfForm(const QString& formName) const;
    // The folders the compiler looks in for a unit: the project's own folder, the folders of the
    // units it names, the search path (C++Builder: and the include path); each once, in that order.
    QStringList Folders() const;
    // "Project1 (Debug, Win32)", "Project1" for a .dpr: the project as the user is told of it.
    QString Title() const;
};

// Reads a project file of any of the kinds above. Never throws; what cannot be read is in problems
// (a file that cannot be opened gives a project without units).
Project ReadProject(const QString& projectFile);

// The project a form or unit file belongs to: of the project files in its folder and up to three
// levels above, the nearest that names the file's unit (a group's projects included; a .dproj or
// .cbproj before the .dpr beside it); else none.
std::optional<Project> FindProject(const QString& formOrUnitFile);

// The project files in folder and up to levelsUp folders above, nearest first, MSBuild projects
// before the Pascal project file of the same name.
QStringList ProjectFilesAround(const QString& folder, int levelsUp);

// Whether the file's extension is one of a project's: .dpr, .dpk, .dproj, .cbproj, .groupproj.
bool IsProjectFile(const QString& file);

} // namespace engine
