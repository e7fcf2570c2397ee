#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace quorvane::ui {

// A view or listener held by a view manager. One that is a component is let go of once its object
// is destroyed; one made in code must outlive the manager.
template <class T>
class ViewRef {
public:
    explicit ViewRef(T& target)
        : m_target(&target),
          m_component(dynamic_cast<platform::Component*>(&target)),
          m_isComponent(m_component.Get() != nullptr) {}

    // None once the component it is has gone.
    T* Get() const { return !m_isComponent || m_component ? m_target : nullptr; }
    // Known by address, so a gone entry still compares equal to what it held.
    const T* Address() const { return m_target; }

private:
    T* m_target;
    platform::Ref<platform::Component> m_component;
    bool m_isComponent;
};

}  // namespace quorvane::ui
