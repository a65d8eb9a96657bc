#pragma once
// The record the text steps work on: the lists that describe the last form file loaded, with the
// dialect it was read in. The engine object holds it beside the created form; the text steps
// (reading, rewriting, detection, the event index) take nothing else.

#include "classlib/stringlist.h"
#include "engine/dialect.h"

#include <QString>

namespace engine {

using classlib::TStringList;

struct FormLists {
    explicit FormLists(const Dialect& dialect) : dialect_(&dialect) {}

    const Dialect& dialect() const { return *dialect_; }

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

private:
    const Dialect* dialect_;
};

} // namespace engine
