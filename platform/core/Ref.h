#pragma once

#include <memory>

namespace platform {

// A liveness flag shared by an object and every handle to it. The owner
// flips it off when it dies; handles see that without touching freed memory.
class LifeToken {
public:
    LifeToken() : alive_(std::make_shared<bool>(true)) {}
    ~LifeToken() { *alive_ = false; }
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    std::weak_ptr<bool> Watch() const { return alive_; }
    void Kill() { *alive_ = false; }
    bool Alive() const { return *alive_; }

private:
    std::shared_ptr<bool> alive_;
};

// A non-owning handle to a scene object or component that may outlive it.
// Get() answers nullptr once the target was destroyed or its scene unloaded.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* target) : ptr_(target), alive_(target ? target->Life().Watch() : std::weak_ptr<bool>{}) {}

    T* Get() const {
        const auto alive = alive_.lock();
        return alive && *alive ? ptr_ : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<bool> alive_;
};

}  // namespace platform
