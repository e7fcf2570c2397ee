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
#include "support/TestWorld.h"
#include "tests/core/TempDataFolder.h"

namespace quorvane::pretend::test {

// The program over tests/pretend/fixtures/content, stepped by hand: the start scene makes
// the engine with the persisters, then a pretend-play scene is entered. Frames are the world's
// own step, without pointer input.
class PretendWorld : public platform::test::TestWorld {
public:
    PretendWorld();
    ~PretendWorld() override;

    platform::World& World() { return *world_; }
    // Starts the program: the start scene, then `scene`.
    void Start(std::string_view scene);
    // Ends the program and starts it again on `scene`, with the same data folder.
    void Restart(std::string_view scene);
    // Loads the scene as a scene change does, at the end of a frame.
    using TestWorld::Load;
    void Frame(float dt = kFrameTime) { Step(dt); }

    PtdGameController& Controller();
    // The registered object with this id; a failure when there is none.
    PtdObject& Object(std::string_view id);

private:
    std::unique_ptr<platform::ContentCatalog> catalog_;
};

// A test over the fixture program with a data folder of its own and the log captured.
class PretendScene : public ::testing::Test {
protected:
    core::test::TempDataFolder folder_;
    platform::ScopedLogCapture log_;
    PretendWorld world_;
};

}  // namespace quorvane::pretend::test
