#pragma once

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Random.h"

namespace tumblewick::posyvale {

// One rising bubble. It starts at a random point of its area, rises at its own speed, sways
// towards sideways targets and, once it has risen its height, hides to start again. Its targets
// are kept relative to where it started, so a bubble moved under a scrolling layer rises on.
class Bubble : public platform::Component {
public:
    void InitBubble(platform::RectTransform& area);
    // A new start in the area's space, whatever the bubble's parent; hidden.
    void Reset();
    // Shown bubbles only.
    void UpdateBubble(float dt);
    bool IsActive() const;
    void SetXTargetAndSpeed();
    // Shown, under that parent, where it is now.
    void SetActive(platform::SceneObject& parent);

    // How far it has risen and swayed since it started, in its own parent's units.
    platform::Vec2 Travelled() const { return m_travelled; }
    float TargetY() const { return m_targetY; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    platform::RectTransform* m_rectTransform = nullptr;
    platform::RectTransform* m_area = nullptr;
    platform::Random m_rand;
    float m_speed = 0.0f;
    float m_speedX = 0.0f;
    float m_targetX = 0.0f;  // from the start
    float m_targetY = 0.0f;  // from the start
    platform::Vec2 m_travelled;
};

}  // namespace tumblewick::posyvale
