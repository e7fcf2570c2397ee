#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/audio/CSound.h"
#include "src/audio/IAudioManager.h"
#include "src/audio/SfxData.h"

namespace quorvane::audio {

// Plays sound effects, voice and the product's music by clip name on a fixed
// pool of slots. A request takes the first free slot or is dropped. Sounds and
// music differ only by name: clips registered as music names follow the music
// volume, every other the sound volume.
class SfxManager : public platform::Component, public IAudioManager {
public:
    float Volume() const override { return m_volume; }
    // The sound volume, given at once to every slot not holding a music name.
    void Volume(float value) override;
    float BGMVolume() const { return m_BGMVolume; }
    // The music volume, given at once to every slot holding a music name.
    void BGMVolume(float value);

    void InitAudioManager() override;
    // Sounds play on across scene changes.
    void OnChangeScene(int) override {}
    void UpdateAudio(float dt) override;

    void SetBGMName(const std::string& menuBGM, const std::string& gameBGM);
    void SetBGMName(const std::vector<std::string>& bgmNames);
    bool IsBGMName(std::string_view name) const;

    // loopCount is the number of plays: 1 plays once, negative forever.
    void PlaySound(const std::string& audioClipName, int loopCount, float delay, bool isFade,
                   CSound::Action onStopCallback);
    void PlaySound(const SfxData& sfxData);
    void PlaySound(const std::vector<SfxData>& sfxData);

    void StopAllAudio();
    // With isFade, the third argument is the fade-out speed in volume units per second.
    void StopAudioByName(const std::string& audioClipName, bool isFade, float delay);
    // Whether the name plays a clip: one bound to it or one of the resource folder.
    bool HasClip(const std::string& audioClipName);
    // A slot still waiting out its start delay is not playing.
    bool IsSoundPlaying(std::string_view audioClipName) const;

    const std::vector<CSound*>& Sources() const { return m_sources; }
    // The authored resource folder the clips come from ("sounds").
    const std::string& ResourceFolder() const { return m_path; }
    // From now on the name plays this clip (a voice line in the current language); none gives the
    // name its own clip back. A slot already playing goes on with the clip it started.
    void BindClip(const std::string& name, platform::AudioClipPtr clip);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_sources", &T::m_sources).Field("m_path", &T::m_path);
    }

private:
    CSound* TakeFreeSlot();

    std::vector<CSound*> m_sources;
    std::string m_path;
    platform::AudioClipLibrary m_audioClips;
    float m_volume = 0.0f;
    float m_BGMVolume = 0.0f;
    std::vector<std::string> m_BGMNames;
    std::map<std::string, platform::AudioClipPtr, std::less<>> m_boundClips;
};

}  // namespace quorvane::audio
