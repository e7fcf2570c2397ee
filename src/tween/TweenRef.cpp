/*
 * Binds the reference to its tween and, if that tween is a scene component, watches its life.
 */
#include "src/tween/TweenRef.h"

#include "platform/core/Component.h"

namespace quorvane::tween {

TweenRef::TweenRef(ITween& tween) : m_tween(&tween) {
    const auto* component = dynamic_cast<const platform::Component*>(&tween);
    m_isComponent = component != nullptr;
    if (component) m_life = component->Life().Watch();
}

}  // namespace quorvane::tween
