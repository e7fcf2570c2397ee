// Dance scenes that cannot be played are refused as they load (and by --check-content), with the
// scene file, the object and the field named.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/minigame/MinigameWorld.h"

namespace tumblewick::posyvale::test {
namespace {

using minigame::test::MinigameWorld;

// Breaks the playable dance scene in one place per table row and checks that loading it reports an
// error with the scene file and the row's expected text. EditComponent applies the row's edit to
// the JSON of one component, and SceneErrors then gives the load's errors as strings to search. A
// separate test holds the unedited scene to no errors at all, so an error in a row comes from that
// row's edit.
struct BrokenDance {
    const char* why;
    const char* object;
    const char* type;
    std::function<void(platform::Json&)> edit;
    std::string named;  // "object: Type.field" as the error gives it
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenDance; without it a failing row is printed as raw bytes.
void PrintTo(const BrokenDance& c, std::ostream* os) {
    *os << c.why;
}

// The key is captured as a pointer and must outlive the returned function, which string literals
// do. The value is captured by copy.
std::function<void(platform::Json&)> Set(const char* key, platform::Json value) {
    return [key, value](platform::Json& json) { json[key] = value; };
}

class DanceContent : public ::testing::TestWithParam<BrokenDance> {
protected:
    // GoogleTest builds a new fixture for each row, so one row's edit cannot reach the next.
    MinigameWorld world_;
};

TEST(DanceContentFixture, TheFixtureSceneLoadsWithoutAnError) {
    MinigameWorld world;
    EXPECT_EQ(world.SceneErrors("Dance"), std::vector<std::string>{});
}

TEST_P(DanceContent, IsRefusedNamingTheFileTheObjectAndTheField) {
    const BrokenDance& c = GetParam();
    world_.EditComponent("Dance", c.object, c.type, c.edit);
    const std::vector<std::string> errors = world_.SceneErrors("Dance");
    ASSERT_FALSE(errors.empty());
    // One matching error is enough, since a single edit may upset more than one check.
    const bool named = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
        return e.find("Dance.json: " + c.named) != std::string::npos;
    });
    EXPECT_TRUE(named) << errors.front();
}

// The object and type say where the edit goes, and the last string where the error must point.
// These differ in the last two rows: the edit is to PtdAnimationEvent or Animator, but the error
// names DancePretendConnector.m_anim.
const BrokenDance kBroken[] = {
    {"an arrow without models", "Canvas/Track/Arrow", "DanceArrow", Set("models", platform::Json::array()),
     "Canvas/Track/Arrow: DanceArrow.models: "},
    {"three correct sounds", "Controller", "DanceController",
     Set("sfxCorrect", platform::Json::array({"dance_up", "dance_left", "dance_down"})),
     "Controller: DanceController.sfxCorrect: "},
    {"no arrow template", "Controller", "DanceController", Set("arrowTemplate", nullptr),
     "Controller: DanceController.arrowTemplate: "},
    {"no track", "Controller", "DanceController", Set("parentArrow", nullptr),
     "Controller: DanceController.parentArrow: "},
    {"no life template", "Canvas/Lives", "DanceHudLives", Set("liveTemplate", nullptr),
     "Canvas/Lives: DanceHudLives.liveTemplate: "},
    {"no lives", "Controller", "DanceController", Set("maxLives", 0),
     "Controller: DanceController.maxLives: "},
    {"no arrows", "Controller", "DanceController", Set("maxCloneArrow", 0),
     "Controller: DanceController.maxCloneArrow: "},
    {"arrows all at once", "Controller", "DanceController", Set("delayBetweenArrow", 0),
     "Controller: DanceController.delayBetweenArrow: "},
    {"a dancer whose third routine loops back to rest", "Canvas/Dancers/Man", "PtdAnimationEvent",
     [](platform::Json& c) { c["m_animationProperties"].erase(2); },
     "Canvas/Dancers/Man: DancePretendConnector.m_anim: "},
    {"a dancer whose animator has no routines", "Canvas/Dancers/Man", "Animator",
     Set("controller", "Catcher"), "Canvas/Dancers/Man: DancePretendConnector.m_anim: "},
};

INSTANTIATE_TEST_SUITE_P(Broken, DanceContent, ::testing::ValuesIn(kBroken));

}  // namespace
}  // namespace tumblewick::posyvale::test
