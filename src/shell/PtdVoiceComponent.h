#pragma once

#include <vector>

#include "platform/services/Random.h"
#include "src/audio/SfxData.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::audio {
class SfxManager;
}

namespace quorvane::pretend {

class PtdVoiceOverPersister;

// What the voice-over components share: the sound manager that says their lines, the
// persister that remembers them, a generator of their own, and the ways they say and stop lines.
class PtdVoiceComponent : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

protected:
    void Say(const audio::SfxData& line) const;
    // Every line, in order.
    void SayAll(const std::vector<audio::SfxData>& lines) const;
    // One of the lines drawn uniformly; nothing from none.
    void SayOneOf(const std::vector<audio::SfxData>& lines);
    void Stop(const audio::SfxData& line) const;
    void StopAll(const std::vector<audio::SfxData>& lines) const;
    bool IsSaying(const audio::SfxData& line) const;

    audio::SfxManager* _sfxManager = nullptr;
    // None when the engine has no voice-over persister.
    PtdVoiceOverPersister* _voicePersister = nullptr;
    platform::Random _random;
};

}  // namespace quorvane::pretend
