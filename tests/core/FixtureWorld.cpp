/*
 * Opens the world on the fixture catalog once its build list is loaded, and closes it while that
 * catalog still exists.
 */
#include "tests/core/FixtureWorld.h"

#include <gtest/gtest.h>

namespace quorvane::core::test {

FixtureWorld::FixtureWorld() : catalog_(POSY_TEST_DIR "/core/fixtures/content") {
    std::vector<std::string> errors;
    EXPECT_TRUE(catalog_.LoadBuildList(errors)) << (errors.empty() ? "" : errors.front());
    Open(catalog_);
}

FixtureWorld::~FixtureWorld() {
    Close();
}

}  // namespace quorvane::core::test
