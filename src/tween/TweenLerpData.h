#pragma once

#include <optional>

#include "src/core/Timer.h"
#include "src/tween/TweenData.h"
#include "src/tween/TweenValues.h"

namespace quorvane::tween {

// One step from start values to end values: a delay, then an eased glide.
class TweenLerpData {
public:
    TweenLerpData(TweenValues start, TweenValues end, TweenData tweenData);
    TweenLerpData(TweenValues start, TweenValues end, TimeData time);
    TweenLerpData(TweenValues start, TweenValues end, float duration, float delay = 0.0f);

    // Back to the start values, with a new delay; the duration is drawn when the delay ends.
    void Replay();
    // True while the step runs. The update that ends the delay does not move the values yet.
    bool Update(float dt);
    // Lands on the end values.
    void Done();
    // Start and end change places, so the step runs backwards.
    void Swap();

    const TweenValues& Values() const { return m_values; }
    const TweenValues& StartValues() const { return m_start; }
    const TweenValues& EndValues() const { return m_end; }

private:
    TweenValues m_start;
    TweenValues m_end;
    TweenData m_tweenData;
    std::optional<core::Timer> m_lerpTimer;
    std::optional<core::Timer> m_delayTimer;
    TweenValues m_values;
};

}  // namespace quorvane::tween
