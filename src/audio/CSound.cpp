/*
 * Runs one sound from request to release. PlaySound only stores the request; UpdateSound waits out
 * the delay, steps the fade and starts the clip whenever the source has stopped and plays are
 * left. ResetSound ends it by deactivating the object, which marks the slot as free. The caller
 * has to activate the object itself, because updates skip a free slot.
 */
#include "src/audio/CSound.h"

#include <algorithm>
#include <utility>

#include "platform/core/SceneObject.h"

namespace quorvane::audio {

void CSound::PlaySound(platform::AudioClipPtr clip, int loopCount, bool isFadeInOnPlay, float delay,
                       float fadeSpeed, Action onStopCallback) {
    // Before a fade-in silences the source, so a slot nobody set keeps the volume it was authored with.
    if (!m_maxVolume) m_maxVolume = m_audioSource->Volume();
    m_audioSource->SetClip(std::move(clip));
    m_delayTimer.emplace(delay);
    m_loopCount = loopCount;
    m_fadeSpeed = fadeSpeed;
    m_isFadeInOnPlay = isFadeInOnPlay;
    ApplyFadeInSetting();
    // A null callback leaves an earlier one in place; ResetSound is what drops it.
    if (onStopCallback) m_onStopCallback = std::move(onStopCallback);
}

void CSound::UpdateSound(float dt) {
    // A free slot has been reset: nothing of it is left to step.
    if (IsFree()) return;
    if (m_delayTimer) {
        // Fades wait as well, so a fade-out asked for during the delay begins after it.
        if (m_delayTimer->UpdateTimer(dt)) return;
        m_delayTimer.reset();
    }
    // The callback may have put a new sound on the slot; going on would start that one without its
    // delay.
    if (StepFade(dt)) return;
    if (m_audioSource->IsPlaying()) return;
    // A count of 2 starts the clip, leaving 1, starts it again at its end, leaving 0, and ends the
    // sound after that second play.
    if (m_loopCount > 0) {
        --m_loopCount;
        ReplaySound();
    } else if (m_loopCount == 0) {
        // The callback runs while the slot is still busy, and whatever it sets on this slot is
        // wiped by the reset that follows.
        if (Action onStop = std::exchange(m_onStopCallback, nullptr)) onStop();
        ResetSound();
    } else if (m_fadeState != AudioFadeType::OUT) {
        // An endless sound fading out waits for its fade-out callback to end it.
        ReplaySound();
    }
}

bool CSound::StepFade(float dt) {
    const float volume = m_audioSource->Volume();
    switch (m_fadeState) {
        case AudioFadeType::IN:
            if (volume < MaxVolume()) {
                // The speed is volume per second; the minimum keeps a long frame from overshooting
                // the slot's own volume.
                m_audioSource->SetVolume(std::min(volume + m_fadeSpeed * dt, MaxVolume()));
            } else {
                m_fadeState = AudioFadeType::NONE;
            }
            return false;
        case AudioFadeType::OUT:
            if (volume > 0.0f) {
                m_audioSource->SetVolume(volume - m_fadeSpeed * dt);
                return false;
            }
            m_fadeState = AudioFadeType::NONE;
            // Moved to a local first, since the callback may call ResetSound, which clears the
            // member while the callback is still running.
            if (Action onFadedOut = std::exchange(m_onDoneFadeOutCallback, nullptr)) {
                onFadedOut();
                return true;
            }
            return false;
        case AudioFadeType::NONE:
            return false;
    }
    return false;
}

void CSound::ReplaySound() {
    m_audioSource->Play();
    // With fade-in set, each repetition rises from silence again, not just the first play.
    ApplyFadeInSetting();
}

void CSound::ApplyFadeInSetting() {
    if (!m_isFadeInOnPlay) return;
    m_audioSource->SetVolume(0.0f);
    m_fadeState = AudioFadeType::IN;
}

float CSound::MaxVolume() const {
    return m_maxVolume.value_or(m_audioSource->Volume());
}

float CSound::Volume() const {
    return m_audioSource->Volume();
}

void CSound::Volume(float value) {
    m_audioSource->SetVolume(value);
    // What the source took (0..1), so a fade-in always reaches its target.
    m_maxVolume = m_audioSource->Volume();
}

void CSound::StopFadeSound(float fadeSpeed, Action onFadeOutCallback) {
    m_onDoneFadeOutCallback = std::move(onFadeOutCallback);
    m_fadeState = AudioFadeType::OUT;
    m_fadeSpeed = fadeSpeed;
}

// Sets no callback, so a fade to silence with none pending leaves the sound running at volume 0
// and the slot busy.
void CSound::FadeSound(AudioFadeType fadeType, float fadeSpeed) {
    m_fadeState = fadeType;
    m_fadeSpeed = fadeSpeed;
}

bool CSound::IsPlaying() const {
    return m_audioSource->IsPlaying();
}

const std::string& CSound::GetAudioName() const {
    static const std::string kNone;
    const platform::AudioClipPtr& clip = m_audioSource->Clip();
    return clip ? clip->Name() : kNone;
}

void CSound::ResetSound() {
    m_audioSource->Stop();
    m_audioSource->ClearClip();
    m_isFadeInOnPlay = false;
    m_audioSource->SetVolume(MaxVolume());
    m_loopCount = 0;
    m_fadeState = AudioFadeType::NONE;
    m_onDoneFadeOutCallback = nullptr;
    m_onStopCallback = nullptr;
    Object()->SetActive(false);
}

bool CSound::IsFree() const {
    return !Object()->ActiveSelf();
}

POSY_REGISTER_TYPE(CSound)

}  // namespace quorvane::audio
