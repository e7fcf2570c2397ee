#include "src/shell/MenuAudioToggles.h"

#include <string>

#include "platform/services/Log.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/QrvEngine.h"
#include "src/shell/TmbwkPtdSystem.h"

namespace tumblewick::posyvale {

namespace {

const std::string kMenuBGM = "bg_kids_menu";
const std::string kGameBGM = "bg_kids_gameplay";

float OnOff(bool on) {
    return on ? 1.0f : 0.0f;
}

}  // namespace

void MenuAudioToggles::Start() {
    m_sfxManager = quorvane::audio::FindSfxManager(quorvane::core::QrvEngine::Instance());
    if (!m_sfxManager) {
        platform::LogError("menu: there is no sound manager; the sound and music switches do nothing");
        return;
    }
    // The first menu of the run sets the volumes up; later visits keep what the child chose.
    if (!m_sfxManager->IsBGMName(kMenuBGM)) {
        m_sfxManager->Volume(1.0f);
        m_sfxManager->BGMVolume(1.0f);
        m_sfxManager->SetBGMName(kMenuBGM, kGameBGM);
    }
    Redraw();
    m_sfxManager->StopAudioByName(kGameBGM, false, 1.0f);
    // Through the product system, which keeps the one current track: the music a play scene
    // chose stops here.
    if (TmbwkPtdSystem* system = FindProductSystem(quorvane::core::QrvEngine::Instance())) {
        system->PlayBGM(kMenuBGM);
    } else if (!m_sfxManager->IsSoundPlaying(kMenuBGM)) {
        m_sfxManager->PlaySound(kMenuBGM, -1, 0.0f, false, nullptr);
    }
}

void MenuAudioToggles::ToggleSound() {
    if (!m_sfxManager) return;
    m_sfxManager->Volume(OnOff(m_sfxManager->Volume() <= 0.0f));
    m_sfxManager->BGMVolume(OnOff(m_sfxManager->BGMVolume() <= 0.0f));
    Redraw();
}

void MenuAudioToggles::ToggleBGM() {
    if (!m_sfxManager) return;
    m_sfxManager->BGMVolume(OnOff(m_sfxManager->BGMVolume() <= 0.0f));
    Redraw();
}

void MenuAudioToggles::Redraw() {
    if (m_soundOffBtn) m_soundOffBtn->SetActive(m_sfxManager->Volume() <= 0.0f);
    if (m_BGMOffBtn) m_BGMOffBtn->SetActive(m_sfxManager->BGMVolume() <= 0.0f);
}

POSY_REGISTER_TYPE(MenuAudioToggles)

}  // namespace tumblewick::posyvale
