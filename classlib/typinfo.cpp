/*
 * Answers name look-ups on the schema's types and classes, ignoring letter case in nearly all of
 * them. FindProp reads a table that already includes inherited properties, while the published
 * list and the defaults are collected on first use by FillCaches and shared by later calls.
 * DropCaches empties both so that the next request builds them again.
 */
#include "classlib/typinfo.h"

#include "support/texthelpers.h"

#include <algorithm>

namespace classlib {

int TTypeInfo::IdentOrdinal(const QString& ident) const {
    for (int i = 0; i < idents.size(); ++i)
        if (idents[i].compare(ident, Qt::CaseInsensitive) == 0)
            return i;
    const auto it = constants.constFind(support::AsciiLower(ident));
    return it == constants.constEnd() ? -1 : int(*it);
}

// A named constant wins over the hex form. With prefix "x", "xFF1F2F3F" gives 4280233791; "x"
// alone fails, and so do more than 16 digits, which would not fit 64 bits. Use value only when the
// result is true, because a failed parse also writes to it.
bool TTypeInfo::ConstantValue(const QString& ident, qint64& value) const {
    const auto it = constants.constFind(support::AsciiLower(ident));
    if (it != constants.constEnd()) {
        value = *it;
        return true;
    }
    if (hexPrefix.isEmpty() || !ident.startsWith(hexPrefix, Qt::CaseInsensitive) ||
        ident.size() == hexPrefix.size() || ident.size() > hexPrefix.size() + 16)
        return false;
    bool ok = false;
    value = qint64(QStringView(ident).sliced(hexPrefix.size()).toULongLong(&ok, 16));
    return ok;
}

QString TTypeInfo::IdentSince(const QString& ident) const {
    if (identSince.isEmpty())
        return {};
    const int ordinal = IdentOrdinal(ident);
    // Going through the ordinal turns an older name into the current one, which is the key of
    // identSince.
    return ordinal < 0 ? QString() : identSince.value(support::AsciiLower(idents[ordinal]));
}

// Keys that compare equal must hash alike, so A to Z are folded here: "Top" and "TOP" both give
// 204402 with seed 0.
size_t qHash(const TPropName& key, size_t seed) noexcept {
    size_t h = seed ^ size_t(key.text.size());
    for (const QChar c : key.text) {
        const char16_t u = c.unicode();
        h = h * 31 + (u >= u'A' && u <= u'Z' ? u + 32 : u);
    }
    return h;
}

const TPropInfo* TClassInfo::FindProp(const QString& propName) const {
    return allProps_.value(TPropName{propName}, nullptr);
}

void TClassInfo::FillCaches() const {
    if (cached_.load(std::memory_order_acquire))
        return;
    const std::lock_guard lock(cacheMutex_);
    // Another thread may have filled the caches while this one waited for the lock; filling again
    // would list each property twice.
    if (cached_.load(std::memory_order_relaxed))
        return;
    for (const TPropInfo* p : allProps_)
        if (!p->streamedOnly)
            published_.push_back(p);
    std::sort(published_.begin(), published_.end(),
              [](const TPropInfo* a, const TPropInfo* b) { return a->name < b->name; });
    // Walking from this class to the root and keeping the first hit lets the nearest class win.
    // The pointers lead into ownDefaults, so changing those vectors calls for DropCaches.
    for (const TClassInfo* c = this; c; c = c->parent)
        for (const auto& [prop, value] : c->ownDefaults)
            if (const TPropName key{prop}; !defaults_.contains(key))
                defaults_.insert(key, &value);
    // Stored last: a thread that reads true without the lock then sees both containers complete.
    cached_.store(true, std::memory_order_release);
}

void TClassInfo::DropCaches() {
    const std::lock_guard lock(cacheMutex_);
    published_.clear();
    defaults_.clear();
    cached_.store(false, std::memory_order_release);
}

const std::vector<const TPropInfo*>& TClassInfo::PublishedProps() const {
    FillCaches();
    return published_;
}

bool TClassInfo::InheritsFrom(const QString& className) const {
    for (const TClassInfo* c = this; c; c = c->parent)
        if (c->name.compare(className, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TClassInfo::PublishesEvent(const QString& eventName) const {
    const TPropInfo* p = FindProp(eventName);
    // FindProp ignores case, so the last comparison insists on the exact spelling: "onclick" does
    // not match OnClick.
    return p && !p->streamedOnly && p->type->kind == TTypeKind::Method && p->name == eventName;
}

const TValue* TClassInfo::DefaultOf(const QString& propName) const {
    FillCaches();
    return defaults_.value(TPropName{propName}, nullptr);
}

} // namespace classlib
