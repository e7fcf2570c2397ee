#pragma once

#include <string>
#include <vector>

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::audio {
class SfxManager;
}
namespace tumblewick::posyvale {
class TmbwkPtdSystem;
}

namespace quorvane::pretend {

// Quiets the room on an event: every sound stops at once but the current music and, when
// m_isFiltered, the sounds named in m_filteredSounds.
class PtdStopAllSfx : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_onStopAllSfx", &T::m_onStopAllSfx)
            .Field("m_isFiltered", &T::m_isFiltered)
            .Field("m_filteredSounds", &T::m_filteredSounds);
    }

    BaseReceiverEv m_onStopAllSfx;
    bool m_isFiltered = false;
    std::vector<std::string> m_filteredSounds;  // spared by exact name

private:
    void StopAllSound();

    audio::SfxManager* m_sfxManager = nullptr;
    tumblewick::posyvale::TmbwkPtdSystem* m_ptdSystem = nullptr;
};

}  // namespace quorvane::pretend
