#pragma once

#include <string>
#include <vector>

#include "src/audio/SfxManager.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/NavigatorSceneEv.h"

namespace quorvane::pretend {

// Leaves the scene through the game controller, which saves it first.
class PtdNavigatorScene : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // The first matching entry plays its sounds and changes the scene.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Sends eventId on behalf of the owner. A button on the object binds it, so a tap
    // travels as an event and every listener of the scene hears it, this one too.
    void Send(const std::string& eventId);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_navSceneEvs", &T::m_navSceneEvs).Method("Send", &T::Send);
    }

    std::vector<NavigatorSceneEv> m_navSceneEvs;

private:
    audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace quorvane::pretend
