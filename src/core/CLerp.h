#pragma once

#include <optional>

#include "platform/math/Vector.h"
#include "src/core/Timer.h"

namespace quorvane::core {

// A straight glide from one point to another over a duration, advanced by its owner.
class CLerp {
public:
    CLerp(platform::Vec2 start, platform::Vec2 end, float duration);

    // Starts the glide again from the start point.
    void Replay();
    // True while gliding, with the point to move to in `cur`; the call that ends the
    // glide still answers true, with the end point. Then false, with (0, 0).
    bool IsLerping(float dt, platform::Vec2& cur);

private:
    platform::Vec2 m_start;
    platform::Vec2 m_end;
    float m_duration;
    std::optional<Timer> m_timer;
};

}  // namespace quorvane::core
