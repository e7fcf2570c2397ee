// A tower's slot stacking its blocks upwards: places by size and spacing, glides that start anew
// from where every block is when one more joins.
#include <string>

#include "tests/pretend/components/ToyStage.h"

namespace quorvane::pretend::test {
namespace {

std::string Block(const std::string& name, int y, int height, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "rect": {"pos": [0, )" + std::to_string(y) + R"(], "size": [60, )" +
           std::to_string(height) + R"(]}, "components": [{"type": "PtdObject"})" + extra + "]}";
}

// The slot stacks from (0, 0) upwards, 5 apart, gliding for 0.25 s; a tap on "add" attaches the
// third block, which waits beside the tower.
std::string Tower() {
    const std::string attach =
        R"(, {"type": "PtdAttachable", "m_attachEvs": [{"m_type": 1, "m_senderId": "Remote",
        "m_eventId": "add", "m_parent": "Canvas/Main/Tower", "m_parentArea": "Canvas/Main/Tower/Slot"}]})";
    return R"([{"name": "Tower", "components": [{"type": "PtdObject"}], "children": [
        {"name": "Slot", "components": [{"type": "PtdStackable", "m_axis": 1, "m_direction": 1, "m_spacing": 5,
          "m_startPos": [0, 0], "m_duration": 0.25}],
         "children": [)" +
           Block("Low", 200, 40) + ", " + Block("High", -100, 60) + R"(]}]},
      )" + Block("Top", -200, 20, attach) +
           ", " + ToyStage::Remote({"add"}) + "]";
}

class Stackable : public ToyStage {};

TEST_F(Stackable, StacksInSiblingOrderByEachOnesHeightAndTheSpacing) {
    EnterToys(Tower());
    Frames(20);
    EXPECT_EQ(Pos("Low"), Vec2(0, 0));
    EXPECT_EQ(Pos("High"), Vec2(0, 45));
}

TEST_F(Stackable, ABlockJoiningMidGlideStartsEveryGlideAnewFromWhereItIs) {
    EnterToys(Tower());
    Frames(5);
    const Vec2 low = Pos("Low");
    ASSERT_GT(low.y, 10.0f) << "still on its way down";
    Tap("Remote/add");  // the tap's two frames: the tower glides on, then takes the block in
    ASSERT_EQ(ParentName("Top"), "Slot");
    const Vec2 taken = Pos("Low");
    Frame();
    EXPECT_NEAR(Pos("Low").y, taken.y - (taken.y - 0.0f) / 15.0f, 0.5f) << "a new glide of 0.25 s from there";
    Frames(15);
    EXPECT_EQ(Pos("Low"), Vec2(0, 0));
    EXPECT_EQ(Pos("High"), Vec2(0, 45));
    EXPECT_EQ(Pos("Top"), Vec2(0, 110));
}

}  // namespace
}  // namespace quorvane::pretend::test
