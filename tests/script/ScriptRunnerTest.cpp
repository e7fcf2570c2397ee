// Repeated blocks of a script, played tick by tick against a world of one canvas.
#include "platform/ui/Canvas.h"
#include "src/script/Script.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace posyvale::test {
namespace {

using Status = ScriptRunner::Status;

std::vector<Status> Ticks(const std::string& text, int count) {
    platform::World world;
    world.SetScreenSize({320, 240});
    world.CreateRoot("Canvas")->AddComponent<platform::Canvas>();
    ScriptHost host{world, world.GetInput(), std::filesystem::temp_directory_path(),
                    [](const std::string&) {}, 1.0f / 60.0f};
    std::string error;
    std::optional<ScriptRunner> script = ScriptRunner::Parse(text, "repeat.json", error);
    EXPECT_TRUE(script) << error;
    std::vector<Status> statuses;
    for (int i = 0; script && i < count; ++i) statuses.push_back(script->Tick(host));
    return statuses;
}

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

}  // namespace
}  // namespace posyvale::test
