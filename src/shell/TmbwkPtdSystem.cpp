#include "src/shell/TmbwkPtdSystem.h"

#include "platform/services/Log.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/QrvEngine.h"

namespace tumblewick::posyvale {

TmbwkPtdSystem* FindProductSystem(const quorvane::core::QrvEngine* engine) {
    return engine ? engine->GetSystem<TmbwkPtdSystem>() : nullptr;
}

void TmbwkPtdSystem::StartSystem(quorvane::core::QrvEngine& engine) {
    PtdSystem::StartSystem(engine);
    m_sfxManager = quorvane::audio::FindSfxManager(&engine);
    if (!m_sfxManager) platform::LogError("product system: there is no sound manager; no music plays");
}

void TmbwkPtdSystem::PlayBGM(const std::string& name) {
    if (!m_sfxManager || m_sfxManager->IsSoundPlaying(name)) return;
    m_sfxManager->StopAudioByName(m_currentBGM, false, 1.0f);
    if (!m_sfxManager->IsBGMName(name)) m_sfxManager->SetBGMName(std::vector<std::string>{name});
    m_sfxManager->PlaySound(name, -1, 0.0f, false, nullptr);
    m_currentBGM = name;
}

void TmbwkPtdSystem::PlayBGMByCustomBGMIndex(int index) {
    if (m_customBGM.empty()) return;
    if (index < 0 || static_cast<size_t>(index) >= m_customBGM.size()) {
        platform::LogError("product system: custom music " + std::to_string(index) +
                           " is outside m_customBGM, which has " + std::to_string(m_customBGM.size()) +
                           "; nothing plays");
        return;
    }
    PlayBGM(m_customBGM[static_cast<size_t>(index)]);
}

void TmbwkPtdSystem::StopBGM() {
    if (m_sfxManager) m_sfxManager->StopAudioByName(m_currentBGM, false, 1.0f);
    m_currentBGM.clear();
}

POSY_REGISTER_TYPE(TmbwkPtdSystem)

}  // namespace tumblewick::posyvale
