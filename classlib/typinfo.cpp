/*
 * Answers lookups on the type and class data. Names match without regard to case, through
 * lower-case hash keys or direct comparison, except where PublishesEvent asks for the exact
 * spelling. FindProp uses a table that already includes inherited properties, while InheritsFrom
 * and DefaultOf walk the parent chain.
 */
#include "classlib/typinfo.h"

#include "support/texthelpers.h"

#include <algorithm>

namespace classlib {

// Current identifiers win over the older names in constants.
int TTypeInfo::IdentOrdinal(const QString& ident) const {
    for (int i = 0; i < idents.size(); ++i)
        if (idents[i].compare(ident, Qt::CaseInsensitive) == 0)
            return i;
    const auto it = constants.constFind(support::AsciiLower(ident));
    return it == constants.constEnd() ? -1 : int(*it);
}

bool TTypeInfo::ConstantValue(const QString& ident, qint64& value) const {
    const auto it = constants.constFind(support::AsciiLower(ident));
    if (it != constants.constEnd()) {
        value = *it;
        return true;
    }
    // At least one digit and at most 16, as many as 64 bits hold. With prefix x, xFF gives 255; 16
    // digits with the top bit set give a negative value.
    if (hexPrefix.isEmpty() || !ident.startsWith(hexPrefix, Qt::CaseInsensitive) ||
        ident.size() == hexPrefix.size() || ident.size() > hexPrefix.size() + 16)
        return false;
    bool ok = false;
    value = qint64(QStringView(ident).sliced(hexPrefix.size()).toULongLong(&ok, 16));
    return ok;
}

const TPropInfo* TClassInfo::FindProp(const QString& propName) const {
    return allProps_.value(support::AsciiLower(propName), nullptr);
}

std::vector<const TPropInfo*> TClassInfo::PublishedProps() const {
    std::vector<const TPropInfo*> result;
    for (const TPropInfo* p : allProps_)
        if (!p->streamedOnly)
            result.push_back(p);
    // The hash has no fixed order; sorting makes the result repeatable.
    std::sort(result.begin(), result.end(),
              [](const TPropInfo* a, const TPropInfo* b) { return a->name < b->name; });
    return result;
}

// A class counts as inheriting from itself.
bool TClassInfo::InheritsFrom(const QString& className) const {
    for (const TClassInfo* c = this; c; c = c->parent)
        if (c->name.compare(className, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TClassInfo::PublishesEvent(const QString& eventName) const {
    const TPropInfo* p = FindProp(eventName);
    return p && !p->streamedOnly && p->type->kind == TTypeKind::Method && p->name == eventName;
}

// The pointer leads into the class's own list, so it holds only while that list is unchanged.
const TValue* TClassInfo::DefaultOf(const QString& propName) const {
    for (const TClassInfo* c = this; c; c = c->parent)
        for (const auto& [prop, value] : c->ownDefaults)
            if (prop.compare(propName, Qt::CaseInsensitive) == 0)
                return &value;
    return nullptr;
}

} // namespace classlib
