// Music by playlist. The rig's playlists: scene 0 plays tune once (1 s), then
// tap twice (0.2 s), and cycles; scene 1 plays song endlessly, fading in after 0.2 s.
#include <gtest/gtest.h>

#include "tests/audio/AudioRig.h"

namespace quorvane::audio::test {
namespace {

class BgmPlaylist : public ::testing::Test {
protected:
    // Reads the single music slot in the notation of the rig's Slots: "-" free, a name playing, a
    // name with "~" still waiting.
    std::string Music() {
        CSound& slot = rig_.Music();
        if (slot.IsFree()) return "-";
        return slot.GetAudioName() + (slot.IsPlaying() ? "" : "~");
    }

    ClipFolder clips_;
    AudioRig rig_{clips_.Sounds().string()};
};

TEST_F(BgmPlaylist, TheScenesTracksPlayInTurnAndCycle) {
    rig_.System().OnChangeScene(0);
    rig_.RunUntil(0.5f);
    EXPECT_EQ(Music(), "tune");
    // tune ends near 1 s and the two taps near 1.2 s, so 1.1 s falls in the first tap and 1.4 s in
    // the next round of tune.
    rig_.RunUntil(1.1f);
    EXPECT_EQ(Music(), "tap");
    rig_.RunUntil(1.4f);
    EXPECT_EQ(Music(), "tune");
}

TEST_F(BgmPlaylist, TheSameSceneIndexOrOneWithoutAPlaylistKeepsTheTrackRunning) {
    rig_.System().OnChangeScene(0);
    rig_.RunUntil(0.6f);
    rig_.System().OnChangeScene(0);
    rig_.System().OnChangeScene(7);
    rig_.System().OnChangeScene(-1);
    rig_.RunUntil(0.9f);
    EXPECT_EQ(Music(), "tune");
    // A restart at 0.6 s would have kept tune going until 1.6 s.
    rig_.RunUntil(1.1f);
    EXPECT_EQ(Music(), "tap") << "tune was not started again";
}

TEST_F(BgmPlaylist, ANewPlaylistFadesTheTrackOutThenFadesItsOwnInAfterItsDelay) {
    rig_.Bgm().Volume(0.5f);
    rig_.System().OnChangeScene(0);
    rig_.RunUntil(0.2f);
    rig_.System().OnChangeScene(1);

    // The fade starts from 0.5 at 0.2 s, so 0.3 s later about 0.2 is left.
    rig_.RunUntil(0.5f);
    EXPECT_EQ(Music(), "tune");
    EXPECT_NEAR(rig_.Music().Volume(), 0.2f, 0.03f) << "falling at one unit a second";
    rig_.RunUntil(0.8f);
    EXPECT_EQ(Music(), "song~") << "silent by 0.7 s, then the new track's delay";
    // song starts near 0.9 s, after the silence at 0.7 s and the 0.2 s delay, so its volume has
    // had about 0.2 s to rise.
    rig_.RunUntil(1.1f);
    EXPECT_EQ(Music(), "song");
    EXPECT_NEAR(rig_.Music().Volume(), 0.17f, 0.04f) << "rising at one unit a second";
    // Without a limit the rise would have reached about 0.7 by now.
    rig_.RunUntil(1.6f);
    EXPECT_FLOAT_EQ(rig_.Music().Volume(), 0.5f) << "up to the slot's volume and no further";
}

TEST_F(BgmPlaylist, StopSilencesUntilTheNextSceneWhichStartsAtItsFirstTrack) {
    rig_.System().OnChangeScene(1);
    rig_.RunUntil(0.5f);
    rig_.Bgm().Stop();
    // song repeats endlessly, so silence this late comes from the stop and not from the end of the
    // clip.
    rig_.RunUntil(2.0f);
    EXPECT_EQ(Music(), "-");

    rig_.System().OnChangeScene(0);
    rig_.RunUntil(2.5f);
    EXPECT_EQ(Music(), "tune");
}

}  // namespace
}  // namespace quorvane::audio::test
