/*
 * Builds the small audio world the tests run in: WAV clips in a scratch folder, an audio system
 * cloned from a fixture template, and a silent device stepped frame by frame. The constructor sets
 * the device and the clip folders before it starts the system. After that, Frame and RunUntil move
 * time on, while Slots and SlotPlaying turn the pool's state into something a test can compare.
 */
#include "tests/audio/AudioRig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/scene/Clone.h"

namespace quorvane::audio::test {

ClipFolder::ClipFolder() {
    struct Clip {
        const char* file;
        int frames;  // at 8 kHz
    };
    for (const Clip c :
         {Clip{"tap.wav", 800}, Clip{"chime.wav", 4000}, Clip{"song.wav", 8000}, Clip{"tune.wav", 8000}}) {
        EXPECT_TRUE(platform::audio_test::WriteWav(Sounds() / c.file, c.frames));
    }
}

AudioRig::AudioRig(const std::string& soundsDir, std::string_view templateName)
    : device_(platform::MakeSilentAudioDevice()),
      current_(device_.get()),
      soundsDir_("sounds_dir", soundsDir),
      catalog_(POSY_TEST_DIR "/audio/fixtures/content") {
    const platform::SceneObject* prototype = catalog_.Template(templateName);
    EXPECT_NE(prototype, nullptr) << templateName;
    root_ = platform::Instantiate(*prototype, nullptr);
    system_ = root_->GetComponent<AudioSystem>();
    system_->InitSystem();
}

CSound& AudioRig::Music() {
    return *root_->FindChild("Bgm/Music")->GetComponent<CSound>();
}

void AudioRig::Frame() {
    device_->Advance(kFrame);
    system_->UpdateSystem(kFrame);
    ++frames_;
}

// Time counts from the rig's start, not from the call: RunUntil(1.1f) stops at frame 66 whatever
// ran before, and a time already passed steps nothing.
void AudioRig::RunUntil(float seconds) {
    const long target = std::lround(seconds / kFrame);
    while (frames_ < target) Frame();
}

std::string AudioRig::Slots() const {
    std::string view;
    for (const CSound* slot : system_->GetManager<SfxManager>()->Sources()) {
        if (!view.empty()) view += ' ';
        if (slot->IsFree())
            view += '-';
        else
            view += slot->GetAudioName() + (slot->IsPlaying() ? "" : "~");
    }
    return view;
}

// With several copies of a clip, the first in slot order is returned.
CSound* SlotPlaying(SfxManager& sfx, std::string_view name) {
    for (CSound* slot : sfx.Sources()) {
        if (!slot->IsFree() && slot->GetAudioName() == name) return slot;
    }
    return nullptr;
}

}  // namespace quorvane::audio::test
