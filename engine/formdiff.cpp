#include "engine/formdiff.h"

#include "engine/formcreation.h"
#include "engine/formlists.h"
#include "engine/formoutline.h"
#include "engine/formtext.h"
#include "engine/inheritance.h"
#include "engine/pipeline.h"

#include <QHash>
#include <algorithm>
#include <optional>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qsizetype kShownBinaryDigits = 32;

// ---- Values, brought to one form ------------------------------------------------------------

// The string items of a value made of string literals: "'a' + 'b'" is one item "ab"; "( 'a' 'b' )"
// two. Nothing for a value that is not made of strings alone.
std::optional<QStringList> StringItems(const QString& text) {
    QStringList items;
    QString current;
    bool inItem = false, joined = false, gap = false;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto close = [&] {
        if (inItem)
            items.append(current);
        current.clear();
        inItem = false;
    };
    while (i < n && text[i].isSpace())
        ++i;
    const bool list = i < n && text[i] == u'(';
    if (list)
        ++i;
    bool ended = false;
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            gap = true;
            ++i;
        } else if (ended) {
            return std::nullopt;
        } else if (c == u'+') {
            if (!inItem)
                return std::nullopt;
            joined = true;
            ++i;
        } else if (c == u')' && list) {
            ended = true;
            ++i;
        } else if (c == u'\'' || c == u'#') {
            if (inItem && gap && !joined) {
                if (!list)
                    return std::nullopt;
                close();
            }
            inItem = true;
            joined = gap = false;
            if (c == u'\'') {
                for (++i;; ++i) {
                    if (i >= n)
                        return std::nullopt;
                    if (text[i] == u'\'') {
                        if (i + 1 < n && text[i + 1] == u'\'') {
                            current += u'\'';
                            ++i;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    current += text[i];
                }
            } else {
                qsizetype j = i + 1;
                const bool hex = j < n && text[j] == u'$';
                if (hex)
                    ++j;
                const qsizetype start = j;
                while (j < n && (hex ? isxdigit(text[j].unicode()) != 0 : text[j].isDigit()))
                    ++j;
                bool ok = false;
                const uint code = text.mid(start, j - start).toUInt(&ok, hex ? 16 : 10);
                if (!ok)
                    return std::nullopt;
                current += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
                i = j;
            }
        } else {
            return std::nullopt;
        }
    }
    // A list whose ")" stands on a line of its own at the property's indentation, as some converters
    // write it, ends with the value's lines all the same.
    if (joined)
        return std::nullopt;
    close();
    if (!list && items.size() != 1)
        return std::nullopt;
    return items;
}

QString Quoted(const QString& value);
QString ScalarKey(const QString& simple);

// The items of a list from at (after its "(") to its ")" or the text's end, each as compared (keys)
// and as the text writes it (shown); at ends after the ")". A list inside is one item.
void ListItems(const QString& text, qsizetype& at, QStringList& keys, QStringList& shown) {
    const qsizetype n = text.size();
    while (at < n) {
        while (at < n && text[at].isSpace())
            ++at;
        if (at >= n)
            break;
        const QChar c = text[at];
        if (c == u')') {
            ++at;
            break;
        }
        if (c == u'(') {
            ++at;
            QStringList innerKeys, innerShown;
            ListItems(text, at, innerKeys, innerShown);
            keys.append(u"("_s + innerKeys.join(u'\n') + u')');
            shown.append(u"("_s + innerShown.join(u' ') + u')');
            continue;
        }
        const qsizetype start = at;
        bool quoted = false;
        // A string runs over quotes, "#13" codes and "+" joins; anything else to a blank or a paren.
        while (at < n && (quoted || (!text[at].isSpace() && text[at] != u'(' && text[at] != u')'))) {
            if (text[at] == u'\'')
                quoted = !quoted;
            ++at;
        }
        const QString item = text.mid(start, at - start);
        const std::optional<QStringList> string = StringItems(item);
        if (string && string->size() == 1) {
            keys.append(Quoted(string->front()));
            shown.append(Quoted(string->front()));
        } else {
            keys.append(ScalarKey(item));
            shown.append(item);
        }
    }
}

// A string as the form text writes it: quoted, control characters as "#13".
QString Quoted(const QString& value) {
    QString out;
    bool open = false;
    for (const QChar c : value) {
        if (c.unicode() < 32) {
            if (open)
                out += u'\'';
            open = false;
            out += u'#' + QString::number(c.unicode());
            continue;
        }
        if (!open)
            out += u'\'';
        open = true;
        out += c == u'\'' ? u"''"_s : QString(c);
    }
    if (open || out.isEmpty())
        out += out.isEmpty() ? u"''"_s : u"'"_s;
    return out;
}

struct Value;
struct Property {
    QString name;
    std::vector<Value> values; // one; a vector only so that Value may hold properties
};
using Properties = std::vector<Property>;

struct Value {
    enum class Kind { Scalar, Strings, Binary, Collection } kind = Kind::Scalar;
    QString key;                        // what is compared
    QString shown;                      // what is printed
    QStringList items;                  // Strings: the items, compared
    QStringList shownItems;             // and as printed
    std::vector<Properties> collection; // Collection: each item's properties
};

bool IsLayoutOnly(const QString& name) {
    // The size a control had before its alignment took over, rewritten by the IDE at every save.
    return name.startsWith(u"Explicit"_s, Qt::CaseInsensitive);
}

Properties PropertiesOf(const std::vector<OutlineProperty>& properties, const QStringList& lines);

// What a value that is no string is compared as: a number by its value, a set by its members, a
// name in any case (Pascal's are the same in every case).
QString ScalarKey(const QString& simple) {
    if (simple.startsWith(u'\'') || simple.startsWith(u'#'))
        return simple; // a string the reading could not take apart: as it is
    bool number = false;
    const double figure = simple.toDouble(&number);
    if (number)
        return QString::number(figure, 'g', 15);
    if (simple.startsWith(u'[') && simple.endsWith(u']')) {
        QStringList members = simple.mid(1, simple.size() - 2).toLower().split(u',', Qt::SkipEmptyParts);
        for (QString& member : members)
            member = member.trimmed();
        members.sort();
        return u"["_s + members.join(u',') + u']';
    }
    return simple.toLower();
}

// The items of a collection whose property line is at index line, its value over lines up to end.
std::vector<Properties> CollectionItems(const QStringList& lines, int line, int end) {
    std::vector<Properties> items;
    int indent = -1;
    QStringList item;
    bool open = false;
    for (int i = line + 1; i < end; ++i) {
        const QString& text = lines[i];
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (indent < 0)
            indent = LeadingBlanks(text);
        const bool ours = LeadingBlanks(text) <= indent;
        if (ours && trimmed.startsWith(u"item"_s)) {
            open = true;
            item = {u"object Item: TCollectionItem"_s};
        } else if (ours && (trimmed == u"end"_s || trimmed == u"end>"_s) && open) {
            item.append(u"end"_s);
            const std::vector<OutlineObject> outline = BuildFormOutline(item);
            items.push_back(outline.empty() ? Properties{} : PropertiesOf(outline.front().properties, item));
            open = false;
        } else if (open) {
            item.append(text);
        }
    }
    return items;
}

Value ValueOf(const OutlineProperty& property, const QStringList& lines) {
    Value value;
    const QString whole = (QStringList{property.value} + property.more).join(u'\n');
    // Binary data on one line ("{0754}") is binary data all the same.
    const bool binary = property.kind == OutlineProperty::Kind::Binary ||
                        (property.value.startsWith(u'{') && property.value.endsWith(u'}'));
    switch (binary ? OutlineProperty::Kind::Binary : property.kind) {
    case OutlineProperty::Kind::Binary: {
        value.kind = Value::Kind::Binary;
        for (const QChar c : whole)
            if (isxdigit(c.unicode()))
                value.key += c.toUpper();
        // Short data as the text writes it, longer data by its size.
        value.shown = value.key.size() <= kShownBinaryDigits
                          ? u"{"_s + value.key + u'}'
                          : u"{"_s + QString::number(value.key.size() / 2) + u" bytes}"_s;
        return value;
    }
    case OutlineProperty::Kind::Collection:
        value.kind = Value::Kind::Collection;
        value.collection =
            CollectionItems(lines, property.line, property.line + 1 + int(property.more.size()));
        value.shown = u"<"_s + QString::number(value.collection.size()) + u" items>"_s;
        return value;
    case OutlineProperty::Kind::Strings: {
        value.kind = Value::Kind::Strings;
        if (const std::optional<QStringList> items = StringItems(whole)) {
            for (const QString& item : *items)
                value.shownItems.append(Quoted(item));
            value.items = value.shownItems;
        } else {
            // A list of numbers, names, strings and lists ("( 105.8 1899.7)", "( 'a' True ())"): item
            // by item too.
            qsizetype at = whole.indexOf(u'(') + 1;
            ListItems(whole, at, value.items, value.shownItems);
        }
        value.shown = u"("_s + value.shownItems.join(u' ') + u')';
        value.key = u"("_s + value.items.join(u'\n') + u')';
        return value;
    }
    default:
        if (const std::optional<QStringList> items = StringItems(whole); items && items->size() == 1) {
            value.shown = value.key = Quoted(items->front());
            return value;
        }
        break;
    }
    value.shown = whole.simplified();
    value.key = ScalarKey(value.shown);
    return value;
}

Properties PropertiesOf(const std::vector<OutlineProperty>& properties, const QStringList& lines) {
    Properties out;
    for (const OutlineProperty& property : properties) {
        if (IsLayoutOnly(property.name))
            continue;
        Property own{property.name, {ValueOf(property, lines)}};
        // A later line of the same name wins, as the reader takes it.
        auto same = std::find_if(out.begin(), out.end(), [&](const Property& p) {
            return p.name.compare(own.name, Qt::CaseInsensitive) == 0;
        });
        if (same != out.end())
            *same = std::move(own);
        else
            out.push_back(std::move(own));
    }
    return out;
}

// ---- Comparing ------------------------------------------------------------------------------

// The old name in an old value read as the new name: a renamed object's handlers often follow it.
struct Renaming {
    QString from, to;
};

bool SameKey(QString oldKey, const QString& newKey, const Renaming* renaming) {
    if (oldKey == newKey)
        return true;
    if (!renaming || renaming->from.isEmpty())
        return false;
    return oldKey.replace(renaming->from, renaming->to, Qt::CaseInsensitive)
               .compare(newKey, Qt::CaseInsensitive) == 0;
}

// The longest common subsequence of a and b as pairs of indexes.
// Beyond this many cells the lists between their common start and end are paired by place.
constexpr qint64 kMaxCommonCells = 4'000'000;

std::vector<std::pair<int, int>> CommonItems(const QStringList& a, const QStringList& b) {
    std::vector<std::pair<int, int>> pairs;
    int start = 0, endA = int(a.size()), endB = int(b.size());
    while (start < endA && start < endB && a[start] == b[start]) {
        pairs.emplace_back(start, start);
        ++start;
    }
    std::vector<std::pair<int, int>> tail;
    while (endA > start && endB > start && a[endA - 1] == b[endB - 1])
        tail.emplace_back(--endA, --endB);
    const int n = endA - start, m = endB - start;
    if (qint64(n + 1) * (m + 1) <= kMaxCommonCells) {
        std::vector<int> length(size_t(n + 1) * size_t(m + 1), 0);
        const auto cell = [&](int i, int j) -> int& { return length[size_t(i) * size_t(m + 1) + size_t(j)]; };
        for (int i = n - 1; i >= 0; --i)
            for (int j = m - 1; j >= 0; --j)
                cell(i, j) = a[start + i] == b[start + j] ? cell(i + 1, j + 1) + 1
                                                          : std::max(cell(i + 1, j), cell(i, j + 1));
        for (int i = 0, j = 0; i < n && j < m;) {
            if (a[start + i] == b[start + j])
                pairs.emplace_back(start + i++, start + j++);
            else if (cell(i + 1, j) >= cell(i, j + 1))
                ++i;
            else
                ++j;
        }
    }
    pairs.insert(pairs.end(), tail.rbegin(), tail.rend());
    return pairs;
}

QString ItemName(const QString& name, int index) {
    return name + u'[' + QString::number(index) + u']';
}

// A string list item by item: the lines between two kept ones are changed pairwise, the rest
// added or removed.
void DiffItems(const QString& name, const Value& va, const Value& vb, std::vector<PropertyChange>& out) {
    const QStringList& a = va.items;
    const QStringList& b = vb.items;
    std::vector<std::pair<int, int>> kept = CommonItems(a, b);
    kept.emplace_back(int(a.size()), int(b.size()));
    int i = 0, j = 0;
    for (const auto& [ki, kj] : kept) {
        for (; i < ki && j < kj; ++i, ++j)
            out.push_back(
                {PropertyChange::Kind::Changed, ItemName(name, j), va.shownItems[i], vb.shownItems[j]});
        for (; i < ki; ++i)
            out.push_back({PropertyChange::Kind::Removed, ItemName(name, i), va.shownItems[i], {}});
        for (; j < kj; ++j)
            out.push_back({PropertyChange::Kind::Added, ItemName(name, j), {}, vb.shownItems[j]});
        i = ki + 1;
        j = kj + 1;
    }
}

QString ItemSummary(const Properties& item) {
    QStringList parts;
    for (const Property& property : item)
        parts.append(property.name + u" = "_s + property.values.front().shown);
    return u"item("_s + parts.join(u", "_s) + u')';
}

void DiffProperties(const Properties& a, const Properties& b, const QString& prefix,
                    std::vector<PropertyChange>& out, const Renaming* renaming = nullptr);

void DiffValues(const QString& name, const Value& a, const Value& b, std::vector<PropertyChange>& out,
                const Renaming* renaming) {
    if (a.kind == Value::Kind::Collection && b.kind == Value::Kind::Collection) {
        const size_t common = std::min(a.collection.size(), b.collection.size());
        for (size_t i = 0; i < common; ++i)
            DiffProperties(a.collection[i], b.collection[i], ItemName(name, int(i)) + u'.', out, renaming);
        for (size_t i = common; i < a.collection.size(); ++i)
            out.push_back(
                {PropertyChange::Kind::Removed, ItemName(name, int(i)), ItemSummary(a.collection[i]), {}});
        for (size_t i = common; i < b.collection.size(); ++i)
            out.push_back(
                {PropertyChange::Kind::Added, ItemName(name, int(i)), {}, ItemSummary(b.collection[i])});
        return;
    }
    if (SameKey(a.key, b.key, renaming))
        return;
    if (a.kind == Value::Kind::Strings && b.kind == Value::Kind::Strings) {
        DiffItems(name, a, b, out);
        return;
    }
    out.push_back({PropertyChange::Kind::Changed, name, a.shown, b.shown});
}

const Property* Find(const Properties& properties, const QString& name) {
    for (const Property& property : properties)
        if (property.name.compare(name, Qt::CaseInsensitive) == 0)
            return &property;
    return nullptr;
}

void DiffProperties(const Properties& a, const Properties& b, const QString& prefix,
                    std::vector<PropertyChange>& out, const Renaming* renaming) {
    for (const Property& property : b) {
        const Property* old = Find(a, property.name);
        if (!old)
            out.push_back(
                {PropertyChange::Kind::Added, prefix + property.name, {}, property.values.front().shown});
        else
            DiffValues(prefix + property.name, old->values.front(), property.values.front(), out, renaming);
    }
    for (const Property& property : a)
        if (!Find(b, property.name))
            out.push_back(
                {PropertyChange::Kind::Removed, prefix + property.name, property.values.front().shown, {}});
}

// Pairs of a gone and a come object compared at most for renames.
constexpr qint64 kMaxRenameComparisons = 200'000;

// ---- Objects ----------------------------------------------------------------------------------

struct Side {
    QStringList lines;
    std::vector<OutlineObject> outline;
    std::vector<Properties> properties;
    std::vector<QString> keys;
    std::vector<int> match; // the other side's object, or -1
    std::vector<int> place; // among its parent's children, from 1
};

Side Read(const classlib::TStringList& text) {
    Side side;
    for (int i = 0; i < text.Count(); ++i)
        side.lines.append(text[i]);
    side.outline = BuildFormOutline(side.lines);
    QHash<QString, int> used;
    QHash<int, int> children; // parent -> children so far
    QHash<QString, int> unnamed;
    for (size_t i = 0; i < side.outline.size(); ++i) {
        const OutlineObject& object = side.outline[i];
        side.properties.push_back(PropertiesOf(object.properties, side.lines));
        side.place.push_back(++children[object.parent]);
        const QString parentKey = object.parent < 0 ? QString() : side.keys[size_t(object.parent)];
        QString key;
        if (object.parent < 0) {
            key = u"\x01root"_s;
        } else if (object.name.isEmpty()) {
            // An unnamed object (a collection's stand-in, an FMX style object) is known by its place.
            const QString base = parentKey + u'/' + object.className.toLower();
            key = base + u'#' + QString::number(unnamed[base]++);
        } else {
            key = object.name.toLower();
            // The same name twice: objects of two frames, told apart by their parents.
            if (used.contains(key))
                key = parentKey + u'.' + key;
        }
        used.insert(key, int(i));
        side.keys.push_back(key);
    }
    side.match.assign(side.outline.size(), -1);
    return side;
}

QString NameOf(const Side& side, int index) {
    if (index < 0)
        return {};
    const OutlineObject& object = side.outline[size_t(index)];
    return object.name.isEmpty() ? object.className : object.name;
}

// The objects of children that keep their order: the longest increasing run of their new places.
std::vector<bool> KeptOrder(const std::vector<int>& newPlaces) {
    // Patience: tails[k] is the index ending the best run of length k + 1 found so far.
    const size_t n = newPlaces.size();
    std::vector<int> tails, before(n, -1);
    for (size_t i = 0; i < n; ++i) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), newPlaces[i], [&](int index, int place) {
            return newPlaces[size_t(index)] < place;
        });
        if (at != tails.begin())
            before[i] = *(at - 1);
        if (at == tails.end())
            tails.push_back(int(i));
        else
            *at = int(i);
    }
    std::vector<bool> kept(n, false);
    for (int at = tails.empty() ? -1 : tails.back(); at >= 0; at = before[size_t(at)])
        kept[size_t(at)] = true;
    return kept;
}

} // namespace

FormDiff DiffFormTexts(const classlib::TStringList& oldText, const classlib::TStringList& newText) {
    Side a = Read(oldText);
    Side b = Read(newText);
    FormDiff diff;
    QHash<QString, int> oldByKey;
    for (size_t i = 0; i < a.keys.size(); ++i)
        oldByKey.insert(a.keys[i], int(i));
    for (size_t j = 0; j < b.keys.size(); ++j) {
        const int i = oldByKey.value(b.keys[j], -1);
        if (i >= 0 && a.match[size_t(i)] < 0) {
            a.match[size_t(i)] = int(j);
            b.match[j] = i;
        }
    }
    // Renamed: an object gone and one come of the same class whose properties are the same, the
    // old name read as the new one.
    std::vector<bool> renamed(b.outline.size(), false);
    std::vector<size_t> gone; // the old objects not matched
    for (size_t i = 0; i < a.outline.size(); ++i)
        if (a.match[i] < 0)
            gone.push_back(i);
    qint64 comparisons = 0; // a form renamed throughout is not compared pair by pair forever
    for (size_t j = 0; j < b.outline.size() && !gone.empty(); ++j) {
        if (b.match[j] >= 0)
            continue;
        for (const size_t i : gone) {
            if (++comparisons > kMaxRenameComparisons)
                break;
            if (a.match[i] >= 0 ||
                a.outline[i].className.compare(b.outline[j].className, Qt::CaseInsensitive) != 0 ||
                a.outline[i].name.isEmpty() || b.outline[j].name.isEmpty())
                continue;
            std::vector<PropertyChange> changes;
            const Renaming renaming{a.outline[i].name, b.outline[j].name};
            DiffProperties(a.properties[i], b.properties[j], {}, changes, &renaming);
            if (changes.empty()) {
                a.match[i] = int(j);
                b.match[j] = int(i);
                renamed[j] = true;
                break;
            }
        }
    }
    // Reordered: among the children a parent has in both versions, those out of their old order.
    std::vector<bool> reordered(b.outline.size(), false);
    std::vector<std::vector<int>> kept(a.outline.size()); // by old parent: its children kept, old order
    for (size_t i = 0; i < a.outline.size(); ++i) {
        const int j = a.match[i];
        const int parent = a.outline[i].parent;
        if (j < 0 || parent < 0)
            continue;
        const int newParent = b.outline[size_t(j)].parent;
        if (newParent >= 0 && b.match[size_t(newParent)] == parent)
            kept[size_t(parent)].push_back(j);
    }
    for (const std::vector<int>& children : kept) {
        std::vector<int> newPlaces;
        for (const int j : children)
            newPlaces.push_back(b.place[size_t(j)]);
        const std::vector<bool> inOrder = KeptOrder(newPlaces);
        for (size_t k = 0; k < children.size(); ++k)
            reordered[size_t(children[k])] = !inOrder[k];
    }

    auto parentName = [](const Side& side, int index) {
        return NameOf(side, side.outline[size_t(index)].parent);
    };
    for (size_t j = 0; j < b.outline.size(); ++j) {
        ObjectChange change;
        const OutlineObject& object = b.outline[j];
        change.newName = NameOf(b, int(j));
        change.className = object.className;
        change.newObject = int(j);
        change.newParent = parentName(b, int(j));
        change.newPlace = b.place[j];
        const int i = b.match[j];
        if (i < 0) {
            change.added = true;
            for (const Property& property : b.properties[j])
                change.properties.push_back(
                    {PropertyChange::Kind::Added, property.name, {}, property.values.front().shown});
            diff.objects.push_back(std::move(change));
            continue;
        }
        change.oldObject = i;
        change.oldName = NameOf(a, i);
        change.oldParent = parentName(a, i);
        change.oldPlace = a.place[size_t(i)];
        change.renamed = renamed[j] || (object.parent < 0 && change.oldName != change.newName);
        if (object.parent >= 0) {
            const int oldParent = a.outline[size_t(i)].parent;
            change.moved = b.match[size_t(object.parent)] != oldParent;
            change.reordered = !change.moved && reordered[j];
        }
        const QString& oldClass = a.outline[size_t(i)].className;
        if (oldClass.compare(object.className, Qt::CaseInsensitive) != 0)
            change.properties.push_back(
                {PropertyChange::Kind::Changed, u"class"_s, oldClass, object.className});
        DiffProperties(a.properties[size_t(i)], b.properties[j], {}, change.properties);
        if (change.renamed || change.moved || change.reordered || !change.properties.empty())
            diff.objects.push_back(std::move(change));
    }
    for (size_t i = 0; i < a.outline.size(); ++i) {
        if (a.match[i] >= 0)
            continue;
        ObjectChange change;
        change.removed = true;
        change.oldName = NameOf(a, int(i));
        change.className = a.outline[i].className;
        change.oldObject = int(i);
        change.oldParent = parentName(a, int(i));
        change.oldPlace = a.place[i];
        diff.objects.push_back(std::move(change));
    }
    return diff;
}

QStringList FormatFormDiff(const FormDiff& diff) {
    QStringList lines;
    for (const ObjectChange& change : diff.objects) {
        QString line;
        if (change.added) {
            line = u"added   "_s + change.newName + u": "_s + change.className;
            if (!change.newParent.isEmpty())
                line += u" in "_s + change.newParent;
        } else if (change.removed) {
            line = u"removed "_s + change.oldName + u": "_s + change.className;
            if (!change.oldParent.isEmpty())
                line += u" from "_s + change.oldParent;
        } else {
            // The word says the largest change; what else changed follows it.
            const QLatin1StringView word = change.renamed                     ? "renamed "_L1
                                           : change.moved || change.reordered ? "moved   "_L1
                                                                              : "changed "_L1;
            line = word + (change.renamed ? change.oldName + u" -> "_s : QString()) + change.newName +
                   u": "_s + change.className;
            const QString moved = change.renamed ? u", moved"_s : QString();
            if (change.moved)
                line += moved + u" from "_s + change.oldParent + u" to "_s + change.newParent;
            else if (change.reordered)
                line += moved + u" in "_s + change.newParent + u" from place "_s +
                        QString::number(change.oldPlace) + u" to "_s + QString::number(change.newPlace);
        }
        lines.append(line);
        if (change.added) {
            // What the new object is set to, as its text gives it.
            for (const PropertyChange& property : change.properties)
                lines.append(u"    "_s + property.name + u" = "_s + property.newValue);
            continue;
        }
        for (const PropertyChange& property : change.properties) {
            switch (property.kind) {
            case PropertyChange::Kind::Added:
                lines.append(u"  + "_s + property.name + u" = "_s + property.newValue);
                break;
            case PropertyChange::Kind::Removed:
                lines.append(u"  - "_s + property.name + u" = "_s + property.oldValue);
                break;
            case PropertyChange::Kind::Changed:
                lines.append(u"  "_s + property.name + u": "_s + property.oldValue + u" -> "_s +
                             property.newValue);
                break;
            }
        }
    }
    return lines;
}

classlib::TStringList ReadComparedForm(const Dialect& dialect, const QString& fileName, bool inherit,
                                       const QByteArray* bytes) {
    classlib::TStringList text;
    FormLists lists(dialect);
    lists.Inherit = inherit;
    if (bytes)
        lists.FormBytes = *bytes;
    ReadDialectFormText(lists, fileName, text); // a FireMonkey platform view with its master
    // A non-form is an error rather than a form against which the whole other counts as added.
    RefuseNonForm(text);
    return text;
}

} // namespace engine
