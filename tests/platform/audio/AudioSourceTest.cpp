/*
 * Checks how an audio source plays, stops and sets its volume through whichever audio device is
 * current. The fixture pairs a silent device with a world, and its frame helper moves the device's
 * clock before the scene, so a clip's length can be counted in whole frames. A source takes a
 * channel on its first play, which the tests follow through the device's channel count. A test
 * that needs to see volumes or a change of device makes another one current for a scope, and the
 * fixture's is current again once that scope ends.
 */
#include "platform/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/World.h"
#include "tests/platform/audio/AudioFixture.h"

namespace platform::audio_test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

AudioClipPtr Clip(const char* name, float seconds) {
    return std::make_shared<AudioClip>(name, seconds);
}

// Remembers the volume each channel was last given.
class VolumeProbeDevice : public AudioDevice {
public:
    std::vector<float> volumes;

protected:
    // resize fills just the added entries with -1, a value no clamped volume can equal, and
    // existing channels keep what was recorded for them. It has to run before ApplyVolume, which
    // indexes without a check.
    void SetChannelCount(int count) override { volumes.resize(count, -1.0f); }
    bool Start(int, const AudioClip&) override { return true; }
    void Halt(int) override {}
    bool Sounding(int) const override { return true; }
    void ApplyVolume(int channel, float volume) override { volumes[channel] = volume; }
};

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource* AddSource(const char* name, SceneObject* parent = nullptr) {
        SceneObject* object = parent ? parent->CreateChild(name) : world_.CreateRoot(name);
        return object->AddComponent<AudioSource>();
    }
    // One frame of the loop: the device's clock first, then the scene.
    void Frame() {
        device_->Advance(kDt);
        world_.Update(kDt);
        // Objects destroyed during the frame are freed here, so a pointer to a destroyed source
        // must not be used after this call.
        world_.EndFrame();
    }

    // Members are built top down and destroyed bottom up: the device exists before it is made
    // current, and the world with its sources goes while that device is still current.
    std::unique_ptr<AudioDevice> device_ = MakeSilentAudioDevice();
    ScopedAudio current_{device_.get()};
    World world_;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInFrameSteps) {
    struct Case {
        float seconds;
        // The highest number of frames after which the clip still plays: 0.25 s lasts 15 frames,
        // so it plays after 14 and is over after 15. With -1 it is not even playing straight after
        // Play.
        int framesPlaying;
    };
    for (const Case c : {Case{0.25f, 14}, Case{0.1f, 5}, Case{0.5f, 29}, Case{0.0f, -1}}) {
        SCOPED_TRACE(c.seconds);
        AudioSource* source = AddSource("Slot");
        source->SetClip(Clip("tap", c.seconds));
        EXPECT_FALSE(source->IsPlaying()) << "assigning a clip does not start it";

        source->Play();
        // The check comes before the frame, so pass 0 looks straight after Play. The last two
        // passes see the source silent and staying so.
        for (int frame = 0; frame <= c.framesPlaying + 2; ++frame) {
            EXPECT_EQ(source->IsPlaying(), frame <= c.framesPlaying) << "after " << frame << " frames";
            Frame();
        }
        source->Object()->Destroy();
    }
}

TEST_F(AudioSourceTest, StopAndANewClipEndThePlayAndPlayStartsOver) {
    AudioSource* source = AddSource("Slot");
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "nothing to play without a clip";

    source->SetClip(Clip("tap", 0.25f));
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    // Played again ten frames in, the clip runs its whole length from there.
    source->Play();
    for (int i = 0; i < 10; ++i) Frame();
    source->Play();
    // Ten and 14 make 24 frames since the first of the two plays, well past the clip's 15, so it
    // can still sound here because the second one began from the start.
    for (int i = 0; i < 14; ++i) Frame();
    EXPECT_TRUE(source->IsPlaying());
    Frame();
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->SetClip(Clip("pop", 1.0f));
    EXPECT_FALSE(source->IsPlaying()) << "a new clip stops the old one";
    EXPECT_EQ(source->Clip()->Name(), "pop");
    source->Play();
    source->ClearClip();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), nullptr);
}

TEST_F(AudioSourceTest, DeactivatedOrDestroyedObjectsStopTheirSources) {
    SceneObject* slots = world_.CreateRoot("Slots");
    AudioSource* own = AddSource("Own", slots);
    AudioSource* child = AddSource("Child", slots->CreateChild("Group"));
    AudioSource* doomed = AddSource("Doomed");
    for (AudioSource* s : {own, child, doomed}) {
        s->SetClip(Clip("music", 10.0f));
        s->Play();
        ASSERT_TRUE(s->IsPlaying());
    }

    own->Object()->SetActive(false);
    EXPECT_FALSE(own->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    slots->SetActive(false);
    EXPECT_FALSE(child->IsPlaying()) << "an inactive ancestor stops it too";
    child->Play();
    EXPECT_FALSE(child->IsPlaying()) << "an inactive source does not start";
    slots->SetActive(true);
    child->Play();
    EXPECT_TRUE(child->IsPlaying());

    doomed->Object()->Destroy();
    EXPECT_FALSE(doomed->IsPlaying()) << "stops at once, not at the end of the frame";
    Frame();
    // The freed source's channel stays in the device's count, so 3 after the next play means that
    // channel was reused, and 4 would mean a new one was made.
    EXPECT_EQ(device_->ChannelCount(), 3);
    AudioSource* next = AddSource("Next");
    next->SetClip(Clip("tap", 1.0f));
    next->Play();
    EXPECT_EQ(device_->ChannelCount(), 3) << "the destroyed source's channel is handed on";
    EXPECT_TRUE(next->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
}

TEST_F(AudioSourceTest, EachSourceTakesItsOwnChannelOnItsFirstPlay) {
    AudioSource* a = AddSource("A");
    AudioSource* b = AddSource("B");
    EXPECT_EQ(device_->ChannelCount(), 0) << "no channel before a source asks";
    a->SetClip(Clip("short", 0.1f));
    b->SetClip(Clip("long", 1.0f));
    a->Play();
    b->Play();
    EXPECT_EQ(device_->ChannelCount(), 2);
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying()) << "one source ending leaves the other playing";
    a->Play();
    EXPECT_EQ(device_->ChannelCount(), 2);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesItsChannelAtOnce) {
    VolumeProbeDevice probe;
    ScopedAudio current(&probe);
    AudioSource* source = AddSource("Slot");
    source->SetClip(Clip("tap", 1.0f));

    struct Case {
        float given;
        float kept;
    };
    // NaN has its own case because it compares false with both bounds and can slip through a plain
    // clamp. 0.8 comes last because it is the volume the new channel is checked for below.
    for (const Case c : {Case{0.3f, 0.3f}, Case{-0.5f, 0.0f}, Case{1.7f, 1.0f},
                         Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}, Case{0.8f, 0.8f}}) {
        SCOPED_TRACE(c.given);
        source->SetVolume(c.given);
        EXPECT_FLOAT_EQ(source->Volume(), c.kept);
    }
    source->Play();
    ASSERT_EQ(probe.volumes.size(), 1u);
    EXPECT_FLOAT_EQ(probe.volumes[0], 0.8f) << "a new channel starts at the source's volume";
    source->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(probe.volumes[0], 0.25f) << "a playing sound changes at once";

    // Scene data is read as written; the source still answers a volume in range.
    const TypeInfo* info = TypeRegistry::Instance().Find("AudioSource");
    ASSERT_NE(info, nullptr);
    const FieldInfo* volume = info->FindField("volume");
    ASSERT_NE(volume, nullptr);
    ReadContext ctx("test.json");
    // The reader stores 1.5 without clamping and reports no error, so the range has to be kept
    // when Volume() answers.
    volume->read(source, Json(1.5), ctx);
    EXPECT_TRUE(ctx.Ok());
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
}

TEST_F(AudioSourceTest, ASourceFollowsTheCurrentDeviceAndOutlivesIt) {
    AudioSource* source = AddSource("Slot");
    source->SetClip(Clip("music", 10.0f));
    {
        ScopedAudio none(nullptr);
        source->Play();
        EXPECT_FALSE(source->IsPlaying()) << "no device, no sound";
    }
    {
        // Declared before the scope, so at the closing brace it stops being current first and is
        // destroyed second. The source is left having played on a device that no longer exists.
        auto other = MakeSilentAudioDevice();
        ScopedAudio current(other.get());
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(other->ChannelCount(), 1);
    }
    EXPECT_FALSE(source->IsPlaying()) << "its device is gone";
    source->Play();
    EXPECT_TRUE(source->IsPlaying()) << "back on the current device";
    EXPECT_EQ(device_->ChannelCount(), 1);
}

}  // namespace
}  // namespace platform::audio_test
