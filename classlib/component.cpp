#include "classlib/component.h"

#include <algorithm>

namespace classlib {

TComponent::TComponent(const TClassInfo* classInfo, TComponent* owner) : TPersistent(classInfo) {
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent() {
    while (!components_.empty())
        delete components_.back(); // each one removes itself
    if (owner_)
        owner_->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(const QString& name) const {
    if (name.isEmpty())
        return nullptr;
    for (TComponent* c : components_)
        if (c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
    const auto it = std::find(components_.begin(), components_.end(), component);
    if (it != components_.end())
        components_.erase(it);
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

std::weak_ptr<const void> TComponent::AliveToken() const {
    if (!alive_)
        alive_ = std::make_shared<char>(0);
    return alive_;
}

} // namespace classlib
