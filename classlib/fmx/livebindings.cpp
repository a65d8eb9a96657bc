/*
 * Makes up the sample data that a form's data-bound controls show, from the links and prototype
 * sources stored with the form. BoundItems, BoundText and BoundGridOf work alike: LinkOwner finds
 * the component whose links matter, ForEachLink walks them, SourceOf and FieldOf resolve the link
 * to a field, and GeneratedValue turns the field's generator name and a record number into text.
 * The first link that yields a result wins, and later ones are passed over. Nothing random or
 * clock-based goes in, so the same form gives the same values on each call.
 */
#include "classlib/fmx/livebindings.h"

#include "classlib/persistent.h"

#include <QDate>
#include <array>
#include <functional>

namespace fmx {

namespace {

using classlib::TComponent;
using namespace Qt::Literals::StringLiterals;

// The first and last name lists differ in length (16 and 13), so the pairs shift as the lists
// wrap: record 0 is Adam Brown, record 13 is Nora Brown.
constexpr std::array kFirstNames = {"Adam", "Bianca", "Carl", "Dora", "Emil", "Fiona", "Greg",  "Hanna",
                                    "Ivan", "Julia",  "Kurt", "Lena", "Max",  "Nora",  "Oscar", "Paula"};
constexpr std::array kLastNames = {"Brown", "Meyer", "Smith",  "Novak", "Garcia",  "Keller", "Jones",
                                   "Weber", "Rossi", "Jensen", "Lopez", "Fischer", "Miller"};
constexpr std::array kTitles = {"Accountant", "Engineer",  "Designer",   "Manager",
                                "Developer",  "Architect", "Consultant", "Sales Representative"};
constexpr std::array kColorNames = {"Black", "Maroon",  "Green",  "Olive", "Navy", "Purple",
                                    "Teal",  "Gray",    "Silver", "Red",   "Lime", "Yellow",
                                    "Blue",  "Fuchsia", "Aqua",   "White"};
// Opaque ARGB values. QColor::name() writes them without alpha as #rrggbb, so record 0 becomes
// #1e90ff, which the QColor constructor in BoundItems can read back.
constexpr std::array kColors = {0xFF1E90FF, 0xFFDC143C, 0xFF32CD32, 0xFFFFA500, 0xFF8A2BE2,
                                0xFF20B2AA, 0xFFFF69B4, 0xFF808000, 0xFF4682B4, 0xFFD2691E};
constexpr std::array kLorem = {
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit.",
    "Sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.",
    "Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris.",
    "Duis aute irure dolor in reprehenderit in voluptate velit esse.",
    "Excepteur sint occaecat cupidatat non proident, sunt in culpa.",
};

// Wraps the index round the table, so any record number from 0 up finds an entry: with 8 titles,
// record 9 takes entry 1.
template <typename T, std::size_t N> const T& Pick(const std::array<T, N>& values, int index) {
    return values[std::size_t(index) % N];
}

// A match anywhere in the generator's name counts, whatever its case. This is why the order of the
// table in Generators matters.
bool Names(const QString& generator, const char* word) {
    return generator.contains(QLatin1String(word), Qt::CaseInsensitive);
}

// A generator, by what its name says, in the order the names are told apart.
struct Generator {
    // Looked for inside the generator's name, not compared with the whole of it.
    const char* word;
    // Takes the record index, counted from 0, and returns that record's text.
    std::function<QString(int)> make;
};

// The first entry whose word occurs in the name is used, so a longer word must stand before a
// shorter one it contains: BitmapNames before Bitmap, ColorsNames before Colors, UIntegers before
// Integers, DateTime before both Date and Time. With Integers first, UIntegers would give negative
// numbers: record 0 would be 17 - 1000 = -983 instead of 17. The table is built once, on first
// use.
const std::vector<Generator>& Generators() {
    static const std::vector<Generator> generators = {
        {"BitmapNames", [](int i) { return u"Bitmap%1"_s.arg(i + 1); }},
        {"Bitmap", [](int i) { return QColor::fromRgba(Pick(kColors, i)).name(); }},
        {"ContactNames",
         [](int i) {
             // The last name moves one further each time the first names start over: record 16 is
             // Adam again, with last name index 16 / 16 + 16 = 17, which wraps to 4, Garcia.
             return QString::fromLatin1(Pick(kFirstNames, i)) + u' ' +
                    QString::fromLatin1(Pick(kLastNames, i / int(kFirstNames.size()) + i));
         }},
        {"ContactTitles", [](int i) { return QString::fromLatin1(Pick(kTitles, i)); }},
        {"Lorem", [](int i) { return QString::fromLatin1(Pick(kLorem, i)); }},
        {"ColorsNames", [](int i) { return QString::fromLatin1(Pick(kColorNames, i)); }},
        {"Colors", [](int i) { return QColor::fromRgba(Pick(kColors, i)).name(); }},
        {"UIntegers", [](int i) { return QString::number((i * 4711 + 17) % 1000); }},
        {"Integers", [](int i) { return QString::number((i * 4711 + 17) % 2000 - 1000); }},
        {"Floats", [](int i) { return QString::number(((i * 4711 + 17) % 10000) / 100.0, 'f', 2); }},
        {"Currency", [](int i) { return QString::number(((i * 613 + 99) % 100000) / 100.0, 'f', 2); }},
        {"Booleans", [](int i) { return i % 2 ? u"False"_s : u"True"_s; }},
        {"DateTime",
         [](int i) { return QDate(2024, 1, 1).addDays(i * 3).toString(u"dd.MM.yyyy"_s) + u" 12:00"_s; }},
        {"Date", [](int i) { return QDate(2024, 1, 1).addDays(i * 3).toString(u"dd.MM.yyyy"_s); }},
        {"Time",
         [](int i) {
             // Hours start at 8 and wrap at midnight while minutes step by quarters, both padded
             // to two digits: record 0 is 08:00, record 1 is 09:15, record 16 is 00:00.
             return u"%1:%2"_s.arg((8 + i) % 24, 2, 10, QChar(u'0')).arg((i * 15) % 60, 2, 10, QChar(u'0'));
         }},
    };
    return generators;
}

const TComponent* Named(const TComponent& owner, const QString& name) {
    return name.isEmpty() ? nullptr : owner.FindComponent(name);
}

// The links of the form: its own components and those its bindings lists own.
template <typename Visit> void ForEachLink(const TComponent& form, Visit visit) {
    // Goes exactly two levels down: the components the form owns, then those that each of them
    // owns. The visitor has no way to stop the walk, so the callers' visitors test for an earlier
    // result themselves.
    for (int i = 0; i < form.ComponentCount(); ++i) {
        const TComponent* c = form.Components(i);
        const auto isLink = [](const TComponent& link) {
            return link.ClassInfo()->InheritsFrom(u"TBindLink"_s) ||
                   link.ClassInfo()->InheritsFrom(u"TLinkGridToDataSource"_s);
        };
        if (isLink(*c))
            visit(*c);
        for (int j = 0; j < c->ComponentCount(); ++j)
            if (isLink(*c->Components(j)))
                visit(*c->Components(j));
    }
}

// The form whose components hold the links of control: its owner, or, for a control that a plug-in
// made in place of a placeholder (a multi-view and the list view inside it, owned by the plug-in's
// form), the nearest owner up the chain that holds any link.
const TComponent* LinkOwner(const TComponent& control) {
    // Starts at the control's owner, not at the control. Any link is enough to stop here, even if
    // it names some other control.
    for (const TComponent* owner = control.Owner(); owner; owner = owner->Owner()) {
        bool holdsLinks = false;
        ForEachLink(*owner, [&](const TComponent&) { holdsLinks = true; });
        if (holdsLinks)
            return owner;
    }
    // Without links anywhere up the chain this is the direct owner, which is null for a control
    // nobody owns; the callers test for that.
    return control.Owner();
}

// The field of a prototype source and how many records it makes.
struct Field {
    QString generator;
    bool picture = false;
};

// Finds the definition by name without regard to case; the first match counts, and no match gives
// an empty optional. SubObject is not const, hence the cast. If there is no collection, defs is
// null and the loop does not run.
std::optional<Field> FieldOf(const TComponent& source, const QString& name) {
    const auto* defs =
        dynamic_cast<const classlib::TCollection*>(const_cast<TComponent&>(source).SubObject(u"FieldDefs"_s));
    for (int i = 0; defs && i < defs->Count(); ++i) {
        const classlib::TPersistent& def = *defs->Items(i);
        if (def.StrValue(u"Name"_s).compare(name, Qt::CaseInsensitive) == 0)
            return Field{def.StrValue(u"Generator"_s), def.IdentValue(u"FieldType"_s) == u"ftBitmap"_s ||
                                                           Names(def.StrValue(u"Generator"_s), "Bitmap")};
    }
    return std::nullopt;
}

// A missing or negative count means unbounded and gives 20 records. Larger counts are cut to 1000,
// so 5000 gives 1000, while a stored 0 stays 0 and gives no records.
int RecordCount(const TComponent& source) {
    constexpr int kShown = 20; // unbounded: the records a list shows
    const qint64 count = source.IntValue(u"RecordCount"_s, -1);
    return count < 0 ? kShown : int(std::min<qint64>(count, 1000));
}

// Looks the source up by name among the components of the form that LinkOwner chose. The result is
// null if the link names no source, if the name is not found, or if it belongs to a component that
// is no prototype source, since only those have generators to make values from.
const TComponent* SourceOf(const TComponent& form, const TComponent& link) {
    const TComponent* source = Named(form, link.IdentValue(u"DataSource"_s));
    return source && source->ClassInfo()->InheritsFrom(u"TPrototypeBindSource"_s) ? source : nullptr;
}

// Compares names without case, as Pascal identifiers are. An unnamed control would match a link
// whose property reads as empty, so the callers turn unnamed controls away first.
bool Links(const TComponent& link, const TComponent& control, const char* property) {
    return link.IdentValue(QLatin1String(property)).compare(control.Name(), Qt::CaseInsensitive) == 0;
}

} // namespace

// A name that no table entry recognises still gives distinct text for each record: the name itself
// and the record number counted from 1, so index 0 of "Stock" is "Stock 1".
QString GeneratedValue(const QString& generator, int index) {
    for (const Generator& g : Generators())
        if (Names(generator, g.word))
            return g.make(index);
    return generator + u' ' + QString::number(index + 1);
}

std::vector<BoundItem> BoundItems(const TComponent& control) {
    std::vector<BoundItem> items;
    const TComponent* form = LinkOwner(control);
    if (!form || control.Name().isEmpty())
        return items;
    // A matching link that adds no items, because its field is not found or its source has 0
    // records, leaves the list empty, and the next link gets its turn.
    ForEachLink(*form, [&](const TComponent& link) {
        const bool listLink = link.ClassInfo()->InheritsFrom(u"TLinkListControlToField"_s) ||
                              link.ClassInfo()->InheritsFrom(u"TLinkFillControlToField"_s);
        if (!items.empty() || !listLink || !Links(link, control, "Control"))
            return;
        const TComponent* source = SourceOf(*form, link);
        const std::optional<Field> field =
            source ? FieldOf(*source, link.StrValue(u"FieldName"_s)) : std::nullopt;
        // A field is only present when source is not null, so the code below may dereference
        // source without testing it again.
        if (!field)
            return;
        // The members the fill expressions give an item beyond its text.
        std::optional<Field> picture, detail;
        if (const auto* fills = dynamic_cast<const classlib::TCollection*>(
                const_cast<TComponent&>(link).SubObject(u"FillExpressions"_s)))
            for (int i = 0; i < fills->Count(); ++i) {
                const classlib::TPersistent& fill = *fills->Items(i);
                const QString member = fill.StrValue(u"ControlMemberName"_s);
                // The names are resolved in the same source as the main field. If several
                // expressions fill the same member, the last one decides, and one whose field is
                // not found clears it.
                const std::optional<Field> from = FieldOf(*source, fill.StrValue(u"SourceMemberName"_s));
                if (member.compare(u"Bitmap"_s, Qt::CaseInsensitive) == 0)
                    picture = from;
                else if (member.compare(u"Detail"_s, Qt::CaseInsensitive) == 0)
                    detail = from;
            }
        // The text, detail and picture of an item share the record index, so they belong to one
        // record. Without a detail the string is empty; without a picture the colour is an invalid
        // QColor.
        for (int i = 0; i < RecordCount(*source); ++i)
            items.push_back({GeneratedValue(field->generator, i),
                             detail ? GeneratedValue(detail->generator, i) : QString(),
                             picture ? QColor(GeneratedValue(picture->generator, i)) : QColor()});
    });
    return items;
}

std::optional<QString> BoundText(const TComponent& control) {
    std::optional<QString> text;
    const TComponent* form = LinkOwner(control);
    if (!form || control.Name().isEmpty())
        return text;
    // Two kinds of link can set the text: one that binds the control as a whole, and one that
    // binds a single property, which counts only when that property is Text. The control shows
    // record 0. Picture fields are passed over, since their value is a colour and not text to
    // show.
    ForEachLink(*form, [&](const TComponent& link) {
        const bool controlLink =
            link.ClassInfo()->InheritsFrom(u"TLinkControlToField"_s) && Links(link, control, "Control");
        const bool propertyLink =
            link.ClassInfo()->InheritsFrom(u"TLinkPropertyToField"_s) && Links(link, control, "Component") &&
            link.StrValue(u"ComponentProperty"_s).compare(u"Text"_s, Qt::CaseInsensitive) == 0;
        if (text || !(controlLink || propertyLink))
            return;
        const TComponent* source = SourceOf(*form, link);
        if (const std::optional<Field> field =
                source ? FieldOf(*source, link.StrValue(u"FieldName"_s)) : std::nullopt;
            field && !field->picture)
            text = GeneratedValue(field->generator, 0);
    });
    return text;
}

std::optional<BoundGrid> BoundGridOf(const TComponent& grid) {
    std::optional<BoundGrid> bound;
    const TComponent* form = LinkOwner(grid);
    if (!form || grid.Name().isEmpty())
        return bound;
    ForEachLink(*form, [&](const TComponent& link) {
        // Unlike BoundItems, a grid counts as bound once its link has a usable source, even if the
        // source has no records; the result then has columns and no rows.
        if (bound || !link.ClassInfo()->InheritsFrom(u"TLinkGridToDataSource"_s) ||
            !Links(link, grid, "GridControl"))
            return;
        const TComponent* source = SourceOf(*form, link);
        const auto* columns =
            dynamic_cast<const classlib::TCollection*>(const_cast<TComponent&>(link).SubObject(u"Columns"_s));
        if (!source)
            return;
        constexpr double kColumnWidth = 64;
        // Runs parallel to made.columns: each column added must add one entry here, even an empty
        // one, or the cells would slide under the wrong headers.
        std::vector<std::optional<Field>> fields;
        BoundGrid made;
        // Without columns of its own, a grid link shows every field.
        if (columns && columns->Count() > 0) {
            for (int i = 0; i < columns->Count(); ++i) {
                const classlib::TPersistent& column = *columns->Items(i);
                // Hidden columns are left out of both lists. If all of them are hidden the grid
                // has no columns; it does not fall back to showing every field, because the link
                // does have columns of its own.
                if (!column.BoolValue(u"Visible"_s, true))
                    continue;
                const QString member = column.StrValue(u"MemberName"_s);
                const QString header = column.StrValue(u"Header"_s);
                // A column without a header text is titled with its field's name, and one without
                // a stored width is 64 wide.
                made.columns.emplace_back(header.isEmpty() ? member : header,
                                          double(column.IntValue(u"Width"_s, qint64(kColumnWidth))));
                fields.push_back(FieldOf(*source, member));
            }
        } else if (const auto* defs = dynamic_cast<const classlib::TCollection*>(
                       const_cast<TComponent*>(source)->SubObject(u"FieldDefs"_s))) {
            for (int i = 0; i < defs->Count(); ++i) {
                const QString name = defs->Items(i)->StrValue(u"Name"_s);
                made.columns.emplace_back(name, kColumnWidth);
                fields.push_back(FieldOf(*source, name));
            }
        }
        for (int r = 0; r < RecordCount(*source); ++r) {
            QStringList row;
            // A column whose field is unknown or holds a picture gets an empty cell, which keeps
            // each row as long as the column list.
            for (const std::optional<Field>& field : fields)
                row.append(field && !field->picture ? GeneratedValue(field->generator, r) : QString());
            made.rows.push_back(row);
        }
        bound = std::move(made);
    });
    return bound;
}

} // namespace fmx
