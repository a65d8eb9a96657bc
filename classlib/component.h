#pragma once
// Components: named, owned, with a Tag. The owner frees what it owns, in reverse creation order.
// Controls add a parent; what the parent does with them is the control library's business, so the
// engine handles every component through this interface and property names alone.

#include "classlib/persistent.h"

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace classlib {

class TComponent : public TPersistent {
public:
    TComponent(const TClassInfo* classInfo, TComponent* owner);
    ~TComponent() override;

    const QString& Name() const { return name_; }
    virtual void SetName(const QString& name);
    // An integer that may also hold an object reference (placeholders keep a line number in it).
    qintptr Tag() const { return tag_; }
    void SetTag(qintptr tag) { tag_ = tag; }

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const { return components_[size_t(index)]; }
    // The first owned component of that name, without regard to case (a hash lookup: forms own
    // thousands of components, and the reader looks up every name it reads).
    TComponent* FindComponent(const QString& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    // The reader places a child inside the object whose block encloses it: a control into its
    // parent control, a menu item into its menu. Non-visual components have no parent.
    virtual bool HasParent() const { return false; }
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent*) {}
    // Called once the whole stream is read, for every component before any Loaded: references to
    // other components of the stream can be followed now (a control takes over its action's caption).
    virtual void ResolveReferences() {}
    // Called once the whole stream is read and references are resolved.
    virtual void Loaded() {}

    // Expires when the component is destroyed: work queued for later holds this, never the pointer.
    std::weak_ptr<const void> AliveToken() const;

    void SetValue(const TPropInfo& prop, const TValue& value) override;
    using TPersistent::SetValue;

private:
    void IndexName(TComponent* component);
    void UnindexName(const TComponent* component);
    TComponent* FirstNamed(const QString& key, const TComponent* except) const;

    QString name_;
    qintptr tag_ = 0;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    QHash<QString, TComponent*> names_;         // case-folded name -> first owned component of that name
    bool sharedNames_ = false;                  // two owned components have had one name: removals look again
    mutable std::shared_ptr<const void> alive_; // made on first request
};

// The reader completes the components of a stream one by one (Loaded). Work that each one would
// repeat for all its siblings, such as a parent laying out its children again, is queued instead
// while a batch is open, once per component, and runs in the order queued when the batch ends.
class TLoadedBatch {
public:
    // roots: a root's own placing of its children waits for the end too, for the settings of a
    // loaded form changed one by one (each would place every control again).
    explicit TLoadedBatch(bool roots = false);
    ~TLoadedBatch(); // runs what is still queued; a failure there is dropped
    TLoadedBatch(const TLoadedBatch&) = delete;
    TLoadedBatch& operator=(const TLoadedBatch&) = delete;

    // Runs the queued work; it may raise.
    void Run();
    // Inside a batch: queues work(component) unless work for component is queued already, and
    // returns true. Outside any batch: returns false, and the caller does the work itself.
    static bool Defer(TComponent* component, void (*work)(TComponent*));
    // The same for the work of a root, inside a batch made with roots only.
    static bool DeferRoot(TComponent* root, void (*work)(TComponent*));

private:
    struct Entry {
        TComponent* component;
        std::weak_ptr<const void> alive;
        void (*work)(TComponent*);
    };
    std::vector<Entry> queue_;
    QHash<const TComponent*, bool> queued_;
    TLoadedBatch* outer_;
    bool roots_;
};

} // namespace classlib
