/*
 * Checks how presses, drags and releases on screen become notifications to components. Each test
 * places targets in a TouchScene, attaches listeners that write to one shared log, and then steps
 * frames in which Input publishes the queued events, the router dispatches them and the clock
 * moves on. The order of the log is the main thing compared, and the events each listener keeps
 * supply positions, deltas and pointer ids. Later tests cover several fingers at once, resting
 * palms and touches near the screen edge.
 */
#include "platform/input/PointerRouter.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/services/Clock.h"
#include "tests/platform/input/UiTestScene.h"

namespace platform {
namespace {

using namespace test_scene;
using Log = std::vector<std::string>;

// Writes "label.kind" for every notification it takes.
class Listener : public Component {
public:
    // Not owned and null until TouchScene::Listen sets it. Record uses it unchecked, so a listener
    // has to be attached through Listen before any frame is dispatched.
    Log* log = nullptr;
    std::string label;
    std::vector<PointerEventData> received;

protected:
    // The log is shared and shows the order across listeners, while received belongs to this
    // listener and keeps a copy of each event for checks after the dispatch.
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

// Handles clicks alone, so that a test can see presses and releases pass it by on their way up the
// tree.
class ClickOnly final : public Listener, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData& e) override { Record("click", e); }
};

// An overlay canvas in screen pixels with input and routing, stepped one frame at a time
// on a clock of its own that moves 1/60 s a frame.
struct TouchScene {
    TouchScene() {
        world.SetScreenSize(kTestScreen);
        canvas = &AddOverlayCanvas(world, "Canvas");
        LayoutRootCanvases(world);
    }

    // Adds the listener to the object, which keeps it, and connects it to the scene's log. The
    // returned reference is good only as long as the component exists.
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

    // The clock moves after the dispatch, so the events of the first frame are handled at the
    // starting time and those of the next one 1/60 s later.
    void Frame() {
        input.BeginFrame();
        router.Dispatch(input);
        clock.secondsSinceStartup += 1.0 / 60.0;
    }
    // Queues one event and runs a whole frame for it. Tests that need several events in the same
    // frame queue them on input directly and call Frame once.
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

    // The order of these members matters: useClock is built from clock and router from world, so
    // each has to follow what it refers to. Destruction runs in reverse and removes the dependents
    // first.
    FixedClock clock;
    ScopedClockOverride useClock{clock};
    World world;
    Input input;
    PointerRouter router{world};
    SceneObject* canvas = nullptr;
    Log log;
};

// Tells only whether the entry occurs, not how often or where.
bool Has(const Log& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

TEST(PointerRouter, EachKindBubblesToTheNearestEnabledHandlerOfThatKind) {
    TouchScene s;
    // Grand and Parent have no graphic, so Child is what the touch hits. Its own listener is
    // disabled and Parent's takes clicks only, so down and up climb to Grand while the click stops
    // at Parent.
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
    // The drag still counts as running when the up arrives, so a handler can tell this release
    // from that of a plain tap.
    EXPECT_TRUE(r[4].dragging);
    EXPECT_EQ(r[6].position, Vec2(420, 310));
}

TEST(PointerRouter, ADragBeginsOnlyBeyondTheThreshold) {
    struct Case {
        Vec2 move;
        bool drags;
    };
    // The straight-line distance counts, not either axis alone: (7, 7) is about 9.9 pixels long
    // and stays a tap, while (8, 8) is about 11.3 and drags.
    for (const Case& c : {Case{{9, 0}, false}, Case{{11, 0}, true}, Case{{0, -11}, true}, Case{{7, 7}, false},
                          Case{{8, 8}, true}}) {
        TouchScene s;
        s.Listen(s.Target("Card", {400, 300}), "card");
        s.Down({400, 300});
        s.Move(Vec2(400, 300) + c.move);
        s.Move({400, 300});  // back: once begun, a drag does not undo itself
        s.Up({400, 300});
        const Log tap{"card.down", "card.up", "card.click"};
        // The second drag entry is the move back to the press point.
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
        // Card covers x 200 to 400 and has no graphic of its own. Left and Right fill its two
        // halves, centred at 250 and 350, and both bubble to Card's listener.
        SceneObject& card = Place(*s.canvas, "Card", {300, 300}, {200, 100});
        PlaceGraphic(card, "Left", {50, 50}, {100, 100});
        PlaceGraphic(card, "Right", {150, 50}, {100, 100});
        s.Listen(card, "card");
        s.Listen(s.Target("Other", {600, 300}), "other");

        s.Down({250, 300});
        // Passes over empty space about 212 pixels away, so a drag has surely begun before the
        // pointer reaches the release point.
        if (c.dragFirst) s.Move({400, 450});
        s.Move(c.at);
        s.Up(c.at);

        SCOPED_TRACE(c.releaseOver);
        EXPECT_EQ(s.log.front(), "card.down");
        EXPECT_TRUE(Has(s.log, "card.up"));
        EXPECT_EQ(Has(s.log, "card.click"), c.clicks);
        // A drag that began has to end wherever the release happens, and one that never began must
        // not report an end.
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
    // Input holds the release back until the next frame, so the router sees the press and the
    // release in separate dispatches.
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
        // After this and EndFrame the listener may be gone, so from here on the test reads only
        // the scene's log.
        c.takeAway(listener);
        s.world.EndFrame();  // a destroyed object is freed here
        // Fifty pixels would begin a drag if the handler were still there. The log stays at the
        // down alone: the lost handler gets no closing up either.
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
    // Both presses arrive in one frame and are dispatched in the order they were queued. Lifting
    // finger 1 afterwards leaves the drag of finger 2 running.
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

TEST(PointerRouter, ASecondFingerOnADraggedElementNeitherStealsNorEndsTheDrag) {
    TouchScene s;
    AllKinds& card = s.Listen(s.Target("Card", {200, 300}), "card");
    AllKinds& other = s.Listen(s.Target("Other", {600, 300}), "other");

    s.Down({200, 300}, 1);
    s.Move({230, 300}, 1);
    s.clock.secondsSinceStartup += 0.5;  // well apart, not a palm
    // Card already belongs to finger 1, so finger 2 gets no down here, and its later move and
    // release leave no entry in the log. Other is free, so finger 3 can press and drag it
    // meanwhile.
    s.Down({230, 300}, 2);               // lands on the card being dragged
    s.clock.secondsSinceStartup += 0.5;
    s.Down({600, 300}, 3);  // and one on the other element, which it drags at the same time
    s.Move({260, 300}, 2);
    s.Move({630, 300}, 3);
    s.Up({260, 300}, 2);
    s.Move({250, 300}, 1);
    s.Up({630, 300}, 3);
    s.Up({250, 300}, 1);

    EXPECT_EQ(s.log, (Log{"card.down", "card.begindrag", "card.drag", "other.down", "other.begindrag",
                          "other.drag", "card.drag", "other.up", "other.click", "other.enddrag", "card.up",
                          "card.click", "card.enddrag"}));
    for (const auto& e : card.received) EXPECT_EQ(e.pointerId, 1);
    for (const auto& e : other.received) EXPECT_EQ(e.pointerId, 3);
    EXPECT_EQ(card.received.back().position, Vec2(250, 300));
}

TEST(PointerRouter, AnElementIsFreeForAnotherFingerOnceTheFirstLifts) {
    TouchScene s;
    AllKinds& card = s.Listen(s.Target("Card", {200, 300}), "card");
    s.Down({200, 300}, 1);
    s.Up({200, 300}, 1);
    s.Down({200, 300}, 2);
    s.Up({200, 300}, 2);
    EXPECT_EQ(s.log, (Log{"card.down", "card.up", "card.click", "card.down", "card.up", "card.click"}));
    EXPECT_EQ(card.received.back().pointerId, 2);
}

// Three fingers on three elements: frames of 1/60 s and `gap` seconds between the first and
// the second and between the second and the third, so the third lands 0.05 s + 2 gaps after the first.
TEST(PointerRouter, ThreeTouchesWithinAPalmWindowAreIgnoredUntilLifted) {
    struct Case {
        double gap;
        bool palm;
    };
    // The third finger lands after 0.05, 0.09, 0.11 and 0.45 s in these cases, so the limit is
    // pinned between 0.09 and 0.11 s.
    for (const Case& c : {Case{0.0, true}, Case{0.02, true}, Case{0.03, false}, Case{0.2, false}}) {
        SCOPED_TRACE(c.gap);
        TouchScene s;
        AllKinds& a = s.Listen(s.Target("A", {150, 300}), "a");
        s.Listen(s.Target("B", {400, 300}), "b");
        s.Listen(s.Target("C", {650, 300}), "c");

        s.Down({150, 300}, 1);
        s.Move({180, 300}, 1);  // the first finger is already dragging when the palm is known
        s.clock.secondsSinceStartup += c.gap;
        s.Down({400, 300}, 2);
        s.clock.secondsSinceStartup += c.gap;
        s.Down({650, 300}, 3);
        s.Move({200, 300}, 1);
        s.Move({430, 300}, 2);
        // Releasing at (0, 0), away from the targets, rules out clicks. The jump to that point
        // comes with the up alone and adds no drag: C, which never moved before, gets an up
        // without a drag.
        for (int id : {1, 2, 3}) s.Up({0, 0}, id);

        // The third touch reaches no element. It makes the router close the two earlier presses at
        // once, with an up for each, a drag end for A and no clicks, and what those fingers do
        // later is ignored.
        const Log palm{"a.down", "a.begindrag", "a.drag", "b.down", "a.up", "a.enddrag", "b.up"};
        const Log apart{"a.down", "a.begindrag", "a.drag",    "b.down", "c.down",    "a.drag", "b.begindrag",
                        "b.drag", "a.up",        "a.enddrag", "b.up",   "b.enddrag", "c.up"};
        EXPECT_EQ(s.log, c.palm ? palm : apart);
        if (c.palm) {
            EXPECT_TRUE(a.received[3].cancelled) << "the palm's up tells it apart from a release";
            EXPECT_TRUE(a.received[4].cancelled);
        }
    }
}

TEST(PointerRouter, AfterAPalmOtherFingersPlayOnAndLaterOnes) {
    TouchScene s;
    s.Listen(s.Target("Card", {400, 300}), "card");
    // These land on empty space, so touches count towards a palm even with no element under them.
    s.input.PointerDown(1, {100, 100});
    s.input.PointerDown(2, {110, 100});
    s.input.PointerDown(3, {120, 100});
    s.Frame();
    s.clock.secondsSinceStartup += 0.5;
    // A finger of the other hand, while the palm still rests.
    s.Down({400, 300}, 4);
    s.Up({400, 300}, 4);
    for (int id : {1, 2, 3}) s.Up({0, 0}, id);
    // Finger 1 was part of the palm, but lifting it ended that, and the same id now starts an
    // ordinary press.
    s.Down({400, 300}, 1);
    s.Up({400, 300}, 1);
    EXPECT_EQ(s.log, (Log{"card.down", "card.up", "card.click", "card.down", "card.up", "card.click"}));
}

// The test screen is 800 x 600: its edge band is 16 px at the left and right, 12 px at the
// top and bottom.
TEST(PointerRouter, ATouchInTheEdgeBandDragsOnlyLargeElements) {
    struct Case {
        const char* what;
        Vec2 centre, size, press;
        bool drags;
    };
    // Size is judged by the part on screen. The strip shows 800 x 80 of 800 x 600, about 13
    // percent, and counts as small, although its full area would be over 60 percent. The 400 x 300
    // element shows exactly a quarter and counts as large. A press at x -20 is outside the screen
    // and so outside the band.
    const Case cases[] = {
        {"small, left band", {40, 300}, {100, 100}, {10, 300}, false},
        {"small, right band", {760, 300}, {100, 100}, {790, 300}, false},
        {"small, top band", {400, 560}, {100, 100}, {400, 592}, false},
        {"small, bottom band", {400, 40}, {100, 100}, {400, 5}, false},
        {"small, just inside", {40, 300}, {100, 100}, {17, 300}, true},
        {"a quarter of the screen", {200, 300}, {400, 300}, {10, 300}, true},
        {"a screen-wide strip mostly off screen", {400, 30}, {3000, 100}, {400, 5}, false},
        {"a background wider than the screen", {1000, 300}, {3000, 600}, {5, 300}, true},
        {"small, off the screen (a script's point)", {-40, 300}, {100, 100}, {-20, 300}, true},
    };
    for (const Case& c : cases) {
        TouchScene s;
        s.Listen(s.Target("Thing", c.centre, c.size), "thing");
        s.Down(c.press, 1);
        // Forty pixels is well beyond the drag threshold. In the bottom band the move also leaves
        // the band, from y 5 to 45, and still begins no drag: the press point decides.
        s.Move(c.press + Vec2(0, 40), 1);
        s.Up(c.press + Vec2(0, 40), 1);
        EXPECT_EQ(Has(s.log, "thing.begindrag"), c.drags) << c.what;
        EXPECT_TRUE(Has(s.log, "thing.down") && Has(s.log, "thing.up")) << c.what << ": still pressed";
    }
}

}  // namespace
}  // namespace platform
