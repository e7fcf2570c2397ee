// Scripts played tick by tick against a world of one canvas: repeated blocks, and touches of
// several pointers at once.
#include "src/script/Script.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace posyvale::test {
namespace {

using Status = ScriptRunner::Status;

// Each tick's status, and the pointer events the input applied after it, one line a tick
// ("down 1 100,100; move 2 200,115").
struct Played {
    // One entry a tick, so the index is the tick number counted from 0. Ticks after the script has
    // ended are recorded too.
    std::vector<Status> statuses;
    // Shares its index with statuses. A tick without pointer events still adds an empty string,
    // which keeps the two lists in step.
    std::vector<std::string> events;
    std::string failure;
};

// Plays the script for exactly count ticks, going on after Done or Failed so that a test can see
// the end status hold. A text that does not parse fails the expectation and returns empty lists.
Played Play(const std::string& text, int count) {
    platform::World world;
    world.SetScreenSize({320, 240});
    world.CreateRoot("Canvas")->AddComponent<platform::Canvas>();
    // Ticks are worth 1/60 s, which is how the scripts' seconds turn into frames: a press of 0.05
    // s lasts 3 of them.
    ScriptHost host{world, world.GetInput(), std::filesystem::temp_directory_path(),
                    [](const std::string&) {}, 1.0f / 60.0f};
    std::string error;
    std::optional<ScriptRunner> script = ScriptRunner::Parse(text, "script.json", error);
    EXPECT_TRUE(script) << error;
    Played played;
    for (int i = 0; script && i < count; ++i) {
        // The tick comes before BeginFrame so that touches the script makes in tick i are read
        // back as this frame's events and land at index i. The other way round, they would show up
        // one entry late.
        played.statuses.push_back(script->Tick(host));
        world.GetInput().BeginFrame();
        std::string line;
        for (const platform::PointerEvent& e : world.GetInput().PointerEventsThisFrame()) {
            // Indexed by the action's numeric value, so the order here has to match the order of
            // the enum.
            static const char* const kActions[] = {"down", "move", "up"};
            line += std::string(line.empty() ? "" : "; ") + kActions[static_cast<int>(e.action)] + " " +
                    std::to_string(e.pointerId) + " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                    std::to_string(static_cast<int>(e.position.y));
        }
        played.events.push_back(line);
    }
    if (script) played.failure = script->Failure();
    return played;
}

std::vector<Status> Ticks(const std::string& text, int count) {
    return Play(text, count).statuses;
}

// A round without any wait still ends its tick, and Done comes one tick after the last round: two
// rounds give Running, Running, Done.
TEST(ScriptRunner, RoundsOfInstantStepsTakeAFrameEachInsteadOfHoldingUpTheFrame) {
    EXPECT_EQ(Ticks(R"([{"repeat": 2, "steps": [{"expect_active": "Canvas"}]}])", 3),
              (std::vector<Status>{Status::Running, Status::Running, Status::Done}));
    // Endless in effect: each tick returns after one round.
    EXPECT_EQ(Ticks(R"([{"repeat": 1000000000000, "steps": []}])", 3),
              (std::vector<Status>{Status::Running, Status::Running, Status::Running}));
}

TEST(ScriptRunner, ARoundWithAWaitTakesNoExtraFrame) {
    // Two rounds of a two-frame wait: done on the fifth tick, as two waits in a row would be.
    EXPECT_EQ(Ticks(R"([{"repeat": 2, "steps": [{"wait": 2}]}])", 5),
              (std::vector<Status>{Status::Running, Status::Running, Status::Running, Status::Running,
                                   Status::Done}));
}

// The press goes down in tick 0 and lifts 3 frames later. The drag goes down in the same tick,
// moves 30 / 2 = 15 units a frame and lifts in tick 3 as well, so Done first appears there. The
// fifth tick shows that Done holds and no further event follows.
TEST(ScriptRunner, ATouchAlongsideHoldsOneFingerDownWhileTheNextStepsMoveAnother) {
    const Played played = Play(R"([
        {"press": {"at": [100, 100], "seconds": 0.05}, "pointer": 1, "alongside": true},
        {"drag": {"from": [200, 100], "to": [200, 130], "frames": 2}, "pointer": 2}])",
                               5);
    EXPECT_EQ(played.events, (std::vector<std::string>{"down 1 100,100; down 2 200,100", "move 2 200,115",
                                                       "move 2 200,130", "up 1 100,100; up 2 200,130", ""}));
    EXPECT_EQ(played.statuses, (std::vector<Status>{Status::Running, Status::Running, Status::Running,
                                                    Status::Done, Status::Done}));
}

// No step follows the drag, yet the status stays Running while the finger is down: down in tick 0,
// three moves of 10 units, up in tick 4. That is also the first tick to report Done.
TEST(ScriptRunner, TheScriptEndsOnlyOnceItsTouchesAlongsideHaveEnded) {
    const Played played = Play(R"([{"drag": {"from": [10, 10], "to": [40, 10], "frames": 3}, "pointer": 3,
                                     "alongside": true}])",
                               6);
    EXPECT_EQ(played.statuses, (std::vector<Status>{Status::Running, Status::Running, Status::Running,
                                                    Status::Running, Status::Done, Status::Done}));
    EXPECT_EQ(played.events[4], "up 3 40,10");
}

// The press would hold pointer 1 for about 60 frames, while the wait is over after two, so the tap
// asks for a finger that is still down.
TEST(ScriptRunner, ATouchOnAPointerStillDownAlongsideFails) {
    const Played played = Play(R"([{"press": {"at": [10, 10], "seconds": 1}, "pointer": 1, "alongside": true},
                                   {"wait": 2}, {"tap": [50, 50], "pointer": 1}])",
                               4);
    EXPECT_EQ(played.statuses.back(), Status::Failed);
    EXPECT_NE(played.failure.find("pointer 1 is still down"), std::string::npos) << played.failure;
}

// Only parsing is tested, so no world is needed. Each step is wrapped in brackets to make a script
// of one step.
TEST(ScriptRunner, PointerAndAlongsideAreReadBesideTapDragAndPressOnly) {
    struct Case {
        const char* step;
        const char* error;  // empty: accepted
    };
    // Pointer 0 is a valid number, while a negative or fractional one is refused. The last two
    // cases share a message because a step needs exactly one action key: "tap" with "wait" has
    // two, "pointer" alone has none.
    const Case cases[] = {
        {R"({"tap": [1, 1], "pointer": 2, "alongside": true, "optional": true})", ""},
        {R"({"press": {"at": [1, 1], "seconds": 0.5}, "pointer": 0})", ""},
        {R"({"until_scene": "Menu", "max_frames": 5})", ""},
        {R"({"tap": [1, 1], "pointer": -1})", R"("pointer" takes a pointer number)"},
        {R"({"tap": [1, 1], "pointer": 1.5})", R"("pointer" takes a pointer number)"},
        {R"({"drag": {"from": [1, 1], "to": [2, 2]}, "alongside": "yes"})",
         R"("alongside" takes true or false)"},
        {R"({"wait": 3, "pointer": 1})", R"(beside "tap", "drag", "press")"},
        {R"({"press": [1, 1], "optional": true})", R"("optional" takes true or false, beside "tap", "drag")"},
        {R"({"tap": [1, 1], "max_frames": 3})",
         R"("max_frames" takes a number of frames, beside "until_scene")"},
        {R"({"tap": [1, 1], "wait": 3})", "a step is an object with one key"},
        {R"({"pointer": 1})", "a step is an object with one key"},
    };
    for (const Case& c : cases) {
        std::string error;
        const bool read =
            ScriptRunner::Parse(std::string("[") + c.step + "]", "steps.json", error).has_value();
        // An empty expected error compares equal to 0 here, so the right side is true exactly for
        // the steps that must be accepted.
        EXPECT_EQ(read, *c.error == 0) << c.step << ": " << error;
        if (*c.error) {
            // Looks for a fragment, so the rest of the message can change without breaking the
            // case.
            EXPECT_NE(error.find(c.error), std::string::npos) << c.step << ": " << error;
        }
    }
}

}  // namespace
}  // namespace posyvale::test
