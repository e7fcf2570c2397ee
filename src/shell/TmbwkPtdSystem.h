#pragma once

#include <string>
#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/pretend/PtdSystem.h"

namespace quorvane::audio {
class SfxManager;
}

namespace tumblewick::posyvale {

// The product's pretend-play system. So far it keeps the music: one track at a time, played
// endlessly through the sound manager, named in m_currentBGM so that sound stops spare it.
class TmbwkPtdSystem : public quorvane::pretend::PtdSystem {
public:
    void StartSystem(quorvane::core::QrvEngine& engine) override;

    // Plays the music endlessly in place of the current one, unless it plays already. A name
    // not yet known as music becomes one, so the music switch silences it too.
    void PlayBGM(const std::string& name);
    // An index outside m_customBGM plays nothing and is logged.
    void PlayBGMByCustomBGMIndex(int index);
    void StopBGM();
    const std::string& GetCurrentBGM() const { return m_currentBGM; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdSystem::Describe(t);
        t.Field("m_customBGM", &T::m_customBGM);
    }

    std::vector<std::string> m_customBGM;

private:
    quorvane::audio::SfxManager* m_sfxManager = nullptr;
    std::string m_currentBGM;
};

// The engine's product system, as game code reaches it; none without an engine or the system.
TmbwkPtdSystem* FindProductSystem(const quorvane::core::QrvEngine* engine);

}  // namespace tumblewick::posyvale
