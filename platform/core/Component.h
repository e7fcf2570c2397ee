#pragma once

#include <string_view>

#include "platform/core/Ref.h"

namespace platform {

class SceneObject;
class RectTransform;
class World;

// A behaviour attached to a scene object. The world calls its lifecycle steps:
// Awake once when its object is first active in a live scene, OnEnable/OnDisable
// as it becomes active and enabled or stops being so, Start before its first
// Update, Update every frame, OnPause on pause and resume, and
// OnDestroy when its object goes (explicit destroy, scene unload, program end).
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject* Object() const { return object_; }
    RectTransform& Transform() const;
    World* GetWorld() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // The name the type was registered under, for messages and scene files.
    std::string_view TypeName() const;
    // This component's type as a registered type key, looked up once; none when not registered.
    const void* TypeKey() const { return typeKey_ ? typeKey_ : LookUpTypeKey(); }

    template <class T>
    T* GetComponent() const;

    LifeToken& Life() { return life_; }
    const LifeToken& Life() const { return life_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnPause(bool /*paused*/) {}
    // The program is about to end, or to go to the background where it may be ended without a
    // word: keep what must not be lost.
    virtual void OnSuspend() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable delivered and OnDisable still owed
    bool destroyNotified_ = false;
    const void* LookUpTypeKey() const;

    mutable const void* typeKey_ = nullptr;
    LifeToken life_;
};

}  // namespace platform

#include "platform/core/SceneObject.h"

namespace platform {
template <class T>
T* Component::GetComponent() const {
    return object_ ? object_->GetComponent<T>() : nullptr;
}
}  // namespace platform
