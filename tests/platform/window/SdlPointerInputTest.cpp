// SDL's mouse and finger events through SDL's own queue, the window backend's translation, the
// input and the router, to the elements of a scene: the path a touch screen takes, without one.
#include "platform/window/SdlPointerInput.h"

#include <SDL.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/PointerRouter.h"
#include "platform/services/Clock.h"
#include "tests/platform/input/UiTestScene.h"

namespace platform {
namespace {

using namespace test_scene;
using Log = std::vector<std::string>;

// Notes "label.kind@pointer" for each press, drag and release it takes.
class Recorder final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    Log* log = nullptr;
    std::string label;
    Vec2 lastPosition;

    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("begindrag", e); }
    void OnDrag(const PointerEventData& e) override { lastPosition = e.position; }
    void OnEndDrag(const PointerEventData& e) override { Note("enddrag", e); }

private:
    void Note(const char* kind, const PointerEventData& e) {
        log->push_back(label + "." + kind + "@" + std::to_string(e.pointerId));
        lastPosition = e.position;
    }
};

// The test screen, 800 x 600 pixels, in a window of 400 x 300 units (high-DPI).
struct SdlTouchScene {
    SdlTouchScene() {
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        world.SetScreenSize(kTestScreen);
        canvas = &AddOverlayCanvas(world, "Canvas");
        LayoutRootCanvases(world);
    }
    ~SdlTouchScene() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    Recorder& Element(const char* name, Vec2 at) {
        Recorder* r = PlaceGraphic(*canvas, name, at, {100, 100}).Object()->AddComponent<Recorder>();
        r->log = &log;
        r->label = name;
        return *r;
    }

    // A finger at screen pixels (y up), as SDL reports it: 0..1 across the window, y down.
    void Finger(Uint32 type, SDL_FingerID finger, Vec2 screen) {
        SDL_Event e{};
        e.tfinger.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = finger;
        e.tfinger.x = screen.x / kTestScreen.x;
        e.tfinger.y = 1.0f - screen.y / kTestScreen.y;
        e.tfinger.pressure = 1.0f;
        Push(e);
    }
    // The mouse at window units (y down), from a real mouse or made up by SDL from a touch.
    void MouseButton(Uint32 type, Vec2 window, Uint32 which = 0) {
        SDL_Event e{};
        e.button.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(window.x);
        e.button.y = static_cast<int>(window.y);
        Push(e);
    }
    void MouseMotion(Vec2 window, Uint32 which = 0) {
        SDL_Event e{};
        e.motion.type = SDL_MOUSEMOTION;
        e.motion.which = which;
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = static_cast<int>(window.x);
        e.motion.y = static_cast<int>(window.y);
        Push(e);
    }
    static void Push(SDL_Event& e) { EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    // What the window backend does each frame, then the frame's routing.
    void Frame() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) pointers.Handle(e, PointerSpace{{400, 300}, kTestScreen}, input);
        input.BeginFrame();
        router.Dispatch(input);
        clock.secondsSinceStartup += 0.5;  // frames far apart: no three touches make a palm here
    }

    FixedClock clock;
    ScopedClockOverride useClock{clock};
    World world;
    Input input;
    SdlPointerInput pointers;
    PointerRouter router{world};
    SceneObject* canvas = nullptr;
    Log log;
};

TEST(SdlPointerInput, TwoFingersDragTwoElementsAtOnceEachAsItsOwnPointer) {
    SdlTouchScene s;
    Recorder& left = s.Element("Left", {200, 300});
    Recorder& right = s.Element("Right", {600, 300});
    s.Finger(SDL_FINGERDOWN, 1001, {200, 300});
    s.Finger(SDL_FINGERDOWN, 55, {600, 300});
    s.Frame();
    for (int step = 1; step <= 4; ++step) {
        s.Finger(SDL_FINGERMOTION, 1001, {200.0f + 20 * step, 300});
        s.Finger(SDL_FINGERMOTION, 55, {600, 300.0f - 20 * step});
        s.Frame();
    }
    s.Finger(SDL_FINGERUP, 55, {600, 220});
    s.Finger(SDL_FINGERUP, 1001, {280, 300});
    s.Frame();

    EXPECT_EQ(s.log, (Log{"Left.down@1", "Right.down@2", "Left.begindrag@1", "Right.begindrag@2",
                          "Right.up@2", "Right.enddrag@2", "Left.up@1", "Left.enddrag@1"}));
    EXPECT_EQ(left.lastPosition, Vec2(280, 300));
    EXPECT_EQ(right.lastPosition, Vec2(600, 220));
}

TEST(SdlPointerInput, AMouseMadeUpFromATouchDoesNotDoubleIt) {
    SdlTouchScene s;
    s.Element("Card", {200, 300});
    // SDL reports a touch both as a finger and, unless told not to, as the mouse.
    s.Finger(SDL_FINGERDOWN, 3, {200, 300});
    s.MouseButton(SDL_MOUSEBUTTONDOWN, {100, 150}, SDL_TOUCH_MOUSEID);
    s.Frame();
    s.Finger(SDL_FINGERMOTION, 3, {240, 300});
    s.MouseMotion({120, 150}, SDL_TOUCH_MOUSEID);
    s.Frame();
    s.Finger(SDL_FINGERUP, 3, {240, 300});
    s.MouseButton(SDL_MOUSEBUTTONUP, {120, 150}, SDL_TOUCH_MOUSEID);
    s.Frame();
    EXPECT_EQ(s.log, (Log{"Card.down@1", "Card.begindrag@1", "Card.up@1", "Card.enddrag@1"}));
}

TEST(SdlPointerInput, TheMouseIsPointerZeroBesideAFinger) {
    SdlTouchScene s;
    Recorder& card = s.Element("Card", {200, 300});
    s.Element("Other", {600, 300});
    s.MouseButton(SDL_MOUSEBUTTONDOWN, {100, 150});  // the card's centre, in window units
    s.Finger(SDL_FINGERDOWN, 0, {600, 300});         // a device's finger 0 is not the mouse
    s.Frame();
    s.MouseMotion({130, 150});
    s.Frame();
    s.MouseButton(SDL_MOUSEBUTTONUP, {130, 150});
    s.Finger(SDL_FINGERUP, 0, {600, 300});
    s.Frame();
    EXPECT_EQ(s.log, (Log{"Card.down@0", "Other.down@1", "Card.begindrag@0", "Card.up@0", "Card.enddrag@0",
                          "Other.up@1"}));
    EXPECT_EQ(card.lastPosition, Vec2(261, 299)) << "window units to the centre of their pixels, y up";
}

TEST(SdlPointerInput, APalmOfFingersInOneFrameIsIgnored) {
    SdlTouchScene s;
    s.Element("Card", {400, 300});
    for (SDL_FingerID finger : {1, 2, 3}) s.Finger(SDL_FINGERDOWN, finger, {360.0f + 20 * finger, 300});
    s.Frame();
    for (SDL_FingerID finger : {1, 2, 3}) s.Finger(SDL_FINGERMOTION, finger, {360.0f + 20 * finger, 360});
    s.Frame();
    for (SDL_FingerID finger : {1, 2, 3}) s.Finger(SDL_FINGERUP, finger, {360.0f + 20 * finger, 360});
    s.Frame();
    // The first finger's press was told before the palm was known; the second finds the card held.
    EXPECT_EQ(s.log, (Log{"Card.down@1", "Card.up@1"}));
}

}  // namespace
}  // namespace platform
