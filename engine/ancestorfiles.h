#pragma once
// Finding the form file of an ancestor or frame class. Delphi reads an ancestor's form before the
// descendant's; the viewer has to find that file itself: the descendant's unit names the ancestor
// class ("TForm2 = class(TForm1)", C++Builder's header "class TForm2 : public TForm1") and, in its
// uses clause or its quoted includes (sourceunit.h), the units to look in. Every level is looked for in the
// context of the form that was opened, as the compiler resolves it in the opened form's project (project.h):
// its units by name, then the folder of the file that asks, the project's folders (units' folders, search
// path), the folders of the projects around that file, and those the user adds. Without a unit, a form file
// whose root declares the class is taken, and an ancestor is recognised by its objects: it declares every one
// the descendant changes and none the descendant adds.

#include "classlib/stringlist.h"
#include "engine/project.h"
#include "engine/sourceunit.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

struct PartFile {
    QString file;      // the form file found; empty when none
    QString className; // the class its root declares ("TForm1"); the ancestor's, when it is known
    QString sought;    // what was looked for, where: for the missing list when nothing was found
};

class AncestorFiles {
public:
    // formExtension: the dialect's (".dfm"); a form file of the other extension is taken second.
    // openedFile: the form the user opened, whose project is the context of every level.
    AncestorFiles(const QString& formExtension, QStringList extraFolders, const QString& openedFile = {});

    // The project the opened form belongs to; none when no project file around it names its unit.
    const std::optional<Project>& OpenedProject() const { return project_; }

    // The ancestor of className, whose form is descendantFile. namesChanged and namesAll: the objects
    // the descendant declares "inherited", and all it declares; they recognise an ancestor whose
    // class no unit names.
    PartFile Ancestor(const QString& descendantFile, const QString& className,
                      const QStringList& namesChanged, const QStringList& namesAll);
    // The form file of the frame class frameClass, placed by an "inline" object of fromFile.
    PartFile Frame(const QString& fromFile, const QString& frameClass);

    // The form or data module file whose root is named formName ("MainForm", "DM"), for a reference
    // from fromFile: the opened project's unit of that form, else a form file of the folders whose
    // root has that name; empty when there is none.
    QString FormNamed(const QString& fromFile, const QString& formName);

    // The form text of file as the engine reads it (cached); null when it cannot be read.
    const classlib::TStringList* Text(const QString& file);

private:
    // Cached, as FormFilesIn; by value, as the caches grow while a caller walks the list.
    QStringList Folders(const QString& fromFile);
    // The unit file of unitName as the opened project finds it: its units by name, then the folders.
    QString UnitFile(const QString& unitName, const QStringList& folders);
    // The unit of a form: the one beside it (sourceunit.h), else the one the opened project names.
    SourceUnit UnitOf(const QString& formFile, const QString& className = {});
    // The file named name in folder, in any letter case; empty when there is none.
    QString FileIn(const QString& folder, const QString& name);
    QString UnitText(const QString& unitFile);
    // The units the unit of fromFile takes other units from, in order: the Pascal units of its uses
    // clauses, the headers a C++ unit includes; each with its file, empty when not found.
    struct UsedUnit {
        QString name;    // "Base"
        QString file;    // empty when not found
        QString written; // as the unit names it: "Base", "frames/Base.h"
    };
    std::vector<UsedUnit> UnitsUsedBy(const QString& fromFile, const QStringList& folders);
    PartFile ByClass(const QString& fromFile, const QString& className);
    QString RootClassOf(const QString& file);
    QStringList FormFilesIn(const QString& folder);
    QString SoughtText(const QString& fromFile, const QString& what);
    // The form files an ancestor recognised by its objects may be: those of the folders, or for a
    // form inside a program the program's other forms.
    QStringList CandidateForms(const QString& descendantFile);
    // The ancestor recognised by its objects, for a form whose unit does not name it.
    PartFile ByObjects(const QString& descendantFile, const QString& className,
                       const QStringList& namesChanged, const QStringList& namesAll);
    // The ancestor of an "inherited" form file (cached); empty for a base form.
    PartFile AncestorOfFile(const QString& file);
    // Whether base is among the ancestors of file, as far as they are found.
    bool DescendsFrom(const QString& file, const QString& base);
    // The objects a form file declares, with those of its ancestors: folded name -> class.
    QHash<QString, QString> DeclaredWithAncestors(const QString& file, int depth);
    // The objects the form file itself declares (cached).
    const QHash<QString, QString>& OwnDeclared(const QString& file);
    QStringList FoldersOfProject(const QString& projectFile);

    QString formExtension_;
    QStringList extraFolders_;
    std::optional<Project> project_;
    QHash<QString, QStringList> projectFolders_;
    QHash<QString, PartFile> ancestorOf_;
    QHash<QString, QHash<QString, QString>> ownDeclared_;
    int nesting_ = 0; // AncestorOfFile asked inside itself
    QHash<QString, QStringList> folderEntries_;
    QHash<QString, QStringList> folders_;
    QHash<QString, QStringList> formFiles_;
    QHash<QString, QString> unitTexts_;
    QHash<QString, std::shared_ptr<classlib::TStringList>> texts_; // null: unreadable
};

} // namespace engine
