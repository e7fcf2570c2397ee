#include "tests/core/FixtureWorld.h"

#include <gtest/gtest.h>

namespace quorvane::core::test {

FixtureWorld::FixtureWorld() : catalog_(POSY_TEST_DIR "/core/fixtures/content") {
    std::vector<std::string> errors;
    EXPECT_TRUE(catalog_.LoadBuildList(errors)) << (errors.empty() ? "" : errors.front());
    world_.SetSceneSource(&catalog_);
}

void FixtureWorld::Load(std::string_view scene) {
    world_.LoadScene(std::string(scene));
    world_.EndFrame();
    EXPECT_EQ(world_.ActiveSceneName(), scene);
}

void FixtureWorld::Frame(float dt) {
    world_.Update(dt);
    world_.EndFrame();
}

}  // namespace quorvane::core::test
