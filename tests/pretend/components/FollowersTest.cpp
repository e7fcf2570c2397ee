// Followers copying the plane every frame: alpha, reverse alpha, world rotation and position,
// scale. They are switched off, which they ignore.
#include <string>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/pretend/components/ToyStage.h"

namespace quorvane::pretend::test {
namespace {

std::string Sky() {
    // Shadow hangs under Ground, which is moved to (200, -150) and turned by 30, so copying the
    // plane's local values would leave it in the wrong place: for a plane at 45 it needs a local
    // rotation of 15.
    return R"([{"name": "Plane", "rect": {"pos": [-100, 50]}, "components": [{"type": "Image"}, {"type": "CanvasGroup"}]},
      {"name": "Followers", "components": [{"type": "PtdObject"}], "children": [
        {"name": "Banner", "components": [{"type": "Image"}, {"type": "CanvasGroup"},
          {"type": "PtdCanvasAlphaMimic", "m_isInactive": true, "m_mimicTarget": "Canvas/Main/Plane",
           "m_imageMimicTarget": "Canvas/Main/Plane"}]},
        {"name": "Shade", "components": [{"type": "Image"},
          {"type": "PtdReverseAlpha", "m_isInactive": true, "m_imageReference": "Canvas/Main/Plane"}]},
        {"name": "Stars", "components": [{"type": "CanvasGroup"},
          {"type": "PtdReverseAlphaCanvas", "m_isInactive": true, "m_canvasReference": "Canvas/Main/Plane"}]},
        {"name": "Ground", "rect": {"pos": [200, -150], "rotation": 30}, "children": [
          {"name": "Shadow", "components": [
            {"type": "PtdRotationPositionMimic", "m_isInactive": true, "m_mimicTarget": "Canvas/Main/Plane"},
            {"type": "PtdScaleMimic", "m_isInactive": true, "m_mimicTarget": "Canvas/Main/Plane"}]}]}]}])";
}

// What is set on the plane for one round. The image and group alphas differ in the later states,
// so a follower that read the wrong one of the two would be caught. The scale goes to x and y,
// while z stays 1.
struct PlaneState {
    float imageAlpha;
    float groupAlpha;
    float rotation;
    Vec2 position;
    float scale;
};

class Followers : public ToyStage {};

TEST_F(Followers, CopyThePlaneEveryFrameWhetherOnOrOff) {
    EnterToys(Sky());
    platform::SceneObject& plane = Find("Plane");
    const PlaneState states[] = {
        {1.0f, 1.0f, 0.0f, {-100, 50}, 1.0f},
        {0.25f, 0.6f, 45.0f, {120, -80}, 1.5f},
        {0.0f, 0.1f, 300.0f, {0, 0}, 0.5f},
    };
    for (const PlaneState& state : states) {
        SCOPED_TRACE(state.rotation);
        plane.GetComponent<platform::Image>()->color.a = state.imageAlpha;
        plane.GetComponent<platform::CanvasGroup>()->alpha = state.groupAlpha;
        plane.Transform().localRotation = state.rotation;
        plane.Transform().anchoredPosition = state.position;
        plane.Transform().localScale = {state.scale, state.scale, 1.0f};
        // The copies are read after a single call, so a follower that lagged behind would still
        // hold the previous state's values and fail.
        Frame();

        EXPECT_FLOAT_EQ(Find("Banner").GetComponent<platform::Image>()->color.a, state.imageAlpha);
        EXPECT_FLOAT_EQ(Find("Banner").GetComponent<platform::CanvasGroup>()->alpha, state.groupAlpha);
        // Image and group are reversed separately: for the second state Shade gets 1 - 0.25 = 0.75
        // and Stars gets 1 - 0.6 = 0.4.
        EXPECT_FLOAT_EQ(Find("Shade").GetComponent<platform::Image>()->color.a, 1.0f - state.imageAlpha);
        EXPECT_FLOAT_EQ(Find("Stars").GetComponent<platform::CanvasGroup>()->alpha, 1.0f - state.groupAlpha);
        const platform::RectTransform& shadow = Find("Shadow").Transform();
        // World values are compared as plain numbers, so 300 and -60 would not count as the same
        // turn. The tolerance leaves room for rounding on the way through Ground's rotation.
        EXPECT_NEAR(shadow.WorldRotation(), plane.Transform().WorldRotation(), 0.01f);
        EXPECT_NEAR(shadow.WorldPosition().x, plane.Transform().WorldPosition().x, 0.01f);
        EXPECT_NEAR(shadow.WorldPosition().y, plane.Transform().WorldPosition().y, 0.01f);
        EXPECT_EQ(shadow.localScale.x, state.scale);
        EXPECT_EQ(shadow.localScale.y, state.scale);
    }
}

}  // namespace
}  // namespace quorvane::pretend::test
