// Sound and music volumes, and fades in, on the sound manager's slots.
#include <gtest/gtest.h>

#include <limits>

#include "tests/audio/AudioRig.h"

namespace quorvane::audio::test {
namespace {

class SfxVolume : public ::testing::Test {
protected:
    SfxVolume() {
        rig_.Sfx().SetBGMName("tune", "song");
        rig_.Sfx().Volume(1.0f);
        rig_.Sfx().BGMVolume(1.0f);
    }
    float VolumeOf(const char* name) { return SlotPlaying(rig_.Sfx(), name)->Volume(); }

    ClipFolder clips_;
    AudioRig rig_{clips_.Sounds().string()};
};

TEST_F(SfxVolume, TheMusicVolumeReachesMusicNamesOnlyAndTheSoundVolumeEverythingElse) {
    rig_.Sfx().PlaySound("tune", -1, 0, false, nullptr);
    rig_.Sfx().PlaySound("tap", -1, 0, false, nullptr);
    rig_.Frame();

    rig_.Sfx().BGMVolume(0.3f);
    EXPECT_FLOAT_EQ(rig_.Sfx().BGMVolume(), 0.3f);
    EXPECT_FLOAT_EQ(VolumeOf("tune"), 0.3f);
    EXPECT_FLOAT_EQ(VolumeOf("tap"), 1.0f);

    rig_.Sfx().Volume(0.6f);
    EXPECT_FLOAT_EQ(rig_.Sfx().Volume(), 0.6f);
    EXPECT_FLOAT_EQ(VolumeOf("tune"), 0.3f);
    EXPECT_FLOAT_EQ(VolumeOf("tap"), 0.6f);

    // The free slot took the sound volume, and music started on it later keeps that.
    rig_.Sfx().PlaySound("song", -1, 0, false, nullptr);
    rig_.Frame();
    EXPECT_FLOAT_EQ(VolumeOf("song"), 0.6f);
}

TEST_F(SfxVolume, AVolumeLastsThroughResetsOfTheSlot) {
    rig_.Sfx().Volume(0.4f);
    rig_.Sfx().PlaySound("tap", 1, 0, false, nullptr);
    rig_.RunUntil(0.3f);
    EXPECT_EQ(rig_.Slots(), "- - -");
    rig_.Sfx().PlaySound("tap", 1, 0, false, nullptr);
    rig_.Frame();
    EXPECT_FLOAT_EQ(VolumeOf("tap"), 0.4f);
}

TEST_F(SfxVolume, AFadingSoundRisesAtHalfAUnitASecondFromSilenceOnEveryPlay) {
    SfxData chime("chime");
    chime.m_isFadeOnPlay = true;
    chime.m_loopCount = 1;
    rig_.Sfx().PlaySound(chime);
    rig_.Frame();
    EXPECT_FLOAT_EQ(VolumeOf("chime"), 0.0f);
    rig_.RunUntil(0.4f);
    EXPECT_NEAR(VolumeOf("chime"), 0.2f, 0.02f);
    // The second play began at 0.5 s, from silence again.
    rig_.RunUntil(0.6f);
    EXPECT_NEAR(VolumeOf("chime"), 0.05f, 0.02f);
}

TEST_F(SfxVolume, AFadeInStopsAtTheSlotsVolume) {
    rig_.Sfx().Volume(0.2f);
    rig_.Sfx().PlaySound("song", 1, 0, true, nullptr);
    rig_.RunUntil(0.9f);
    EXPECT_FLOAT_EQ(VolumeOf("song"), 0.2f);
}

// Nothing here writes a volume: every slot keeps its source's own, through every reset.
TEST(SfxUnsetVolume, ASlotKeepsItsSourcesVolumeThroughResets) {
    ClipFolder clips;
    AudioRig rig(clips.Sounds().string());
    // The playlist's second track starts on the music slot after the first one's reset.
    rig.System().OnChangeScene(0);
    rig.RunUntil(1.1f);
    ASSERT_EQ(rig.Music().GetAudioName(), "tap");
    EXPECT_FLOAT_EQ(rig.Music().Volume(), 1.0f);

    rig.Sfx().PlaySound("chime", 1, 0, false, nullptr);
    rig.RunUntil(1.7f);
    ASSERT_EQ(rig.Slots(), "- - -");
    rig.Sfx().PlaySound("chime", 1, 0, false, nullptr);
    rig.Frame();
    EXPECT_FLOAT_EQ(SlotPlaying(rig.Sfx(), "chime")->Volume(), 1.0f);
}

TEST(SfxUnsetVolume, TheLargestRepeatCountPlaysOnWithoutOverflowing) {
    ClipFolder clips;
    AudioRig rig(clips.Sounds().string());
    SfxData tap("tap");
    tap.m_loopCount = std::numeric_limits<int>::max();
    rig.Sfx().PlaySound(tap);
    rig.RunUntil(0.45f);
    EXPECT_EQ(rig.Slots(), "tap - -");
}

}  // namespace
}  // namespace quorvane::audio::test
