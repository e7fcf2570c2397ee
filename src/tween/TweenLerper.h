#pragma once

#include <vector>

#include "src/tween/ITweenTargetData.h"
#include "src/tween/LoopData.h"
#include "src/tween/TweenLerpData.h"

namespace quorvane::tween {

// Plays steps in order into a holder, looping by restarting or going back and forth.
// The holder's CurIdx is the step being played. There is at least one step.
class TweenLerper {
public:
    TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loop);

    // From the first step, every step replayed, all loops ahead.
    void Start();
    // True while the run goes on; the holder then has the current values.
    bool Update(float dt);
    // The current step lands on its end, and so does the holder.
    void MarkCurrentDone();
    // Lands on the end of the last step.
    void FastForward();

private:
    // After a step finished: the next one, a new loop, or the end of the run.
    bool Advance();
    TweenLerpData& Current() { return m_nodes[static_cast<std::size_t>(m_target.CurIdx)]; }

    ITweenTargetData& m_target;
    std::vector<TweenLerpData> m_nodes;
    LoopData m_loopData;
    int m_curLoop = 0;
    int m_delta = 1;
};

}  // namespace quorvane::tween
