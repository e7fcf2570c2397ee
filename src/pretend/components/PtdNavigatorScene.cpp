/*
 * Turns a matching event into a sound and a scene change, and can also broadcast an event in the
 * owner's name.
 */
#include "src/pretend/components/PtdNavigatorScene.h"

#include "src/audio/AudioSystem.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/IGameController.h"
#include "src/pretend/PtdObject.h"

namespace quorvane::pretend {

void PtdNavigatorScene::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = audio::FindSfxManager(sceneStarter.Engine());
}

bool PtdNavigatorScene::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // Comes before the active check, so IsActive reflects whatever the base class made of this
    // same event.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const NavigatorSceneEv& entry : m_navSceneEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        // Sounds are optional: with no manager or an empty list the scene still changes.
        if (m_sfxManager && !entry.m_sfxs.empty()) m_sfxManager->PlaySound(entry.m_sfxs);
        m_gameController->ToScene(entry.m_sceneId);
        return true;
    }
    return false;
}

void PtdNavigatorScene::Send(const std::string& eventId) {
    if (Owner()) BroadcastEvent(BaseSenderEv(Owner()->ObjectId(), eventId));
}

POSY_REGISTER_TYPE(PtdNavigatorScene)

}  // namespace quorvane::pretend
