/*
 * Registers the fixture components with the type registry and builds the paths of the content
 * folders tests read.
 */
#include "tests/platform/scene/FixtureTypes.h"

namespace platform::scene_test {

POSY_REGISTER_TYPE(FixtureFields)
POSY_REGISTER_TYPE(FixtureListener)
POSY_REGISTER_TYPE(FixtureRules)

std::string FixtureContent(const std::string& name) {
    return std::string(POSY_TEST_DIR) + "/platform/scene/fixtures/" + name;
}

}  // namespace platform::scene_test
