#pragma once

#include <vector>

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace rategamesystem {
class RateGameManager;
}

namespace quorvane::pretend {

// Shows the rate prompt on its events: when it is due (m_isCheckCounter) or in any case.
class PtdShowRateGame : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_shouldShowRateGame", &T::m_shouldShowRateGame)
            .Field("m_isCheckCounter", &T::m_isCheckCounter);
    }

    std::vector<BaseReceiverEv> m_shouldShowRateGame;
    bool m_isCheckCounter = false;

private:
    rategamesystem::RateGameManager* m_system = nullptr;
};

}  // namespace quorvane::pretend
