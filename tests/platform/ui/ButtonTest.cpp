#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/platform/scene/FixtureTypes.h"

namespace platform {
namespace {

using scene_test::FixtureContent;
using scene_test::FixtureListener;

TEST(Button, AClickCallsItsBoundMethodsInOrderWithTheirArguments) {
    ContentCatalog catalog(FixtureContent("shop"));
    std::vector<std::string> errors;
    ASSERT_TRUE(catalog.LoadBuildList(errors));
    World world;
    world.SetSceneSource(&catalog);
    world.LoadScene("Shop");
    world.EndFrame();
    auto* button = world.FindPath("Canvas/Go")->GetComponent<Button>();
    auto* listener = world.FindPath("Canvas/Listener")->GetComponent<FixtureListener>();
    ASSERT_TRUE(button && listener);

    // No argument, a text, an object, and a component of an object.
    button->OnPointerClick({});
    const std::vector<std::string> oneClick{"Ping", "Say:hello", "Point:Canvas/Counter",
                                            "Paint:Canvas/Shelf/Item"};
    EXPECT_EQ(listener->calls, oneClick);

    // Not interactable, by itself or by a canvas group above: nothing is called.
    listener->calls.clear();
    button->interactable = false;
    button->OnPointerClick({});
    button->interactable = true;
    world.FindPath("Canvas")->AddComponent<CanvasGroup>()->interactable = false;
    button->OnPointerClick({});
    EXPECT_TRUE(listener->calls.empty());

    // The release of a press that became a drag is no click.
    world.FindPath("Canvas")->GetComponent<CanvasGroup>()->interactable = true;
    PointerEventData drag;
    drag.dragging = true;
    button->OnPointerClick(drag);
    EXPECT_TRUE(listener->calls.empty());
    button->OnPointerClick({});
    EXPECT_EQ(listener->calls, oneClick);
}

}  // namespace
}  // namespace platform
