/*
 * Keeps the tree of owned components, a name index in each owner, and the queue of work put off
 * while a stream's components are completed. A component joins its owner's list in its constructor
 * and leaves it in its destructor, and both steps keep names_ in line with components_. An index
 * entry points to the first owned component with that lower-cased name, so a rename or removal may
 * have to find another holder. Open batches form a stack per thread through currentBatch and
 * outer_, so they must end in reverse order of their making.
 */
#include "classlib/component.h"

#include "support/texthelpers.h"

#include <algorithm>

namespace classlib {

TComponent::TComponent(const TClassInfo* classInfo, TComponent* owner) : TPersistent(classInfo) {
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent() {
    // None of the components is looked up by name once their owner goes: unindexing each one
    // as it goes would cost a lookup per component.
    names_.clear();
    while (!components_.empty())
        delete components_.back(); // each one removes itself
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::SetName(const QString& name) {
    // Without an owner there is no index to update, and a change of case alone, such as Edit1 to
    // EDIT1, leaves the key as it is.
    if (!owner_ || support::AsciiLower(name) == support::AsciiLower(name_)) {
        name_ = name;
        return;
    }
    // UnindexName works out the key from the current name_, so it has to run before the new name
    // is stored, and IndexName after.
    owner_->UnindexName(this);
    name_ = name;
    owner_->IndexName(this);
}

TComponent* TComponent::FindComponent(const QString& name) const {
    if (name.isEmpty())
        return nullptr;
    return names_.value(support::AsciiLower(name), nullptr);
}

TComponent* TComponent::FirstNamed(const QString& key, const TComponent* except) const {
    for (TComponent* c : components_)
        if (c != except && support::AsciiLower(c->name_) == key)
            return c;
    return nullptr;
}

void TComponent::IndexName(TComponent* component) {
    const QString key = support::AsciiLower(component->name_);
    if (key.isEmpty())
        return;
    const auto it = names_.find(key);
    if (it == names_.end()) {
        names_.insert(key, component);
        return;
    }
    // Not set back later; while it is false, removals can skip the scan in FirstNamed.
    sharedNames_ = true;
    if (*it != component && component != components_.back()) // a rename: it may come first
        *it = FirstNamed(key, nullptr);
}

void TComponent::UnindexName(const TComponent* component) {
    const QString key = support::AsciiLower(component->name_);
    const auto it = names_.find(key);
    if (it == names_.end() || *it != component)
        return;
    // During a rename the component is still in components_ under its old name, so the search has
    // to pass over it.
    if (TComponent* next = sharedNames_ ? FirstNamed(key, component) : nullptr)
        *it = next;
    else
        names_.erase(it);
}

void TComponent::InsertComponent(TComponent* component) {
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
    IndexName(component);
}

void TComponent::RemoveComponent(TComponent* component) {
    // From the back: an owner frees its components last first.
    const auto it = std::find(components_.rbegin(), components_.rend(), component);
    if (it != components_.rend()) {
        components_.erase(std::next(it).base());
        if (!names_.isEmpty())
            UnindexName(component);
    }
    component->owner_ = nullptr;
}

void TComponent::SetValue(const TPropInfo& prop, const TValue& value) {
    if (prop.name == QLatin1String("Name") && value.type == TValue::Type::String) {
        SetName(value.text);
        return;
    }
    if (prop.name == QLatin1String("Tag") && value.type == TValue::Type::Integer) {
        tag_ = qintptr(value.integer);
        return;
    }
    TPersistent::SetValue(prop, value);
}

namespace {

thread_local TLoadedBatch* currentBatch = nullptr;

} // namespace

TLoadedBatch::TLoadedBatch(bool roots) : outer_(currentBatch), roots_(roots) {
    currentBatch = this;
}

TLoadedBatch::~TLoadedBatch() {
    try {
        Run();
    } catch (...) { // the load already fails with the error that ended it early
    }
    currentBatch = outer_;
}

void TLoadedBatch::Run() {
    // The queue is emptied before any work runs, so the Run in the destructor does not repeat
    // entries after an explicit Run, even one that raised.
    const std::vector<Entry> queue = std::move(queue_);
    queue_.clear();
    queued_.clear();
    // What the work itself would queue is done at once, as outside a batch.
    currentBatch = outer_;
    struct Reopen {
        TLoadedBatch* batch;
        ~Reopen() { currentBatch = batch; }
    } reopen{this};
    for (const Entry& entry : queue)
        if (!entry.alive.expired())
            entry.work(entry.component);
}

bool TLoadedBatch::DeferRoot(TComponent* root, void (*work)(TComponent*)) {
    return currentBatch && currentBatch->roots_ && Defer(root, work);
}

bool TLoadedBatch::Defer(TComponent* component, void (*work)(TComponent*)) {
    TLoadedBatch* batch = currentBatch;
    if (!batch)
        return false;
    if (!batch->queued_.contains(component)) {
        batch->queued_.insert(component, true);
        batch->queue_.push_back({component, component->AliveToken(), work});
    }
    return true;
}

std::weak_ptr<const void> TComponent::AliveToken() const {
    // The component holds the only shared_ptr, as callers get weak ones, so the tokens expire with
    // it.
    if (!alive_)
        alive_ = std::make_shared<char>(0);
    return alive_;
}

} // namespace classlib
