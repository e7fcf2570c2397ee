#pragma once

#include "platform/core/Component.h"

namespace platform {

// A handle to something that may be a component of the scene (an interface, say), answering
// none once that component has been freed. A target that is not a component (made in code) is
// taken as alive and must outlive the handle.
template <class T>
class LiveRef {
public:
    LiveRef() = default;
    explicit LiveRef(T* target) : m_target(target) {
        if (const auto* component = dynamic_cast<const platform::Component*>(target)) {
            m_life = component->Life().Id();
        } else if (target) {
            m_life = LifeId::Forever();
        }
    }

    T* Get() const { return IsAlive(m_life) ? m_target : nullptr; }
    // Known by address, so a gone entry still compares equal to what it held.
    const T* Address() const { return m_target; }

private:
    T* m_target = nullptr;
    LifeId m_life;
};

}  // namespace platform
