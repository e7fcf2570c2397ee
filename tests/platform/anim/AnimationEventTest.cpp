/*
 * Checks when animation clips send their events, by stepping a world in frames of chosen length
 * and reading what a receiver beside the animator wrote down. Run() tags every line with its frame
 * number, so one list shows both the order and the moment of the events. Most cases play one of
 * two clips: Once, which stops at its end, and Loop, which goes round. The rest cover events added
 * to shared clips at run time, handlers that change the state midway, and clips so short that a
 * frame holds a huge number of loops.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/anim/AnimFixture.h"

namespace platform::anim_test {
namespace {

using Lines = std::vector<std::string>;

// Once lists its end before its start on purpose: the tests expect Start first, so events must
// fire by time and not by their place in the file.
constexpr const char* kClock = R"({
  "default": "Once",
  "clips": [
    {"name": "Once", "length": 1, "events": [
      {"time": 1, "function": "End", "argument": "Once"},
      {"time": 0, "function": "Start", "argument": "Once"}]},
    {"name": "Loop", "length": 1, "loop": true, "events": [
      {"time": 0, "function": "Start", "argument": "Loop"},
      {"time": 0.5, "function": "Half"},
      {"time": 1, "function": "End", "argument": "Loop"}]}
  ]
})";

class AnimationEventTest : public AnimFixture {
protected:
    void SetUp() override {
        // The controller has to be on disk before the animator is given its name.
        WriteController("Clock", kClock);
        hero_ = MakeCharacter();
        events_ = hero_->AddComponent<EventLog>();
        animator_ = AddAnimator(hero_, "Clock");
    }

    // Steps `frames` frames, the events each one sent written as "frame event".
    Lines Run(int frames, float dt) {
        Lines fired;
        for (int frame = 1; frame <= frames; ++frame) {
            // Emptied before every step, so a line is counted for the frame that sent it, and
            // whatever was sent before Run() is left out.
            events_->lines.clear();
            Step(dt);
            for (const std::string& line : events_->lines)
                fired.push_back(std::to_string(frame) + " " + line);
        }
        return fired;
    }

    SceneObject* hero_ = nullptr;
    EventLog* events_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimationEventTest, StartAndEndEventsFireOnEveryPassAlsoWhenAFrameSpansSeveral) {
    struct Case {
        const char* state;
        int frames;
        float dt;
        Lines expected;
        bool exactFrames = true;  // false: rounding may give a loop's edge to the frame before or after
    };
    // With 0.25 a frame, Once reaches its end in frame 4 and stays silent in 5 and 6. A single
    // frame of 2.75 takes Loop through two whole passes and three quarters of a third: three
    // Starts, three Halves and two Ends. At a loop's edge End comes before the Start of the next
    // pass.
    const Case cases[] = {
        {"Once", 6, 0.25f, {"1 Start:Once", "4 End:Once"}},
        {"Once", 1, 5.0f, {"1 Start:Once", "1 End:Once"}},
        {"Loop",
         8,
         0.25f,
         {"1 Start:Loop", "2 Half:", "4 End:Loop", "4 Start:Loop", "6 Half:", "8 End:Loop", "8 Start:Loop"}},
        {"Loop",
         1,
         2.75f,
         {"1 Start:Loop", "1 Half:", "1 End:Loop", "1 Start:Loop", "1 Half:", "1 End:Loop", "1 Start:Loop",
          "1 Half:"}},
        // Frames that add up to a loop's edge only roughly still fire each event once per loop.
        {"Loop",
         240,
         0.01f,
         {"1 Start:Loop", "50 Half:", "100 End:Loop", "100 Start:Loop", "150 Half:", "200 End:Loop",
          "200 Start:Loop"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " dt " + std::to_string(c.dt));
        // Starts the state from time 0 again, also when the case before played the same one.
        animator_->Play(c.state);
        const Lines fired = Run(c.frames, c.dt);
        // Steps of 0.25 add up exactly in binary floating point, so their frames can be compared
        // as they are; 0.01 has no exact form.
        if (c.exactFrames) {
            EXPECT_EQ(fired, c.expected);
            continue;
        }
        ASSERT_EQ(fired.size(), c.expected.size());
        for (size_t i = 0; i < fired.size(); ++i) {
            // Cuts the frame number off, so names and order must match exactly while the frame may
            // differ by one. stoi below reads the digits and stops at the space.
            const auto event = [](const std::string& line) { return line.substr(line.find(' ')); };
            EXPECT_EQ(event(fired[i]), event(c.expected[i])) << fired[i];
            EXPECT_NEAR(std::stoi(fired[i]), std::stoi(c.expected[i]), 1) << fired[i];
        }
    }
}

TEST_F(AnimationEventTest, EventsAddedAtRunTimeReachEveryAnimatorOfTheClipOnce) {
    WriteController("Relay", R"({
      "default": "Walk",
      "clips": [
        {"name": "Walk", "length": 1, "loop": true},
        {"name": "Jump", "length": 0.5, "events": [{"time": 0.5, "function": "HandleAnimationComplete"}]}
      ]
    })");
    SceneObject* second = MakeCharacter("Second");
    auto* secondEvents = second->AddComponent<EventLog>();
    Animator* secondAnimator = AddAnimator(second, "Relay");
    animator_->SetController("Relay");
    // Takes both characters to the middle of Walk before the events are added. The start at time 0
    // is then already behind them and is first heard when the clip goes round.
    Step(0.5f);

    // What each character's relay does when it starts: clips without the pair get one.
    const auto addStartAndEnd = [](const Animator& animator) {
        for (const AnimationClipPtr& clip : animator.Controller()->Clips()) {
            // Clips are shared, so the second character's call meets the events that the first one
            // added. Without this test Walk would end up with four events instead of two. Jump is
            // skipped because it brings its own end.
            if (clip->HasEvent("HandleAnimationStart") || clip->HasEvent("HandleAnimationComplete")) continue;
            clip->AddEvent({0.0f, "HandleAnimationStart", clip->Name()});
            clip->AddEvent({clip->Length(), "HandleAnimationComplete", clip->Name()});
        }
    };
    addStartAndEnd(*animator_);
    addStartAndEnd(*secondAnimator);
    ASSERT_EQ(animator_->Controller()->Clips()[0], secondAnimator->Controller()->Clips()[0])
        << "one shared clip";
    EXPECT_EQ(animator_->Controller()->Clips()[0]->Events().size(), 2u);
    EXPECT_EQ(animator_->Controller()->Clips()[1]->Events().size(), 1u)
        << "a clip with its own end is left alone";
    EXPECT_EQ(library_.Load("Relay")->Clips()[0]->Events().size(), 2u) << "later users see them too";

    // From 0.5 to 1.0: the pass ends and the next begins in one frame, so each character hears the
    // end and then the start, once.
    Step(0.5f);
    const Lines expected{"HandleAnimationComplete:Walk", "HandleAnimationStart:Walk"};
    EXPECT_EQ(events_->lines, expected);
    EXPECT_EQ(secondEvents->lines, expected);
}

TEST_F(AnimationEventTest, AHandlerThatChangesTheStateEndsTheEventsOfTheStateLeft) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> onEnd;
    };
    // Both ways lead to Once: Play names it, and switching the animator off and on returns to the
    // default state, which is Once.
    const Case cases[] = {
        {"reset",
         [](Animator& a) {
             a.SetEnabled(false);
             a.SetEnabled(true);
         }},
        {"play", [](Animator& a) { a.Play("Once"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        animator_->Play("Loop");
        events_->onEvent = [&](const std::string& function) {
            if (function == "End") c.onEnd(*animator_);
        };
        // Undisturbed, 2.75 would send eight events. The handler changes the state at the first
        // End, so the five that follow are dropped, and the new state's Start waits for the next
        // frame.
        EXPECT_EQ(Run(1, 2.75f), (Lines{"1 Start:Loop", "1 Half:", "1 End:Loop"}));
        events_->onEvent = nullptr;
        EXPECT_EQ(animator_->CurrentClipName(), "Once");
        EXPECT_EQ(Run(1, 0.25f), Lines{"1 Start:Once"});
    }
}

TEST_F(AnimationEventTest, OnlyTheStateEnteredAndEnabledReceiversOnTheObjectHearEvents) {
    auto* disabled = hero_->AddComponent<EventLog>();
    disabled->SetEnabled(false);
    auto* onChild = hero_->FindChild("Hat")->AddComponent<EventLog>();

    animator_->Play("Loop");
    // Loop sends Start and Half here, which Run() then clears. It stands at 0.75, so the first
    // quarter second of the fade brings it to its end.
    Step(0.75f);
    // Loop passes its end during the fade, but it is being left.
    animator_->CrossFadeInFixedTime("Once", 0.5f);
    EXPECT_EQ(Run(2, 0.25f), Lines{"1 Start:Once"});
    EXPECT_TRUE(disabled->lines.empty());
    EXPECT_TRUE(onChild->lines.empty());
}

// A clip of a microsecond goes round hundreds of thousands of times in a frame: the frame ends,
// with the events of its first 64 loops and those of the last.
TEST(AnimationClipEvents, ATinyLoopingClipFiresABoundedNumberOfEventsAFrame) {
    AnimationClip tiny("Tick", 1e-6f, true, {});
    tiny.AddEvent({0.0f, "Tick", ""});
    std::vector<AnimationEvent> passed;
    tiny.Advance(0.0f, 1.0f / 60.0f, true, &passed);
    // One Tick for each of the first 64 loops and one for the last.
    EXPECT_EQ(passed.size(), 65u);
    passed.clear();
    AnimationClip endless("Tick", 1e-30f, true, {});
    endless.AddEvent({0.0f, "Tick", ""});
    // 1000 / 1e-30 is about 1e33 loops, more than a 64-bit integer can count, so the limit has to
    // hold without counting them one by one. Just the upper bound is checked here.
    endless.Advance(0.0f, 1000.0f, false, &passed);
    EXPECT_LE(passed.size(), 65u);
}

}  // namespace
}  // namespace platform::anim_test
