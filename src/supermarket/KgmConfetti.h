#pragma once

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Random.h"

namespace tumblewick::supermarket {

// One piece of the confetti shower: it falls, spins and drifts from side to side within its
// area, and comes in again from above once it has fallen out below.
class KgmConfetti : public platform::Component {
public:
    void InitConfetti(platform::RectTransform& area, platform::Random& random);
    void Reset();
    void UpdateConfetti(float dt);
    void SetXTargetAndSpeed();

    // The nearest whole number, halves to the even one.
    static int Nearest(float v);

    float Speed() const { return m_speed; }
    float SpeedX() const { return m_speedX; }
    float SpeedR() const { return m_speedR; }
    float TargetX() const { return m_targetX; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    platform::RectTransform* m_rectTransform = nullptr;
    platform::RectTransform* m_area = nullptr;
    platform::Random* m_rand = nullptr;
    float m_speed = 0.0f;
    float m_speedX = 0.0f;
    float m_speedR = 0.0f;
    float m_targetX = 0.0f;
};

}  // namespace tumblewick::supermarket
