/*
 * Sends presses through a PointerRouter to a PointerTrigger and checks which bindings are called.
 * Say makes bindings that leave their text in the listener's calls, so the order of down and up
 * can be read from one list.
 */
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerTrigger.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/PointerRouter.h"
#include "tests/platform/input/UiTestScene.h"
#include "tests/platform/scene/FixtureTypes.h"

namespace platform {
namespace {

using scene_test::FixtureListener;

// Component and method info are filled in by hand next to the target and the method name, because
// no scene is loaded here that could resolve them.
Binding Say(FixtureListener& listener, const std::string& text) {
    Binding binding;
    binding.target = listener.Object();
    binding.method = "FixtureListener.Say";
    binding.argument.text = text;
    binding.component = &listener;
    binding.info = TypeRegistry::Instance().Of<FixtureListener>().FindMethod("Say");
    return binding;
}

TEST(PointerTrigger, ADownOnTheElementAndTheUpWhereverItEndsCallTheirBindings) {
    World world;
    world.SetScreenSize(test_scene::kTestScreen);
    SceneObject& canvas = test_scene::AddOverlayCanvas(world, "Canvas");
    auto* listener = canvas.AddComponent<FixtureListener>();
    SceneObject& button = *test_scene::PlaceGraphic(canvas, "Button", {200, 200}, {100, 100}).Object();
    auto* trigger = button.AddComponent<PointerTrigger>();
    trigger->onPointerDown = {Say(*listener, "down")};
    trigger->onPointerUp = {Say(*listener, "up")};
    LayoutRootCanvases(world);
    PointerRouter router(world);
    // Down and up are given a frame and a dispatch each, so the router has to remember between the
    // two which element was pressed.
    const auto press = [&](Vec2 down, Vec2 up) {
        world.GetInput().PointerDown(0, down);
        world.GetInput().BeginFrame();
        router.Dispatch(world.GetInput());
        world.GetInput().PointerUp(0, up);
        world.GetInput().BeginFrame();
        router.Dispatch(world.GetInput());
    };

    // The release lies off the button, yet it goes to the element that took the press.
    press({200, 200}, {500, 500});
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"Say:down", "Say:up"}));

    // Elsewhere, or below a group that is not interactable: nothing.
    listener->calls.clear();
    // The reverse case: a release over the button calls nothing when the press began elsewhere.
    press({500, 500}, {200, 200});
    // The group sits on the canvas, above the button, and is never switched back, so this case has
    // to come last.
    canvas.AddComponent<CanvasGroup>()->interactable = false;
    press({200, 200}, {200, 200});
    EXPECT_TRUE(listener->calls.empty());
}

}  // namespace
}  // namespace platform
