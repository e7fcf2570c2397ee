#pragma once

#include <string>
#include <vector>

#include "src/audio/SfxManager.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/AudioVisualEv.h"

namespace quorvane::pretend {

// Turns events into a tween chain of the owner and sounds. The chain last played is
// remembered under "last_tween" + id, so a reloaded object shows where that chain ends.
class PtdAudioVisual : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Plays the first matching entry.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void OnLoaded() override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_audioVisualEvs", &T::m_audioVisualEvs).Field("m_onStartTweenIds", &T::m_onStartTweenIds);
    }

    std::vector<AudioVisualEv> m_audioVisualEvs;
    std::vector<std::string> m_onStartTweenIds;

private:
    void PlayAudioVisual(const AudioVisualEv& ev);
    std::string LastTweenKey() const;

    audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace quorvane::pretend
