/*
 * Answers a component's questions through its scene object and the type registry: transform, world
 * and active state come from the object, name and key from the dynamic type. Without an object,
 * GetWorld gives null and the component counts as inactive, while Transform requires one to be
 * attached.
 */
#include "platform/core/Component.h"

#include <typeinfo>

#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

RectTransform& Component::Transform() const {
    return object_->Transform();
}

World* Component::GetWorld() const {
    return object_ ? object_->GetWorld() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the world is told, so that RefreshComponent finds the new state.
    enabled_ = enabled;
    if (World* w = GetWorld()) w->RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && !object_->IsDestroyed() && object_->ActiveInHierarchy();
}

// A type not registered (yet: static initialisation goes on) is looked up again next time.
const void* Component::LookUpTypeKey() const {
    typeKey_ = detail::RegisteredTypeKey(typeid(*this));
    return typeKey_;
}

namespace detail {
const void* RegisteredTypeKey(const std::type_info& type) {
    return TypeRegistry::Instance().Find(type);
}
}  // namespace detail

std::string_view Component::TypeName() const {
    const TypeInfo* info = TypeRegistry::Instance().Find(typeid(*this));
    // An unregistered type falls back to the compiler's own name for it.
    return info ? std::string_view(info->name) : std::string_view(typeid(*this).name());
}

}  // namespace platform
