/*
 * Counts the touches reported by a drag counter, holding off further ones until the current
 * touch's tween has played. Fullness is announced from the end of that tween, not from the count
 * itself, and a reset event empties the count and unfreezes the drag counter.
 */
#include "src/pretend/components/PtdDragCounterReceiver.h"

#include "src/pretend/PtdObject.h"
#include "src/pretend/components/PtdDragCounter.h"

namespace quorvane::pretend {

void PtdDragCounterReceiver::InitComponent(core::ISceneStarter& sceneStarter,
                                           IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_rect = &Transform();
    m_counter = 0;
}

void PtdDragCounterReceiver::SetDragCounter(PtdDragCounter* counter) {
    m_dragCounter = platform::LiveRef<PtdDragCounter>(counter);
}

void PtdDragCounterReceiver::IncCounter(const std::string& tweenName, bool& isPlayCountSfx) {
    // Cleared first, so each early return below reports an uncounted touch.
    isPlayCountSfx = false;
    if (!IsActive() || IsDone() || m_isPlaying || !Owner()) return;
    ++m_counter;
    // Set before the tween starts, so that a completion arriving at once is not overwritten.
    m_isPlaying = true;
    isPlayCountSfx = true;
    const platform::LiveRef<PtdDragCounterReceiver> self(this);
    const auto played = [self] {
        if (PtdDragCounterReceiver* receiver = self.Get()) receiver->OnTouchPlayed();
    };
    // Without a tween to play there is no completion to wait for: the touch is played at once,
    // or the receiver would never count again.
    if (!Owner()->Tweener().PlayExistingTween({tweenName}, played)) OnTouchPlayed();
}

void PtdDragCounterReceiver::OnTouchPlayed() {
    m_isPlaying = false;
    // With a maximum of 3, the third touch makes IsDone true immediately, but the event waits
    // until here. A reset during that last tween brings the count to 0, and nothing is sent.
    if (!IsDone()) return;
    BroadcastEvent(m_evExceedCounter);
    if (PtdDragCounter* counter = m_dragCounter.Get()) counter->OnCounterDone();
}

bool PtdDragCounterReceiver::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& reset : m_evResetCount) {
        if (!reset.Matches(ev, scope, false)) continue;
        m_counter = 0;
        if (PtdDragCounter* counter = m_dragCounter.Get()) counter->OnCounterReset();
        return true;
    }
    return false;
}

POSY_REGISTER_TYPE(PtdDragCounterReceiver)

}  // namespace quorvane::pretend
