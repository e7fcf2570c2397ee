/*
 * Takes a screenshot into the in-game gallery when one of the capture events arrives.
 * InitComponent looks the gallery up through the scene starter's engine and keeps the pointer, and
 * OnReceiveEvent uses it later.
 */
#include "src/pretend/components/PtdScreenCapture.h"

#include "platform/services/Log.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/gallery/InGameGalleryManager.h"

namespace quorvane::pretend {

void PtdScreenCapture::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    const core::QrvEngine* engine = sceneStarter.Engine();
    // Without an engine the pointer stays null, and a matching event then logs an error instead.
    m_inGameGallery = engine ? engine->GetSystem<ingamegallery::InGameGalleryManager>() : nullptr;
}

bool PtdScreenCapture::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const ScreenCaptureEv& entry : m_captureEvs) {
        if (!entry.Matches(ev, scope, false)) continue;
        if (m_inGameGallery) {
            m_inGameGallery->TakeScreenShot(m_inGalleryThumbPos);
        } else {
            platform::LogError("camera of \"" + Object()->Path() +
                               "\": there is no album to take the picture into");
        }
        // Returning at the first match limits an event to one picture, even if several entries
        // match it. The event counts as handled without a gallery too.
        return true;
    }
    return false;
}

POSY_REGISTER_TYPE(PtdScreenCapture)

}  // namespace quorvane::pretend
