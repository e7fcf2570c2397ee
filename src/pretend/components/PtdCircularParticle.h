#pragma once

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace quorvane::pretend {

// One sprite circling a point: it keeps turning at its speed on its circle while animating.
class PtdCircularParticle : public platform::Component {
public:
    // Placed at `angle` (radians) on the circle of `radius` around the emitter's centre, hidden.
    void InitParticle(platform::RectTransform& area, float angle, float radius, float speed);
    platform::Vec2 GetPosByAngle() const;
    // Back to its first place on the circle.
    void ResetParticle();
    void UpdateParticle(float dt);
    // From its first place, animating, shown at full alpha.
    void OnStart();
    // Still, hidden, at alpha 0.
    void OnStop();

    bool IsAnimating() const { return m_isAnimating; }
    float Angle() const { return m_angle; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    void SetAlpha(float alpha);

    platform::RectTransform* m_rectTransform = nullptr;
    platform::Image* m_image = nullptr;
    platform::Vec2 m_originalPos;
    float m_originalAngle = 0.0f;
    float m_angle = 0.0f;
    float m_radius = 0.0f;
    float m_speed = 0.0f;  // radians per second
    bool m_isAnimating = false;
};

}  // namespace quorvane::pretend
