#pragma once

#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "src/pretend/components/CPathwayable.h"

namespace quorvane::pretend {

// One child travelling along a path from where it stands, at `speed` segments per second.
class MovableUnit {
public:
    MovableUnit(platform::RectTransform& rt, const std::vector<platform::Vec2>& points, float speed,
                bool shouldLoop);

    // Moves the child on; at the end of the path it stops, or starts again at the first point.
    void Move(float dt);

private:
    platform::Ref<platform::SceneObject> m_rectTransform;
    CPathwayable m_pathway;
    float m_speed;
    bool m_shouldLoop;
};

}  // namespace quorvane::pretend
