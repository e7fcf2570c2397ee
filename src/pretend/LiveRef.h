#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace quorvane::pretend {

// A handle to an object or component of the scene that answers none once its target has
// been freed. Unlike platform::Ref it keeps the target's life flag itself, so asking is a
// plain read: delivery asks for every object and component on every event. A target that
// is not a component (made in code) is taken as alive and must outlive the handle.
template <class T>
class LiveRef {
public:
    LiveRef() = default;
    explicit LiveRef(T* target) : m_target(target) {
        if (auto* component = dynamic_cast<const platform::Component*>(target)) {
            m_life = component->Life().Watch().lock();
        }
    }

    T* Get() const { return !m_life || *m_life ? m_target : nullptr; }

private:
    T* m_target = nullptr;
    std::shared_ptr<const bool> m_life;
};

}  // namespace quorvane::pretend
