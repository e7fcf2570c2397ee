/*
 * Gathers the audio managers once at initialisation and passes updates and scene changes on to
 * them in that order.
 */
#include "src/audio/AudioSystem.h"

#include "platform/core/SceneObject.h"
#include "src/audio/SfxManager.h"
#include "src/core/QrvEngine.h"

namespace quorvane::audio {

void AudioSystem::InitSystem() {
    // The list is not refreshed here, so managers added later are not driven; before this call
    // GetManager, and so FindSfxManager, finds none.
    m_audioManagers = Object()->GetComponentsInChildren<IAudioManager>(true);
    for (IAudioManager* manager : m_audioManagers) manager->InitAudioManager();
}

void AudioSystem::UpdateSystem(float dt) {
    for (IAudioManager* manager : m_audioManagers) manager->UpdateAudio(dt);
}

void AudioSystem::OnChangeScene(int index) {
    for (IAudioManager* manager : m_audioManagers) manager->OnChangeScene(index);
}

SfxManager* FindSfxManager(const core::QrvEngine* engine) {
    const auto* system = engine ? engine->GetSystem<AudioSystem>() : nullptr;
    return system ? system->GetManager<SfxManager>() : nullptr;
}

POSY_REGISTER_TYPE(AudioSystem)

}  // namespace quorvane::audio
