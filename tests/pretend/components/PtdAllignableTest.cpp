// A shelf row: its children centred on it left to right by x, each standing on it, held there.
#include <string>

#include "tests/pretend/components/ToyStage.h"

namespace quorvane::pretend::test {
namespace {

std::string Toy(const std::string& name, int x, int width, int height, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "rect": {"pos": [)" + std::to_string(x) + R"(, 80], "size": [)" +
           std::to_string(width) + ", " + std::to_string(height) + R"(]}, "components": [{"type": "Image"},
        {"type": "PtdObject"})" +
           extra + "]}";
}

// The row's children in sibling order: the duck at x = 250, the rocket at -300, the dolls at 0.
std::string Shelf() {
    return R"([{"name": "Shelf", "components": [{"type": "PtdObject"}], "children": [
        {"name": "Row", "rect": {"size": [600, 10]}, "components": [{"type": "PtdAllignable", "m_spacing": 10,
          "m_duration": 0.1}],
         "children": [)" +
           Toy("Duck", 250, 100, 80, R"(, {"type": "PtdDraggable", "m_parentRemains": true})") + ", " +
           Toy("Rocket", -300, 100, 40) + ", " + Toy("Dolls", 0, 50, 60) + R"(]},
        {"name": "Tie", "components": [{"type": "PtdAllignable", "m_spacing": 0, "m_duration": 0}],
         "children": [)" +
           Toy("Left", 5, 20, 20) + ", " + Toy("Right", 5, 20, 20) + "]}]}]";
}

class Allignable : public ToyStage {};

TEST_F(Allignable, ARowIsCentredLeftToRightByXWithEachChildStandingOnIt) {
    EnterToys(Shelf());
    Frames(10);
    EXPECT_EQ(Pos("Rocket"), Vec2(-85, 20)) << "a total of 270: from -135 on";
    EXPECT_EQ(Pos("Dolls"), Vec2(0, 30));
    EXPECT_EQ(Pos("Duck"), Vec2(85, 40));
    EXPECT_EQ(Pos("Left"), Vec2(-10, 10)) << "equal x keep their sibling order";
    EXPECT_EQ(Pos("Right"), Vec2(10, 10));
}

TEST_F(Allignable, AChildPulledAwayIsHeldAtItsPlace) {
    EnterToys(Shelf());
    Frames(10);
    DragBy(ScreenOf("Duck"), {60, 60}, false);
    EXPECT_EQ(Pos("Duck"), Vec2(85, 40));
    Up(ScreenOf("Duck"));
    EXPECT_EQ(Pos("Duck"), Vec2(85, 40));
}

}  // namespace
}  // namespace quorvane::pretend::test
