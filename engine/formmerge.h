#pragma once
// Visual form inheritance merged as Delphi merges it, before the text pipeline: the ancestor's
// text first, then what the descendant changes. An "inherited" object changes the ancestor's object
// of the same name (its properties replaced, a value over several lines replaced whole, its new
// children added, a child position "[n]" honoured); an "inline" frame takes the frame's own objects
// with the descendant's changes. Lines keep their values, so each still says where it came from.
// Finding the ancestor's or the frame's form file is the caller's (ancestorfiles.h).

#include "engine/lines.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

// What the merge asks for: the form text of a class it has to take whole.
enum class PartKind {
    Ancestor, // the ancestor of className, whose form text the descendant changes
    Frame,    // the frame class className, placed on a form by an "inline" object
};

struct PartQuery {
    PartKind kind;
    QString className;        // Ancestor: the descendant's class ("TForm2"); Frame: the frame's
    qintptr origin = 0;       // the value of the line that asks (its header), to find its file
    QStringList namesChanged; // Ancestor: the objects the descendant declares "inherited"
    QStringList namesAll;     // Ancestor: every object the descendant declares
};

struct FoundPart {
    Lines text;        // the form text, each line's value saying where it came from
    QString className; // the class the text declares at its root ("TForm1")
};

// The text of the class asked for, or nothing when it is not found.
using PartLookup = std::function<std::optional<FoundPart>(const PartQuery&)>;

// A part that stays as the text has it (a placeholder in the rewriting): not found, or a cycle.
struct UnresolvedPart {
    PartKind kind;
    QString className;  // Ancestor: the descendant's class; Frame: the frame class
    QString objectName; // Frame: the inline object's name
    qintptr origin = 0;
    bool cycle = false; // the part would include itself
};

// The class the created form reads a frame as: a frame class of the project is no known class.
inline constexpr QLatin1StringView kMergedFrameClass{"TFrame"};

// Merges text with the ancestors and frames lookup finds, recursively (a frame inside a frame, an
// ancestor's ancestor), each class at most once on the way down. Unresolved parts are appended.
// A text without "inherited" root, "inherited" child or "inline" object comes back unchanged.
Lines MergeInheritance(const Lines& text, const PartLookup& lookup, std::vector<UnresolvedPart>& unresolved);

// Whether text holds anything MergeInheritance would resolve.
bool HasInheritedParts(const Lines& text);

// The ancestors and frames of the "inherited" and "inline" objects left in text, which the rewriting
// turns into placeholders: "TFrameAddress" for "  inline FrameAddress1: TFrameAddress"; "Vorfahr von
// TForm2" for "  inherited OK: TButton" in the form of class TForm2.
QStringList RemainingInheritedParts(const Lines& text);

// The names of the objects a form text declares ("object", "inherited", "inline"), the root's
// excepted, without those inside an "inline" frame; with changedOnly, only the "inherited" ones.
QStringList DeclaredNames(const Lines& text, bool changedOnly);
// The same as folded name -> class: "button1" -> "TButton".
QHash<QString, QString> DeclaredClasses(const Lines& text, bool changedOnly);

} // namespace engine
