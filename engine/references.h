#pragma once
// References to objects of other forms: "Action = MainForm.actImportSettings", "Images =
// DM.ImageList1", "DataSource = DataModule1.DataSource1". Delphi resolves them because the other
// form or data module exists when the form loads (created earlier at run time, open in the
// designer). The viewer reads the referenced object from the other form's file, without creating
// that form: its block (the top-level component that holds it: the action list of an action) is
// copied under the form's root, renamed "MainForm_actImportSettings", with what it refers to inside
// its own form (an action list's Images), without the objects inside it of a class the viewer
// lacks (an action list's actions of a library are read as plain actions); the value then names the
// copy. The copies' headers begin with "Object", as everything the engine adds, so that no tile,
// placeholder or outline takes them for objects of the form; their event assignments are indexed
// under the copy's name (a linked action's OnExecute leads to the other form's unit) and removed as
// every other. A copy whose class only a plug-in supplies (a virtual image list, an image
// collection) leaves the text: the plug-in makes it once the form exists.

#include "engine/formmerge.h"
#include "engine/lines.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace engine {

// The missing list's line for a reference that stays open: "Verweis: MainForm.actX nicht gefunden".
inline constexpr QLatin1StringView kOpenReferencePrefix{"Verweis: "};

// The form text of the form or data module whose root is named formName ("MainForm"), each line's
// value saying where it came from; asked by the line (value origin) that holds the reference.
using OtherFormLookup = std::function<std::optional<FoundPart>(const QString& formName, qintptr origin)>;
// How an object of a class comes to be: read as written (the class library has the class), made by
// a plug-in that supplies the class, or not at all (a copied block of such a class would not read).
// Asked with the class of the object it sits in (empty for a top-level one): the reader reads an
// action list's object of a class it lacks as a plain action.
enum class Creation { None, Reader, PlugIn };
using ClassCreation = std::function<Creation(const QString& className, const QString& parentClass)>;

// A copied top-level object whose class a plug-in supplies: its lines, as the copies in the text
// ("  Object MainForm_VirtualImageList1: TVirtualImageList" first), kept out of the text.
struct PlugInImport {
    QString name; // "MainForm_VirtualImageList1"
    QString className;
    Lines text;
};

struct ReferenceResult {
    QStringList resolved; // "MainForm.actX", each once, in text order
    // The references that stay open, as the missing list says it after its prefix: "DM.actX nicht
    // gefunden"; "DM.Images1: TSVGIconImageList unbekannt" for an object of a class the viewer lacks.
    QStringList open;
    // The copies a plug-in makes, in the order copied; the values in the text name them as they
    // name the other copies. What they name in turn (a virtual image list's collection, also in a
    // third form) is copied as well.
    std::vector<PlugInImport> byPlugIn;
};

// Resolves the references in text as said above. "Frame1.Button1", where Frame1 is an object of
// the form (an embedded frame), names Button1 of the frame, which the merged text holds: the value
// becomes "Button1". An object inside a copy the reader reads must be of a class the reader has;
// inside a plug-in's copy, the plug-in reads what it can.
ReferenceResult ImportReferences(Lines& text, const OtherFormLookup& lookup, const ClassCreation& creation);

// The name an object of another form has in the form that refers to it: "MainForm_actX".
QString ImportedName(const QString& formName, const QString& objectName);
// The name of a copy's header line ("    Object MainForm_actX: TAction" -> "MainForm_actX"); empty
// for any other line.
QString ImportedObjectName(const QString& line);

} // namespace engine
