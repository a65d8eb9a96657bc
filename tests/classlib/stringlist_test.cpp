/*
 * Checks how TStringList places, finds and removes entries in its unsorted and sorted modes, and
 * how it cuts a text into lines. The constructor takes the rule for duplicates and the sorted
 * flag, and the tests vary the two to show which one decides what. Each test fills a list of its
 * own, so no state passes between them. Whole contents are compared as QStringList through two
 * small helpers, while the integers added with the lines show which of several equal entries
 * stands where.
 */
#include "classlib/errors.h"
#include "classlib/stringlist.h"

#include <gtest/gtest.h>

using namespace classlib;

namespace {

QStringList Entries(const TStringList& list) {
    return list.ToStringList();
}

QStringList L(std::initializer_list<const char*> items) {
    QStringList result;
    for (const char* s : items)
        result.append(QString::fromUtf8(s));
    return result;
}

} // namespace

TEST(StringList, UnsortedKeepsOrderAndDuplicates) {
    TStringList list(dupIgnore, false);
    list.AddObject(QStringLiteral("b"), 7);
    list.Add(QStringLiteral("a"));
    list.Add(QStringLiteral("b"));
    EXPECT_EQ(Entries(list), L({"b", "a", "b"}));
    EXPECT_EQ(list.Objects(0), 7);
    // The search ignores case without sorting too and gives the first match: "B" finds the "b" at
    // 0, not the one at 2.
    EXPECT_EQ(list.IndexOf(QStringLiteral("B")), 0);
    EXPECT_EQ(list.IndexOf(QStringLiteral("c")), -1);
}

TEST(StringList, SortedIgnoresDuplicatesWithoutRegardToCase) {
    TStringList list(dupIgnore, true);
    list.Add(QStringLiteral("TJvEdit"));
    list.Add(QStringLiteral("tjvedit"));
    list.Add(QStringLiteral("Fehler: x"));
    list.Add(QStringLiteral("TAdvMemo"));
    list.Add(QStringLiteral("apple"));
    EXPECT_EQ(Entries(list), L({"apple", "Fehler: x", "TAdvMemo", "TJvEdit"}));
    int index = -1;
    EXPECT_TRUE(list.Find(QStringLiteral("TADVMEMO"), index));
    EXPECT_EQ(index, 2);
    // A failed Find still sets the index, to the place where the text would go: "TB" sorts after
    // "TAdvMemo" at 2 and before "TJvEdit" at 3.
    EXPECT_FALSE(list.Find(QStringLiteral("TB"), index));
    EXPECT_EQ(index, 3);
}

TEST(StringList, SortedWithDuplicatesPutsANewEntryBeforeItsEquals) {
    TStringList list(dupAccept, true);
    list.AddObject(QStringLiteral("Click"), 1);
    list.AddObject(QStringLiteral("alpha"), 2);
    list.AddObject(QStringLiteral("CLICK"), 3);
    list.AddObject(QStringLiteral("click"), 4);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Objects(0), 2);
    // The three spellings are equal, so 3 went in before 1, and 4 before both.
    EXPECT_EQ(list.Objects(1), 4);
    EXPECT_EQ(list.Objects(2), 3);
    EXPECT_EQ(list.Objects(3), 1);
    // Of several equals the first is found, here the entry with object 4.
    EXPECT_EQ(list.IndexOf(QStringLiteral("click")), 1);
}

TEST(StringList, SortedOrderIsLocaleAwareNotCodeUnits) {
    TStringList list(dupAccept, true);
    for (const char* s : {"b", "_x", "B2", "a", "\xC3\xA4" /* ä */, "Z"})
        list.Add(QString::fromUtf8(s));
    // Code-unit order would put "B2" and "Z" before "a", and "ä" last.
    EXPECT_EQ(Entries(list), L({"_x", "a", "\xC3\xA4", "b", "B2", "Z"}));
}

TEST(StringList, SortingLaterKeepsEqualEntriesInOrder) {
    TStringList list(dupAccept, false);
    list.AddObject(QStringLiteral("b"), 1);
    list.AddObject(QStringLiteral("A"), 2);
    list.AddObject(QStringLiteral("B"), 3);
    list.SetSorted(true);
    EXPECT_EQ(Entries(list), L({"A", "b", "B"}));
}

TEST(StringList, SortedListsRejectPositionalChanges) {
    TStringList list(dupError, true);
    list.Add(QStringLiteral("x"));
    EXPECT_THROW(list.Insert(0, QStringLiteral("y")), EStringListError);
    EXPECT_THROW(list.SetString(0, QStringLiteral("y")), EStringListError);
    // "X" equals the "x" already there, which dupError turns into an exception.
    EXPECT_THROW(list.Add(QStringLiteral("X")), EStringListError);
    EXPECT_THROW(list.Delete(5), EStringListError);
}

TEST(StringList, InsertAndDeleteMoveObjectsWithTheirLines) {
    TStringList list;
    list.AddObject(QStringLiteral("a"), 10);
    list.AddObject(QStringLiteral("c"), 30);
    list.InsertObject(1, QStringLiteral("b"), 20);
    list.Delete(0);
    EXPECT_EQ(Entries(list), L({"b", "c"}));
    // Deleting "a" took its 10 along, so 20 and 30 moved down to 0 and 1.
    EXPECT_EQ(list.Objects(0), 20);
    EXPECT_EQ(list.Objects(1), 30);
}

TEST(StringList, SetTextSplitsAtEveryLineEnd) {
    TStringList list;
    // The pair "\r\n" ends one line, not two, and the end after "d" adds no empty fifth line.
    list.SetText(QStringLiteral("a\r\nb\rc\nd\r\n"));
    EXPECT_EQ(Entries(list), L({"a", "b", "c", "d"}));
    list.SetText(QStringLiteral("a\n\nb"));
    EXPECT_EQ(Entries(list), L({"a", "", "b"}));
    // A lone line end makes one empty line, whereas an empty text makes none.
    list.SetText(QStringLiteral("\r\n"));
    EXPECT_EQ(Entries(list), L({""}));
    list.SetText(QString());
    EXPECT_EQ(list.Count(), 0);
}
