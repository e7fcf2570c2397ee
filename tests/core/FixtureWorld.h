#pragma once

#include <string_view>

#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"

namespace quorvane::core::test {

// A world playing the scenes of tests/core/fixtures/content, stepped by hand.
class FixtureWorld {
public:
    FixtureWorld();

    platform::World& World() { return world_; }
    // Loads the scene as a scene change does, at the end of a frame.
    void Load(std::string_view scene);
    void Frame(float dt = 1.0f / 60.0f);

private:
    platform::ContentCatalog catalog_;
    platform::World world_;
};

}  // namespace quorvane::core::test
