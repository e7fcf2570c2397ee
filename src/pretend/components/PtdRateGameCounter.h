#pragma once

#include <vector>

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace rategamesystem {
class RateGameManager;
}

namespace quorvane::pretend {

// Counts a play for the rate prompt on its events, and tells once the prompt is due.
class PtdRateGameCounter : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // The first matching entry counts a play; m_onExceedMaxEv follows when the prompt is due.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_onAddCount", &T::m_onAddCount).Field("m_onExceedMaxEv", &T::m_onExceedMaxEv);
    }

    std::vector<BaseReceiverEv> m_onAddCount;
    BaseSenderEv m_onExceedMaxEv;

private:
    rategamesystem::RateGameManager* m_system = nullptr;
};

}  // namespace quorvane::pretend
