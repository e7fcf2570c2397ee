#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/anim/AnimationLibrary.h"
#include "platform/scene/ContentCatalog.h"
#include "src/script/Script.h"
#include "support/ScratchFolder.h"

// Files nested tens of thousands of levels deep, one for every reader of JSON the program
// has but the saved files (tests/robustness/HostileSaveTest.cpp): each used to take the stack
// down, in --check-content and in the game. Every reader now stops at the depth limit and says
// so, naming the file.
namespace posyvale::test {
namespace {

namespace fs = std::filesystem;
using platform::test::WriteText;

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A scene whose objects are each the only child of the one before.
std::string DeepScene(int levels) {
    return R"({"objects": [)" + Repeated(R"({"name": "a", "children": [)", levels) + R"({"name": "b"})" +
           Repeated("]}", levels) + "]}";
}

// An animation file whose one key is a list nested inside itself.
std::string DeepKey(int levels) {
    return R"({"default": "Idle", "clips": [{"name": "Idle", "length": 1, "tracks": [{"property": "posX",
        "keys": [)" +
           Repeated("[", levels) + Repeated("]", levels) + "]}]}]}";
}

// The content folder of the test; build.json lists one scene, "Deep".
struct DeepContent : platform::test::ScratchFolder {
    DeepContent() {
        for (const char* folder : {"content/scenes", "content/templates", "content/animations"}) {
            fs::create_directories(Path() / folder);
        }
        WriteText(Path() / "content/scenes/build.json", R"({"scenes": ["Deep"], "start": "Deep"})");
        WriteText(Path() / "content/scenes/Deep.json", R"({"objects": []})");
    }
    fs::path Content() const { return Path() / "content"; }
};

std::vector<std::string> CheckContent(const DeepContent& folder) {
    platform::ContentCatalog content(folder.Content());
    std::vector<std::string> errors = content.CheckAll();
    const std::vector<std::string> animation =
        platform::AnimationLibrary::Check(folder.Content() / "animations");
    errors.insert(errors.end(), animation.begin(), animation.end());
    return errors;
}

struct DeepFile {
    const char* what;
    const char* file;  // below the test's folder
    std::string text;
    const char* named;  // how the error names the file
    std::function<std::vector<std::string>(const DeepContent&)> read;
};

const DeepFile kDeepFiles[] = {
    {"a scene's children", "content/scenes/Deep.json", DeepScene(50000), "content/scenes/Deep.json",
     CheckContent},
    {"a template's children", "content/templates/Deep.json",
     Repeated(R"({"name": "a", "children": [)", 50000) + R"({"name": "b"})" + Repeated("]}", 50000),
     "content/templates/Deep.json", CheckContent},
    {"the build list", "content/scenes/build.json",
     R"({"scenes": )" + Repeated("[", 60000) + Repeated("]", 60000) + R"(, "start": "Deep"})",
     "content/scenes/build.json", CheckContent},
    {"an animation key", "content/animations/Deep.json", DeepKey(60000), "content/animations/Deep.json",
     CheckContent},
    {"a script", "deep.json", "[" + Repeated(R"({"wait": )", 60000) + "1" + Repeated("}", 60000) + "]",
     "deep.json",
     [](const DeepContent& folder) {
         std::string error;
         EXPECT_FALSE(ScriptRunner::Load(folder / "deep.json", error));
         return std::vector<std::string>{error};
     }},
};

class DeepNestingTest : public ::testing::TestWithParam<DeepFile> {};

TEST_P(DeepNestingTest, IsRefusedAtTheDepthLimitWithTheFileNamed) {
    const DeepFile& deep = GetParam();
    const DeepContent folder;
    WriteText(folder / deep.file, deep.text);
    const std::vector<std::string> errors = deep.read(folder);
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.back());
    EXPECT_NE(errors[0].find(deep.named), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("nested too deeply"), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(Readers, DeepNestingTest, ::testing::ValuesIn(kDeepFiles),
                         [](const ::testing::TestParamInfo<DeepFile>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             }
                             return name;
                         });

}  // namespace
}  // namespace posyvale::test
