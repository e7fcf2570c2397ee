// A train on a path: a segment every 2 s whatever its length, round again from the first point,
// each child from where it stands; a path of fewer than two points is refused.
#include <filesystem>
#include <string>

#include "platform/scene/ContentCatalog.h"
#include "tests/pretend/components/ToyStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::HasSubstr;

// A (0, 0), B (100, 0), C (100, 300) at half a segment a second; the locomotive starts at A, the car
// half way from B to C.
std::string Track(const std::string& points, bool loop) {
    return R"([{"name": "Track", "components": [{"type": "PtdObject"},
        {"type": "PtdMovable", "m_speed": 0.5, "m_shouldLoop": )" +
           std::string(loop ? "true" : "false") + R"(, "m_points": )" + points + R"(}],
       "children": [{"name": "Loco", "rect": {"pos": [0, 0]}}, {"name": "Car", "rect": {"pos": [100, 150]}}]}])";
}

constexpr const char* kABC = "[[0, 0], [100, 0], [100, 300]]";

class Movable : public ToyStage {
protected:
    // Seconds of frames after the one that made the units.
    void Run(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Within a frame's step: a segment that ends drops the rest of its frame.
    void ExpectAt(std::string_view name, Vec2 at) {
        EXPECT_NEAR(Pos(name).x, at.x, 3.0f) << name;
        EXPECT_NEAR(Pos(name).y, at.y, 3.0f) << name;
    }
};

TEST_F(Movable, EachSegmentTakesTwoSecondsAndTheLoopStartsAgainAtTheFirstPoint) {
    EnterToys(Track(kABC, true));  // the frame of the entry made the units
    Run(1.0f);
    ExpectAt("Loco", {50, 0});
    ExpectAt("Car", {100, 300});  // from half way along B to C
    Run(1.0f);
    ExpectAt("Loco", {100, 0});
    Run(1.0f);
    ExpectAt("Loco", {100, 150});  // three times as long, in the same time
    Run(1.0f);
    ExpectAt("Loco", {100, 300});
    Frames(3);
    EXPECT_LT(Pos("Loco").x, 2.0f) << "back at A";
    EXPECT_LT(Pos("Loco").y, 1.0f);
}

TEST_F(Movable, WithoutLoopingTheChildStaysAtTheEnd) {
    EnterToys(Track(kABC, false));
    Run(6.0f);
    ExpectAt("Loco", {100, 300});
    ExpectAt("Car", {100, 300});
}

TEST_F(Movable, ASegmentOfNoLengthIsPassedAtOnce) {
    EnterToys(Track("[[0, 0], [0, 0], [100, 0]]", false));
    Run(1.0f);
    ExpectAt("Loco", {50, 0});
}

TEST_F(Movable, ANewChildStartsEveryChildAnewFromWhereItIs) {
    EnterToys(Track(kABC, false));
    Run(1.0f);
    Find("Track").CreateChild("Wagon")->Transform().anchoredPosition = {0, 0};
    Frame();  // makes the units again: nothing moves
    ExpectAt("Loco", {50, 0});
    Run(1.0f);
    ExpectAt("Loco", {100, 0});  // from the middle of A to B, as far as that is
    ExpectAt("Wagon", {50, 0});
}

TEST(MovableContent, APathOfFewerThanTwoPointsIsRefused) {
    platform::test::ScratchFolder folder;
    std::filesystem::create_directories(folder / "scenes");
    platform::test::WriteText(folder / "scenes/build.json",
                              R"({"scenes": ["Menu", "Room"], "start": "Menu"})");
    platform::test::WriteText(folder / "scenes/Menu.json", R"({"objects": []})");
    platform::test::WriteText(folder / "scenes/Room.json", R"({"objects": [
        {"name": "Track", "children": [{"name": "Loop", "components": [{"type": "PtdMovable", "m_points": [[0, 0]]}]}]}]})");
    platform::ContentCatalog catalog(folder.Path());
    std::vector<std::string> errors;
    ASSERT_TRUE(catalog.LoadBuildList(errors)) << errors.front();
    EXPECT_FALSE(catalog.ReadScene("Room", errors));
    EXPECT_THAT(
        errors,
        ::testing::ElementsAre(HasSubstr(
            "Room.json: Track/Loop: PtdMovable.m_points: a path needs at least two points, it has 1")));
}

}  // namespace
}  // namespace quorvane::pretend::test
