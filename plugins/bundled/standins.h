#pragma once
// What the bundled plug-ins share: a table of classes, each created as a class the class library
// has (its nearest standard class), with the object's published properties read leniently and its
// nested objects created inside it; a non-visual class is created as a component of the form and
// answered invisible, so the viewer hides it at run time and shows a tile at design time. What a
// plug-in returns differs between the class libraries (VCL: a control inside the placeholder; FMX: a
// form drawn in its place), and so do their abstract bases: that is each one's Framework.

#include "classlib/component.h"
#include "classlib/embeddedtext.h"
#include "classlib/memorystream.h"

#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace bundled {

class Looks;

// Auto: visual when the standard class is a control (a user's mapping), decided at installation.
// Part: an object that acts on the control it sits in (an FMX effect or animation) and has no look
// of its own.
enum class Kind { Visual, Invisible, Auto, Part };

struct StandIn {
    QString className;
    // The class library's class it is created as; empty when the class library has the class itself.
    QString standard;
    Kind kind = Kind::Visual;
    // What the object's text gains before it is read (the parts a class draws itself, given as
    // nested objects of its standard class, or its look mapped onto its standard class); empty:
    // nothing.
    std::function<QByteArray(const QByteArray& text)> completed = nullptr;
    // A data-aware control: it publishes what it is bound to (DataField, DataSource, ...).
    bool dataAware = false;
    // A property of the standard class in which the form designer shows the object's name, as a
    // data-aware control shows it there while it has no data ("DBEdit1"; nameFormat "(%1)" gives
    // "(DBImage1)"); at run time, without data, the control stays empty. Empty: none.
    QString nameShownIn = {};
    QString nameFormat = QStringLiteral("%1");
    // The standard class is the one its look names, if any: looked up when the table is installed,
    // so that listing the classes builds no look tables.
    bool lookPending = false;
};

// Reads the object block into a new component of className owned by owner; what does not fit is
// left out, nested objects are created inside it.
classlib::TComponent* ReadComponent(const QString& className, const QByteArray& text,
                                    classlib::TComponent* owner);

// The class library the plug-in's objects are made in, and how its answers look.
struct Framework {
    QLatin1StringView
        name; // "VCL", "FMX": the framework column of the tables and the section of standins.ini
    // Abstract bases and the class that stands for each; other "TCustomX" bases become "TX" when the
    // class library creates that, the rest the fallback.
    std::span<const std::pair<const char*, const char*>> concreteBases;
    QLatin1StringView fallback;
    // Bases of the classes that act on the control they sit in (Kind::Part).
    std::span<const char* const> partBases;
    // The answer for a visual object and for a non-visual component, given what the host passed (the
    // placeholder, VCL; the container, FMX); a Part is answered by part (null: as a visual object).
    classlib::TComponent* (*visual)(const QString& className, const QByteArray& text,
                                    classlib::TComponent* received);
    classlib::TComponent* (*invisible)(const QString& className, const QByteArray& text,
                                       classlib::TComponent* received);
    classlib::TComponent* (*part)(const QString& className, const QByteArray& text,
                                  classlib::TComponent* received);
};

const Framework& VclFramework();

class StandInTable {
public:
    explicit StandInTable(const Framework& framework) : framework_(&framework) {}
    void Add(StandIn row);
    const StandIn* Find(const QString& className) const;
    StandIn* Find(const QString& className) {
        return const_cast<StandIn*>(std::as_const(*this).Find(className));
    }
    QStringList Names() const;
    int Count() const { return int(rows_.size()); }
    const Framework& Of() const { return *framework_; }
    // Declares every class the class library lacks (with the extra published properties given,
    // one "  Name: Type" line each) and registers all; runs once, at the first supplied object.
    void Install(const QString& schemaName, const QString& extraProperties);
    // Takes className, which no plug-in lists, as a framed container (a group box) that names its
    // class unless it has a caption of its own, so that its nested objects stay where they are.
    void AddContainer(const QString& className);
    // The answer for one object block; null when the class is not listed.
    classlib::TComponent* Supply(const QString& className, classlib::TMemoryStream& block,
                                 classlib::TComponent* received) const;

    // The non-visual standard classes that no class library here has (data access, LiveBindings,
    // REST, sensors, ...), from the shared table: the rows for this framework, each answered invisible.
    void AddNonVisual(const std::vector<classlib::EmbeddedText>& tables);
    // The user's mappings of this framework's section of standins.ini in the settings folder,
    // "TMyEdit=TEdit" lines; before any section line they are VCL's (files written before FMX).
    void AddUserMappings();
    // Catalogue tables (class, ancestor, base, kind, library): each component class as its base,
    // or as the standard class its look names (looks: null for none); forms and frames stay out
    // (they are roots, not objects on a form), as do actions, which the viewer reads itself.
    // The look tables are built on first use (looks: null for none, else what makes them).
    void AddCatalogue(const std::vector<classlib::EmbeddedText>& tables, const Looks& (*looks)() = nullptr);

private:
    const Framework* framework_;
    std::vector<StandIn> rows_;
    QHash<QString, int> index_; // lower-case name -> row
    const Looks& (*looks_)() = nullptr;
    bool installed_ = false;
};

// The class list answer: the names, one per line (CR LF).
classlib::TMemoryStream* ClassListStream(const QStringList& names);

// The export bodies of a stand-in catalogue plug-in (VCLStandIns, FMXStandIns): the user's mappings
// first, so that they win, then the catalogue, drawn as the look tables say.
StandInTable& CatalogueTable(const Framework& framework, const std::vector<classlib::EmbeddedText>& tables,
                             const std::vector<classlib::EmbeddedText>& looks);
classlib::TMemoryStream* CatalogueClassList(StandInTable& table);
classlib::TComponent* CatalogueSupply(StandInTable& table, const unsigned char* className,
                                      classlib::TMemoryStream* objectBlock, classlib::TComponent* received,
                                      unsigned char* errorBuffer, int maxLength);

} // namespace bundled
