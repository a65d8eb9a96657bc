#include "classlib/classes.h"

#include <gtest/gtest.h>
#include <vector>

using namespace classlib;

namespace {

const TClassInfo* ComponentClass() {
    return Schema().FindClass(QStringLiteral("TComponent"));
}

// An owner with named components, created in order; "" leaves a component unnamed.
struct Owned {
    TComponent owner{ComponentClass(), nullptr};
    std::vector<TComponent*> items;

    explicit Owned(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            items.push_back(new TComponent(ComponentClass(), &owner));
            items.back()->SetName(QString::fromLatin1(name));
        }
    }
    TComponent* Find(const char* name) const { return owner.FindComponent(QString::fromLatin1(name)); }
};

TEST(Components, FindComponentIgnoresCaseAndNeverFindsTheEmptyName) {
    Owned o{"Button1", "", "Label1"};
    EXPECT_EQ(o.Find("button1"), o.items[0]);
    EXPECT_EQ(o.Find("LABEL1"), o.items[2]);
    EXPECT_EQ(o.Find(""), nullptr);
    EXPECT_EQ(o.Find("Button2"), nullptr);
}

// Names may repeat outside the reader (the reader refuses it): the first in creation order wins,
// whatever was renamed or removed in between.
TEST(Components, FindComponentFindsTheFirstOfANameAfterRenamesAndRemovals) {
    {
        Owned o{"A", "B", "a"};
        EXPECT_EQ(o.Find("A"), o.items[0]);
        delete o.items[0];
        EXPECT_EQ(o.Find("A"), o.items[2]);
    }
    {
        Owned o{"A", "B", "A"};
        o.items[0]->SetName(QStringLiteral("C"));
        EXPECT_EQ(o.Find("A"), o.items[2]);
        EXPECT_EQ(o.Find("C"), o.items[0]);
        o.items[1]->SetName(QStringLiteral("a")); // the earlier of two comes first
        EXPECT_EQ(o.Find("A"), o.items[1]);
        o.items[0]->SetName(QStringLiteral("A"));
        EXPECT_EQ(o.Find("A"), o.items[0]);
        EXPECT_EQ(o.Find("C"), nullptr);
    }
    {
        Owned o{"A", "B"};
        o.items[1]->SetName(QStringLiteral("A")); // a later one never displaces the first
        EXPECT_EQ(o.Find("A"), o.items[0]);
        o.items[0]->SetName(QStringLiteral("a")); // nor does a change of case
        EXPECT_EQ(o.Find("A"), o.items[0]);
        EXPECT_EQ(o.Find("B"), nullptr);
    }
}

TEST(Components, AComponentThatChangesOwnerIsFoundByTheNewOwnerOnly) {
    Owned from{"Moved", "Stays"};
    Owned to{"Other"};
    to.owner.InsertComponent(from.items[0]);
    EXPECT_EQ(from.Find("Moved"), nullptr);
    EXPECT_EQ(to.Find("Moved"), from.items[0]);
    EXPECT_EQ(from.owner.ComponentCount(), 1);
    EXPECT_EQ(to.owner.ComponentCount(), 2);
}

// Work for a component waits for the end of the batch, runs once in the order queued, and is dropped
// for a component that is gone; outside a batch the caller does it at once.
TEST(Components, LoadedBatchRunsQueuedWorkOnceAtItsEnd) {
    static std::vector<QString> done;
    done.clear();
    const auto work = [](TComponent* c) { done.push_back(c->Name()); };
    Owned o{"First", "Second", "Gone"};
    EXPECT_FALSE(TLoadedBatch::Defer(o.items[0], work));
    {
        TLoadedBatch batch;
        EXPECT_TRUE(TLoadedBatch::Defer(o.items[1], work));
        EXPECT_TRUE(TLoadedBatch::Defer(o.items[0], work));
        EXPECT_TRUE(TLoadedBatch::Defer(o.items[2], work));
        EXPECT_TRUE(TLoadedBatch::Defer(o.items[1], work));
        delete o.items[2];
        EXPECT_TRUE(done.empty());
        batch.Run();
        EXPECT_EQ(done, (std::vector<QString>{QStringLiteral("Second"), QStringLiteral("First")}));
        EXPECT_TRUE(TLoadedBatch::Defer(o.items[0], work)); // still open: queued anew
    }
    EXPECT_EQ(done.size(), 3u); // the end of the batch ran what was left
    EXPECT_FALSE(TLoadedBatch::Defer(o.items[0], work));
}

// Work that would queue more work while the batch runs does it at once.
TEST(Components, WorkQueuedWhileABatchRunsRunsAtOnce) {
    static int inner = 0;
    static TComponent* other = nullptr;
    inner = 0;
    Owned o{"Outer", "Inner"};
    other = o.items[1];
    TLoadedBatch batch;
    TLoadedBatch::Defer(o.items[0], [](TComponent*) {
        if (!TLoadedBatch::Defer(other, [](TComponent*) { ++inner; }))
            ++inner;
    });
    batch.Run();
    EXPECT_EQ(inner, 1);
}

} // namespace
