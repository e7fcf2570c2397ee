/*
 * Turns matching events into calls on the achievement system that was looked up at initialisation.
 */
#include "src/pretend/components/PtdAchievementTask.h"

#include "src/core/QrvEngine.h"

namespace quorvane::pretend {

void PtdAchievementTask::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    core::QrvEngine* engine = sceneStarter.Engine();
    m_system =
        platform::LiveRef<IAchievementSystem>(engine ? engine->GetSystem<IAchievementSystem>() : nullptr);
}

bool PtdAchievementTask::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    // The base class hears the event even while this component is inactive, and its result is not
    // used.
    if (!IsActive()) return false;
    for (const AchievementTaskEv& entry : m_shouldAchieveEvs) {
        // The first matching entry ends the search, so one event adds to one entry at most.
        if (!entry.Matches(ev, scope, false)) continue;
        if (IAchievementSystem* system = m_system.Get()) system->AddAchievement(entry.m_id);
        return true;
    }
    return false;
}

POSY_REGISTER_TYPE(PtdAchievementTask)

}  // namespace quorvane::pretend
