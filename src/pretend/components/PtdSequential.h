#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/LiveRef.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/SequentialEv.h"

namespace quorvane::pretend {

class PtdObject;

// Shows its steps one after another: the first at init, the next on each advancing event that
// comes while no step's tweens play. A step shown plays m_startTweenId; the step before it plays
// m_doneTweenId and is hidden once its tweens end. When the last step's start chain ends (or it
// has none), the done event follows. Nothing is saved: every scene starts at the first step.
class PtdSequential : public PtdComponentActive, public IUpdateableComponent {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    // The current or the previous step is playing tweens.
    bool IsPlaying() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_sequences", &T::m_sequences)
            .Field("m_startTweenId", &T::m_startTweenId)
            .Field("m_doneTweenId", &T::m_doneTweenId)
            .Field("m_sequenceEvs", &T::m_sequenceEvs)
            .Field("m_hasDoneEv", &T::m_hasDoneEv)
            .Field("m_onDoneEv", &T::m_onDoneEv);
    }

    std::vector<PtdObject*> m_sequences;
    std::string m_startTweenId;
    std::string m_doneTweenId;
    std::vector<SequentialEv> m_sequenceEvs;
    bool m_hasDoneEv = false;
    BaseSenderEv m_onDoneEv;

private:
    void SetNextStep();
    void DropGoneSteps();
    // The start chain of the current step has ended.
    void OnStepShown();

    std::deque<platform::LiveRef<PtdObject>> m_queues;
    platform::LiveRef<PtdObject> m_cur;
    platform::LiveRef<PtdObject> m_prev;
};

}  // namespace quorvane::pretend
