/*
 * Shows or hides its object according to whether a gift has been obtained. Initialisation finds
 * the achievement system, registers as an observer and reads the present state; a later notice
 * with the same id unlocks the object during play, and destruction unregisters it.
 */
#include "src/pretend/components/PtdAchievable.h"

#include "src/core/QrvEngine.h"
#include "src/pretend/PtdObject.h"
#include "src/util/Strings.h"

namespace quorvane::pretend {

void PtdAchievable::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    core::QrvEngine* engine = sceneStarter.Engine();
    m_system =
        platform::LiveRef<IAchievementSystem>(engine ? engine->GetSystem<IAchievementSystem>() : nullptr);
    IAchievementSystem* system = m_system.Get();
    if (system) system->AddGiftObserver(*this);
    m_isUnlocked = system && system->HasObtainedGift(m_giftId);
    Owner()->Object()->SetActive(m_isUnlocked);
}

void PtdAchievable::OnStartGame() {
    PtdComponentActive::OnStartGame();
    // A gift already held at initialisation is announced here, since InitComponent only sets the
    // flag.
    if (m_isUnlocked) BroadcastEvent(m_onUnlockedEv);
}

void PtdAchievable::OnObtainedGift(const std::string& id) {
    if (!util::IsEqual(id, m_giftId)) return;
    m_isUnlocked = true;
    Owner()->Object()->SetActive(true);
    BroadcastEvent(m_onUnlockedEv);
}

void PtdAchievable::OnDestroy() {
    if (IAchievementSystem* system = m_system.Get()) system->RemoveGiftObserver(*this);
}

POSY_REGISTER_TYPE(PtdAchievable)

}  // namespace quorvane::pretend
