/*
 * Keeps text entries with their integers in one vector, in the order given or sorted by
 * CompareText. While the list is sorted, Find supplies both lookups and insertion places, so the
 * entries must stay in CompareText order: inserting at a chosen index and replacing a text are
 * refused, and Assign sorts what it copies. SetText feeds its lines through Add and so follows the
 * same sorting and duplicate rules.
 */
#include "classlib/stringlist.h"

#include "classlib/errors.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace classlib {

namespace {

QCollator MakeCollator() {
    // The C locale would make the collator compare code units; keep a real collation there too.
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as characters, so "item10" sorts before "item2".
    collator.setNumericMode(false);
    return collator;
}

} // namespace

int TStringList::CompareText(const QString& a, const QString& b) {
    // Built once per thread at the first comparison; a later change of the system locale does not
    // reach it, which keeps the order of sorted lists stable.
    thread_local const QCollator collator = MakeCollator();
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return 0;
    return collator.compare(a, b);
}

void TStringList::SetString(int index, const QString& text) {
    if (sorted_)
        throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
    items_[size_t(index)].text = text;
}

int TStringList::AddObject(const QString& text, qintptr object) {
    return AddObject(QString(text), object);
}

// Unsorted, the entry goes to the end. Sorted, Find sets index to the insertion place even when it
// returns false, and dupAccept falls through to insert in front of the match.
int TStringList::AddObject(QString&& text, qintptr object) {
    int index = Count();
    if (sorted_ && Find(text, index)) {
        if (duplicates_ == dupIgnore)
            return index;
        if (duplicates_ == dupError)
            throw EStringListError(QStringLiteral("String list does not allow duplicates"));
    }
    items_.insert(items_.begin() + index, Item{std::move(text), object});
    return index;
}

void TStringList::InsertObject(int index, const QString& text, qintptr object) {
    if (sorted_)
        throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
    if (index < 0 || index > Count())
        throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    items_.insert(items_.begin() + index, Item{text, object});
}

void TStringList::Delete(int index) {
    if (index < 0 || index >= Count())
        throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(index));
    items_.erase(items_.begin() + index);
}

// Takes over the entries only; this list keeps its own sorted and duplicates settings. Entries
// that compare equal all stay, in their former order, even under dupIgnore.
void TStringList::Assign(const TStringList& other) {
    items_ = other.items_;
    if (sorted_)
        std::stable_sort(items_.begin(), items_.end(),
                         [](const Item& a, const Item& b) { return CompareText(a.text, b.text) < 0; });
}

int TStringList::IndexOf(const QString& text) const {
    if (sorted_) {
        int index;
        return Find(text, index) ? index : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (items_[size_t(i)].text.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Needs entries in CompareText order. In "apple", "cherry" a search for "Banana" ends with index
// 1, the first greater entry; an empty list gives 0.
bool TStringList::Find(const QString& text, int& index) const {
    // Finds the first of several equal entries, so an accepted duplicate goes in front of them.
    int low = 0, high = Count() - 1;
    bool found = false;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int c = CompareText(items_[size_t(mid)].text, text);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                // Raising low above high ends the loop at this match. Under dupAccept the search
                // goes on to the left instead: for b in a, b, b, c it hits index 1, tries 0 and
                // ends at 1.
                if (duplicates_ != dupAccept)
                    low = mid;
            }
        }
    }
    index = low;
    return found;
}

// Sorts only on the change from unsorted to sorted; switching it off leaves the entries where they
// are.
void TStringList::SetSorted(bool sorted) {
    if (sorted && !sorted_)
        std::stable_sort(items_.begin(), items_.end(),
                         [](const Item& a, const Item& b) { return CompareText(a.text, b.text) < 0; });
    sorted_ = sorted;
}

QString TStringList::Text() const {
    QString result;
    for (const Item& item : items_) {
        result += item.text;
        result += QLatin1Char('\n');
    }
    return result;
}

// "a\r\nb\rc" gives a, b and c. If Add raises on a duplicate, the old entries are gone and the
// lines before it remain.
void TStringList::SetText(const QString& text) {
    items_.clear();
    // One entry per line feed (CR-only texts grow as they go): no reallocation of a large list.
    items_.reserve(size_t(QStringView(text).count(QLatin1Char('\n'))) + 1);
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        Add(text.mid(start, i - start));
        // CR LF is one break; without the skip the LF would add an empty line.
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        Add(text.mid(start));
}

QStringList TStringList::ToStringList() const {
    QStringList result;
    result.reserve(Count());
    for (const Item& item : items_)
        result.append(item.text);
    return result;
}

} // namespace classlib
