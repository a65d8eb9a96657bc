#pragma once
// Finding the form file of an ancestor or frame class. Delphi reads an ancestor's form before the
// descendant's; the viewer has to find that file itself: the descendant's unit names the ancestor
// class ("TForm2 = class(TForm1)", in C++ its header "class TForm2 : public TForm1") and, in its uses
// clause or its quoted includes, the units to look in (sourceunit.h); the folders are
// the form's own, the project's (a .dpr or .dproj beside or above the form names its units and its
// search path) and those the user adds. Without a unit, a form file whose root declares the class
// is taken, and an ancestor is recognised by its objects: it declares every one the descendant
// changes and none the descendant adds.

#include "classlib/stringlist.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

namespace engine {

struct PartFile {
    QString file;      // the form file found; empty when none
    QString className; // the class its root declares ("TForm1"); the ancestor's, when it is known
    QString sought;    // what was looked for, where: for the missing list when nothing was found
};

class AncestorFiles {
public:
    // formExtension: the dialect's (".dfm"); a form file of the other extension is taken second.
    AncestorFiles(const QString& formExtension, QStringList extraFolders);

    // The ancestor of className, whose form is descendantFile. namesChanged and namesAll: the objects
    // the descendant declares "inherited", and all it declares; they recognise an ancestor whose
    // class no unit names.
    PartFile Ancestor(const QString& descendantFile, const QString& className,
                      const QStringList& namesChanged, const QStringList& namesAll);
    // The form file of the frame class frameClass, placed by an "inline" object of fromFile.
    PartFile Frame(const QString& fromFile, const QString& frameClass);

    // The form text of file as the engine reads it (cached); null when it cannot be read.
    const classlib::TStringList* Text(const QString& file);

    // The folders a project file names: the units' folders of a .dpr ("in 'sub\Unit1.pas'"), the
    // unit search path of a .dproj; relative to the project file's folder.
    static QStringList ProjectFolders(const QString& projectFile);

private:
    QStringList Folders(const QString& fromFile);
    // The file named name in folder, in any letter case; empty when there is none.
    QString FileIn(const QString& folder, const QString& name);
    QString UnitText(const QString& unitFile);
    // The unit files the unit of fromFile takes other units from: the Pascal units of its uses
    // clauses, the headers a C++ unit includes; those that exist, in order.
    QStringList UnitsUsedBy(const QString& fromFile, const QStringList& folders);
    PartFile ByClass(const QString& fromFile, const QString& className);
    QString RootClassOf(const QString& file);
    QStringList FormFilesIn(const QString& folder);
    QString SoughtText(const QString& fromFile, const QString& what);

    QString formExtension_;
    QStringList extraFolders_;
    QHash<QString, QStringList> folderEntries_;
    QHash<QString, QString> unitTexts_;
    QHash<QString, std::shared_ptr<classlib::TStringList>> texts_; // null: unreadable
};

} // namespace engine
