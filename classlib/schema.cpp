/*
 * Turns schema text, a line-based description of types, classes and properties, into linked
 * records that are looked up by name. The work has two stages: Add and ParseLine create types and
 * classes at once but park the names they refer to in pending lists, and Resolve then replaces
 * those names with pointers, settles the role of each class and builds the property indexes.
 * Parked names may therefore point forward, even into another text, but the result is complete
 * only after Resolve. The constructor runs both stages for the built-in types and classes, so that
 * later texts can build on them. Malformed lines and unknown names end in an Exception that says
 * where.
 */
#include "classlib/schema.h"

#include "classlib/errors.h"
#include "support/texthelpers.h"

#include <array>
#include <limits>

namespace classlib {

namespace {

// One row of the built-in type table. The bounds matter for integer, character and Boolean rows;
// kinds without a range carry 0, 0.
struct BuiltinType {
    const char* name;
    TTypeKind kind;
    // Both bounds are signed 64-bit, so the rows for unsigned 64-bit types stop at the largest
    // qint64.
    qint64 min, max;
};

constexpr qint64 kI64Min = std::numeric_limits<qint64>::min();
constexpr qint64 kI64Max = std::numeric_limits<qint64>::max();

// The language's own types that schemas name.
constexpr std::array kBuiltinTypes = {
    BuiltinType{"Integer", TTypeKind::Integer, -2147483648LL, 2147483647LL},
    BuiltinType{"LongInt", TTypeKind::Integer, -2147483648LL, 2147483647LL},
    BuiltinType{"Cardinal", TTypeKind::Integer, 0, 4294967295LL},
    BuiltinType{"LongWord", TTypeKind::Integer, 0, 4294967295LL},
    BuiltinType{"Word", TTypeKind::Integer, 0, 65535},
    BuiltinType{"SmallInt", TTypeKind::Integer, -32768, 32767},
    BuiltinType{"Byte", TTypeKind::Integer, 0, 255},
    BuiltinType{"ShortInt", TTypeKind::Integer, -128, 127},
    BuiltinType{"NativeInt", TTypeKind::Int64, kI64Min, kI64Max},
    BuiltinType{"NativeUInt", TTypeKind::Int64, 0, kI64Max},
    BuiltinType{"Int64", TTypeKind::Int64, kI64Min, kI64Max},
    BuiltinType{"UInt64", TTypeKind::Int64, 0, kI64Max},
    BuiltinType{"Boolean", TTypeKind::Boolean, 0, 1},
    BuiltinType{"string", TTypeKind::String, 0, 0},
    BuiltinType{"WideString", TTypeKind::String, 0, 0},
    BuiltinType{"AnsiString", TTypeKind::String, 0, 0},
    BuiltinType{"UnicodeString", TTypeKind::String, 0, 0},
    BuiltinType{"ShortString", TTypeKind::String, 0, 0},
    BuiltinType{"Char", TTypeKind::Char, 0, 65535},
    BuiltinType{"WideChar", TTypeKind::Char, 0, 65535},
    BuiltinType{"AnsiChar", TTypeKind::Char, 0, 255},
    BuiltinType{"Double", TTypeKind::Float, 0, 0},
    BuiltinType{"Extended", TTypeKind::Float, 0, 0},
    BuiltinType{"Single", TTypeKind::Float, 0, 0},
    BuiltinType{"Real", TTypeKind::Float, 0, 0},
    BuiltinType{"Currency", TTypeKind::Float, 0, 0},
    BuiltinType{"TDateTime", TTypeKind::Float, 0, 0},
    BuiltinType{"TDate", TTypeKind::Float, 0, 0},
    BuiltinType{"TTime", TTypeKind::Float, 0, 0},
    BuiltinType{"Variant", TTypeKind::Variant, 0, 0},
    BuiltinType{"event", TTypeKind::Method, 0, 0},
    BuiltinType{"any", TTypeKind::Any, 0, 0}, // streamed-only data of any shape (DesignSize, Picture.Data)
};

// One row of the built-in class table. The constructor looks the parent up while it walks the
// table, so a parent must stand above its children; nullptr marks the root.
struct BuiltinClass {
    const char* name;
    const char* parent;
    TClassRole role;
};

// The roots of every class: their role tells the reader how a property of that class is read.
constexpr std::array kBuiltinClasses = {
    BuiltinClass{"TPersistent", nullptr, TClassRole::Persistent},
    BuiltinClass{"TComponent", "TPersistent", TClassRole::Component},
    BuiltinClass{"TCollection", "TPersistent", TClassRole::Collection},
    BuiltinClass{"TCollectionItem", "TPersistent", TClassRole::CollectionItem},
    BuiltinClass{"TStrings", "TPersistent", TClassRole::Strings},
};

// What every class library has: names and tags of components, the designer position that
// non-visual components stream, the lines of a string list.
constexpr const char* kCoreSchema = R"(
extend TComponent
  Name: string
  Tag: NativeInt
  stream Left: Integer
  stream Top: Integer
extend TStrings
  stream Strings: any
)";

// The words of a text between ASCII white space, as a regular expression's \s+ splits it (cheaper:
// every program that creates forms reads its schema at start).
QStringList Words(QStringView text) {
    QStringList words;
    const auto isSpace = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
    };
    // Each round skips a run of white space, then takes the run of other characters that follows
    // it.
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < text.size() && !isSpace(text[i]))
            ++i;
        // Trailing white space leaves start at the end of the text. Without this test it would add
        // an empty word, and callers count words and index into them.
        if (i > start)
            words.append(text.sliced(start, i - start).toString());
    }
    return words;
}

// The single way out for schema errors. Being noreturn, it lets callers use a pointer or index
// right after the check that calls it.
[[noreturn]] void Fail(const QString& where, const QString& what) {
    throw Exception(where + QStringLiteral(": ") + what);
}

// Reads a decimal or $-prefixed hexadecimal integer with an optional leading minus: "75" gives 75,
// "$FF" gives 255, "-$10" gives -16. The result tells whether the text was a number; value is
// overwritten either way.
bool ParseInteger(QString text, qint64& value) {
    text = text.trimmed();
    bool negative = false;
    if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        text = text.mid(1);
    }
    bool ok = false;
    // Hexadecimal goes through the unsigned conversion so that all 64 bits can be written:
    // $FFFFFFFFFFFFFFFF is accepted and becomes -1 as a qint64.
    value =
        text.startsWith(QLatin1Char('$')) ? qint64(text.mid(1).toULongLong(&ok, 16)) : text.toLongLong(&ok);
    if (negative)
        value = -value;
    return ok;
}

} // namespace

// Guesses the kind of a default value from its spelling alone, without knowing the property's
// type. The tests run from strict to loose, and text that fits none of them becomes an identifier,
// so this never reports an error.
TValue ParseSchemaValue(const QString& raw) {
    const QString text = raw.trimmed();
    qint64 integer = 0;
    if (ParseInteger(text, integer))
        return TValue::Int(integer);
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    // Doubled quotes inside stand for one: 'It''s' yields It's.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\'')))
        return TValue::Str(text.mid(1, text.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")));
    if (text.startsWith(QLatin1Char('[')) && text.endsWith(QLatin1Char(']'))) {
        QStringList items;
        // Skipping empty parts makes "[]" an empty set rather than a set with one empty name;
        // "[akLeft, akTop]" yields two trimmed names.
        for (const QString& item : text.mid(1, text.size() - 2).split(QLatin1Char(','), Qt::SkipEmptyParts))
            items.append(item.trimmed());
        return TValue::SetOf(items);
    }
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return TValue::Bool(true);
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return TValue::Bool(false);
    bool isFloat = false;
    const double number = text.toDouble(&isFloat);
    if (isFloat)
        return TValue::Float(number);
    return TValue::Id(text);
}

// Types come first, then classes, then the core schema, whose extend lines need TComponent and
// TStrings to be present already.
TSchema::TSchema() {
    for (const BuiltinType& b : kBuiltinTypes) {
        TTypeInfo& t = NewType(QString::fromLatin1(b.name), b.kind, QStringLiteral("built-in"));
        t.minValue = b.min;
        t.maxValue = b.max;
    }
    for (const BuiltinClass& b : kBuiltinClasses) {
        // The parent is passed as empty so that nothing is parked for Resolve; it is linked
        // directly two lines below, together with the role that derived classes later inherit.
        TClassInfo& c = NewClass(QString::fromLatin1(b.name), QString(), QStringLiteral("built-in"));
        c.role = b.role;
        c.parent = b.parent ? FindClass(QString::fromLatin1(b.parent)) : nullptr;
    }
    Add(QStringLiteral("built-in"), QString::fromLatin1(kCoreSchema));
    Resolve();
}

// Creates a type and indexes it under its lower-cased name; a second declaration of the same name
// fails.
TTypeInfo& TSchema::NewType(const QString& name, TTypeKind kind, const QString& where) {
    if (typeIndex_.contains(support::AsciiLower(name)))
        Fail(where, QStringLiteral("type %1 declared twice").arg(name));
    TTypeInfo& t = types_.emplace_back();
    t.name = name;
    t.kind = kind;
    // The index and the pending lists keep the address of this element, so types_ must be a
    // container that does not move its elements when it grows. The same holds for classes_.
    typeIndex_.insert(support::AsciiLower(name), &t);
    return t;
}

// Creates a class together with a type of the same name, so that a property can name the class as
// its type. Classes therefore share one name space with enumerations, sets and integer types.
TClassInfo& TSchema::NewClass(const QString& name, const QString& parent, const QString& where) {
    if (classIndex_.contains(support::AsciiLower(name)))
        Fail(where, QStringLiteral("class %1 declared twice").arg(name));
    TClassInfo& c = classes_.emplace_back();
    c.name = name;
    classIndex_.insert(support::AsciiLower(name), &c);
    TTypeInfo& t = NewType(name, TTypeKind::Class, where);
    t.classInfo = &c;
    // The parent is kept by name because it may be declared further down or in a later text;
    // Resolve links it.
    if (!parent.isEmpty())
        pendingParents_.emplace_back(&c, parent, where);
    return c;
}

// Splits the text into logical lines and hands each to ParseLine. It only collects: names stay
// unresolved until Resolve runs.
void TSchema::Add(const QString& source, const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The class that indented lines belong to. ParseLine sets it through a reference, and it lives
    // only for this text, so a member line cannot continue a class from another source.
    TClassInfo* current = nullptr;
    QString logical; // physical lines joined at a trailing backslash; keeps the first one's indentation
    int start = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        // A # starts a comment wherever it stands, quotes included, so a default value cannot
        // contain one. Cutting it before the backslash test allows a comment after a continuation
        // mark.
        if (hash >= 0)
            line.truncate(hash);
        // Errors name the line where the declaration begins, counted from 1, not the one where its
        // last continuation ends.
        if (logical.isEmpty())
            start = i + 1;
        const bool continues = line.trimmed().endsWith(QLatin1Char('\\'));
        // Trimming removes the indentation that marks a member line, so it is put back when the
        // physical line began with a space. For later pieces this has no effect, as they are
        // trimmed again when joined.
        if (continues)
            line = line.trimmed().chopped(1).prepend(
                lines[i].startsWith(QLatin1Char(' ')) ? QStringLiteral("  ") : QString());
        logical += logical.isEmpty() ? line : QLatin1Char(' ') + line.trimmed();
        if (continues)
            continue;
        if (!logical.trimmed().isEmpty()) {
            // A line without indentation closes the class before it. After an enum, say, an
            // indented line fails instead of landing in the class above the enum. Blank lines do
            // not get here and leave the class open.
            if (!logical.startsWith(QLatin1Char(' ')))
                current = nullptr;
            ParseLine(logical, source + QStringLiteral(" line ") + QString::number(start), current);
        }
        logical.clear();
    }
}

// Adds every text before resolving once, so the texts may refer to each other's types and parents
// in either direction. Only extend depends on their order.
void TSchema::AddAll(const std::vector<EmbeddedText>& texts) {
    for (const EmbeddedText& text : texts)
        Add(QString::fromLatin1(text.name), QString::fromUtf8(text.text));
    Resolve();
}

// Handles one logical line. A leading space, not a tab, makes it a member of current; otherwise
// its first word selects the declaration, and class, collection and extend set current for the
// lines that follow.
void TSchema::ParseLine(const QString& line, const QString& where, TClassInfo*& current) {
    const QString trimmed = line.trimmed();
    const bool member = line.startsWith(QLatin1Char(' '));
    if (member) {
        if (!current)
            Fail(where, QStringLiteral("property outside a class: ") + trimmed);
        if (trimmed.startsWith(QLatin1String("events:"))) {
            // Each word after "events:" becomes an ordinary property of the built-in type "event",
            // whose kind is Method.
            for (const QString& e : Words(QStringView(trimmed).sliced(7)))
                pendingProps_.push_back({current, e, QStringLiteral("event"), where, false, false, {}});
            return;
        }
        if (trimmed.startsWith(QLatin1String("open by "))) {
            current->openNamedBy = trimmed.mid(8).trimmed();
            return;
        }
        if (trimmed.startsWith(QLatin1String("default "))) {
            const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
            if (eq < 0)
                Fail(where, QStringLiteral("default without value: ") + trimmed);
            // For "default Width = 75" the = is at index 14, so the name is the six characters
            // from 8, trimmed to "Width", and the value text is " 75". The default is stored with
            // the class, not the property, so a class can give one for a property it inherits.
            pendingDefaults_.push_back(
                {current, trimmed.mid(8, eq - 8).trimmed(), trimmed.mid(eq + 1), where});
            return;
        }
        QString decl = trimmed;
        bool streamedOnly = false, subComponent = false;
        if (decl.startsWith(QLatin1String("stream "))) {
            streamedOnly = true;
            decl = decl.mid(7);
        } else if (decl.startsWith(QLatin1String("sub "))) {
            subComponent = true;
            decl = decl.mid(4);
        }
        // Zero is refused along with -1, since a colon in first place means the name is missing.
        const qsizetype colon = decl.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            Fail(where, QStringLiteral("expected 'Name: Type': ") + trimmed);
        const QStringList type = Words(QStringView(decl).sliced(colon + 1));
        QString since;
        // Only one word, or three with "since" in the middle, is accepted: "Foo: Integer since 12"
        // keeps "12" as text.
        if (type.size() == 3 && type[1] == QLatin1String("since"))
            since = type[2];
        else if (type.size() != 1)
            Fail(where, QStringLiteral("expected 'Name: Type' or 'Name: Type since Version': ") + trimmed);
        pendingProps_.push_back(
            {current, decl.left(colon).trimmed(), type.value(0), where, streamedOnly, subComponent, since});
        return;
    }

    const QString keyword = trimmed.section(QLatin1Char(' '), 0, 0);
    const QString rest = trimmed.section(QLatin1Char(' '), 1).trimmed();
    // Splits the rest of a declaration at the first separator and trims both halves. A missing
    // name fails here; an empty value passes and is left to the caller.
    const auto nameAndValue = [&](QChar sep) {
        const qsizetype at = rest.indexOf(sep);
        if (at <= 0)
            Fail(where, QStringLiteral("expected '%1' in: %2").arg(sep).arg(trimmed));
        return std::pair{rest.left(at).trimmed(), rest.mid(at + 1).trimmed()};
    };
    if (keyword == QLatin1String("enum")) {
        const auto [name, ids] = nameAndValue(QLatin1Char('='));
        TTypeInfo& t = NewType(name, TTypeKind::Enumeration, where);
        for (const QString& word : Words(ids)) {
            // "tbsWholeDropDown@12": an identifier that Delphi 12 added.
            const qsizetype at = word.indexOf(QLatin1Char('@'));
            // Refuses an @ with nothing before or after it. Words never returns an empty word, so
            // the -1 of a word without @ cannot equal size - 1.
            if (at == 0 || at == word.size() - 1)
                Fail(where, QStringLiteral("expected 'Ident' or 'Ident@Version': ") + word);
            // The position in idents is the identifier's ordinal, which Resolve uses for
            // constants, so the order in the schema text matters.
            t.idents.append(at < 0 ? word : word.left(at));
            if (at > 0)
                t.identSince.insert(support::AsciiLower(word.left(at)), word.mid(at + 1));
        }
    } else if (keyword == QLatin1String("set")) {
        const auto [name, element] = nameAndValue(QLatin1Char('='));
        pendingElements_.emplace_back(&NewType(name, TTypeKind::Set, where), element, where);
    } else if (keyword == QLatin1String("int")) {
        const auto [name, range] = nameAndValue(QLatin1Char('='));
        TTypeInfo& t = NewType(name, TTypeKind::Integer, where);
        const qsizetype dots = range.indexOf(QLatin1String(".."));
        // For "0..$FF" the dots are at index 1, so the left part gives 0 and the part from index 3
        // gives 255.
        if (dots < 0 || !ParseInteger(range.left(dots), t.minValue) ||
            !ParseInteger(range.mid(dots + 2), t.maxValue))
            Fail(where, QStringLiteral("expected 'min..max': ") + range);
    } else if (keyword == QLatin1String("hex")) {
        const auto [name, prefix] = nameAndValue(QLatin1Char('='));
        pendingHexPrefixes_.emplace_back(name, prefix, where);
    } else if (keyword == QLatin1String("consts")) {
        const auto [name, pairs] = nameAndValue(QLatin1Char(':'));
        pendingConsts_.emplace_back(name, Words(pairs), where);
    } else if (keyword == QLatin1String("alias")) {
        const auto [name, target] = nameAndValue(QLatin1Char('='));
        pendingAliases_.emplace_back(name, target, where);
    } else if (keyword == QLatin1String("class") || keyword == QLatin1String("collection")) {
        QString head = rest, item;
        if (keyword == QLatin1String("collection")) {
            // The item class is cut off first, so that in "collection TFoo: TBar of TItem" the
            // parent is read as "TBar" and not as "TBar of TItem".
            const qsizetype of = head.indexOf(QLatin1String(" of "));
            if (of < 0)
                Fail(where, QStringLiteral("collection without 'of ItemClass': ") + trimmed);
            item = head.mid(of + 4).trimmed();
            head = head.left(of);
        }
        const QString name = head.section(QLatin1Char(':'), 0, 0).trimmed();
        QString parent = head.section(QLatin1Char(':'), 1).trimmed();
        // Without a named parent a class hangs under a built-in one, and through it gets its role
        // in Resolve.
        if (parent.isEmpty())
            parent = keyword == QLatin1String("collection") ? QStringLiteral("TCollection")
                                                            : QStringLiteral("TPersistent");
        current = &NewClass(name, parent, where);
        if (!item.isEmpty())
            pendingItems_.emplace_back(current, item, where);
    } else if (keyword == QLatin1String("extend")) {
        // Unlike parents and item classes, the class is looked up at once, because the member
        // lines that follow need it. It must be declared above this line or in a text added
        // earlier.
        current = classIndex_.value(support::AsciiLower(rest), nullptr);
        if (!current)
            Fail(where, QStringLiteral("extend of unknown class ") + rest);
    } else {
        Fail(where, QStringLiteral("unknown declaration: ") + trimmed);
    }
}

// Links everything parked since the last call. The order counts: aliases come before any type
// lookup, parents before roles, and roles before properties, whose subcomponent check reads them.
void TSchema::Resolve() {
    for (auto& [alias, target, where] : pendingAliases_) {
        TTypeInfo* t = typeIndex_.value(support::AsciiLower(target), nullptr);
        if (!t)
            Fail(where, QStringLiteral("unknown type ") + target);
        // An alias is a second key for the same type object, so constants or a hex prefix given
        // under either name apply to both. Aliases are taken in order, so one may name an alias
        // declared before it. They enter only the type index; parents and item classes need the
        // real class name.
        typeIndex_.insert(support::AsciiLower(alias), t);
    }
    for (auto& [cls, parent, where] : pendingParents_) {
        cls->parent = FindClass(parent);
        if (!cls->parent)
            Fail(where, QStringLiteral("unknown class ") + parent);
    }
    for (TClassInfo& c : classes_) {
        const TClassInfo* root = &c;
        int depth = 0;
        // Counts ancestors and gives up at 100, so a cycle ends here instead of hanging the walks
        // below, which have no limit of their own. A genuine chain may have at most 99 ancestors.
        while (root->parent && ++depth < 100)
            root = root->parent;
        if (depth >= 100)
            Fail(c.name, QStringLiteral("class hierarchy has a cycle"));
        // The named classes must be listed because they have a parent themselves; a walk to the
        // very top would give everything the role of TPersistent. A class that meets none of them
        // takes the role of its topmost ancestor.
        for (const TClassInfo* p = &c; p; p = p->parent) // the nearest built-in root decides
            if (p->name == QLatin1String("TComponent") || p->name == QLatin1String("TCollection") ||
                p->name == QLatin1String("TCollectionItem") || p->name == QLatin1String("TStrings") ||
                !p->parent) {
                c.role = p->role;
                break;
            }
    }
    for (auto& [set, element, where] : pendingElements_) {
        // Elements are resolved through the type index, so an alias of an enumeration works too.
        set->elementType = FindType(element);
        if (!set->elementType || set->elementType->kind != TTypeKind::Enumeration)
            Fail(where, QStringLiteral("set of unknown enumeration ") + element);
    }
    for (auto& [coll, item, where] : pendingItems_) {
        coll->itemClass = FindClass(item);
        if (!coll->itemClass)
            Fail(where, QStringLiteral("unknown item class ") + item);
    }
    for (auto& [typeName, pairs, where] : pendingConsts_) {
        TTypeInfo* t = typeIndex_.value(support::AsciiLower(typeName), nullptr);
        const bool enumeration = t && t->kind == TTypeKind::Enumeration;
        if (!t || (t->kind != TTypeKind::Integer && t->kind != TTypeKind::Int64 && !enumeration))
            Fail(where, QStringLiteral("constants for unknown integer or enumeration type ") + typeName);
        for (const QString& pair : pairs) {
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            qint64 value = 0;
            // With identifiers a, b and c, the pair old=b stores 1 under "old". An unknown
            // identifier gives -1, which the next test turns into an error. The match is
            // case-sensitive, unlike the lookup of type names.
            if (enumeration && eq > 0)
                value = t->idents.indexOf(pair.mid(eq + 1)); // an older name of an identifier
            if (eq <= 0 || (enumeration ? value < 0 : !ParseInteger(pair.mid(eq + 1), value)))
                Fail(where, QStringLiteral("expected ident=value: ") + pair);
            t->constants.insert(support::AsciiLower(pair.left(eq)), value);
        }
    }
    for (auto& [typeName, prefix, where] : pendingHexPrefixes_) {
        TTypeInfo* t = typeIndex_.value(support::AsciiLower(typeName), nullptr);
        if (!t || (t->kind != TTypeKind::Integer && t->kind != TTypeKind::Int64))
            Fail(where, QStringLiteral("hex prefix for unknown integer type ") + typeName);
        t->hexPrefix = prefix;
    }
    for (const PendingProp& p : pendingProps_) {
        const TTypeInfo* type = FindType(p.typeName);
        if (!type)
            Fail(p.where, QStringLiteral("unknown type %1 of %2.%3").arg(p.typeName, p.owner->name, p.name));
        // A subcomponent must be of a class whose role is Component; enumerations, strings and
        // plain persistent classes are refused.
        if (p.subComponent && (!type->classInfo || type->classInfo->role != TClassRole::Component))
            Fail(p.where, QStringLiteral("subcomponent %1.%2 of a type that is no component class")
                              .arg(p.owner->name, p.name));
        p.owner->ownProps.push_back({p.name, type, p.streamedOnly, p.subComponent, p.since});
    }
    for (const PendingDefault& d : pendingDefaults_)
        d.owner->ownDefaults.emplace_back(d.name, ParseSchemaValue(d.valueText));
    // Property indexes, parents first so a class may redeclare an inherited property.
    std::vector<TClassInfo*> order;
    for (TClassInfo& c : classes_)
        order.push_back(&c);
    // The number of ancestors. A parent has exactly one fewer than its child, so sorting by it
    // puts each parent first; the stable sort keeps declaration order among equals.
    const auto depthOf = [](const TClassInfo* c) {
        int d = 0;
        for (; c->parent; c = c->parent)
            ++d;
        return d;
    };
    std::stable_sort(order.begin(), order.end(), [&](auto* a, auto* b) { return depthOf(a) < depthOf(b); });
    for (TClassInfo* c : order) {
        c->DropCaches();
        // Each class starts from a copy of its parent's finished index, and its own properties
        // then replace inherited entries of the same name. All classes are rebuilt, not just the
        // new ones, because extend may have added a property to an ancestor and the entries point
        // into ownProps.
        c->allProps_ = c->parent ? c->parent->allProps_ : decltype(c->allProps_){};
        for (const TPropInfo& p : c->ownProps)
            c->allProps_.insert(TPropName{p.name}, &p);
    }
    // Resolve appends to ownProps and ownDefaults, so entries left here would be added a second
    // time by the next call.
    pendingProps_.clear();
    pendingDefaults_.clear();
    pendingParents_.clear();
    pendingElements_.clear();
    pendingItems_.clear();
    pendingAliases_.clear();
    pendingConsts_.clear();
    pendingHexPrefixes_.clear();
}

// Finds a type by name or alias, built-in types and classes included; nullptr when there is none.
const TTypeInfo* TSchema::FindType(const QString& name) const {
    return typeIndex_.value(support::AsciiLower(name), nullptr);
}

// Finds a class by its declared name only, as aliases are not in this index; nullptr when there is
// none.
const TClassInfo* TSchema::FindClass(const QString& name) const {
    return classIndex_.value(support::AsciiLower(name), nullptr);
}

// Lists the classes in order of declaration, built-in ones first. The pointers refer to the
// schema's own records, so they must not outlive it.
std::vector<const TClassInfo*> TSchema::Classes() const {
    std::vector<const TClassInfo*> result;
    for (const TClassInfo& c : classes_)
        result.push_back(&c);
    return result;
}

} // namespace classlib
