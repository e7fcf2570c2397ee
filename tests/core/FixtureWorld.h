#pragma once

#include <string_view>

#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "support/TestWorld.h"

namespace quorvane::core::test {

// A world playing the scenes of tests/core/fixtures/content, stepped by hand: each frame is the
// world's own step, without input.
class FixtureWorld : public platform::test::TestWorld {
public:
    FixtureWorld();
    ~FixtureWorld() override;

    platform::World& World() { return *world_; }
    // Loads the scene as a scene change does, at the end of a frame.
    using TestWorld::Load;
    void Frame(float dt = kFrameTime) { Step(dt); }

private:
    platform::ContentCatalog catalog_;
};

}  // namespace quorvane::core::test
