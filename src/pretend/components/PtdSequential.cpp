/*
 * Runs the steps as a queue of live references. InitComponent hides and queues them, SetNextStep
 * moves the front one into m_cur and the former one into m_prev, and UpdateComponent hides m_prev
 * after its tweens. While either of the two is playing, the queue does not advance.
 */
#include "src/pretend/components/PtdSequential.h"

#include "src/pretend/PtdObject.h"

namespace quorvane::pretend {

namespace {

void Show(PtdObject& step, bool shown) {
    step.Object()->SetActive(shown);
}

}  // namespace

void PtdSequential::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    // Emptied first, so that another init starts again from the first step instead of adding to
    // the old queue.
    m_queues.clear();
    m_cur = {};
    m_prev = {};
    for (PtdObject* step : m_sequences) {
        if (!step) continue;
        Show(*step, false);
        m_queues.emplace_back(step);
    }
    SetNextStep();
}

bool PtdSequential::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const SequentialEv& entry : m_sequenceEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        // The event counts as handled even when tweens are still playing and SetNextStep does
        // nothing; it is not kept for later.
        SetNextStep();
        return true;
    }
    return false;
}

bool PtdSequential::IsPlaying() const {
    PtdObject* cur = m_cur.Get();
    PtdObject* prev = m_prev.Get();
    return (cur && cur->Tweener().IsPlaying()) || (prev && prev->Tweener().IsPlaying());
}

// A step whose object went away is passed over.
void PtdSequential::DropGoneSteps() {
    while (!m_queues.empty() && !m_queues.front().Get()) m_queues.pop_front();
}

void PtdSequential::SetNextStep() {
    if (IsPlaying()) return;
    DropGoneSteps();
    if (m_queues.empty()) return;
    if (PtdObject* cur = m_cur.Get()) {
        // With steps A and B, the first call finds no current step and shows A; the second moves A
        // here, plays its done chain and shows B; a third returns above, so B stays shown.
        m_prev = m_cur;
        cur->Tweener().PlayExistingTween({m_doneTweenId});
    }
    m_cur = m_queues.front();
    m_queues.pop_front();
    PtdObject& step = *m_cur.Get();
    Show(step, true);
    // The chain belongs to the step, which may outlive this component.
    const bool started =
        step.Tweener().PlayExistingTween({m_startTweenId}, [self = platform::LiveRef<PtdSequential>(this)] {
            if (PtdSequential* sequence = self.Get()) sequence->OnStepShown();
        });
    // Without a start chain the step is shown at once, so the sequence does not wait for an end.
    if (!started) OnStepShown();
}

void PtdSequential::OnStepShown() {
    // Without this, a queue holding only gone steps would not look empty, and the done event would
    // not be sent.
    DropGoneSteps();
    if (m_queues.empty() && m_hasDoneEv) BroadcastEvent(m_onDoneEv);
}

void PtdSequential::UpdateComponent(float) {
    PtdObject* prev = m_prev.Get();
    if (!prev || prev->Tweener().IsPlaying()) return;
    Show(*prev, false);
    m_prev = {};
}

POSY_REGISTER_TYPE(PtdSequential)

}  // namespace quorvane::pretend
