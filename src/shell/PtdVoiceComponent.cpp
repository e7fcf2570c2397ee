/*
 * Gives the voice components their shared access to sound, remembered lines and random numbers.
 * InitComponent looks the services up through the engine, and derived classes must let it run
 * before they use them. Without a sound manager the say and stop helpers do nothing and IsSaying
 * is false.
 */
#include "src/shell/PtdVoiceComponent.h"

#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/GamePersisters.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/shell/PtdVoiceOverPersister.h"
#include "src/util/RandomPick.h"

namespace quorvane::pretend {

void PtdVoiceComponent::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    const core::QrvEngine* engine = sceneStarter.Engine();
    _sfxManager = audio::FindSfxManager(engine);
    // A missing engine or GamePersisters system ends in a null _voicePersister, which derived
    // classes test before use.
    const auto* persisters = engine ? engine->GetSystem<core::GamePersisters>() : nullptr;
    _voicePersister = persisters ? persisters->GetPersister<PtdVoiceOverPersister>() : nullptr;
    _random = util::GetRandom();
}

void PtdVoiceComponent::Say(const audio::SfxData& line) const {
    if (_sfxManager) _sfxManager->PlaySound(line);
}

void PtdVoiceComponent::SayAll(const std::vector<audio::SfxData>& lines) const {
    for (const audio::SfxData& line : lines) Say(line);
}

void PtdVoiceComponent::SayOneOf(const std::vector<audio::SfxData>& lines) {
    // An empty list has no valid index, so it must return before the draw. With three lines the
    // draw gives 0, 1 or 2.
    if (lines.empty()) return;
    Say(lines[static_cast<size_t>(_random.Next(0, static_cast<int>(lines.size())))]);
}

void PtdVoiceComponent::Stop(const audio::SfxData& line) const {
    if (_sfxManager && !line.m_sfxName.empty()) _sfxManager->StopAudioByName(line.m_sfxName, false, 1.0f);
}

void PtdVoiceComponent::StopAll(const std::vector<audio::SfxData>& lines) const {
    for (const audio::SfxData& line : lines) Stop(line);
}

// Asks by sound name, so the same sound started elsewhere through this manager counts as well.
bool PtdVoiceComponent::IsSaying(const audio::SfxData& line) const {
    return _sfxManager && !line.m_sfxName.empty() && _sfxManager->IsSoundPlaying(line.m_sfxName);
}

}  // namespace quorvane::pretend
