#pragma once

#include <string>
#include <vector>

#include "platform/core/LiveRef.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

class PtdDragCounter;

// Something rubbed by a PtdDragCounter: it counts touches up to m_maxCounter, one at a time
// (a touch is not counted while the tween chain of the previous one still plays), and when
// full sends m_evExceedCounter and tells its counter.
class PtdDragCounterReceiver : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    // Its root rectangle is what the counter touches.
    platform::RectTransform* GetRectTransform() const { return m_rect; }
    void SetDragCounter(PtdDragCounter* counter);
    // Counts a touch and plays tweenName on the owner; isPlayCountSfx tells whether it counted.
    void IncCounter(const std::string& tweenName, bool& isPlayCountSfx);
    bool IsDone() const { return m_counter >= m_maxCounter; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_evExceedCounter", &T::m_evExceedCounter)
            .Field("m_evResetCount", &T::m_evResetCount)
            .Field("m_maxCounter", &T::m_maxCounter);
    }

    BaseSenderEv m_evExceedCounter;
    std::vector<BaseReceiverEv> m_evResetCount;
    int m_maxCounter = 0;

private:
    void OnTouchPlayed();

    platform::LiveRef<PtdDragCounter> m_dragCounter;
    platform::RectTransform* m_rect = nullptr;
    int m_counter = 0;
    bool m_isPlaying = false;
};

}  // namespace quorvane::pretend
