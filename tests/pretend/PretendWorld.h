#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/services/Log.h"
#include "src/pretend/PtdGameController.h"
#include "src/pretend/PtdObject.h"
#include "tests/core/TempDataFolder.h"

namespace quorvane::pretend::test {

// The program over tests/pretend/fixtures/content, stepped by hand: the start scene makes
// the engine with the persisters, then a pretend-play scene is entered.
class PretendWorld {
public:
    PretendWorld();

    platform::World& World() { return *world_; }
    // Starts the program: the start scene, then `scene`.
    void Start(std::string_view scene);
    // Ends the program and starts it again on `scene`, with the same data folder.
    void Restart(std::string_view scene);
    // Loads the scene as a scene change does, at the end of a frame.
    void Load(std::string_view scene);
    void Frame(float dt = 1.0f / 60.0f);
    // The key goes down in the frame that follows.
    void PressKey(std::string_view key);

    PtdGameController& Controller();
    // The registered object with this id; a failure when there is none.
    PtdObject& Object(std::string_view id);

private:
    std::unique_ptr<platform::ContentCatalog> catalog_;
    std::unique_ptr<platform::World> world_;
};

// A test over the fixture program with a data folder of its own and the log captured.
class PretendScene : public ::testing::Test {
protected:
    core::test::TempDataFolder folder_;
    platform::ScopedLogCapture log_;
    PretendWorld world_;
};

}  // namespace quorvane::pretend::test
