#pragma once
// The texts that replace an object the viewer cannot create: the missing-class placeholder and the
// inherited-object placeholder. These build lines only; the scans decide where they go.

#include "engine/dialect.h"
#include "engine/lines.h"

#include <QLatin1StringView>
#include <QString>
#include <array>
#include <functional>

namespace engine {

// Class of an object line, and for an unnamed object the name made up for it.
//   "    object Grid1: TSampleGrid" -> {"TSampleGrid", ""}
//   "      object TPage" at index 12 -> {"TPage", "Page12"}
struct ObjectClass {
    QString classText;
    QString madeUpName; // empty for a named object
};
ObjectClass ClassOfObjectLine(const QString& line, int index);

// Header of a missing-class placeholder: the first occurrence of the class text becomes the
// placeholder class; for an unnamed object it becomes the made-up name and the class.
//   "  object Grid1: TSampleGrid" -> "  object Grid1: TPanel"
//   "  object TSampleX: TSample"  -> "  object TPanelX: TSample"   (the next walk fixes the class)
//   "      object TPage"          -> "      object Page12: TPanel"
// When the placeholder class itself contains the class text ("  object Panel1: Panel"), renaming
// the first occurrence would never end; then the class is replaced where it stands.
QString MissingPlaceholderHeader(const QString& header, const ObjectClass& objectClass,
                                 const Dialect& dialect);

// The keys of the lines a missing-class placeholder keeps, in the order they stand in it: top, left,
// width, height, alignment (VCL " Top ", FMX " Position.Y " first).
inline constexpr size_t kKeptKeyCount = 5;
std::array<QLatin1StringView, kKeptKeyCount> KeptKeys(const Dialect& dialect);

// The lines after a missing-class placeholder's header. findKept(key) returns the object's own
// line with that key, or an empty text. For an object at depth 2 of class TSampleGrid on line 40:
//     Top = 8 / Left = 16 / Width = 100 / Height = 50 / Align = alClient   (those found)
//     Caption = '@TSampleGrid'
//     Tag = 40
Lines MissingPlaceholderBody(const std::function<QString(QLatin1StringView key)>& findKept, int depth,
                             const QString& classText, qintptr tag, const Dialect& dialect);

// Inherited-object placeholder of "  inherited Button1: TButton [0]" (b: the body's indentation):
//   "  object AAA_Button1: TPanel"
//   "    Height = 30" / "    Align = alTop" / "    Caption = 'Inherited Button1: TButton'"
QString InheritedPlaceholderHeader(const QString& header, const Dialect& dialect);
Lines InheritedPlaceholderBody(const QString& header, int bodyDepth, const Dialect& dialect);

} // namespace engine
