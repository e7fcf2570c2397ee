#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioDevice.h"
#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/BgmManager.h"
#include "src/audio/CSound.h"
#include "src/audio/SfxManager.h"
#include "support/ScopedSetting.h"
#include "support/ScratchFolder.h"
#include "tests/platform/audio/AudioFixture.h"

namespace quorvane::audio::test {

constexpr float kFrame = 1.0f / 60.0f;

using ScopedSetting = platform::test::ScopedSetting;

// A scratch folder of 8 kHz WAV clips: tap 0.1 s, chime 0.5 s, song 1 s, tune 1 s.
class ClipFolder {
public:
    ClipFolder();
    std::filesystem::path Sounds() const { return scratch_ / "sounds"; }
    const platform::test::ScratchFolder& Scratch() const { return scratch_; }

private:
    platform::test::ScratchFolder scratch_;
};

// An audio system of the fixture templates (AudioRig: three sound slots and a
// music manager with two playlists) on a silent device, clips from the folders
// given as "sounds_dir", stepped in 1/60 s frames as the program steps it.
class AudioRig {
public:
    explicit AudioRig(const std::string& soundsDir, std::string_view templateName = "AudioRig");

    AudioSystem& System() { return *system_; }
    SfxManager& Sfx() { return *System().GetManager<SfxManager>(); }
    BgmManager& Bgm() { return *System().GetManager<BgmManager>(); }
    CSound& Music();
    platform::AudioDevice& Device() { return *device_; }

    // One frame: the device's clock, then the audio system.
    void Frame();
    void RunUntil(float seconds);
    int Frames() const { return frames_; }
    // The sound slots in order: "-" free, the clip name while playing, the name and "~" while not yet
    // playing.
    std::string Slots() const;

private:
    std::unique_ptr<platform::AudioDevice> device_;
    // Clips are read for the device current when they load, so it is set first.
    platform::audio_test::ScopedAudio current_;
    ScopedSetting soundsDir_;
    platform::ContentCatalog catalog_;
    platform::World world_;
    platform::SceneObject* root_ = nullptr;
    AudioSystem* system_ = nullptr;
    int frames_ = 0;
};

// The slot that holds the clip; nullptr when none does.
CSound* SlotPlaying(SfxManager& sfx, std::string_view name);

}  // namespace quorvane::audio::test
