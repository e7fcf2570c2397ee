#include "src/pretend/components/PtdDragCounter.h"

#include <algorithm>

#include "src/pretend/components/PtdDragCounterReceiver.h"
#include "src/util/RectHelpers.h"

namespace quorvane::pretend {

void PtdDragCounter::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdDragSnapBack::InitComponent(sceneStarter, gameController);
    for (PtdDragCounterReceiver* receiver : m_targets) {
        if (!receiver) continue;
        receiver->SetDragCounter(this);
        m_receivers.emplace_back(receiver);
    }
    m_done = false;
}

void PtdDragCounter::OnStartSwipe(const ui::SwipeEventData& ev) {
    if (!m_done) PtdDragSnapBack::OnStartSwipe(ev);
}

// Every receiver under the check area counts, whether or not this drag is moving the object.
void PtdDragCounter::OnSwiping(const ui::SwipeEventData& ev) {
    if (m_lockSwipe || m_done) return;
    PtdDraggable::OnSwiping(ev);
    if (!m_checkArea) return;
    const util::CenteredRect area = util::RectAgainstRoot(*m_checkArea);
    bool anyCounted = false;
    for (const platform::LiveRef<PtdDragCounterReceiver>& entry : m_receivers) {
        PtdDragCounterReceiver* receiver = entry.Get();
        if (!receiver || !receiver->GetRectTransform()) continue;
        if (!util::Intersects(area, util::RectAgainstRoot(*receiver->GetRectTransform()))) continue;
        bool counted = false;
        receiver->IncCounter(m_tweenCount, counted);
        anyCounted = anyCounted || counted;
    }
    if (anyCounted) PlaySfx(m_sfxs);
}

void PtdDragCounter::OnEndSwipe(const ui::SwipeEventData& ev) {
    if (m_done) {
        // The drag that filled the last receiver ends here, once, and stays where it is; frozen,
        // it neither sounds nor sends its end.
        EndDrag();
        return;
    }
    if (!m_lockSwipe) PtdDragSnapBack::OnEndSwipe(ev);
}

// Two receivers may finish their last touch after both are full: the completion is sent once.
void PtdDragCounter::OnCounterDone() {
    if (m_done) return;
    const bool allDone = std::all_of(m_receivers.begin(), m_receivers.end(),
                                     [](const platform::LiveRef<PtdDragCounterReceiver>& entry) {
                                         const PtdDragCounterReceiver* receiver = entry.Get();
                                         return !receiver || receiver->IsDone();
                                     });
    if (!allDone) return;
    m_done = true;
    BroadcastEvent(m_onAllCounterDoneEv);
}

void PtdDragCounter::OnCounterReset() {
    m_done = false;
}

POSY_REGISTER_TYPE(PtdDragCounter)

}  // namespace quorvane::pretend
