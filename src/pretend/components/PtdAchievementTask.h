#pragma once

#include <vector>

#include "platform/core/LiveRef.h"
#include "src/pretend/IAchievementSystem.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/AchievementTaskEv.h"

namespace quorvane::pretend {

// Counts towards achievements on events; without an achievement system (the program has none)
// it hears the events and does nothing.
class PtdAchievementTask : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_shouldAchieveEvs", &T::m_shouldAchieveEvs);
    }

    std::vector<AchievementTaskEv> m_shouldAchieveEvs;

private:
    platform::LiveRef<IAchievementSystem> m_system;
};

}  // namespace quorvane::pretend
