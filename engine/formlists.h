#pragma once
// The record the text steps work on: the lists that describe the last form file loaded, with the
// dialect it was read in. The engine object holds it beside the created form; the text steps
// (reading, rewriting, detection, the event index) take nothing else.

#include "classlib/stringlist.h"
#include "engine/dialect.h"
#include "plugins/pluginlist.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace engine {

using classlib::TStringList;

struct FormLists {
    explicit FormLists(const Dialect& dialect) : dialect_(&dialect) {}

    const Dialect& dialect() const { return *dialect_; }

    // Empties what describes the last load, once at the start of each read (ReadDialectFormText);
    // the settings (Inherit, FormBytes, AncestorFolders, the edited text) stay.
    void ClearLoad() {
        for (TStringList* list :
             {&slMissing, &slEventHandlers, &slFoundClasses, &slOrgDFM, &slUnknownClassesOffset})
            list->Clear();
        if (dialect_->mergesPlatformViews)
            APlatform = QStringLiteral("Windows");
        RootClass.clear();
        FormSources.clear();
        StreamDamage.clear();
        LineOrigins.clear();
        UnresolvedParts.clear();
        ProjectTitle.clear();
        ProjectFile.clear();
        ResolvedReferences.clear();
        OpenReferences.clear();
        ImportedObjects.clear();
        UndrawnParts.clear();
        PlaceholderParts.clear();
    }

    // FMX only: the target platform chosen by the form file's name ("Windows", "Android", "Mac",
    // "iPad", "iPhone").
    QString APlatform;
    // FMX only: the scale of the form's view; each load sets both to 1.0 while it rewrites.
    double AScaleX = 1.0;
    double AScaleY = 1.0;
    // The root's class as the form text of the last load names it ("TForm1"): the class whose
    // methods the form's handlers are.
    QString RootClass;
    // The text as read, after the root line was rewritten; each line keeps its line number.
    TStringList slOrgDFM{classlib::dupAccept, false};
    // Missing class names and "Fehler: " lines, sorted, each once without regard to case.
    TStringList slMissing{classlib::dupIgnore, true};
    // The event index of the last load, in text order ("Button1:OnClick = Button1Click").
    TStringList slEventHandlers{classlib::dupIgnore, false};
    // Each unknown object the rewriting replaced: class name, object's line number as value.
    TStringList slUnknownClassesOffset;
    // Unknown classes a plug-in supplied after the load.
    TStringList slFoundClasses{classlib::dupIgnore, false};

    // Set: a binary form file whose stream is damaged is read as far as it is intact (formtext.h), as
    // the loads that create a form read it; each place of damage then goes to StreamDamage
    // ("Line 17: The stream is damaged in Form1 after Font.Name: ..."; "Line 3 of Unit1.fmx: ..." for
    // the master of a platform view). Off: such a file raises its error.
    bool SalvageDamaged = false;
    QStringList StreamDamage;

    // Visual form inheritance (inheritance.h). Set: a load reads the form files of the form's
    // ancestors and frames first and merges them, as Delphi does; then the missing list names each
    // one not found. Off: the text is read as it stands, and the lists are those of the text alone.
    bool Inherit = false;
    // Set: the bytes of the form file, read elsewhere (a version a repository keeps), which a load
    // reads instead of the file; the file's name still says where its ancestors are looked for.
    std::optional<QByteArray> FormBytes;
    // Folders the user adds to those searched for an ancestor's or frame's form file.
    QStringList AncestorFolders;
    // The project the last load read the form in ("Project1 (Debug, Win32)", project.h); empty when
    // no project file around the form names its unit, or inheritance is off.
    QString ProjectTitle;
    QString ProjectFile; // that project's file
    // The form files the text of the last load came from: the file loaded first, then each
    // ancestor and frame merged into it, with the class each one's root declares.
    struct FormSource {
        QString file;
        QString rootClass;
    };
    std::vector<FormSource> FormSources;
    // Where each line of slOrgDFM came from, when the load merged anything: an index into
    // FormSources and the line (from 0) in that file. Empty: every line is the loaded file's own.
    struct LineOrigin {
        int source = 0;
        int line = 0;
    };
    std::vector<LineOrigin> LineOrigins;
    // The ancestors and frames of the last load whose form file was not found (or that would
    // include themselves), as the missing list names them: "Vererbung: TForm1 ... nicht gefunden ...".
    QStringList UnresolvedParts;
    // The references to objects of other forms the last load read from their files
    // ("MainForm.actX", references.h), and the missing list's lines of those it did not find.
    QStringList ResolvedReferences;
    QStringList OpenReferences;
    // The plug-ins that supply classes the class library lacks (null: none). The engine object sets
    // the program's own; the text steps ask them which referenced objects of other forms a plug-in
    // creates.
    const plugins::TPlugInList* PlugIns = nullptr;
    // The objects of other forms the last load refers to whose class only a plug-in supplies (a
    // virtual image list, an image collection), kept out of the text the reader reads: each is handed
    // to its plug-in once the form exists (TDFMView::SetMissingClasses). Their lines as the text held
    // them, the header "  Object MainForm_VirtualImageList1: TVirtualImageList" first.
    struct ImportedObject {
        QString name;
        QString className;
        QStringList lines;
    };
    std::vector<ImportedObject> ImportedObjects;
    // The missing list's lines for classes of objects the created form's look uses and the class
    // library does not draw ("Stil: ...", formcreation.h).
    QStringList UndrawnParts;
    // The classes of the "inherited" and "inline" objects the rewriting turned into placeholders,
    // whether inheritance is on or off: such a form is not shown whole.
    QStringList PlaceholderParts;
    // The text of a form file as an editor holds it, unsaved: the loads read EditedText in place of
    // the file EditedFile (the same file however its path is written). Empty: every file from disk.
    QString EditedFile;
    QString EditedText;

private:
    const Dialect* dialect_;
};

} // namespace engine
