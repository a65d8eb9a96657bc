#include "plugins/bundled/standins.h"

#include "classlib/classes.h"
#include "classlib/reader.h"
#include "classlib/schema.h"
#include "classlib/stdbytes.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "classlib/textencoding.h"
#include "classlib/uihooks.h"
#include "classlib/value.h"
#include "plugins/bundled/looks.h"
#include "plugins/sdk/loupeplugin.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace bundled {

namespace {

using classlib::TComponent;
using classlib::TValue;
using namespace Qt::Literals::StringLiterals;

// Abstract bases of the VCL and the class that stands for each.
constexpr std::pair<const char*, const char*> kVclConcreteBases[] = {
    {"TControl", "TPanel"},           {"TWinControl", "TPanel"},     {"TCustomControl", "TPanel"},
    {"TGraphicControl", "TPaintBox"}, {"TButtonControl", "TButton"}, {"TScrollingWinControl", "TScrollBox"},
    {"TCustomGrid", "TDrawGrid"},     {"TCustomForm", "TPanel"},     {"TCustomTabControl", "TPageControl"},
    {"THintWindow", "TPanel"},        {"TToolWindow", "TPanel"},
};

// The class library's class that a row is created as.
QString NearestStandard(const Framework& framework, const StandIn& row) {
    if (row.kind == Kind::Invisible)
        return !row.standard.isEmpty() && classlib::Schema().FindClass(row.standard) ? row.standard
                                                                                     : u"TComponent"_s;
    // An abstract base draws nothing even where the class library can create it (FMX registers its
    // bases): the class that stands for it comes first.
    QStringList candidates;
    for (const auto& [base, concrete] : framework.concreteBases)
        if (row.standard.compare(QLatin1String(base), Qt::CaseInsensitive) == 0)
            candidates.append(QLatin1String(concrete));
    if (row.standard.startsWith(u"TCustom"_s))
        candidates.append(u'T' + row.standard.mid(7));
    candidates.append(row.standard);
    for (const QString& c : candidates)
        if (!c.isEmpty() && classlib::FindRegisteredClass(c))
            return c;
    return QString(framework.fallback);
}

// The block with the object's name, as shown (format: "%1" for the name), written into the
// property that shows it, over what the text gives.
QByteArray WithNameShown(const QByteArray& bytes, const QString& property, const QString& format) {
    QStringList lines = classlib::DecodeAnsi(bytes).split(u"\r\n"_s);
    static const QRegularExpression declaration(
        u"^(?:object|inherited|inline) +([A-Za-z_][A-Za-z0-9_]*) *:"_s);
    const auto m = lines.isEmpty() ? QRegularExpressionMatch() : declaration.match(lines.first());
    if (!m.hasMatch())
        return bytes;
    const QString literal = u'\'' + format.arg(m.captured(1)) + u'\'';
    // after the object's own properties, before its nested objects and its closing line
    qsizetype at = 1;
    while (at < lines.size() && lines[at].startsWith(u"  "_s) && !lines[at].startsWith(u"  object "_s) &&
           !lines[at].startsWith(u"  inherited "_s) && !lines[at].startsWith(u"  inline "_s))
        ++at;
    lines.insert(at, property.endsWith(u".Strings"_s) ? u"  %1 = (%2)"_s.arg(property, literal)
                                                      : u"  %1 = %2"_s.arg(property, literal));
    return classlib::EncodeAnsi(lines.join(u"\r\n"_s));
}

// What an object created as target is: what acts on its parent control or is drawn by it is a part
// where the framework has such; a control is visual; the rest are components without a look.
Kind KindOfStandard(const Framework& framework, const classlib::TClassInfo* target) {
    // a part first: a grid's column is a control its grid draws
    for (const char* base : framework.partBases)
        if (target && framework.part && target->InheritsFrom(QLatin1String(base)))
            return Kind::Part;
    if (target && target->InheritsFrom(u"TControl"_s))
        return Kind::Visual;
    return Kind::Invisible;
}

// The lines of the tables, without their header lines, split at tabs.
std::vector<QStringList> TableRows(const std::vector<classlib::EmbeddedText>& tables) {
    std::vector<QStringList> rows;
    for (const classlib::EmbeddedText& table : tables) {
        const QStringList lines = QString::fromUtf8(table.text).split(u'\n');
        for (qsizetype i = 1; i < lines.size(); ++i) // the first line names the columns
            if (!lines[i].trimmed().isEmpty())
                rows.push_back(lines[i].split(u'\t'));
    }
    return rows;
}

// Catalogue bases whose classes stay out: forms and frames are roots, not objects on a form, and
// actions are read by the viewer itself.
bool Excluded(const QString& base) {
    static const QStringList excluded{u"TForm"_s,         u"TCustomForm"_s,      u"TCommonCustomForm"_s,
                                      u"TFrame"_s,        u"TDesignWindow"_s,    u"TAction"_s,
                                      u"TCustomAction"_s, u"TContainedAction"_s, u"TBasicAction"_s};
    return excluded.contains(base, Qt::CaseInsensitive);
}

QString UserMappingsPath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(u"quillbyte/standins.ini"_s);
}

} // namespace

TComponent* ReadComponent(const QString& className, const QByteArray& text, TComponent* owner) {
    const std::string binary = classlib::streaming::ObjectTextToBinary(classlib::StdView(text));
    TComponent* component = classlib::CreateComponent(className, owner);
    try {
        classlib::TReader reader(binary);
        reader.SetSkipUnreadable(true);
        reader.ReadRootComponent(component);
    } catch (...) {
        delete component;
        throw;
    }
    return component;
}

namespace {

// Every component c owns goes to owner, those they own too, in the order they were read.
void Adopt(TComponent* c, TComponent* owner) {
    while (c->ComponentCount() > 0) {
        TComponent* nested = c->Components(0);
        owner->InsertComponent(nested);
        Adopt(nested, owner);
    }
}

// A hidden control at the component's design position: the viewer hides the placeholder at run
// time and shows a tile there at design time.
TComponent* VclInvisible(const QString& className, const QByteArray& text, TComponent* placeholder) {
    // The component belongs to the form under the object's own name, so that what refers to it by
    // name (Images, DataSource, PopupMenu) finds it, whether it was read before or after.
    TComponent* component = ReadComponent(className, text, placeholder->Owner());
    Adopt(component, placeholder->Owner()); // its menu items, fields, ...: the form's, as in Delphi
    TComponent* holder = classlib::CreateComponent(u"TPanel"_s, placeholder);
    holder->SetValue(u"Visible"_s, TValue::Bool(false));
    holder->SetValue(u"Left"_s, TValue::Int(component->IntValue(u"Left"_s)));
    holder->SetValue(u"Top"_s, TValue::Int(component->IntValue(u"Top"_s)));
    holder->SetValue(u"Width"_s, TValue::Int(32));
    holder->SetValue(u"Height"_s, TValue::Int(32));
    holder->SetValue(u"Caption"_s, TValue::Str(QString()));
    holder->SetParentComponent(placeholder);
    holder->Loaded();
    holder->SetTag(reinterpret_cast<qintptr>(holder));
    return holder;
}

// The control inside the placeholder, owned by the form as the object was.
TComponent* VclVisual(const QString& className, const QByteArray& text, TComponent* placeholder) {
    TComponent* component = ReadComponent(className, text, placeholder->Owner());
    // Its nested objects belong to the form too, as Delphi's form owns every object of its text:
    // they take clicks, and a placeholder among them is offered to the plug-ins in turn.
    Adopt(component, placeholder->Owner());
    // The placeholder only holds the control now: a label, a picture or a check box that does not
    // fill it shows what lies behind, not the placeholder's frame.
    placeholder->SetValue(u"BevelOuter"_s, TValue::Id(u"bvNone"_s));
    placeholder->SetValue(u"ParentColor"_s, TValue::Bool(true));
    // The placeholder stands where the object stood, so the object's margins go onto it (it keeps
    // only its bounds and alignment); inside it the control keeps none, or they would count twice.
    if (component->ClassInfo()->FindProp(u"AlignWithMargins"_s) &&
        component->BoolValue(u"AlignWithMargins"_s)) {
        placeholder->SetValue(u"AlignWithMargins"_s, TValue::Bool(true));
        classlib::TPersistent* from = component->SubObject(u"Margins"_s);
        classlib::TPersistent* to = placeholder->SubObject(u"Margins"_s);
        for (const char* side : {"Left", "Top", "Right", "Bottom"})
            if (from && to)
                to->SetValue(QLatin1String(side), TValue::Int(from->IntValue(QLatin1String(side), 3)));
        component->SetValue(u"AlignWithMargins"_s, TValue::Bool(false));
    }
    component->SetParentComponent(placeholder);
    if (component->Tag() == 0)
        component->SetTag(reinterpret_cast<qintptr>(component));
    return component;
}

} // namespace

const Framework& VclFramework() {
    static const Framework vcl{"VCL"_L1,  kVclConcreteBases, "TPanel"_L1, {},
                               VclVisual, VclInvisible,      nullptr};
    return vcl;
}

void StandInTable::Add(StandIn row) {
    const QString key = row.className.toLower();
    if (index_.contains(key))
        return;
    index_.insert(key, int(rows_.size()));
    rows_.push_back(std::move(row));
}

const StandIn* StandInTable::Find(const QString& className) const {
    const auto it = index_.constFind(className.toLower());
    return it == index_.constEnd() ? nullptr : &rows_[size_t(*it)];
}

QStringList StandInTable::Names() const {
    QStringList names;
    names.reserve(qsizetype(rows_.size()));
    for (const StandIn& row : rows_)
        names.append(row.className);
    return names;
}

void StandInTable::Install(const QString& schemaName, const QString& extraProperties) {
    if (installed_)
        return;
    installed_ = true;
    classlib::TSchema& schema = classlib::Schema();
    QString text;
    for (StandIn& row : rows_) {
        if (row.lookPending) {
            row.lookPending = false;
            if (QString standard = looks_().StandardOf(row.className); !standard.isEmpty())
                row.standard = std::move(standard);
        }
        if (row.kind == Kind::Auto)
            row.kind = KindOfStandard(*framework_, schema.FindClass(row.standard));
        if (schema.FindClass(row.className))
            continue;
        text += u"class %1 : %2\n"_s.arg(row.className, NearestStandard(*framework_, row));
        if (row.kind == Kind::Visual || row.dataAware)
            text += extraProperties;
    }
    if (!text.isEmpty()) {
        schema.Add(schemaName, text);
        schema.Resolve();
    }
    for (const StandIn& row : rows_)
        if (!classlib::FindRegisteredClass(row.className))
            classlib::RegisterClass(row.className);
}

void StandInTable::AddContainer(const QString& className) {
    if (Find(className))
        return;
    classlib::TSchema& schema = classlib::Schema();
    if (!schema.FindClass(className)) {
        schema.Add(QString(framework_->name) + u"Containers"_s, u"class %1 : TGroupBox\n"_s.arg(className));
        schema.Resolve();
    }
    if (!classlib::FindRegisteredClass(className))
        classlib::RegisterClass(className);
    // VCL's group box says what it is by its Caption, FMX's by its Text.
    const QString textProperty = framework_->name == "FMX"_L1 ? u"Text"_s : u"Caption"_s;
    StandIn row{className, u"TGroupBox"_s, Kind::Visual};
    row.completed = [textProperty, className](const QByteArray& bytes) {
        QStringList lines = classlib::DecodeAnsi(bytes).split(u"\r\n"_s);
        // A frame's objects are declared inherited from the frame's form file, which is not read
        // here: they are read as objects of their own.
        static const QRegularExpression inherited(u"^( *)(?:inherited|inline) "_s);
        bool named = false;
        for (QString& line : lines) {
            line.replace(inherited, u"\\1object "_s);
            named = named || line.startsWith(u"  "_s + textProperty + u" = "_s);
        }
        if (!named)
            lines.insert(1, u"  %1 = '%2'"_s.arg(textProperty, className));
        return classlib::EncodeAnsi(lines.join(u"\r\n"_s));
    };
    Add(std::move(row));
}

TComponent* StandInTable::Supply(const QString& className, classlib::TMemoryStream& block,
                                 TComponent* received) const {
    const StandIn* row = Find(className);
    if (!row || !received)
        return nullptr;
    QByteArray text = block.Bytes();
    // Without data a data-aware control is empty at run time; the designer shows its name in it.
    if (!row->nameShownIn.isEmpty() && classlib::Designing())
        text = WithNameShown(text, row->nameShownIn, row->nameFormat);
    if (row->completed)
        text = row->completed(text);
    if (row->kind == Kind::Invisible)
        return framework_->invisible(row->className, text, received);
    if (row->kind == Kind::Part && framework_->part)
        return framework_->part(row->className, text, received);
    return framework_->visual(row->className, text, received);
}

classlib::TMemoryStream* ClassListStream(const QStringList& names) {
    return new classlib::TMemoryStream(classlib::EncodeAnsi(names.join(u"\r\n"_s) + u"\r\n"_s));
}

void StandInTable::AddNonVisual(const std::vector<classlib::EmbeddedText>& tables) {
    // class, the frameworks that have it (blank-separated), the class library's class it is made as
    for (const QStringList& f : TableRows(tables))
        if (f.size() >= 2 && f[1].split(u' ', Qt::SkipEmptyParts).contains(framework_->name))
            Add({f[0].trimmed(), f.value(2).trimmed(), Kind::Invisible});
}

void StandInTable::AddUserMappings() {
    QFile file(UserMappingsPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Files written before there was an [FMX] section have VCL's mappings in any section or none.
    const auto ours = [&](const QString& section) {
        if (framework_->name == "VCL"_L1)
            return section.compare("FMX"_L1, Qt::CaseInsensitive) != 0;
        return section.compare(framework_->name, Qt::CaseInsensitive) == 0;
    };
    QString section;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            section = line.mid(1).section(u']', 0, 0).trimmed();
            continue;
        }
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#') || !ours(section))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        const QString name = line.left(eq).trimmed();
        const QString target = line.mid(eq + 1).trimmed();
        if (eq > 0 && !name.isEmpty() && !target.isEmpty())
            Add({name, target, Kind::Auto});
    }
}

void StandInTable::AddCatalogue(const std::vector<classlib::EmbeddedText>& tables, const Looks& (*looks)()) {
    looks_ = looks;
    // class, ancestor, base (the nearest standard class), kind (control, graphic, nonvisual), library
    for (const QStringList& f : TableRows(tables)) {
        if (f.size() < 4 || Excluded(f[2]))
            continue;
        const bool nonVisual = f[3].trimmed() == "nonvisual"_L1;
        StandIn row{f[0], f[2], nonVisual ? Kind::Auto : Kind::Visual};
        row.lookPending = looks && !nonVisual;
        // Every object of the block is mapped, a non-visual one too: a tool bar's items are its buttons.
        if (looks)
            row.completed = [looks](const QByteArray& text) { return looks().Apply(text); };
        Add(std::move(row));
    }
}

StandInTable& CatalogueTable(const Framework& framework, const std::vector<classlib::EmbeddedText>& tables,
                             const std::vector<classlib::EmbeddedText>& lookTables) {
    // The look tables read the whole catalogue again: made only once a class is supplied, not when
    // the classes are listed at every start.
    static const std::vector<classlib::EmbeddedText> catalogue = tables, lookRows = lookTables;
    static const QLatin1StringView name = framework.name;
    const Looks& (*looks)() = []() -> const Looks& {
        static const Looks made(lookRows, name, catalogue);
        return made;
    };
    static StandInTable table = [&] {
        StandInTable t(framework);
        t.AddUserMappings(); // before the catalogue: a user's mapping wins
        t.AddCatalogue(tables, looks);
        return t;
    }();
    return table;
}

classlib::TMemoryStream* CatalogueClassList(StandInTable& table) {
    return ClassListStream(table.Names() << QString::fromLatin1(loupeplugin::kAnyContainer));
}

TComponent* CatalogueSupply(StandInTable& table, const unsigned char* className,
                            classlib::TMemoryStream* objectBlock, TComponent* received,
                            unsigned char* errorBuffer, int maxLength) {
    return LOUPE_PLUGIN_GUARD(errorBuffer, maxLength, {
        table.Install(QString(table.Of().name) + u"StandIns"_s, QString());
        const QString name = loupeplugin::FromShortString(className);
        if (!table.Find(name)) // offered as a container no plug-in knows
            table.AddContainer(name);
        return table.Supply(name, *objectBlock, received);
    });
}

} // namespace bundled
