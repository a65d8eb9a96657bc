#pragma once
// The class-supply step's pieces: the object block a plug-in receives for one placeholder, the
// placeholders of a created form, and the fitting of what a plug-in returns (Dialect::fitSupplied).

#include "classlib/component.h"
#include "classlib/stringlist.h"
#include "engine/dialect.h"

#include <QString>

namespace engine {

// The object's lines of the text as read (org), from its declaration on line `first` to its
// closing line, moved left until the declaration has no indentation, without event assignments;
// the placeholder class in the declaration becomes className. Each line keeps its number in the
// text as read, so placeholders made inside the block still lead back to their object's line.
classlib::TStringList ObjectBlock(const classlib::TStringList& org, int first, const QString& className,
                                  const Dialect& dialect);

// A missing-class placeholder of a created form: of the placeholder class, its caption (FMX: text)
// "@" and the class it stands for.
bool IsPlaceholder(const Dialect& dialect, const classlib::TComponent* c);
// The class a placeholder stands for: "@TSampleGrid" -> "TSampleGrid".
QString PlaceholderClass(const Dialect& dialect, const classlib::TComponent* c);
// Tells the user interface which placeholders of a created form the rewriting made (their class and
// declaration line were recorded in unknownClasses), so that it draws them as such; a panel whose
// caption merely begins with "@" keeps its own look.
void MarkMadePlaceholders(const Dialect& dialect, const classlib::TStringList& unknownClasses,
                          classlib::TComponent* form);

// Whether the object declared at line first of org gives its own size (Width, Height; FMX also
// Size.Width, Size.Height): one that gives none is non-visual, placed only by its designer position.
bool HasOwnSize(const classlib::TStringList& org, qintptr first);

// Whether the object declared at line first of org holds nested objects that have a size of their
// own (controls).
bool HasNestedControls(const classlib::TStringList& org, qintptr first);

// VCL: the returned control sits at (0, 0) in the placeholder panel, which takes its alignment and
// loses its caption, or becomes a 32 x 32 tile (designtime) or hides (runtime) when the control is
// invisible; the control and the container report their clicks.
void FitControlIntoPanel(TDFMView& view, const SuppliedControl& supplied);
// FMX: the placeholder label loses its text and shows the picture of the form at the form's size in
// its place (classlib::ShowFormPicture); the form is destroyed, also when it cannot be drawn, which
// raises an error naming the class. An invisible form stands for a component without a look: as in
// VCL, the placeholder hides at run time and is a 32 x 32 tile at the form's Left and Top at design
// time. An object the form's Tag names that is no control (an effect, an animation) moves live into
// the placeholder's parent, and the placeholder hides.
void FitFormIntoLabel(TDFMView& view, const SuppliedControl& supplied);

} // namespace engine
