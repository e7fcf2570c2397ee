/*
 * Plays named sounds on a pool of CSound slots. A request is resolved to a clip, takes the first
 * free slot and is handed over to it; UpdateAudio then steps the slots, which free themselves when
 * their sound ends. InitAudioManager has to run first: it removes unusable slots, and the other
 * methods use the rest unchecked. Clip names listed in m_BGMNames decide which of the two volumes
 * reaches a slot.
 */
#include "src/audio/SfxManager.h"

#include <algorithm>
#include <limits>

#include "platform/services/Log.h"
#include "src/audio/AudioResources.h"

namespace quorvane::audio {

namespace {
// Volume per second: a fade-in from 0 to 1 takes 2 seconds.
constexpr float kSfxFadeInSpeed = 0.5f;
constexpr float kRequestStopSpeed = 1.0f;
}  // namespace

void SfxManager::InitAudioManager() {
    LoadAudioResources(m_path, m_audioClips);
    // A slot that cannot sound would be busy for nothing: left out once here, not checked on every use.
    std::erase_if(m_sources, [this](const CSound* slot) {
        if (slot && slot->HasAudioSource()) return false;
        platform::LogError(
            "audio: " + Object()->Path() + " has a slot " +
            (slot ? slot->Object()->Path() + " without an audio source" : std::string("that is none")) +
            "; it is left out");
        return true;
    });
    // Inactive is how a slot shows that it is free, so the whole pool starts out available.
    for (CSound* slot : m_sources) slot->Object()->SetActive(false);
    // Names set before this call are lost, so SetBGMName belongs after it.
    m_BGMNames.clear();
}

void SfxManager::UpdateAudio(float dt) {
    for (CSound* slot : m_sources) slot->UpdateSound(dt);
}

void SfxManager::Volume(float value) {
    m_volume = value;
    for (CSound* slot : m_sources) {
        // A reset slot has no clip and so an empty name; unless that is listed, it takes this
        // volume for its next sound.
        if (!IsBGMName(slot->GetAudioName())) slot->Volume(value);
    }
}

void SfxManager::BGMVolume(float value) {
    m_BGMVolume = value;
    for (CSound* slot : m_sources) {
        if (IsBGMName(slot->GetAudioName())) slot->Volume(value);
    }
}

void SfxManager::SetBGMName(const std::string& menuBGM, const std::string& gameBGM) {
    // Names are added to those already there; a duplicate does not alter the lookup.
    m_BGMNames.push_back(menuBGM);
    m_BGMNames.push_back(gameBGM);
}

void SfxManager::SetBGMName(const std::vector<std::string>& bgmNames) {
    m_BGMNames.insert(m_BGMNames.end(), bgmNames.begin(), bgmNames.end());
}

bool SfxManager::IsBGMName(std::string_view name) const {
    return std::find(m_BGMNames.begin(), m_BGMNames.end(), name) != m_BGMNames.end();
}

// The slot is activated as it is taken, so a second request in the same frame gets another one and
// UpdateSound does not skip this one.
CSound* SfxManager::TakeFreeSlot() {
    const auto free =
        std::find_if(m_sources.begin(), m_sources.end(), [](const CSound* s) { return s->IsFree(); });
    if (free == m_sources.end()) return nullptr;
    (*free)->Object()->SetActive(true);
    return *free;
}

void SfxManager::PlaySound(const std::string& audioClipName, int loopCount, float delay, bool isFade,
                           CSound::Action onStopCallback) {
    // A bound clip wins over a loaded clip of the same name.
    const auto bound = m_boundClips.find(audioClipName);
    platform::AudioClipPtr clip =
        bound != m_boundClips.end() ? bound->second : FindAudioClip(m_audioClips, audioClipName);
    // Checked before a slot is taken, so an unknown name does not occupy one; the stop callback is
    // not called for a dropped request.
    if (!clip) return;
    // A full pool drops the request: nothing playing is cut short to make room.
    CSound* slot = TakeFreeSlot();
    if (!slot) return;
    slot->PlaySound(std::move(clip), loopCount, isFade, delay, kSfxFadeInSpeed, std::move(onStopCallback));
}

bool SfxManager::HasClip(const std::string& audioClipName) {
    return m_boundClips.contains(audioClipName) || FindAudioClip(m_audioClips, audioClipName);
}

void SfxManager::BindClip(const std::string& name, platform::AudioClipPtr clip) {
    if (clip)
        m_boundClips[name] = std::move(clip);
    else
        m_boundClips.erase(name);
}

void SfxManager::PlaySound(const SfxData& sfxData) {
    const std::string& name = sfxData.m_sfxName;
    if (name.empty()) return;
    if (sfxData.m_shouldStop) {
        // Fading is off here, so the sounds stop at once.
        StopAudioByName(name, false, kRequestStopSpeed);
        return;
    }
    if (sfxData.m_shouldUnique && IsSoundPlaying(name)) return;
    // The request counts repetitions after the first play; the slot counts plays, at most INT_MAX.
    const int repeats = sfxData.m_loopCount;
    // 0 repeats give 1 play, 2 give 3, and any negative count gives -1, endless. The largest int
    // is kept as it is, because adding 1 would overflow.
    const int plays = repeats < 0 ? -1 : (repeats == std::numeric_limits<int>::max() ? repeats : repeats + 1);
    PlaySound(name, plays, sfxData.m_delay, sfxData.m_isFadeOnPlay, nullptr);
}

void SfxManager::PlaySound(const std::vector<SfxData>& sfxData) {
    // Requests run in list order, so a stop placed before a unique play of the same name clears
    // the way for it.
    for (const SfxData& request : sfxData) PlaySound(request);
}

void SfxManager::StopAllAudio() {
    // A reset drops the stop callbacks without calling them.
    for (CSound* slot : m_sources) slot->ResetSound();
}

void SfxManager::StopAudioByName(const std::string& audioClipName, bool isFade, float delay) {
    // Collected before any reset, so a name passed by reference from a slot's own clip is no
    // longer needed once clips are cleared.
    std::vector<CSound*> named;
    for (CSound* slot : m_sources) {
        if (slot->GetAudioName() == audioClipName) named.push_back(slot);
    }
    for (CSound* slot : named) {
        // A fade that cannot fall would hold the slot for ever.
        if (isFade && delay > 0.0f) {
            // Here delay is the fade speed: 0.5 silences full volume in 2 seconds. The slot stays
            // busy until the callback resets it.
            slot->StopFadeSound(delay, [slot] { slot->ResetSound(); });
        } else {
            slot->ResetSound();
        }
    }
}

// A sound still waiting out its start delay does not count, since its source is not playing yet.
bool SfxManager::IsSoundPlaying(std::string_view audioClipName) const {
    return std::any_of(m_sources.begin(), m_sources.end(), [audioClipName](const CSound* slot) {
        return slot->IsPlaying() && slot->GetAudioName() == audioClipName;
    });
}

POSY_REGISTER_TYPE(SfxManager)

}  // namespace quorvane::audio
