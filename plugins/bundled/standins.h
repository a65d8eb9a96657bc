#pragma once
// What the bundled plug-ins share: a table of classes, each created as a class the class library
// has (its nearest standard class), with the object's published properties read leniently and its
// nested objects created inside it; a non-visual class is created as a component of the form and
// answered with a hidden control, so the viewer hides it at run time and shows a tile at design time.

#include "classlib/component.h"
#include "classlib/memorystream.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace bundled {

// Auto: visual when the standard class is a control (a user's mapping), decided at installation.
enum class Kind { Visual, Invisible, Auto };

struct StandIn {
    QString className;
    // The class library's class it is created as; empty when the class library has the class itself.
    QString standard;
    Kind kind = Kind::Visual;
    // A property of the standard class that shows what a data-aware control is bound to: the
    // object's DataField goes into it, as the form designer shows the field's name.
    QString fieldShownIn;
};

class StandInTable {
public:
    void Add(StandIn row);
    const StandIn* Find(const QString& className) const;
    QStringList Names() const;
    int Count() const { return int(rows_.size()); }
    // Declares every class the class library lacks (with the extra published properties given,
    // one "  Name: Type" line each) and registers all; runs once, at the first supplied object.
    void Install(const QString& schemaName, const QString& extraProperties);
    // The control for one object block, placed inside placeholder; null when the class is not listed.
    classlib::TComponent* Supply(const QString& className, classlib::TMemoryStream& block,
                                 classlib::TComponent* placeholder) const;

private:
    std::vector<StandIn> rows_;
    QHash<QString, int> index_; // lower-case name -> row
    bool installed_ = false;
};

// The class list answer: the names, one per line (CR LF).
classlib::TMemoryStream* ClassListStream(const QStringList& names);

} // namespace bundled
