#include "src/audio/BgmManager.h"

#include "platform/services/Log.h"
#include "src/audio/AudioResources.h"

namespace quorvane::audio {

namespace {
constexpr float kMusicFadeSpeed = 1.0f;
}  // namespace

void BgmManager::InitAudioManager() {
    // Without a playlist nothing is ever played: its clips would only take memory.
    if (!m_bgms.empty()) LoadAudioResources(m_path, m_audioClips);
    if (m_sourceSound && !m_sourceSound->HasAudioSource()) {
        platform::LogError("audio: the music slot " + m_sourceSound->Object()->Path() +
                           " has no audio source");
        m_sourceSound = nullptr;
    }
}

float BgmManager::Volume() const {
    return m_sourceSound ? m_sourceSound->Volume() : 0.0f;
}

void BgmManager::Volume(float value) {
    if (m_sourceSound) m_sourceSound->Volume(value);
}

const std::vector<BgmLevelData>* BgmManager::PlaylistInUse() const {
    if (m_bgmIndex < 0 || m_bgmIndex >= static_cast<int>(m_bgms.size())) return nullptr;
    const std::vector<BgmLevelData>& tracks = m_bgms[m_bgmIndex].m_bgmLevels;
    return tracks.empty() ? nullptr : &tracks;
}

void BgmManager::OnChangeScene(int level) {
    if (level < 0 || level >= static_cast<int>(m_bgms.size()) || level == m_bgmIndex) return;
    m_isMute = false;
    m_bgmIndex = level;
    m_bgmCount = 0;
    if (const std::vector<BgmLevelData>* tracks = PlaylistInUse()) Play(tracks->front());
}

void BgmManager::UpdateAudio(float dt) {
    const std::vector<BgmLevelData>* tracks = PlaylistInUse();
    if (!tracks || !m_sourceSound) return;
    if (!m_sourceSound->IsFree() || m_isMute) {
        m_sourceSound->UpdateSound(dt);
        return;
    }
    // The slot was freed because its track ended.
    m_bgmCount = (m_bgmCount + 1) % static_cast<int>(tracks->size());
    Play((*tracks)[m_bgmCount]);
}

void BgmManager::Play(const BgmLevelData& bgmData) {
    platform::AudioClipPtr clip = FindAudioClip(m_audioClips, bgmData.m_name);
    if (!clip || !m_sourceSound) return;
    if (m_sourceSound->IsPlaying() && m_sourceSound->Volume() > 0.0f) {
        // Starting from a reset slot: the faded-out silence is not the track's volume.
        m_sourceSound->StopFadeSound(kMusicFadeSpeed, [this, clip, bgmData] {
            m_sourceSound->ResetSound();
            StartTrack(clip, bgmData);
        });
        return;
    }
    StartTrack(std::move(clip), bgmData);
}

void BgmManager::StartTrack(platform::AudioClipPtr clip, const BgmLevelData& bgmData) {
    // Taken here, as the sound manager takes its slots, so a track started on a free slot is not skipped.
    m_sourceSound->Object()->SetActive(true);
    m_sourceSound->PlaySound(std::move(clip), bgmData.m_loopCount, bgmData.m_isFadeOnStart,
                             bgmData.m_fadeSpeed, kMusicFadeSpeed, nullptr);
}

void BgmManager::Fade(AudioFadeType fadeType, float fadeSpeed) {
    if (m_sourceSound) m_sourceSound->FadeSound(fadeType, fadeSpeed);
}

void BgmManager::Stop() {
    m_isMute = true;
    if (m_sourceSound) m_sourceSound->ResetSound();
}

POSY_REGISTER_TYPE(BgmManager)

}  // namespace quorvane::audio
