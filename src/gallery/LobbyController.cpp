/*
 * Connects a scene to the engine's album system. InitSceneController looks the system up once, and
 * each later handler asks the reference again and copes with getting nothing.
 */
#include "src/gallery/LobbyController.h"

#include "platform/services/Log.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/gallery/InGameGalleryManager.h"

namespace tumblewick::posyvale {

void LobbyController::InitSceneController(quorvane::core::ISceneStarter& sceneStarter) {
    const quorvane::core::QrvEngine* engine = sceneStarter.Engine();
    // Without an engine the reference is made from null, and ShowGallery then only logs an error.
    m_inGameGallery = platform::LiveRef<quorvane::ingamegallery::InGameGalleryManager>(
        engine ? engine->GetSystem<quorvane::ingamegallery::InGameGalleryManager>() : nullptr);
}

void LobbyController::OnDestroyController() {
    if (auto* gallery = m_inGameGallery.Get()) gallery->Clear();
}

void LobbyController::OnApplicationPause(bool isPaused) {
    auto* gallery = m_inGameGallery.Get();
    // Coming back from the background passes false and saves nothing.
    if (isPaused && gallery) gallery->SaveDeletedFiles();
}

void LobbyController::ShowGallery() {
    auto* gallery = m_inGameGallery.Get();
    if (!gallery) {
        platform::LogError("lobby: there is no album to show");
        return;
    }
    gallery->Show(true);
}

POSY_REGISTER_TYPE(LobbyController)

}  // namespace tumblewick::posyvale
