#pragma once

#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector.h"
#include "src/core/Timer.h"

namespace quorvane::pretend {

// One child gliding in a straight line from where it was to its place in an arrangement, and
// held there once the glide is over.
class CAllignable {
public:
    CAllignable(platform::RectTransform& rt, platform::Vec2 end, float time);

    // A glide of no time (or less) is at its end at once.
    void Arrange(float dt);

    platform::Vec2 End() const { return m_end; }

private:
    platform::Ref<platform::SceneObject> m_rectTransform;
    platform::Vec2 m_start;
    platform::Vec2 m_end;
    core::Timer m_timer;
};

}  // namespace quorvane::pretend
