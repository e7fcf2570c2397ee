#include "src/gallery/LobbyController.h"

#include "platform/services/Log.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/gallery/InGameGalleryManager.h"

namespace tumblewick::posyvale {

void LobbyController::InitSceneController(quorvane::core::ISceneStarter& sceneStarter) {
    const quorvane::core::QrvEngine* engine = sceneStarter.Engine();
    m_inGameGallery = engine ? engine->GetSystem<quorvane::ingamegallery::InGameGalleryManager>() : nullptr;
}

void LobbyController::OnDestroyController() {
    if (m_inGameGallery) m_inGameGallery->Clear();
}

void LobbyController::OnApplicationPause(bool isPaused) {
    if (isPaused && m_inGameGallery) m_inGameGallery->SaveDeletedFiles();
}

void LobbyController::ShowGallery() {
    if (!m_inGameGallery) {
        platform::LogError("lobby: there is no album to show");
        return;
    }
    m_inGameGallery->Show(true);
}

POSY_REGISTER_TYPE(LobbyController)

}  // namespace tumblewick::posyvale
