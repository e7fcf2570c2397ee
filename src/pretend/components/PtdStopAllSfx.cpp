/*
 * Silences the playing sounds on a matching event, sparing the current music and, if filtered, a
 * list of names. InitComponent looks up the sound manager and the product system, and StopAllSound
 * uses both when the event arrives. Without a sound manager nothing is stopped, yet the event
 * still counts as handled.
 */
#include "src/pretend/components/PtdStopAllSfx.h"

#include <algorithm>

#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/shell/TmbwkPtdSystem.h"

namespace quorvane::pretend {

void PtdStopAllSfx::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = audio::FindSfxManager(sceneStarter.Engine());
    m_ptdSystem = tumblewick::posyvale::FindProductSystem(sceneStarter.Engine());
}

bool PtdStopAllSfx::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_onStopAllSfx.Matches(ev, scope, false)) return false;
    StopAllSound();
    return true;
}

void PtdStopAllSfx::StopAllSound() {
    if (!m_sfxManager) return;
    // Asked at each stop, since the music may have changed since init; without a product system no
    // sound is spared as music.
    const std::string music = m_ptdSystem ? m_ptdSystem->GetCurrentBGM() : std::string();
    for (audio::CSound* source : m_sfxManager->Sources()) {
        const std::string& name = source->GetAudioName();
        // Sources with no audio name are passed over too.
        if (name.empty() || name == music) continue;
        const bool spared = m_isFiltered && std::find(m_filteredSounds.begin(), m_filteredSounds.end(),
                                                      name) != m_filteredSounds.end();
        if (!spared) source->StopSoundImmediate();
    }
}

POSY_REGISTER_TYPE(PtdStopAllSfx)

}  // namespace quorvane::pretend
