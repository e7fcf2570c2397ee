// Snap-back drags and the drag that stops on the first target it touches.
#include <string>

#include "tests/pretend/components/DragStage.h"

namespace quorvane::pretend::test {
namespace {

using ::testing::ElementsAre;

constexpr Vec2 kApple{200, 300};  // the apple on the shelf at (-200, 0)

// `type` is PtdDragSnapBack or PtdDragCol; the apple glides back in 0.5 s and listens to the
// global "ev_home" (glide back) and "ev_here" (the current place becomes the origin).
std::string ShelfWithApple(const std::string& type, const std::string& fields, bool onShelf = true) {
    const std::string apple =
        R"({"name": "Apple", "rect": {"size": [60, 60]}, "components": [{"type": "Image"},
        {"type": "PtdObject"}, {"type": ")" +
        type + R"(", "m_snapBackDuration": 0.5,
         "m_snapBackEv": {"m_type": 1, "m_eventId": "ev_home", "m_compareSenderType": 1},
         "m_setDefaultEv": {"m_type": 1, "m_eventId": "ev_here", "m_compareSenderType": 1},
         "m_successDropEv": {"m_senderId": "apple", "m_eventId": "ev_touched_"})" +
        fields + "}]}";
    return R"([{"name": "Shelf", "rect": {"pos": [-200, 0]}, "components": [{"type": "PtdObject"}], "children": [)" +
           (onShelf ? apple : "") + R"(]},
      {"name": "Holder", "rect": {"pos": [-200, 0]}, "children": [)" +
           (onShelf ? "" : apple) + R"(]},
      {"name": "Plate", "rect": {"pos": [0, 100], "size": [100, 100]}},
      {"name": "Bowl", "rect": {"pos": [40, 100], "size": [100, 100]}},
      {"name": "Bell", "components": [{"type": "PtdObject"}, {"type": "FixtureReactor", "m_listenEvs": [],
        "m_label": "bell"}]}])";
}

class DragSnapBack : public DragStage {
protected:
    // Sends an event from the bell, as another object of the scene would.
    void Send(const std::string& eventId) {
        Find("Bell").GetComponent<FixtureReactor>()->BroadcastEvent(BaseSenderEv("bell", eventId));
    }
};

TEST_F(DragSnapBack, AReleaseAlwaysGlidesBackUnderTheOriginParent) {
    Enter(ShelfWithApple("PtdDragSnapBack", ""));
    DragBy(kApple, {300, 50});
    EXPECT_THAT(Log(), ElementsAre("begin Apple", "process Apple"));
    EXPECT_EQ(ParentName("Apple"), "Shelf");
    EXPECT_TRUE(Object("Apple").IsInAction());
    Frames(40);
    EXPECT_EQ(Pos("Apple"), (Vec2{0, 0}));
    EXPECT_FALSE(Object("Apple").IsInAction());
}

TEST_F(DragSnapBack, EventsRecordANewOriginAndGlideBackAFrameLater) {
    Enter(ShelfWithApple("PtdDragSnapBack", ""));
    Object("Apple").RootTransform()->anchoredPosition = {20, 30};
    Send("ev_here");
    Object("Apple").RootTransform()->anchoredPosition = {90, 90};
    Send("ev_home");
    EXPECT_EQ(Pos("Apple"), (Vec2{90, 90})) << "not before the next frame";
    Frames(40);
    EXPECT_EQ(Pos("Apple"), (Vec2{20, 30}));
    EXPECT_FALSE(Object("Apple").IsInAction());
}

TEST_F(DragSnapBack, WithoutAnOriginParentItStaysWhereItIsReleased) {
    Enter(ShelfWithApple("PtdDragSnapBack", "", false));
    DragBy(kApple, {300, 50});
    Frames(40);
    EXPECT_EQ(ParentName("Apple"), "Main");
    EXPECT_EQ(Pos("Apple"), (Vec2{100, 50}));
    EXPECT_FALSE(Object("Apple").IsInAction());
}

// The plate at (0, 100) comes first in the list; the bowl at (40, 100) is touched as well.
TEST_F(DragSnapBack, TouchingTargetsEndsTheDragAtOnceAndNamesTheFirstListed) {
    Enter(ShelfWithApple("PtdDragCol", R"(, "m_dropTargets": ["Canvas/Main/Bowl", "Canvas/Main/Plate"])"));
    DragBy(kApple, {210, 60});
    EXPECT_THAT(Log(), ElementsAre("begin Apple", "heard ev_touched_Bowl 1", "process Apple"));

    Enter(ShelfWithApple("PtdDragCol", R"(, "m_dropTargets": ["Canvas/Main/Plate", "Canvas/Main/Bowl"])"));
    DragBy(kApple, {210, 60}, false);
    EXPECT_THAT(Log(), ElementsAre("begin Apple", "heard ev_touched_Plate 1", "process Apple"));
    EXPECT_FALSE(Object("Apple").IsInAction());

    // Locked where it touched: more movement and the real release do nothing.
    Move(kApple + Vec2{0, 40} + Vec2{400, 200});
    Up(kApple + Vec2{0, 40} + Vec2{400, 200});
    Frames(40);
    EXPECT_EQ(Log().size(), 3u);
    EXPECT_EQ(ParentName("Apple"), "Main");
    EXPECT_EQ(Pos("Apple"), (Vec2{10, 60}));

    // The glide back lifts the lock.
    Send("ev_home");
    Frames(40);
    EXPECT_EQ(ParentName("Apple"), "Shelf");
    EXPECT_EQ(Pos("Apple"), (Vec2{0, 0}));
    Log().clear();
    DragBy(kApple, {0, -200});
    EXPECT_THAT(Log(), ElementsAre("begin Apple", "process Apple"));
}

}  // namespace
}  // namespace quorvane::pretend::test
