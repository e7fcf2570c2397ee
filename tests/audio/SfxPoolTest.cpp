// The slot pool as the game drives it: sequences of requests over time and what
// the three slots of the rig hold afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tests/audio/AudioRig.h"

namespace quorvane::audio::test {
namespace {

// A request as the scene authors it, written the way it reads.
struct Sfx {
    explicit Sfx(const char* name) : data(name) {}
    // Counts the plays after the first: Repeat(2) on tap gives three plays, 0.3 s in all.
    Sfx& Repeat(int extra) {
        data.m_loopCount = extra;
        return *this;
    }
    // A count of -1 repeats without end.
    Sfx& Endless() { return Repeat(-1); }
    Sfx& After(float seconds) {
        data.m_delay = seconds;
        return *this;
    }
    // A unique request is dropped only while the name is sounding; a copy still waiting out its
    // delay does not block it.
    Sfx& Unique() {
        data.m_shouldUnique = true;
        return *this;
    }
    // Turns the request into a stop: the same PlaySound then frees the slots that hold the name
    // instead of taking one.
    Sfx& Stop() {
        data.m_shouldStop = true;
        return *this;
    }
    SfxData data;
};

struct Step {
    float at;
    std::function<void(SfxManager&)> act;
};

// The data is copied into the closure, because the Sfx passed in is usually a temporary that is
// gone before the step runs.
Step Request(float at, const Sfx& sfx) {
    return {at, [data = sfx.data](SfxManager& m) { m.PlaySound(data); }};
}
// Speed is in volume units a second: from full volume, 2.0 takes 0.5 s, so a fade begun at 0.1 s
// is silent near 0.6 s. Only the pointer to the name is kept, so pass a literal.
Step FadeOut(float at, const char* name, float speed) {
    return {at, [name, speed](SfxManager& m) { m.StopAudioByName(name, true, speed); }};
}

// The slots as they must read at that time, before any step due on the same frame has acted.
struct Expect {
    float at;
    const char* slots;
};

// There must be at least one expectation, and the latest goes last, since its time ends the run. A
// step due after it would never act.
struct PoolCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<Expect> expects;
};

// tap lasts 0.1 s, chime 0.5 s, song 1 s.
const PoolCase kPoolCases[] = {
    {"a sound plays once and frees its slot when it ends",
     {Request(0, Sfx("tap"))},
     {{0.05f, "tap - -"}, {0.15f, "- - -"}}},
    {"a delay holds the slot without playing, then the sound plays once",
     {Request(0, Sfx("tap").After(0.5f))},
     {{0.3f, "tap~ - -"}, {0.55f, "tap - -"}, {0.7f, "- - -"}}},
    {"a repeat count plays the sound that many times more",
     {Request(0, Sfx("tap").Repeat(2))},
     {{0.25f, "tap - -"}, {0.35f, "- - -"}}},
    {"an endless sound plays on", {Request(0, Sfx("tap").Endless())}, {{5.0f, "tap - -"}}},
    {"a unique request while the sound plays is dropped",
     {Request(0, Sfx("chime")), Request(0.1f, Sfx("chime").Unique())},
     {{0.15f, "chime - -"}}},
    {"a unique request while the sound still waits out its delay starts a second copy",
     {Request(0, Sfx("chime").After(0.2f)), Request(0.1f, Sfx("chime").Unique())},
     {{0.15f, "chime~ chime -"}}},
    {"a stop frees every slot of the name, waiting ones too, and spares the others",
     {Request(0, Sfx("tap").Endless()), Request(0, Sfx("chime").Endless()), Request(0, Sfx("tap").After(1)),
      Request(0.2f, Sfx("tap").Stop())},
     {{0.1f, "tap chime tap~"}, {0.25f, "- chime -"}}},
    {"a stop for a name no slot holds changes nothing",
     {Request(0, Sfx("chime")), Request(0.1f, Sfx("song").Stop())},
     {{0.15f, "chime - -"}}},
    {"a full pool drops a request, cuts nothing short, and the next free slot is the first one",
     {Request(0, Sfx("song")), Request(0, Sfx("chime")), Request(0, Sfx("song")), Request(0, Sfx("tap")),
      Request(0.7f, Sfx("tap"))},
     {{0.05f, "song chime song"}, {0.75f, "song tap song"}, {1.1f, "- - -"}}},
    {"an endless sound stopped with a fade plays on until silent, then frees its slot",
     {Request(0, Sfx("song").Endless()), FadeOut(0.1f, "song", 2.0f)},
     {{0.4f, "song - -"}, {0.7f, "- - -"}}},
    {"an endless sound fading out stops repeating and holds its slot until silent",
     {Request(0, Sfx("tap").Endless()), FadeOut(0.05f, "tap", 1.0f)},
     {{0.8f, "tap~ - -"}, {1.2f, "- - -"}}},
    {"an empty name requests nothing", {Request(0, Sfx("")), Request(0, Sfx("").Stop())}, {{0.05f, "- - -"}}},
};

class SfxPool : public ::testing::TestWithParam<PoolCase> {};

TEST_P(SfxPool, RequestSequence) {
    const PoolCase& c = GetParam();
    ClipFolder clips;
    AudioRig rig(clips.Sounds().string());
    // Times are compared as whole frames, so 0.7 s is frame 42 exactly and no float comparison can
    // miss it.
    auto frameOf = [](float seconds) { return std::lround(seconds / kFrame); };
    const long last = frameOf(c.expects.back().at);
    // The last frame is included, or the final expectation would never be compared.
    for (long frame = 0; frame <= last; ++frame) {
        // Within a frame, expectations come first, then the steps, then the frame itself. A
        // request at 0 is therefore heard from the first frame on, and a check at 0.05 s (frame 3)
        // sees three frames played.
        for (const Expect& e : c.expects) {
            if (frameOf(e.at) == frame) {
                EXPECT_EQ(rig.Slots(), e.slots) << "at " << e.at << " s";
            }
        }
        for (const Step& s : c.steps) {
            if (frameOf(s.at) == frame) s.act(rig.Sfx());
        }
        rig.Frame();
    }
}

INSTANTIATE_TEST_SUITE_P(Requests, SfxPool, ::testing::ValuesIn(kPoolCases),
                         [](const ::testing::TestParamInfo<PoolCase>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and the descriptions are sentences, so the index is used:
                             // the first case is Case0.
                             return "Case" + std::to_string(info.index);
                         });

class SfxSlots : public ::testing::Test {
protected:
    ClipFolder clips_;
    AudioRig rig_{clips_.Sounds().string()};
};

TEST_F(SfxSlots, IsPlayingLastsTheClipsLengthHeadlessAndNotTheDelay) {
    SfxData chime("chime");
    // 0.26 s is 15.6 frames, so the delay ends well between two frames and rounding cannot shift
    // the counts below.
    chime.m_delay = 0.26f;
    rig_.Sfx().PlaySound(chime);
    int waiting = 0;
    int playing = 0;
    // 60 frames hold the 15 of waiting and the 30 of play, and leave 15 in which the slot must
    // fall free.
    while (rig_.Frames() < 60) {
        rig_.Frame();
        if (rig_.Sfx().IsSoundPlaying("chime"))
            ++playing;
        else if (rig_.Slots() == "chime~ - -")
            ++waiting;
    }
    // 15 frames of delay (the 16th passes it and starts the clip), then 0.5 s of play in 30 frames.
    EXPECT_EQ(waiting, 15);
    EXPECT_EQ(playing, 30);
    EXPECT_EQ(rig_.Slots(), "- - -");
}

TEST_F(SfxSlots, EverySlotSoundsOnAMixerChannelOfItsOwn) {
    // The count of -1 keeps all three clips going, so no slot falls free before the channels are
    // counted.
    for (const char* name : {"song", "chime", "tap"}) rig_.Sfx().PlaySound(name, -1, 0, false, nullptr);
    rig_.Frame();
    EXPECT_EQ(rig_.Device().ChannelCount(), 3);
    for (const char* name : {"song", "chime", "tap"}) EXPECT_TRUE(rig_.Sfx().IsSoundPlaying(name)) << name;

    rig_.Sfx().StopAllAudio();
    EXPECT_EQ(rig_.Slots(), "- - -");
    // The slot has been used before, so playing on it again must not open a fourth channel.
    rig_.Sfx().PlaySound("tap", 1, 0, false, nullptr);
    rig_.Frame();
    EXPECT_EQ(rig_.Device().ChannelCount(), 3) << "a slot keeps its channel";
}

TEST_F(SfxSlots, TheStopCallbackRunsOnceAfterTheLastPlay) {
    struct Case {
        int plays;
        float endsAfter;  // seconds
    };
    // A count of 0 plays nothing and ends at once.
    for (const Case c : {Case{0, 0.0f}, Case{1, 0.1f}, Case{3, 0.3f}}) {
        SCOPED_TRACE(c.plays);
        // A new rig for each case starts the clock at 0 again, which RunUntil counts from.
        AudioRig rig(clips_.Sounds().string());
        int stops = 0;
        rig.Sfx().PlaySound("tap", c.plays, 0, false, [&stops] { ++stops; });
        // At the nominal end the callback is still due, and it must come within the next 0.05 s,
        // or three frames. For a count of 0 no frame has run yet, so the callback must not run
        // inside PlaySound itself.
        rig.RunUntil(c.endsAfter);
        EXPECT_EQ(stops, 0);
        rig.RunUntil(c.endsAfter + 0.05f);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(rig.Slots(), "- - -");
        // Another half second would reveal a second call.
        rig.RunUntil(c.endsAfter + 0.5f);
        EXPECT_EQ(stops, 1);
    }
}

TEST_F(SfxSlots, AFadeOutCallbackRunsOnceWhenTheVolumeReachesSilence) {
    rig_.Sfx().PlaySound("song", -1, 0, false, nullptr);
    rig_.Frame();
    CSound& slot = *SlotPlaying(rig_.Sfx(), "song");
    int fadedOut = 0;
    // From full volume, 4 units a second reach silence after 0.25 s, near 0.27 s on the rig's
    // clock; the checks at 0.2 s and 0.35 s lie on either side.
    slot.StopFadeSound(4.0f, [&fadedOut] { ++fadedOut; });
    rig_.RunUntil(0.2f);
    EXPECT_EQ(fadedOut, 0);
    EXPECT_GT(slot.Volume(), 0.0f);
    rig_.RunUntil(0.35f);
    EXPECT_EQ(fadedOut, 1);
    EXPECT_EQ(slot.Volume(), 0.0f);
    // This is past the clip's own length of 1 s, so an end of play must not bring a second call
    // either.
    rig_.RunUntil(1.5f);
    EXPECT_EQ(fadedOut, 1);
}

}  // namespace
}  // namespace quorvane::audio::test
