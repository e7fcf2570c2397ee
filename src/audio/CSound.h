#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/audio/AudioFadeType.h"
#include "src/core/Timer.h"

namespace quorvane::audio {

// One playing slot: a scene object of its own with an audio source. The slot is
// free while its object is inactive. It waits out a start delay, starts its clip
// as many times as asked (or forever), and steps fades by volume every frame.
class CSound : public platform::Component {
public:
    using Action = std::function<void()>;

    // Assigns the clip without starting it: the first update after the delay starts it.
    void PlaySound(platform::AudioClipPtr clip, int loopCount, bool isFadeInOnPlay, float delay,
                   float fadeSpeed, Action onStopCallback);
    void UpdateSound(float dt);

    float Volume() const;
    // Also the slot's own volume: the target of fade-ins and what a reset restores.
    void Volume(float value);

    void StopSoundImmediate() { ResetSound(); }
    void StopFadeSound(float fadeSpeed, Action onFadeOutCallback);
    void FadeSound(AudioFadeType fadeType, float fadeSpeed);
    bool IsPlaying() const;
    // The assigned clip's name; empty when none is assigned.
    const std::string& GetAudioName() const;
    // Stops and frees the slot at once, back at its own volume.
    void ResetSound();

    bool IsFree() const;
    bool HasAudioSource() const { return m_audioSource != nullptr; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_audioSource", &T::m_audioSource);
    }

private:
    void ReplaySound();
    void ApplyFadeInSetting();
    float MaxVolume() const;
    // True when a finished fade-out handed the slot to its callback, which decides what the slot does next.
    bool StepFade(float dt);

    platform::AudioSource* m_audioSource = nullptr;
    std::optional<core::Timer> m_delayTimer;
    int m_loopCount = 0;  // plays still to start; negative: endless
    float m_fadeSpeed = 0.0f;
    AudioFadeType m_fadeState = AudioFadeType::NONE;
    // The source's own volume until someone sets the slot's: what a reset restores.
    std::optional<float> m_maxVolume;
    bool m_isFadeInOnPlay = false;
    Action m_onDoneFadeOutCallback;
    Action m_onStopCallback;
};

}  // namespace quorvane::audio
