#pragma once
// Ordered text lines with one associated integer each, optionally kept sorted.
//
// Comparison of entries ignores letter case and follows the user's locale, so a sorted list orders
// "apple" < "Banana" < "cherry". Duplicates matter only while the list is sorted:
//   dupIgnore  Add of an entry that compares equal to an existing one returns that one's index
//   dupAccept  the new entry goes before the existing entries that compare equal
//   dupError   Add raises EStringListError

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

namespace classlib {

enum class TDuplicates { dupIgnore, dupAccept, dupError };
using enum TDuplicates;

class TStringList {
public:
    TStringList() = default;
    TStringList(TDuplicates duplicates, bool sorted) : duplicates_(duplicates), sorted_(sorted) {}

    int Count() const { return int(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    const QString& operator[](int index) const { return items_[size_t(index)].text; }
    const QString& Strings(int index) const { return (*this)[index]; }
    qintptr Objects(int index) const { return items_[size_t(index)].object; }
    void SetString(int index, const QString& text);
    void SetObject(int index, qintptr object) { items_[size_t(index)].object = object; }

    // Appends (unsorted) or inserts at the sorted place; returns the entry's index.
    int Add(const QString& text) { return AddObject(text, 0); }
    int AddObject(const QString& text, qintptr object);
    int AddObject(QString&& text, qintptr object);
    void Insert(int index, const QString& text) { InsertObject(index, text, 0); }
    void InsertObject(int index, const QString& text, qintptr object);
    void Delete(int index);
    void Clear() { items_.clear(); }
    // Room for count entries without reallocating: large texts are added line by line.
    void Reserve(int count) { items_.reserve(size_t(count)); }
    void Assign(const TStringList& other);

    // Index of the first entry equal to text without regard to case, or -1.
    int IndexOf(const QString& text) const;
    // Binary search of a sorted list: true when found; index is the match or the insertion point.
    bool Find(const QString& text, int& index) const;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }

    // The lines joined with line feeds, and the reverse (CR LF, CR or LF end a line; a final
    // break adds no empty line). SetText gives every line the object value 0.
    QString Text() const;
    void SetText(const QString& text);
    QStringList ToStringList() const;

    // Locale-aware comparison without regard to case, as the sorted lists use it.
    static int CompareText(const QString& a, const QString& b);

private:
    struct Item {
        QString text;
        qintptr object;
    };
    std::vector<Item> items_;
    TDuplicates duplicates_ = dupIgnore;
    bool sorted_ = false;
};

} // namespace classlib
