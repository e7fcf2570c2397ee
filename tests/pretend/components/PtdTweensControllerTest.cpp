// A wind-up toy calmed by a bell: its tweens stop, the rest chain plays, and its end is announced.
#include <algorithm>
#include <string>

#include "tests/pretend/components/ToyStage.h"

namespace quorvane::pretend::test {
namespace {

// The shortest and longest durations get the same value, so the turn takes exactly `seconds` and
// the tests can count frames. Without `loop` it plays once and ends.
std::string Turn(const std::string& id, float degrees, float seconds, bool loop) {
    const std::string time = std::to_string(seconds);
    return R"({"type": "TweenRotation", "m_tweenData": {"m_id": ")" + id + R"("}, "m_type": 2,
        "m_rotationData": [{"m_rotation": )" +
           std::to_string(degrees) + R"(, "m_tween": {"m_timeData": {"m_duration": {"m_min": )" + time +
           ", \"m_max\": " + time + "}}}}]" +
           (loop ? R"(, "m_loopData": {"m_loopCount": -1, "m_loopType": 1})" : "") + "}";
}

// "wind" wiggles the rocket for good, "launch" turns it once (a priority tween); "calm" and "hush"
// stop it and its "tap" sound, rest it with "tw_rest" and then send "rested" or "hushed". The
// duck has no rest chain.
std::string Toys() {
    // Both toys share this controller and hear the same remote, and both answer as "Toy". The log
    // cannot tell them apart, so the tests count lines: 2 means that each toy answered.
    const std::string controller = R"({"type": "PtdTweensController", "m_tweenReset": "tw_rest",
        "m_tweensPriority": ["tw_launch"], "m_StopSounds": true, "m_soundsToStop": ["tap"],
        "m_tweensStopEvs": [
          {"m_type": 1, "m_senderId": "Remote", "m_eventId": "calm", "m_onStoppedEv": {"m_senderId": "Toy", "m_eventId": "rested"}},
          {"m_type": 1, "m_senderId": "Remote", "m_eventId": "hush", "m_onStoppedEv": {"m_senderId": "Toy", "m_eventId": "hushed"}}]})";
    const std::string play = R"({"type": "PtdAudioVisual", "m_audioVisualEvs": [
        {"m_type": 1, "m_senderId": "Remote", "m_eventId": "wind", "m_tween": {"m_tweenId": "tw_wiggle"}},
        {"m_type": 1, "m_senderId": "Remote", "m_eventId": "launch", "m_tween": {"m_tweenId": "tw_launch"}}]})";
    // The rocket starts at 20 degrees, so finding it at 0 proves that the rest chain ran. The duck
    // also lacks "tw_launch", so "launch" gives it no priority tween that could hold off a stop.
    return R"([{"name": "Rocket", "rect": {"rotation": 20}, "components": [{"type": "PtdObject"}, )" + play +
           ", " + controller + ", " + Turn("tw_wiggle", 30, 0.1f, true) + ", " +
           Turn("tw_launch", 90, 1.0f, false) + ", " + Turn("tw_rest", 0, 0.2f, false) + R"(]},
      {"name": "Duck", "components": [{"type": "PtdObject"}, )" +
           play + ", " + controller + ", " + Turn("tw_wiggle", 30, 0.1f, true) + "]}, " +
           ToyStage::Remote({"wind", "launch", "calm", "hush"}) + "]";
}

class TweensController : public ToyStage {
protected:
    void SetUp() override { EnterToys(Toys()); }
    int Heard(const std::string& line) {
        return static_cast<int>(std::count(Log().begin(), Log().end(), line));
    }
    float Angle(std::string_view name) {
        return platform::NormalizeDegrees(Find(name).Transform().localRotation);
    }
};

TEST_F(TweensController, TheSceneStartsAtRestAndAStopRestsTheToyThenSaysSo) {
    // The rest chain takes 0.2 s, which is 12 frames, so it is over after 15.
    Frames(15);
    EXPECT_NEAR(Angle("Rocket"), 0.0f, 0.01f) << "the rest chain plays at the start";
    Tap("Remote/wind");
    Sfx().PlaySound("tap", -1, 0.0f, false, nullptr);
    Frames(20);
    ASSERT_TRUE(Object("Rocket").Tweener().IsTweenPlaying("tw_wiggle"));
    // Clearing the log here makes the count below cover only what follows the calm.
    Log().clear();

    Tap("Remote/calm");
    EXPECT_FALSE(Object("Rocket").Tweener().IsTweenPlaying("tw_wiggle"));
    EXPECT_FALSE(Sounding("tap"));
    Frames(20);
    EXPECT_NEAR(Angle("Rocket"), 0.0f, 0.01f);
    EXPECT_EQ(Heard("heard rested 1"), 2) << "the rocket once, and the duck at once: it has no rest chain";
}

TEST_F(TweensController, AStopWhileAPriorityTweenPlaysIsNotHeard) {
    Tap("Remote/launch");
    Frames(5);
    Tap("Remote/calm");
    // The launch lasts 60 frames, and the waits and taps up to here use about 40, so it must still
    // be turning. Had the stop been heard, the 12 frames of the rest chain would have brought the
    // rocket to 0 by now, instead of past its first 20 degrees.
    Frames(30);
    EXPECT_TRUE(Object("Rocket").Tweener().IsTweenPlaying("tw_launch"));
    EXPECT_GT(Angle("Rocket"), 20.0f);
    EXPECT_EQ(Heard("heard rested 1"), 1) << "only the duck rested";
}

TEST_F(TweensController, TwoStopsDuringOneResetSendOnlyTheSecondOnesEventOnce) {
    Tap("Remote/wind");
    Frames(10);
    Log().clear();
    // The second stop must come within the 12 frames of the rocket's rest chain. If more frames
    // pass between the two, the rocket finishes the first reset and sends "rested" as well, and
    // the counts below change.
    Down(ScreenOf("Remote/calm"));
    Up(ScreenOf("Remote/calm"));
    Tap("Remote/hush");
    Frames(30);
    EXPECT_EQ(Heard("heard rested 1"), 1) << "the duck, whose reset ended before the second stop";
    // The rocket's pending "rested" gives way to "hushed", which goes out once when its reset
    // ends. The duck has nothing to wait for and answers each stop, so the totals are 1 and 2.
    EXPECT_EQ(Heard("heard hushed 1"), 2) << "the rocket once, and the duck's own second stop";
}

}  // namespace
}  // namespace quorvane::pretend::test
