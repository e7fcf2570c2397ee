#pragma once

#include <cstddef>

#include "platform/core/LifeToken.h"

namespace platform {

// A non-owning handle to a scene object or component that may outlive it.
// Get() answers nullptr once the target was destroyed or its scene unloaded.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* target) : ptr_(target), life_(target ? target->Life().Id() : LifeId{}) {}

    T* Get() const { return IsAlive(life_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }

private:
    T* ptr_ = nullptr;
    LifeId life_;
};

}  // namespace platform
