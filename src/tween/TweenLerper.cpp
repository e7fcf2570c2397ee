/*
 * Drives a list of steps one at a time, copying the running step's values into the target holder
 * on each update. The index of that step lives in the holder itself, so changing CurIdx from
 * outside changes which step runs. A finished step is first landed on its end; then Advance picks
 * the next step, begins another loop or ends the run.
 */
#include "src/tween/TweenLerper.h"

#include <algorithm>

namespace quorvane::tween {

TweenLerper::TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loop)
    : m_target(target), m_nodes(std::move(nodes)), m_loopData(loop) {
    Start();
}

void TweenLerper::Start() {
    m_curLoop = m_loopData.m_loopCount;
    m_delta = 1;
    m_target.CurIdx = 0;
    for (TweenLerpData& node : m_nodes) node.Replay();
}

bool TweenLerper::Update(float dt) {
    TweenLerpData& node = Current();
    if (node.Update(dt)) {
        m_target.TargetData = node.Values();
        return true;
    }
    MarkCurrentDone();
    return Advance();
}

void TweenLerper::MarkCurrentDone() {
    TweenLerpData& node = Current();
    node.Done();
    m_target.TargetData = node.Values();
}

void TweenLerper::FastForward() {
    m_target.CurIdx = static_cast<int>(m_nodes.size()) - 1;
    MarkCurrentDone();
}

bool TweenLerper::Advance() {
    const int last = static_cast<int>(m_nodes.size()) - 1;
    int& index = m_target.CurIdx;
    index += m_delta;
    if (index >= 0 && index <= last) return true;
    // A negative count never reaches 0 and loops forever; a count of 2 gives three passes in all.
    if (m_curLoop == 0) {
        // The index has left the list here; clamping keeps Current() valid after the run.
        index = std::clamp(index, 0, last);
        return false;
    }
    if (m_loopData.m_loopType == Loop::Yoyo) {
        // Back over the same steps, each one backwards, beginning with the one just finished.
        m_delta = -m_delta;
        // With three steps the index stands at 3, and the turned delta brings it back to 2.
        index += m_delta;
        for (TweenLerpData& node : m_nodes) node.Swap();
    } else {
        index = 0;
    }
    if (m_curLoop > 0) --m_curLoop;
    for (TweenLerpData& node : m_nodes) node.Replay();
    return true;
}

}  // namespace quorvane::tween
