// Tween chains and sounds played on events, and the chain last played shown again after a reload.
#include <string>

#include <gtest/gtest.h>

#include "tests/pretend/PretendFixtures.h"
#include "tests/pretend/components/AudioVisualWorld.h"

namespace quorvane::pretend::test {
namespace {

// The minimum and maximum duration are equal, so the chain takes exactly half a second and the
// tests can count frames against it.
constexpr const char* kGrow = R"({"type": "TweenScale", "m_tweenData": {"m_id": "tw_grow"}, "m_type": 2,
    "m_scaleData": [{"m_scale": [1.5, 1.5], "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.5, "m_max": 0.5}}}}]})";

// Jar reacts to its own events; Lamp's component is switched off and glows from the start;
// Listener notes the done events that reach it.
std::string Objects() {
    // "shake" starts the chain and "hush" stops the same one, each with its own done event. "ring"
    // has a done event but no chain, and "wish" names a chain that no tween on the jar has. The
    // lamp's chain runs for ten seconds, so it can't finish before the test looks at it.
    return std::string(R"([
      {"name": "Jar", "components": [
        {"type": "PtdObject", "m_isSaveable": true},
        {"type": "PtdAudioVisual", "m_audioVisualEvs": [
          {"m_eventId": "shake", "m_tween": {"m_tweenId": "tw_grow"}, "m_sfxs": [{"m_sfxName": "tap"}],
           "m_onDoneTweenEv": {"m_senderId": "Jar", "m_eventId": "grown"}},
          {"m_eventId": "hush", "m_tween": {"m_tweenId": "tw_grow", "m_shouldStop": true},
           "m_onDoneTweenEv": {"m_senderId": "Jar", "m_eventId": "hushed"}},
          {"m_eventId": "ring", "m_sfxs": [{"m_sfxName": "chime"}],
           "m_onDoneTweenEv": {"m_senderId": "Jar", "m_eventId": "rung"}},
          {"m_eventId": "wish", "m_tween": {"m_tweenId": "tw_none"},
           "m_onDoneTweenEv": {"m_senderId": "Jar", "m_eventId": "granted"}}
        ]},
        )") +
           kGrow + R"(
      ]},
      {"name": "Lamp", "components": [
        {"type": "PtdObject"},
        {"type": "PtdAudioVisual", "m_isInactive": true, "m_onStartTweenIds": ["tw_glow"],
         "m_audioVisualEvs": [{"m_eventId": "shake", "m_sfxs": [{"m_sfxName": "song"}]}]},
        {"type": "TweenScale", "m_tweenData": {"m_id": "tw_glow"}, "m_type": 2,
         "m_scaleData": [{"m_scale": [2, 2], "m_tween": {"m_timeData": {"m_duration": {"m_min": 10, "m_max": 10}}}}]}
      ]},
      {"name": "Listener", "components": [
        {"type": "PtdObject"},
        {"type": "FixtureReactor", "m_label": "L", "m_listenEvs": [
          {"m_type": 1, "m_eventId": "grown", "m_senderId": "Jar"},
          {"m_type": 1, "m_eventId": "hushed", "m_senderId": "Jar"},
          {"m_type": 1, "m_eventId": "rung", "m_senderId": "Jar"},
          {"m_type": 1, "m_eventId": "granted", "m_senderId": "Jar"}
        ]}
      ]}
    ])";
}

class AudioVisual : public AudioVisualScene {
protected:
    void SetUp() override { world_.Start(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world_.Frame();
    }
    PtdObject& Jar() { return world_.Object("Jar"); }
    float JarScale() { return Jar().RootTransform()->localScale.x; }
    // The object's saved data holds the id of the chain last played. Without that key the string
    // stays empty, which the tests read as no chain played.
    std::string LastTween() {
        std::string id;
        Jar().ObjectData().TryGetString("last_tween0", id);
        return id;
    }

    AudioVisualWorld world_{Objects()};
};

TEST_F(AudioVisual, AnEntryPlaysItsChainAndSoundsAndSendsItsDoneEventOnceTheChainEnds) {
    world_.Send("Jar", "shake");
    EXPECT_TRUE(Jar().Tweener().IsTweenPlaying("tw_grow"));
    EXPECT_TRUE(world_.SoundStarted("tap"));
    EXPECT_EQ(LastTween(), "tw_grow");
    // Splits the half second in two: after 20 frames the chain is still growing and nothing has
    // been sent, and 20 more carry it past its end.
    Frames(20);
    EXPECT_TRUE(Journal().empty());
    Frames(20);
    EXPECT_EQ(Journal(), std::vector<std::string>{"L grown 1"});
    EXPECT_FLOAT_EQ(JarScale(), 1.5f);
}

TEST_F(AudioVisual, AStopEntryStopsTheChainAndSendsItsDoneEventAtOnce) {
    world_.Send("Jar", "shake");
    // A few frames in, so the chain is stopped partway through its growth.
    Frames(5);
    world_.Send("Jar", "hush");
    // No frame runs between the stop and this check, so the done event must have been sent while
    // the stop entry was handled.
    EXPECT_EQ(Journal(), std::vector<std::string>{"L hushed 1"});
    EXPECT_FALSE(Jar().Tweener().IsTweenPlaying("tw_grow"));
    const float stoppedAt = JarScale();
    // Longer than the chain would have lasted. An unchanged scale afterwards shows that it was
    // really stopped and doesn't jump to its end.
    Frames(60);
    // The chunk that played the chain is left empty, and an emptied chunk still ends with its completion.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"L hushed 1", "L grown 1"}));
    EXPECT_FLOAT_EQ(JarScale(), stoppedAt);
}

TEST_F(AudioVisual, WithoutAChainOnlyTheSoundsPlayAndAnUnknownChainSendsNothing) {
    world_.Send("Jar", "ring");
    EXPECT_TRUE(world_.SoundStarted("chime"));
    EXPECT_FALSE(Jar().Tweener().IsPlaying());
    EXPECT_EQ(LastTween(), "");
    world_.Send("Jar", "wish");
    // Time enough for a late done event to appear. Neither "rung" nor "granted" does: an entry
    // without a chain that plays has no end to report.
    Frames(60);
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(Jar().Tweener().IsPlaying());
}

TEST_F(AudioVisual, AnInactiveComponentStillPlaysItsStartChainsButIgnoresEvents) {
    PtdObject& lamp = world_.Object("Lamp");
    EXPECT_TRUE(lamp.Tweener().IsTweenPlaying("tw_glow"));
    // The lamp has an entry for this very event, so a sound would start if the switched-off
    // component still listened.
    world_.Send("Lamp", "shake");
    EXPECT_FALSE(world_.SoundStarted("song"));
}

TEST_F(AudioVisual, AfterAReloadTheObjectShowsTheEndOfItsLastChainWithoutItsDoneEvent) {
    world_.Send("Jar", "shake");
    // Saved while the jar is only partly grown, so the full 1.5 after the restart can't be a
    // stored scale; it comes from the end of the chain whose id was saved.
    Frames(5);
    world_.PressKey("s");
    // The key press is handled on a frame, so one has to pass before the restart or there would be
    // no save to load.
    world_.Frame();
    world_.Restart();
    EXPECT_FLOAT_EQ(JarScale(), 1.5f);
    EXPECT_FALSE(Jar().Tweener().IsPlaying());
    Frames(60);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(LastTween(), "tw_grow") << "the key stays for the next save";
}

}  // namespace
}  // namespace quorvane::pretend::test
