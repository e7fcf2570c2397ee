#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/AnimationLibrary.h"
#include "platform/scene/ContentCatalog.h"
#include "support/ScratchFolder.h"

// Names in content that read well but lead nowhere, and so used to fail only at run time: an
// animator's controller, a scene to load that is not in the build list, a sprite that neither
// the program's sprites nor any pack's art list provides (the pack arrives later, so its list
// stands for it). --check-content reports each with the file, the object path and the field.
namespace posyvale::test {
namespace {

namespace fs = std::filesystem;
using platform::test::WriteText;

// A content folder with a sprite of the program, a drawing it is made from, a pack's art list
// (a plain name and one in a sub-folder) and one animator controller.
struct Content : platform::test::ScratchFolder {
    Content() {
        for (const char* folder : {"content/scenes", "content/sprites/ui", "content/art-src/ui",
                                   "content/packs/gameplay", "content/animations"}) {
            fs::create_directories(Path() / folder);
        }
        WriteText(Path() / "content/scenes/build.json", R"({"scenes": ["Menu", "Room"], "start": "Menu"})");
        WriteText(Path() / "content/scenes/Menu.json", R"({"objects": []})");
        WriteText(Path() / "content/sprites/ui/button.png", "");
        WriteText(Path() / "content/art-src/ui/star.svg", "");
        WriteText(Path() / "content/packs/gameplay/art.txt",
                  "# Fruit\napple  flat/red-apple.svg  256\n\nanimals/cat  flat/cat.svg  256\n");
        WriteText(Path() / "content/packs/gameplay/parts.txt",
                  "# Cars\ncar/body/body1.png  flat/taxi.svg  256 120\n");
        WriteText(Path() / "content/animations/Walk.json",
                  R"({"default": "Step", "clips": [{"name": "Step", "length": 1, "tracks": [
                      {"path": "Face", "property": "sprite", "keys": [[0, "ui/button"], [0.5, "gameplay/art/apple"]]}]}]})");
    }

    std::vector<std::string> Check() const {
        platform::ContentCatalog content(Path() / "content");
        std::vector<std::string> errors = content.CheckAll();
        const auto animation = platform::AnimationLibrary::Check(Path() / "content/animations", &content);
        errors.insert(errors.end(), animation.begin(), animation.end());
        return errors;
    }
};

// One component on "Canvas/Thing" of the scene "Room", and what the check says of it.
struct Reference {
    const char* what;
    std::string component;
    std::string error;  // empty: sound
};

const std::string kAt = "content/scenes/Room.json: Canvas/Thing: ";

const Reference kReferences[] = {
    {"a program sprite", R"({"type": "Image", "sprite": "ui/button"})", ""},
    {"a drawing made into a sprite", R"({"type": "Image", "sprite": "ui/star"})", ""},
    {"a pack's picture", R"({"type": "Image", "sprite": "gameplay/art/apple"})", ""},
    {"a pack's picture in a sub-folder", R"({"type": "Image", "sprite": "gameplay/animals/cat"})", ""},
    {"a part picture of the pack's second list", R"({"type": "Image", "sprite": "gameplay/car/body/body1"})",
     ""},
    {"no sprite at all", R"({"type": "Image", "sprite": null})", ""},
    {"a sprite nobody provides", R"({"type": "Image", "sprite": "gameplay/art/pear"})",
     kAt +
         "Image.sprite: no sprite \"gameplay/art/pear\" among the program's sprites or the packs' art lists"},
    {"a pack's picture outside its art folder", R"({"type": "Image", "sprite": "gameplay/apple"})",
     kAt + "Image.sprite: no sprite \"gameplay/apple\" among the program's sprites or the packs' art lists"},
    {"a known controller", R"({"type": "Animator", "controller": "Walk"})", ""},
    {"a missing controller", R"({"type": "Animator", "controller": "Run"})",
     kAt + "Animator.controller: no animator controller \"Run\" in the animations"},
    {"a controller named out of its folder", R"({"type": "Animator", "controller": "../scenes/Menu"})",
     kAt + "Animator.controller: no animator controller \"../scenes/Menu\" in the animations"},
    {"a scene in the build list", R"({"type": "SceneLoadTrigger", "scene": "Menu"})", ""},
    {"a scene not in the build list", R"({"type": "SceneLoadTrigger", "scene": "Playroom2"})",
     kAt + "SceneLoadTrigger.scene: \"Playroom2\" is not in the build list"},
    {"a navigator's scene not in the build list",
     R"({"type": "PtdNavigatorScene", "m_navSceneEvs": [{"m_eventId": "go", "m_sceneId": "Menu"},
                                                       {"m_eventId": "away", "m_sceneId": "Lobbby"}]})",
     kAt + "PtdNavigatorScene.m_navSceneEvs[1].m_sceneId: \"Lobbby\" is not in the build list"},
};

class BrokenReferenceTest : public ::testing::TestWithParam<Reference> {};

TEST_P(BrokenReferenceTest, IsReportedByTheContentCheckWithFileObjectAndField) {
    const Reference& reference = GetParam();
    const Content content;
    WriteText(content / "content/scenes/Room.json",
              R"({"objects": [{"name": "Canvas", "children": [{"name": "Thing", "components": [)" +
                  reference.component + "]}]}]}");
    const std::vector<std::string> errors = content.Check();
    if (reference.error.empty()) {
        EXPECT_TRUE(errors.empty()) << errors.front();
    } else {
        EXPECT_EQ(errors, std::vector<std::string>{reference.error});
    }
}

INSTANTIATE_TEST_SUITE_P(Names, BrokenReferenceTest, ::testing::ValuesIn(kReferences),
                         [](const ::testing::TestParamInfo<Reference>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

TEST(BrokenReference, ASpriteKeyOfAnAnimationIsHeldAgainstTheSameLists) {
    const Content content;
    WriteText(content / "content/scenes/Room.json", R"({"objects": []})");
    WriteText(content / "content/animations/Blink.json",
              R"({"default": "Blink", "clips": [{"name": "Blink", "length": 1, "tracks": [
                  {"path": "Eyes", "property": "sprite", "keys": [[0, "ui/button"], [0.5, "ui/eyes_shut"]]}]}]})");
    EXPECT_EQ(content.Check(), std::vector<std::string>{
                                   "content/animations/Blink.json: clips[0].tracks[0].keys[1]: no sprite "
                                   "\"ui/eyes_shut\" among the program's sprites or the packs' art lists"});
}

}  // namespace
}  // namespace posyvale::test
