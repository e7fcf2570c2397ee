// A drag that starts on a door of the lobby moves the hall, stops at the hall's edges and opens no
// door; a tap on the door still opens it.
#include "src/shell/LobbyGestureHandler.h"

#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {
namespace {

// An 800 x 600 area and a hall three times as wide, kept covering the area; its door sends "go" when
// tapped, which the listener hears.
constexpr const char* kLobby = R"([{"name": "Area", "rect": {"size": [800, 600]}, "children": [
  {"name": "Hall", "rect": {"size": [2400, 600]}, "components": [{"type": "Image"}, {"type": "PtdObject"},
    {"type": "PtdDraggable", "m_parentRemains": true, "m_onlyHorizontalMove": true, "m_innerLimitArea": "Canvas/Main/Area"}],
   "children": [{"name": "Door", "rect": {"size": [200, 300]}, "components": [{"type": "Image"}, {"type": "PtdObject"},
     {"type": "PtdNavigatorScene"},
     {"type": "Button", "onClick": [{"target": "Canvas/Main/Area/Hall/Door", "method": "PtdNavigatorScene.Send", "text": "go"}]},
     {"type": "LobbyGestureHandler", "m_container": "Canvas/Main/Area/Hall"}]}]}]}])";

class LobbyGestureHandlerTest : public DragStage {
protected:
    void SetUp() override { Enter(kLobby); }
    // The listener notes "heard go" and the scope it heard it in.
    bool DoorOpened() {
        return std::any_of(Log().begin(), Log().end(),
                           [](const std::string& l) { return l.rfind("heard go", 0) == 0; });
    }
};

TEST_F(LobbyGestureHandlerTest, ADragFromTheDoorMovesTheHallAndOpensNothing) {
    DragBy({400, 300}, {-300, 0});
    EXPECT_NEAR(Pos("Hall").x, -300.0f, 1.0f);
    EXPECT_FLOAT_EQ(Pos("Hall").y, 0.0f) << "sideways only";
    EXPECT_FALSE(DoorOpened());
}

TEST_F(LobbyGestureHandlerTest, TheHallStopsAtItsEdges) {
    DragBy({400, 300}, {-3000, 0});
    EXPECT_NEAR(Pos("Hall").x, -800.0f, 1.0f) << "its right edge meets the area's";
    Frames(2);
    DragBy({400, 300}, {5000, 0});
    EXPECT_NEAR(Pos("Hall").x, 800.0f, 1.0f) << "its left edge meets the area's";
    EXPECT_FALSE(DoorOpened());
}

TEST_F(LobbyGestureHandlerTest, ATapOnTheDoorStillOpensIt) {
    Down({400, 300});
    Up({400, 300});
    EXPECT_TRUE(DoorOpened());
    EXPECT_FLOAT_EQ(Pos("Hall").x, 0.0f);
}

}  // namespace
}  // namespace quorvane::pretend::test
