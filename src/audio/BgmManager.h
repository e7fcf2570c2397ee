#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/audio/AudioFadeType.h"
#include "src/audio/BgmLevelData.h"
#include "src/audio/BgmLevelsData.h"
#include "src/audio/CSound.h"
#include "src/audio/IAudioManager.h"

namespace quorvane::audio {

// Background music by playlist: one slot, one playlist per scene build index.
// A scene change to another playlist starts its first track; when a track ends
// the next one starts, cycling for ever.
class BgmManager : public platform::Component, public IAudioManager {
public:
    float Volume() const override;
    void Volume(float value) override;
    void InitAudioManager() override;
    // A scene of the playlist in use, or one without a playlist, keeps the current music.
    void OnChangeScene(int level) override;
    void UpdateAudio(float dt) override;

    // A track playing aloud is faded out first; the new one starts when it is silent.
    void Play(const BgmLevelData& bgmData);
    void Fade(AudioFadeType fadeType, float fadeSpeed);
    // Silences the slot; the playlist does not move on until the next scene change.
    void Stop();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_sourceSound", &T::m_sourceSound).Field("m_bgms", &T::m_bgms).Field("m_path", &T::m_path);
    }

private:
    const std::vector<BgmLevelData>* PlaylistInUse() const;
    void StartTrack(platform::AudioClipPtr clip, const BgmLevelData& bgmData);

    CSound* m_sourceSound = nullptr;
    std::vector<BgmLevelsData> m_bgms;
    std::string m_path;
    platform::AudioClipLibrary m_audioClips;
    int m_bgmIndex = -1;
    int m_bgmCount = 0;
    bool m_isMute = false;
};

}  // namespace quorvane::audio
