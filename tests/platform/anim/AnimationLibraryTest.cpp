/*
 * Checks how controller files are read, through the two ways into the library: Load, which hands
 * out a controller by name and remembers the outcome, and Check, which goes over a whole folder
 * and returns its errors as text. The tests write small JSON files into the fixture's scratch
 * folder first, most of them built around a single clip. Load is judged by pointer identity and by
 * the number of log lines, Check by the file and field that each message names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Log.h"
#include "tests/platform/anim/AnimFixture.h"

namespace platform::anim_test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A good controller with `clip` for its only clip.
std::string WithClip(const std::string& clip) {
    // The default state is fixed to "A", so the clip passed in has to carry that name, or the
    // controller has an error of its own besides the one under test.
    return R"({"default": "A", "clips": [)" + clip + "]}";
}

using AnimationLibraryTest = AnimFixture;

TEST_F(AnimationLibraryTest, ControllersAreReadOnceAndShared) {
    WriteController("Walker", WithClip(R"({"name": "A", "length": 1})"));
    const AnimatorControllerPtr first = library_.Load("Walker");
    ASSERT_TRUE(first);
    // The new text is not even JSON, so getting the same pointer back proves that the file was not
    // opened again.
    WriteController("Walker", "changed on disk, not read again");
    EXPECT_EQ(library_.Load("Walker"), first);
    EXPECT_EQ(first->DefaultState(), "A");

    // Capture starts after Walker is done, so the count below covers Bad alone.
    ScopedLogCapture log;
    WriteController("Bad", "{");
    EXPECT_FALSE(library_.Load("Bad"));
    // A failure is remembered like a success: the second call gives null again but adds no log
    // line.
    EXPECT_FALSE(library_.Load("Bad"));
    EXPECT_EQ(log.Lines().size(), 1u) << "a broken controller is reported once";
    EXPECT_THAT(log.Lines()[0].text, HasSubstr("animations/Bad.json: not valid JSON"));
}

TEST_F(AnimationLibraryTest, CheckNamesTheFileAndFieldOfEveryError) {
    struct Case {
        const char* file;
        std::string json;
        const char* error;  // after "animations/FILE.json: "
    };
    // Positions count from 0. A wrong value is reported at the field itself, as in
    // "clips[0].length", but a missing one at the object that lacks it, as in "clips[0]". Of two
    // clashing entries the second is named. In "late", the key [2, 3] is keys[1], and its time 2
    // lies past the clip's length of 1. Values are not converted: 1 does not pass for true in an
    // "active" track, while null is a valid sprite key.
    const Case cases[] = {
        {"good", WithClip(R"({"name": "A", "length": 1, "loop": true, "tracks": [
            {"path": "Arm/Hand", "property": "sprite", "keys": [[0, "hand/open"], [0.5, null]]}],
            "events": [{"time": 1, "function": "End"}]})"),
         nullptr},
        {"json", "{\"clips\": [", "not valid JSON"},
        {"length", WithClip(R"({"name": "A", "length": "long"})"),
         "clips[0].length: expected a number, got a string"},
        {"nolength", WithClip(R"({"name": "A"})"), "clips[0]: missing \"length\""},
        {"typo", WithClip(R"({"name": "A", "length": 1, "lenght": 2})"), "clips[0].lenght: unknown field"},
        {"loop", WithClip(R"({"name": "A", "length": 0, "loop": true})"),
         "clips[0].loop: a looping clip needs a length above 0"},
        {"property",
         WithClip(R"({"name": "A", "length": 1, "tracks": [{"property": "rotation", "keys": [[0, 1]]}]})"),
         "clips[0].tracks[0].property: unknown property \"rotation\""},
        {"late", WithClip(R"({"name": "A", "length": 1, "tracks": [
            {"property": "localRotation", "keys": [[0, 1], [2, 3]]}]})"),
         "clips[0].tracks[0].keys[1]: the time 2 is outside the clip (0 to 1)"},
        {"order", WithClip(R"({"name": "A", "length": 1, "tracks": [
            {"property": "localRotation", "keys": [[0.5, 1], [0.25, 3]]}]})"),
         "clips[0].tracks[0].keys[1]: keys must be in time order"},
        {"sprite",
         WithClip(R"({"name": "A", "length": 1, "tracks": [{"property": "sprite", "keys": [[0, 3]]}]})"),
         "clips[0].tracks[0].keys[0]: expected a sprite name, got a number"},
        {"flag",
         WithClip(R"({"name": "A", "length": 1, "tracks": [{"property": "active", "keys": [[0, 1]]}]})"),
         "clips[0].tracks[0].keys[0]: expected true or false, got a number"},
        {"nokeys", WithClip(R"({"name": "A", "length": 1, "tracks": [{"property": "active", "keys": []}]})"),
         "clips[0].tracks[0].keys: a track needs at least one key"},
        {"twice", WithClip(R"({"name": "A", "length": 1, "tracks": [
            {"path": "Arm", "property": "localRotation", "keys": [[0, 1]]},
            {"path": "Arm", "property": "localRotation", "keys": [[0, 2]]}]})"),
         "clips[0].tracks[1]: a second track for localRotation of \"Arm\""},
        {"event", WithClip(R"({"name": "A", "length": 1, "events": [{"time": 0.5}]})"),
         "clips[0].events[0]: missing \"function\""},
        {"default", R"({"default": "Run", "clips": [{"name": "A", "length": 1}]})",
         "default: no clip is named \"Run\""},
        {"same", R"({"default": "A", "clips": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})",
         "clips[1].name: a second clip named \"A\""},
        {"transition", R"({"default": "A", "clips": [{"name": "A", "length": 1}],
            "transitions": [{"from": "A", "to": "B", "duration": 0.5}]})",
         "transitions[0].to: no clip is named \"B\""},
    };
    // Every file is written before the one call to Check, so the cases also show that a broken
    // file does not keep the others from being checked.
    for (const Case& c : cases) WriteController(c.file, c.json);
    const std::vector<std::string> errors = AnimationLibrary::Check(folder_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The folder in front and ".json: " behind enclose the whole file name, so the errors of
        // "nolength" are not taken for those of "length".
        const std::string prefix = "animations/" + std::string(c.file) + ".json: ";
        std::vector<std::string> own;
        for (const std::string& e : errors) {
            // The prefix may stand anywhere in the message, as a longer path can come before it;
            // the part after it is kept.
            if (e.find(prefix) != std::string::npos) own.push_back(e.substr(e.find(prefix) + prefix.size()));
        }
        // A null error marks the good file, which must yield no message at all. The continue also
        // keeps the null pointer away from HasSubstr, which needs a string.
        if (!c.error) {
            EXPECT_THAT(own, IsEmpty());
            continue;
        }
        // One matching message is enough: a file may report further errors, and the text may go on
        // after the expected part.
        EXPECT_THAT(own, Contains(HasSubstr(c.error)));
    }
}

}  // namespace
}  // namespace platform::anim_test
