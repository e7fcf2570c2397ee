// Minigame scenes that cannot be played are refused as they load (and by --check-content), with
// the scene file, the object and the field named.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/minigame/MinigameWorld.h"

namespace tumblewick::minigame::test {
namespace {

// One row of the table: which fixture to break, where and how, and the message expected for it.
// The test applies edit to the scene's file and then reads that scene.
struct BrokenScene {
    const char* why;
    // The scene's file name without ".json", used both to find the file and to build the expected
    // message.
    const char* scene;
    const char* object;
    const char* type;  // the component edited; none: the object itself
    std::function<void(platform::Json&)> edit;
    // Matched as a part of the error, so it may stop after the field, as in "Controller:
    // PtdMinigameController.endPanel: ", or go on into the wording where that matters.
    std::string named;  // "object: Type.field" as the one error gives it
};

// GoogleTest finds this by the argument's type and prints the reason in a failure, where it would
// otherwise dump the struct's bytes.
void PrintTo(const BrokenScene& c, std::ostream* os) {
    *os << c.why;
}

// Overwrites the key or adds it if absent. Passing nullptr stores a JSON null, which is how the
// rows below clear a reference.
void Set(platform::Json& json, const char* key, platform::Json value) {
    json[key] = std::move(value);
}

class MinigameContent : public ::testing::TestWithParam<BrokenScene> {
protected:
    // Built anew for each row, so the edit of one row is not there for the next.
    MinigameWorld world_;
};

// The ground the broken rows stand on: the untouched scenes give no errors, so an error after an
// edit comes from that edit.
TEST(MinigameContentFixtures, TheFixtureScenesLoadWithoutAnError) {
    MinigameWorld world;
    // Compared with an empty list, not tested with empty(), so that a failure prints the errors
    // themselves.
    for (const char* scene : {"Frame", "WhackAMole", "Catching", "Diving"})
        EXPECT_EQ(world.SceneErrors(scene), std::vector<std::string>{});
}

TEST_P(MinigameContent, IsRefusedNamingTheFileTheObjectAndTheField) {
    const BrokenScene& c = GetParam();
    // A row without a type changes the object itself: its name, rect, children or list of
    // components.
    if (c.type)
        world_.EditComponent(c.scene, c.object, c.type, c.edit);
    else
        world_.EditObject(c.scene, c.object, c.edit);
    // Reads the edited file from disk without starting the scene, so the edit has to be made
    // before this.
    const std::vector<std::string> errors = world_.SceneErrors(c.scene);
    // Exactly one: a fault must be reported and must not set off further errors. It is fatal
    // because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no error" : errors.back());
    // The file comes first, then the object, then the field, as in "Frame.json: Controller:
    // PtdMinigameController.endPanel: ".
    EXPECT_NE(errors[0].find(std::string(c.scene) + ".json: " + c.named), std::string::npos) << errors[0];
}

// The object edited and the one named in the error can differ, since the error belongs to the
// component that needs the missing part: emptying "Canvas/Main/RowB/Lone" is reported for
// "Canvas/Main/RowB". Rows that erase by number, such as erase(1), rely on the order in the
// fixture, so moving components or children there can make a row break something else.
const BrokenScene kBroken[] = {
    {"no end panel", "Frame", "Controller", "PtdMinigameController",
     [](platform::Json& c) { Set(c, "endPanel", nullptr); }, "Controller: PtdMinigameController.endPanel: "},
    {"a timed game of no length", "Frame", "Controller", "PtdMinigameController",
     [](platform::Json& c) { Set(c, "gameDuration", 0); },
     "Controller: PtdMinigameController.gameDuration: "},
    {"a countdown of no length", "Frame", "Canvas/Start", "PtdMinigameStartPanel",
     [](platform::Json& c) { Set(c, "_onStartCountdownTime", 0); },
     "Canvas/Start: PtdMinigameStartPanel._onStartCountdownTime: "},
    {"no persister id", "Frame", "Controller", "PtdMinigameController",
     [](platform::Json& c) { Set(c, "persisterId", ""); }, "Controller: PtdMinigameController.persisterId: "},
    {"a persister id that is not kept", "WhackAMole", "Controller", "WackaMoleController",
     [](platform::Json& c) { Set(c, "persisterId", "bowling"); },
     "Controller: WackaMoleController.persisterId: \"bowling\" is not among the minigameIds"},
    {"no groups of holes", "WhackAMole", "Controller", "WackaMoleController",
     [](platform::Json& c) { Set(c, "holeController", platform::Json::array()); },
     "Controller: WackaMoleController.holeController: "},
    {"no camera for the taps", "WhackAMole", "Controller", "WackaMoleController",
     [](platform::Json& c) { Set(c, "renderCamera", nullptr); },
     "Controller: WackaMoleController.renderCamera: "},
    {"a group without holes", "WhackAMole", "Canvas/Main/RowB/Lone", nullptr,
     [](platform::Json& o) { o["components"].erase(1); },
     "Canvas/Main/RowB: WackaMoleHoleController.holes: "},
    {"a hole without characters", "WhackAMole", "Canvas/Main/RowB/Lone/Box", nullptr,
     [](platform::Json& o) { Set(o, "children", platform::Json::array()); },
     "Canvas/Main/RowB/Lone: WackaMoleHole.units: "},
    {"no kinds of item", "Catching", "Controller", "CatchingController",
     [](platform::Json& c) { Set(c, "m_itemSprites", platform::Json::array()); },
     "Controller: CatchingController.m_itemSprites: "},
    {"no item template", "Catching", "Controller", "CatchingController",
     [](platform::Json& c) { Set(c, "m_itemTemplate", nullptr); },
     "Controller: CatchingController.m_itemTemplate: "},
    {"an item template that cannot fall", "Catching", "Canvas/Main/Area/Item", nullptr,
     [](platform::Json& o) { o["components"].erase(1); },
     "Controller: CatchingController.m_itemTemplate: \"Canvas/Main/Area/Item\" has no CatchingItemUnit"},
    {"no bag", "Catching", "Controller", "CatchingController",
     [](platform::Json& c) { Set(c, "m_bowl", nullptr); }, "Controller: CatchingController.m_bowl: "},
    {"no catcher", "Catching", "Controller", "CatchingController",
     [](platform::Json& c) { Set(c, "m_mainSubject", nullptr); },
     "Controller: CatchingController.m_mainSubject: "},
    {"no play area", "Catching", "Controller", "CatchingController",
     [](platform::Json& c) { Set(c, "m_gameplayArea", nullptr); },
     "Controller: CatchingController.m_gameplayArea: "},
    {"no camera", "Catching", "Controller", "CatchingController",
     [](platform::Json& c) { Set(c, "renderCamera", nullptr); },
     "Controller: CatchingController.renderCamera: "},
    {"a catch effect the pool lacks", "Catching", "Controller", "CatchingController",
     [](platform::Json& c) { Set(c, "onCatchFx", "confetti"); },
     "Controller: CatchingController.onCatchFx: \"confetti\" is not among the effectConfigs of the particle "
     "pool \"Canvas/Effects\""},
    {"a catch effect with no pool", "Catching", "Canvas/Effects", nullptr,
     [](platform::Json& o) { o["components"] = platform::Json::array(); },
     "Controller: CatchingController.onCatchFx: \"collide\" needs a WParticlePool"},
    {"a tap effect the pool lacks", "WhackAMole", "Canvas/Main/RowB/Lone/Box/Hamster", "WackaMoleUnit",
     [](platform::Json& c) { Set(c, "tapFx", "hit_spark"); },
     "Canvas/Main/RowB/Lone/Box/Hamster: WackaMoleUnit.tapFx: \"hit_spark\" is not among"},
    // Diving
    {"a rock pair without its top rock", "Diving", "Canvas/Rocks/Pair", "DivingRockGroup",
     [](platform::Json& c) { Set(c, "rockTop", nullptr); }, "Canvas/Rocks/Pair: DivingRockGroup.rockTop: "},
    {"a rock of no height", "Diving", "Canvas/Rocks/Pair/RockBottom", nullptr,
     [](platform::Json& o) {
         // Keeps a width of 160, so only the height is at fault. The error names the pair that
         // refers to the rock, not the rock.
         o["rect"]["size"] = {160, 0};
     },
     "Canvas/Rocks/Pair: DivingRockGroup.rockBottom: the bottom rock has no height"},
    {"a path of more than the whole pair", "Diving", "Controller", "DivingController",
     [](platform::Json& c) { Set(c, "gameplayPathSizeFromScreen", 101); },
     "Controller: DivingController.gameplayPathSizeFromScreen: "},
    {"a background half of one picture", "Diving", "Canvas/Sea/Far/Half2", nullptr,
     [](platform::Json& o) { o["children"].erase(1); },
     "Canvas/Sea: DivingBGController.m_bg2: \"Canvas/Sea/Far/Half2\" needs two pictures side by side, has 1"},
    {"no sea floor", "Diving", "Canvas/BottomLimit", nullptr,
     [](platform::Json& o) { Set(o, "name", "Floor"); },
     "Controller: DivingController.character: the scene has no collider named \"BottomLimit\""},
    {"a diver that collects no fish", "Diving", "Canvas/Diver/CharCollider", nullptr,
     [](platform::Json& o) { Set(o, "name", "Hitbox"); },
     "Canvas/Diver: DivingChar.charRigidBody: the diver has no BoxCollider on a child named \"CharCollider"},
    {"a diver without a body", "Diving", "Canvas/Diver", "DivingChar",
     [](platform::Json& c) { Set(c, "charRigidBody", nullptr); },
     "Canvas/Diver: DivingChar.charRigidBody: the diver needs a RigidBody"},
    {"a diver on a body that cannot fall", "Diving", "Canvas/Diver", "RigidBody",
     [](platform::Json& c) { Set(c, "kind", 1); },
     "Canvas/Diver: DivingChar.charRigidBody: the diver's RigidBody must be dynamic"},
    {"a level that could never end", "Diving", "Controller", "DivingController",
     [](platform::Json& c) {
         // A time limit or a last fish is enough to end a level, so this row has to take away
         // both.
         Set(c, "havePlayDuration", false);
         // Erases by place in the list, so the third fish of the fixture must stay the one that
         // marks the end.
         c["m_fishes"].erase(2);
     },
     "Controller: DivingController.m_fishes: marks no last fish and the game has no time limit"},
    {"a collider of negative size", "Diving", "Canvas/Diver/CharCollider", "BoxCollider",
     [](platform::Json& c) {
         // Turned off so that the size written next is the one checked, not one taken from the
         // rect.
         Set(c, "sizeFromRect", false);
         // One negative side is enough to be refused: the height of 40 is in order. A list of two
         // numbers becomes a JSON array.
         Set(c, "size", {-10, 40});
     },
     "Canvas/Diver/CharCollider: BoxCollider.size: must not be negative"},
    {"a gain effect the pool lacks", "Diving", "Controller", "DivingController",
     [](platform::Json& c) { Set(c, "onGainScoreFx", "fish_sparkle"); },
     "Controller: DivingController.onGainScoreFx: \"fish_sparkle\" is not among"},
    {"no bubbles at all", "Diving", "Canvas/Bubbles", "BubbleController",
     [](platform::Json& c) { Set(c, "m_total", 0); }, "Canvas/Bubbles: BubbleController.m_total: "},
};

// Builds one test from each row. Without the function at the end they would be named by index, and
// a failure would not tell which fault it was about.
INSTANTIATE_TEST_SUITE_P(Minigames, MinigameContent, ::testing::ValuesIn(kBroken), [](const auto& info) {
    std::string name = info.param.why;
    // Test names may hold no spaces or punctuation, so "no end panel" becomes "noendpanel". Two
    // reasons that differ only in such characters would clash. The cast is needed because isalnum
    // is undefined for negative values.
    std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
    return name;
});

}  // namespace
}  // namespace tumblewick::minigame::test
