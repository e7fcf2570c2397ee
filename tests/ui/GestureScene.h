#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/PointerRouter.h"
#include "src/ui/CGestureHandler.h"
#include "tests/platform/input/UiTestScene.h"

namespace quorvane::ui::test {

using Log = std::vector<std::string>;
using platform::Vec2;

inline constexpr float kFrameTime = 1.0f / 60.0f;
inline constexpr Vec2 kElementCentre{400, 300};

// Owns a gesture handler and advances it in its update, as pretend objects do.
class HandlerOwner final : public platform::Component {
public:
    std::unique_ptr<CGestureHandler> handler;

protected:
    void Update(float dt) override {
        if (handler) handler->UpdateHandler(dt);
    }
};

inline std::string Text(Vec2 v) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%g,%g", static_cast<double>(v.x), static_cast<double>(v.y));
    return buffer;
}

// Writes every listener call of a handler as a line: "tap 400,300", "start 16,0 @ 428,300";
// pressing calls are counted and summed instead of written.
struct GestureRecorder {
    Log log;
    int pressingCalls = 0;
    float pressingTime = 0.0f;
    std::vector<float> endPressTimes;

    void ListenTo(CGestureHandler& handler) {
        handler.OnTapListeners.push_back([this](Vec2 pos) { log.push_back("tap " + Text(pos)); });
        handler.OnStartSwipeListeners.push_back([this](const SwipeEventData& e) { Swipe("start", e); });
        handler.OnSwipingListeners.push_back([this](const SwipeEventData& e) { Swipe("swiping", e); });
        handler.OnEndSwipeListeners.push_back([this](const SwipeEventData& e) { Swipe("end", e); });
        handler.OnStartPressListeners.push_back([this] { log.push_back("startpress"); });
        handler.OnPressingListeners.push_back([this](float dt) {
            ++pressingCalls;
            pressingTime += dt;
        });
        handler.OnEndPressListeners.push_back([this](float total) {
            log.push_back("endpress");
            endPressTimes.push_back(total);
        });
    }

    void Swipe(const char* kind, const SwipeEventData& e) {
        log.push_back(std::string(kind) + " " + Text(e.Delta) + " @ " + Text(e.Pos));
    }
};

// An overlay canvas in screen pixels with one 200 x 200 touch target centred at kElementCentre,
// driven frame by frame through the world's input and the platform's router.
class GestureScene {
public:
    GestureScene() {
        world.SetScreenSize(platform::test_scene::kTestScreen);
        canvas = &platform::test_scene::AddOverlayCanvas(world, "Canvas");
        element = platform::test_scene::PlaceGraphic(*canvas, "Element", kElementCentre, {200, 200}).Object();
        platform::LayoutRootCanvases(world);
    }

    // A handler subscribed to every notification, owned by a component of the object.
    CGestureHandler& AddHandler(platform::SceneObject& object) {
        auto* owner = object.AddComponent<HandlerOwner>();
        owner->handler = std::make_unique<CGestureHandler>(object);
        owner->handler->SetTappable();
        owner->handler->SetDraggable();
        owner->handler->SetPressable();
        return *owner->handler;
    }

    void Frame() {
        platform::Input& input = world.GetInput();
        input.BeginFrame();
        router.Dispatch(input);
        world.Update(kFrameTime);
        world.EndFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Down(Vec2 at, int pointer = 0) {
        world.GetInput().PointerDown(pointer, at);
        Frame();
    }
    void Move(Vec2 to, int pointer = 0) {
        world.GetInput().PointerMove(pointer, to);
        Frame();
    }
    void Up(Vec2 at, int pointer = 0) {
        world.GetInput().PointerUp(pointer, at);
        Frame();
    }
    // Down at the first point, a move to each following one, up at the last.
    void Stroke(const std::vector<Vec2>& points, int pointer = 0) {
        Down(points.front(), pointer);
        for (size_t i = 1; i < points.size(); ++i) Move(points[i], pointer);
        Up(points.back(), pointer);
    }

    platform::World world;
    platform::PointerRouter router{world};
    platform::SceneObject* canvas = nullptr;
    platform::SceneObject* element = nullptr;
};

}  // namespace quorvane::ui::test
