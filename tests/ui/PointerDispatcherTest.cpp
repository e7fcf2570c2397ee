/*
 * Checks which handlers hear a touch when objects are nested or share an element. Handlers
 * subscribe through a dispatcher component on their object; it also receives touches on a child
 * graphic, unless that child has a dispatcher of its own. Handlers on the same object share one
 * dispatcher.
 */
#include "src/ui/PointerDispatcher.h"

#include <gtest/gtest.h>

#include "tests/ui/GestureScene.h"

namespace quorvane::ui::test {
namespace {

using platform::test_scene::Place;
using platform::test_scene::PlaceGraphic;

TEST(GestureDispatcher, AHandlerHearsTouchesOnItsChildTouchImage) {
    GestureScene scene;
    // The child's position counts from the item's lower-left corner at 150,150, so its centre is
    // at 200,200, where the stroke touches.
    platform::SceneObject& item = Place(*scene.canvas, "Item", {200, 200}, {100, 100});
    PlaceGraphic(item, "TouchArea", {50, 50}, {80, 80});
    GestureRecorder recorder;
    recorder.ListenTo(scene.AddHandler(item));

    scene.Stroke({{200, 200}});
    EXPECT_EQ(recorder.log, (Log{"startpress", "endpress", "tap 200,200"}));
}

// A dispatcher takes all six kinds, so a child that only taps keeps drags from its parent.
TEST(GestureDispatcher, AChildsDispatcherKeepsEveryKindFromItsAncestors) {
    GestureScene scene;
    platform::SceneObject& child = *PlaceGraphic(*scene.element, "Button", {100, 100}, {120, 120}).Object();
    GestureRecorder parent;
    parent.ListenTo(scene.AddHandler(*scene.element));
    CGestureHandler tapOnly(child);
    tapOnly.SetTappable();
    GestureRecorder childRecorder;
    childRecorder.ListenTo(tapOnly);

    // The release is 28 px from the drag begin, a swipe for a draggable handler. This one
    // subscribed to taps only, so it reports a tap and no press lines.
    scene.Stroke({{400, 300}, {412, 300}, {440, 300}});
    EXPECT_EQ(parent.log, Log{});
    EXPECT_EQ(childRecorder.log, (Log{"tap 440,300"}));
}

TEST(GestureDispatcher, HandlersShareTheElementsDispatcherAndOneThatGoesHearsNoMore) {
    GestureScene scene;
    auto leaving = std::make_unique<CGestureHandler>(*scene.element);
    leaving->SetTappable();
    GestureRecorder leavingRecorder;
    leavingRecorder.ListenTo(*leaving);
    GestureRecorder staying;
    staying.ListenTo(scene.AddHandler(*scene.element));
    EXPECT_EQ(scene.element->GetComponents<PointerDispatcher>().size(), 1u);

    scene.Stroke({{400, 300}});
    // Destroying a handler must end its subscription without taking the shared dispatcher from the
    // one that stays.
    leaving.reset();
    scene.Stroke({{410, 300}});
    EXPECT_EQ(leavingRecorder.log, (Log{"tap 400,300"}));
    EXPECT_EQ(staying.log,
              (Log{"startpress", "endpress", "tap 400,300", "startpress", "endpress", "tap 410,300"}));
}

}  // namespace
}  // namespace quorvane::ui::test
