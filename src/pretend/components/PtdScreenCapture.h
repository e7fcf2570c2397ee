#pragma once

#include <vector>

#include "platform/math/Vector.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/ScreenCaptureEv.h"

namespace quorvane::ingamegallery {
class InGameGalleryManager;
}

namespace quorvane::pretend {

// A camera: its event puts a picture of the screen into the album, its thumbnail at
// m_inGalleryThumbPos in the frame.
class PtdScreenCapture : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_captureEvs", &T::m_captureEvs).Field("m_inGalleryThumbPos", &T::m_inGalleryThumbPos);
    }

    std::vector<ScreenCaptureEv> m_captureEvs;
    platform::Vec2 m_inGalleryThumbPos{};

private:
    ingamegallery::InGameGalleryManager* m_inGameGallery = nullptr;
};

}  // namespace quorvane::pretend
