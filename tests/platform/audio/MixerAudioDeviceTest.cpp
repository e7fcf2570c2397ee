#include "platform/audio/MixerAudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "support/ScopedEnv.h"
#include "support/ScratchFolder.h"
#include "tests/platform/audio/AudioFixture.h"

namespace platform::audio_test {
namespace {

// SDL's dummy driver mixes in real time without a sound card, so the real device
// can be driven on any machine that lets SDL open it.
TEST(MixerAudioDevice, PlaysAClipOnTheDummyDriverUntilItEndsOrIsStopped) {
    services_test::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::unique_ptr<AudioDevice> device = OpenMixerAudioDevice();
    if (!device) GTEST_SKIP() << "SDL cannot open audio output here";
    ScopedAudio current(device.get());

    test::ScratchFolder temp;
    ASSERT_TRUE(WriteWav(temp / "sfx/tap.wav", 800, {8000, 1, 16}));
    ASSERT_TRUE(WriteWav(temp / "sfx/music.wav", 80000, {8000, 2, 16}));
    AudioClipLibrary library;
    ASSERT_EQ(library.LoadFolder(temp / "sfx").size(), 2u);
    const AudioClipPtr tap = library.Find("tap");
    const AudioClipPtr music = library.Find("music");
    ASSERT_NE(tap->Chunk(), nullptr) << "decoded for the open device";
    EXPECT_NEAR(tap->Length(), 0.1f, 0.001f);
    EXPECT_NEAR(music->Length(), 10.0f, 0.001f);

    World world;
    AudioSource* jingle = world.CreateRoot("Jingle")->AddComponent<AudioSource>();
    AudioSource* song = world.CreateRoot("Song")->AddComponent<AudioSource>();
    jingle->SetClip(tap);
    song->SetClip(music);
    song->SetVolume(0.5f);
    jingle->Play();
    song->Play();
    EXPECT_EQ(device->ChannelCount(), 2);
    EXPECT_TRUE(song->IsPlaying());

    // Generous: the dummy driver only has to consume a tenth of a second.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (jingle->IsPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(jingle->IsPlaying()) << "the clip ended";
    EXPECT_TRUE(song->IsPlaying());

    song->Stop();
    EXPECT_FALSE(song->IsPlaying());

    // A clip read with no device open has no samples: it stays silent, said once however often it is tried.
    ScopedLogCapture log;
    jingle->SetClip(std::make_shared<AudioClip>("bare", 1.0f));
    for (int i = 0; i < 3; ++i) {
        jingle->Play();
        EXPECT_FALSE(jingle->IsPlaying());
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"bare\" cannot play"));
}

}  // namespace
}  // namespace platform::audio_test
