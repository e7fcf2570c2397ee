#include "platform/input/PointerRouter.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "tests/platform/input/UiTestScene.h"

namespace platform {
namespace {

using namespace test_scene;
using Log = std::vector<std::string>;

// Writes "label.kind" for every notification it takes.
class Listener : public Component {
public:
    Log* log = nullptr;
    std::string label;
    std::vector<PointerEventData> received;

protected:
    void Record(const char* kind, const PointerEventData& event) {
        log->push_back(label + "." + kind);
        received.push_back(event);
    }
};

// Takes all six kinds, as the gesture layer's dispatcher does.
class AllKinds final : public Listener,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    void OnPointerDown(const PointerEventData& e) override { Record("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Record("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Record("click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Record("begindrag", e); }
    void OnDrag(const PointerEventData& e) override { Record("drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Record("enddrag", e); }
};

class ClickOnly final : public Listener, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData& e) override { Record("click", e); }
};

// An overlay canvas in screen pixels with input and routing, stepped one frame at a time.
struct TouchScene {
    TouchScene() {
        world.SetScreenSize(kTestScreen);
        canvas = &AddOverlayCanvas(world, "Canvas");
        LayoutRootCanvases(world);
    }

    template <class L = AllKinds>
    L& Listen(SceneObject& object, std::string label) {
        L* listener = object.AddComponent<L>();
        listener->log = &log;
        listener->label = std::move(label);
        return *listener;
    }

    SceneObject& Target(std::string name, Vec2 at, Vec2 size = {100, 100}) {
        return *PlaceGraphic(*canvas, std::move(name), at, size).Object();
    }

    void Frame() {
        input.BeginFrame();
        router.Dispatch(input);
    }
    void Down(Vec2 at, int id = 0) {
        input.PointerDown(id, at);
        Frame();
    }
    void Move(Vec2 to, int id = 0) {
        input.PointerMove(id, to);
        Frame();
    }
    void Up(Vec2 at, int id = 0) {
        input.PointerUp(id, at);
        Frame();
    }

    World world;
    Input input;
    PointerRouter router{world};
    SceneObject* canvas = nullptr;
    Log log;
};

bool Has(const Log& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

TEST(PointerRouter, EachKindBubblesToTheNearestEnabledHandlerOfThatKind) {
    TouchScene s;
    SceneObject& grand = Place(*s.canvas, "Grand", {400, 300}, {200, 200});
    SceneObject& parent = Place(grand, "Parent", {100, 100}, {200, 200});
    SceneObject& child = *PlaceGraphic(parent, "Child", {100, 100}, {50, 50}).Object();
    s.Listen(grand, "grand");
    s.Listen<ClickOnly>(parent, "parent");
    s.Listen(child, "child").SetEnabled(false);

    s.Down({400, 300});
    s.Up({400, 300});
    EXPECT_EQ(s.log, (Log{"grand.down", "grand.up", "parent.click"}));
}

TEST(PointerRouter, ReleaseAfterADragNotifiesUpThenClickThenDragEnd) {
    TouchScene s;
    SceneObject& card = s.Target("Card", {400, 300});
    AllKinds& listener = s.Listen(card, "card");

    s.Down({400, 300});
    s.Move({430, 300});
    s.Move({420, 310});
    s.Up({420, 310});
    EXPECT_EQ(s.log, (Log{"card.down", "card.begindrag", "card.drag", "card.drag", "card.up", "card.click",
                          "card.enddrag"}));

    const auto& r = listener.received;
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].delta, Vec2(0, 0));
    EXPECT_FALSE(r[0].dragging);
    EXPECT_EQ(r[0].pressed, &card);
    EXPECT_EQ(r[1].delta, Vec2(30, 0));  // the move that crossed the threshold begins the drag...
    EXPECT_EQ(r[2].delta, Vec2(30, 0));  // ...and is its first step
    EXPECT_EQ(r[3].delta, Vec2(-10, 10));
    EXPECT_EQ(r[3].position, Vec2(420, 310));
    EXPECT_EQ(r[3].pressPosition, Vec2(400, 300));
    EXPECT_TRUE(r[4].dragging);
    EXPECT_EQ(r[6].position, Vec2(420, 310));
}

TEST(PointerRouter, ADragBeginsOnlyBeyondTheThreshold) {
    struct Case {
        Vec2 move;
        bool drags;
    };
    for (const Case& c : {Case{{9, 0}, false}, Case{{11, 0}, true}, Case{{0, -11}, true}, Case{{7, 7}, false},
                          Case{{8, 8}, true}}) {
        TouchScene s;
        s.Listen(s.Target("Card", {400, 300}), "card");
        s.Down({400, 300});
        s.Move(Vec2(400, 300) + c.move);
        s.Move({400, 300});  // back: once begun, a drag does not undo itself
        s.Up({400, 300});
        const Log tap{"card.down", "card.up", "card.click"};
        const Log drag{"card.down", "card.begindrag", "card.drag",   "card.drag",
                       "card.up",   "card.click",     "card.enddrag"};
        const Log& expected = c.drags ? drag : tap;
        EXPECT_EQ(s.log, expected) << "moved (" << c.move.x << ", " << c.move.y << ")";
    }
}

// Press on Card/Left; Right is another touch area of the same handler, Other has its own.
TEST(PointerRouter, PressesStayWithThePressedHandlerAndClickNeedsTheSameClickHandler) {
    struct Case {
        const char* releaseOver;
        Vec2 at;
        bool dragFirst;
        bool clicks;
    };
    const Case cases[] = {
        {"the pressed element", {250, 300}, false, true},
        {"the pressed element after a drag", {250, 300}, true, true},
        {"another area of the same handler", {350, 300}, false, true},
        {"another element with its own handler", {600, 300}, false, false},
        {"another element after a drag", {600, 300}, true, false},
        {"empty space", {400, 500}, false, false},
    };
    for (const Case& c : cases) {
        TouchScene s;
        SceneObject& card = Place(*s.canvas, "Card", {300, 300}, {200, 100});
        PlaceGraphic(card, "Left", {50, 50}, {100, 100});
        PlaceGraphic(card, "Right", {150, 50}, {100, 100});
        s.Listen(card, "card");
        s.Listen(s.Target("Other", {600, 300}), "other");

        s.Down({250, 300});
        if (c.dragFirst) s.Move({400, 450});
        s.Move(c.at);
        s.Up(c.at);

        SCOPED_TRACE(c.releaseOver);
        EXPECT_EQ(s.log.front(), "card.down");
        EXPECT_TRUE(Has(s.log, "card.up"));
        EXPECT_EQ(Has(s.log, "card.click"), c.clicks);
        EXPECT_EQ(Has(s.log, "card.enddrag"), Has(s.log, "card.begindrag"));
        EXPECT_TRUE(std::none_of(s.log.begin(), s.log.end(),
                                 [](const std::string& e) { return e.starts_with("other"); }));
    }
}

TEST(PointerRouter, APressAndReleaseInOneFrameStillTaps) {
    TouchScene s;
    s.Listen(s.Target("Card", {400, 300}), "card");
    s.input.PointerDown(0, {400, 300});
    s.input.PointerUp(0, {400, 300});
    s.Frame();
    EXPECT_EQ(s.log, (Log{"card.down"}));
    s.Frame();
    EXPECT_EQ(s.log, (Log{"card.down", "card.up", "card.click"}));
}

TEST(PointerRouter, AHandlerGoneMidPressGetsNothingMore) {
    struct Case {
        const char* how;
        void (*takeAway)(AllKinds&);
    };
    const Case cases[] = {
        {"object destroyed", [](AllKinds& l) { l.Object()->Destroy(); }},
        {"object deactivated", [](AllKinds& l) { l.Object()->SetActive(false); }},
        {"component disabled", [](AllKinds& l) { l.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        TouchScene s;
        AllKinds& listener = s.Listen(s.Target("Card", {400, 300}), "card");
        s.Down({400, 300});
        c.takeAway(listener);
        s.world.EndFrame();  // a destroyed object is freed here
        s.Move({450, 300});
        s.Up({450, 300});
        EXPECT_EQ(s.log, (Log{"card.down"})) << c.how;
    }
}

TEST(PointerRouter, PointersAreTrackedApartById) {
    TouchScene s;
    AllKinds& a = s.Listen(s.Target("A", {200, 300}), "a");
    AllKinds& b = s.Listen(s.Target("B", {600, 300}), "b");

    s.input.PointerDown(1, {200, 300});
    s.input.PointerDown(2, {600, 300});
    s.Frame();
    s.Move({630, 300}, 2);
    s.Up({200, 300}, 1);
    s.Up({630, 300}, 2);

    EXPECT_EQ(s.log, (Log{"a.down", "b.down", "b.begindrag", "b.drag", "a.up", "a.click", "b.up", "b.click",
                          "b.enddrag"}));
    for (const auto& e : a.received) EXPECT_EQ(e.pointerId, 1);
    for (const auto& e : b.received) EXPECT_EQ(e.pointerId, 2);
}

}  // namespace
}  // namespace platform
