#include "plugins/bundled/standins.h"

#include "classlib/classes.h"
#include "classlib/reader.h"
#include "classlib/schema.h"
#include "classlib/stdbytes.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "classlib/textencoding.h"
#include "classlib/value.h"

#include <QRegularExpression>

namespace bundled {

namespace {

using classlib::TComponent;
using classlib::TValue;
using namespace Qt::Literals::StringLiterals;

// Abstract bases of the class library and the class that stands for each; other "TCustomX" bases
// become "TX" when the class library creates that.
constexpr std::pair<const char*, const char*> kConcreteBases[] = {
    {"TControl", "TPanel"},           {"TWinControl", "TPanel"},     {"TCustomControl", "TPanel"},
    {"TGraphicControl", "TPaintBox"}, {"TButtonControl", "TButton"}, {"TScrollingWinControl", "TScrollBox"},
    {"TCustomGrid", "TDrawGrid"},     {"TCustomForm", "TPanel"},     {"TCustomTabControl", "TPageControl"},
    {"THintWindow", "TPanel"},        {"TToolWindow", "TPanel"},
};

// The class library's class that a row is created as.
QString NearestStandard(const StandIn& row) {
    if (row.kind == Kind::Invisible)
        return !row.standard.isEmpty() && classlib::Schema().FindClass(row.standard) ? row.standard
                                                                                     : u"TComponent"_s;
    QStringList candidates{row.standard};
    for (const auto& [base, concrete] : kConcreteBases)
        if (row.standard.compare(QLatin1String(base), Qt::CaseInsensitive) == 0)
            candidates.append(QLatin1String(concrete));
    if (row.standard.startsWith(u"TCustom"_s))
        candidates.append(u'T' + row.standard.mid(7));
    for (const QString& c : candidates)
        if (!c.isEmpty() && classlib::FindRegisteredClass(c))
            return c;
    return u"TPanel"_s;
}

// The object's own "DataField = '...'" value as written (a quoted literal), or empty.
QString DataFieldLiteral(const QStringList& lines) {
    static const QRegularExpression field(u"^  DataField = ('.*')$"_s);
    for (const QString& line : lines)
        if (const auto m = field.match(line); m.hasMatch())
            return m.captured(1);
    return {};
}

// The block with the field's name written into the property that shows it, over what the text gives.
QByteArray WithFieldShown(const QByteArray& bytes, const QString& property) {
    QStringList lines = classlib::DecodeAnsi(bytes).split(u"\r\n"_s);
    const QString literal = DataFieldLiteral(lines);
    if (literal.isEmpty() || lines.isEmpty())
        return bytes;
    // after the object's own properties, before its nested objects and its closing line
    qsizetype at = 1;
    while (at < lines.size() && lines[at].startsWith(u"  "_s) && !lines[at].startsWith(u"  object "_s) &&
           !lines[at].startsWith(u"  inherited "_s) && !lines[at].startsWith(u"  inline "_s))
        ++at;
    lines.insert(at, property.endsWith(u".Strings"_s) ? u"  %1 = (%2)"_s.arg(property, literal)
                                                      : u"  %1 = %2"_s.arg(property, literal));
    return classlib::EncodeAnsi(lines.join(u"\r\n"_s));
}

// Reads the block into a new component of className owned by owner; what does not fit is left out.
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

// A hidden control at the component's design position: the viewer hides the placeholder at run
// time and shows a tile there at design time.
TComponent* InvisibleAnswer(const TComponent* component, TComponent* placeholder) {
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

} // namespace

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
        if (row.kind == Kind::Auto) {
            const classlib::TClassInfo* target = schema.FindClass(row.standard);
            row.kind = target && target->InheritsFrom(u"TControl"_s) ? Kind::Visual : Kind::Invisible;
        }
        if (schema.FindClass(row.className))
            continue;
        text += u"class %1 : %2\n"_s.arg(row.className, NearestStandard(row));
        if (row.kind == Kind::Visual || !row.fieldShownIn.isEmpty())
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

TComponent* StandInTable::Supply(const QString& className, classlib::TMemoryStream& block,
                                 TComponent* placeholder) const {
    const StandIn* row = Find(className);
    if (!row || !placeholder)
        return nullptr;
    QByteArray text = block.Bytes();
    if (!row->fieldShownIn.isEmpty())
        text = WithFieldShown(text, row->fieldShownIn);
    // The component belongs to the form under the object's own name, so that what refers to it by
    // name (Images, DataSource, PopupMenu) finds it, whether it was read before or after.
    TComponent* component = ReadComponent(row->className, text, placeholder->Owner());
    if (row->kind == Kind::Invisible)
        return InvisibleAnswer(component, placeholder);
    component->SetParentComponent(placeholder);
    if (component->Tag() == 0)
        component->SetTag(reinterpret_cast<qintptr>(component));
    return component;
}

classlib::TMemoryStream* ClassListStream(const QStringList& names) {
    return new classlib::TMemoryStream(classlib::EncodeAnsi(names.join(u"\r\n"_s) + u"\r\n"_s));
}

} // namespace bundled
