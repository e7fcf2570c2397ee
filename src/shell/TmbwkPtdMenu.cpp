/*
 * Drives the menu scene through the scene controller calls: init prepares the particle emitters,
 * start looks up the systems, draws the switches and begins the sounds, and update steps the
 * emitters. The buttons act through the product system, which changes the volumes and saves them.
 * The off-looks are then redrawn from the sound manager's volumes, so they show its real state and
 * not a copy kept here.
 */
#include "src/shell/TmbwkPtdMenu.h"

#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/gate/ParentalGate.h"
#include "src/pretend/components/PtdParticleController.h"
#include "src/shell/TmbwkPtdSystem.h"

namespace tumblewick::posyvale {

// The emitters are initialised here, ahead of their OnParticleStart in StartSceneController.
void TmbwkPtdMenu::InitSceneController(quorvane::core::ISceneStarter& sceneStarter) {
    for (quorvane::pretend::PtdParticleController* particles : m_particles)
        particles->InitComponent(sceneStarter);
}

void TmbwkPtdMenu::StartSceneController(quorvane::core::ISceneStarter& sceneStarter) {
    m_engine = sceneStarter.Engine();
    m_ptdSystem = FindProductSystem(m_engine);
    m_sfxManager = quorvane::audio::FindSfxManager(m_engine);
    if (!m_ptdSystem) platform::LogError("menu: there is no product system; the switches do nothing");
    // Drawn at start as well as after a press, so that the looks match the volumes already in
    // force when the menu opens.
    RedrawSoundButton();
    RedrawBGMButton();
    if (m_sfxManager) {
        for (const MenuStartSfx& sfx : m_onStartSfx)
            m_sfxManager->PlaySound(sfx.m_sfxName, 1, sfx.m_delay, false, nullptr);
    }
    // With custom music set, the product system's own scene music check does nothing, so the menu
    // starts the first track itself.
    if (m_ptdSystem && !m_ptdSystem->m_customBGM.empty()) m_ptdSystem->PlayBGMByCustomBGMIndex(0);
    for (quorvane::pretend::PtdParticleController* particles : m_particles) particles->OnParticleStart();
}

void TmbwkPtdMenu::UpdateSceneController(float dt) {
    for (quorvane::pretend::PtdParticleController* particles : m_particles) particles->UpdateComponent(dt);
}

void TmbwkPtdMenu::ToGame() {
    // Stopped by name, entry by entry, before the scene is changed.
    StopOnStartSfx();
    GetWorld()->LoadScene(m_defaultPlayScene);
}

void TmbwkPtdMenu::OnMoreGames1() {
    if (m_ptdSystem) OpenLinkThroughGate(m_engine, m_ptdSystem->MoreGameLink());
}

void TmbwkPtdMenu::ToggleSound() {
    if (!m_ptdSystem) return;
    m_ptdSystem->IsSoundOn(!m_ptdSystem->IsSoundOn());
    m_ptdSystem->IsBGMOn(!m_ptdSystem->IsBGMOn());
    RedrawSoundButton();
    RedrawBGMButton();
}

void TmbwkPtdMenu::ToggleBGM() {
    if (!m_ptdSystem) return;
    m_ptdSystem->IsBGMOn(!m_ptdSystem->IsBGMOn());
    // Has to follow the change, as it reads the volume that the product system has just set.
    RedrawBGMButton();
}

void TmbwkPtdMenu::ShowGallery() {
    platform::LogInfo("menu: there is no album in this build yet");
}

void TmbwkPtdMenu::RedrawSoundButton() {
    // Without a sound manager the object keeps its authored state.
    if (m_soundOffBtn && m_sfxManager) m_soundOffBtn->SetActive(m_sfxManager->Volume() <= 0.0f);
}

void TmbwkPtdMenu::RedrawBGMButton() {
    if (m_BGMOffBtn && m_sfxManager) m_BGMOffBtn->SetActive(m_sfxManager->BGMVolume() <= 0.0f);
}

void TmbwkPtdMenu::StopOnStartSfx() {
    if (!m_sfxManager) return;
    for (const MenuStartSfx& sfx : m_onStartSfx) m_sfxManager->StopAudioByName(sfx.m_sfxName, false, 1.0f);
}

POSY_REGISTER_TYPE(TmbwkPtdMenu)

}  // namespace tumblewick::posyvale
