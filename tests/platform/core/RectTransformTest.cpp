/*
 * Checks how a rectangle's size, corners and world placement follow from its anchors, pivot,
 * anchored position, size delta, rotation and scale, and from its parent. The size is the span
 * between the anchors plus the size delta, and the anchored position is the pivot's offset from
 * its reference point between the anchors. The parent's scale, rotation and position are then
 * applied on top. The tests write fields directly and read results back within a tolerance, with
 * no update call in between, so the results have to reflect the latest values.
 */
#include "platform/core/RectTransform.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

#include "support/VectorAsserts.h"

namespace platform {
namespace {

using test::ExpectNear;
constexpr float kEps = test::kLayoutTolerance;

TEST(RectTransform, AnchorsPivotAndAnchoredPositionPlaceTheRectInItsParent) {
    // The parent: 400 x 200 around its centre pivot, at the origin; so its rect spans (-200,-100)..(200,100).
    SceneObject parent("Parent");
    parent.Transform().sizeDelta = {400, 200};

    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vec2 size, lowerLeft, upperRight;
    };
    // Each case: anchorMin, anchorMax, pivot, anchored position, sizeDelta;
    //            then the expected size, lower-left and upper-right corner.
    // clang-format off
    const Case cases[] = {
        {"centre point",       {.5f, .5f}, {.5f, .5f}, {.5f, .5f},   {10, 20},   {50, 30},
                               {50, 30},   {-15, 5},    {35, 35}},
        {"bottom-left point",  {0, 0},     {0, 0},     {0, 0},       {10, 20},   {50, 30},
                               {50, 30},   {-190, -80}, {-140, -50}},
        {"top-right point",    {1, 1},     {1, 1},     {1, 1},       {-10, -20}, {50, 30},
                               {50, 30},   {140, 50},   {190, 80}},
        {"off-centre pivot",   {.5f, .5f}, {.5f, .5f}, {.25f, .75f}, {0, 0},     {40, 80},
                               {40, 80},   {-10, -60},  {30, 20}},
        {"stretched, insets",  {0, 0},     {1, 1},     {.5f, .5f},   {0, 0},     {-20, -40},
                               {380, 160}, {-190, -80}, {190, 80}},
        {"stretched across",   {0, .5f},   {1, .5f},   {0, .5f},     {5, 10},    {-10, 40},
                               {390, 40},  {-195, -10}, {195, 30}},
        {"stretched, pivot 1,0", {.25f, 0}, {.75f, 1}, {1, 0},       {0, 0},     {0, 0},
                               {200, 200}, {-100, -100}, {100, 100}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* child = parent.CreateChild(c.name);
        RectTransform& t = child->Transform();
        t.anchorMin = c.anchorMin;
        t.anchorMax = c.anchorMax;
        t.pivot = c.pivot;
        t.anchoredPosition = c.anchoredPosition;
        t.sizeDelta = c.sizeDelta;

        // In the stretched across case the anchors span the parent's 400 in width and nothing in
        // height, so the size is 400 - 10 by 0 + 40. The pivot's x is 0, so the left edge is 5 in
        // from -200, at -195; the height is centred on y 10 and runs from -10 to 30.
        ExpectNear(t.Size(), c.size, "size");
        // The corners run clockwise from the lower left.
        const std::array<Vec2, 4> corners = t.WorldCorners();
        ExpectNear(corners[0], c.lowerLeft, "lower-left");
        ExpectNear(corners[1], {c.lowerLeft.x, c.upperRight.y}, "upper-left");
        ExpectNear(corners[2], c.upperRight, "upper-right");
        ExpectNear(corners[3], {c.upperRight.x, c.lowerLeft.y}, "lower-right");
        // The pivot is a fraction of the size. For the off-centre case, (-10, -60) plus (0.25 x
        // 40, 0.75 x 80) gives (0, 0), the parent's centre, where its anchors and zero position
        // put it.
        ExpectNear(t.WorldPosition().xy(), c.lowerLeft + Vec2::Scale(c.pivot, c.size), "pivot point");

        // Setting the size goes through sizeDelta whatever the anchors, and keeps the anchored position.
        t.SetSize({60, 70});
        // In the case with insets the anchors already span 400 x 200, so a size of 60 x 70 takes a
        // sizeDelta of (-340, -130).
        ExpectNear(t.Size(), {60, 70}, "size after SetSize");
        ExpectNear(t.anchoredPosition, c.anchoredPosition, "anchored position after SetSize");
    }
}

TEST(RectTransform, ParentScaleRotationAndPositionCarryIntoWorldValues) {
    SceneObject parent("Parent");
    RectTransform& p = parent.Transform();
    p.sizeDelta = {400, 200};
    p.anchoredPosition = {100, 50};
    p.localRotation = 90;
    p.localScale = {2, 2, 1};
    SceneObject* child = parent.CreateChild("Child");
    RectTransform& c = child->Transform();
    c.anchoredPosition = {10, 20};
    c.sizeDelta = {50, 30};
    c.localScale = {0.5f, 3, 1};

    // Own scale first, then the anchored position, then the parent doubles, turns (x, y) into (-y, x) and
    // moves. Lower-left (-25, -15) -> (-12.5, -45) -> (-2.5, -25) -> (-5, -50) -> (50, -5) -> (150, 45).
    const std::array<Vec2, 4> corners = c.WorldCorners();
    ExpectNear(corners[0], {150, 45}, "lower-left");
    // The same steps for this corner: (25, 15) -> (12.5, 45) -> (22.5, 65) -> (45, 130) -> (-130,
    // 45) -> (-30, 95).
    ExpectNear(corners[2], {-30, 95}, "upper-right");
    // The child scales around its pivot, so its own scale does not move this point: (10, 20) ->
    // (20, 40) -> (-40, 20) -> (60, 70).
    ExpectNear(c.WorldPosition().xy(), {60, 70}, "pivot");
    // Parent and child scale multiply per axis: 2 x 0.5 and 2 x 3.
    ExpectNear(c.LossyScale(), {1, 6}, "lossy scale");
    EXPECT_NEAR(c.WorldRotation(), 90, kEps);

    struct Turn {
        float parent, child, world;
    };
    // The world rotation is the sum brought into the range from 0 up to but not including 360: 350
    // + 20 = 370 gives 10, -90 - 300 = -390 gives 330, and 180 + 180 gives 0.
    for (const Turn& t : {Turn{350, 20, 10}, Turn{-90, -300, 330}, Turn{180, 180, 0}, Turn{720, 45, 45},
                          Turn{0, -360, 0}, Turn{-0.5f, 0, 359.5f}}) {
        p.localRotation = t.parent;
        c.localRotation = t.child;
        const float world = c.WorldRotation();
        EXPECT_NEAR(world, t.world, kEps) << t.parent << " + " << t.child;
        // The tolerance above would let a tiny negative value pass for 0, so the range is checked
        // separately.
        EXPECT_GE(world, 0.0f);
        EXPECT_LT(world, 360.0f);
    }
}

TEST(RectTransform, ReparentingKeepsTheWorldPlacementOnlyWhenAsked) {
    World world;
    SceneObject* holder = world.CreateRoot("Holder");
    RectTransform& h = holder->Transform();
    h.anchoredPosition = {300, 100};
    h.localRotation = 30;
    h.localScale = {2, 0.5f, 1};
    h.sizeDelta = {200, 120};

    SceneObject* item = world.CreateRoot("Item");
    RectTransform& t = item->Transform();
    t.anchorMin = t.anchorMax = {1, 1};  // the anchored position is relative to the new parent's corner
    t.anchoredPosition = {10, 20};
    t.localRotation = 10;
    t.localZ = 4;

    // With true, the local values are rewritten so that the world ones hold: the item turns by 10
    // - 30 = -20 degrees within the holder, and its scale becomes 1 / 2 and 1 / 0.5.
    item->SetParent(holder, true);
    EXPECT_EQ(item->Parent(), holder);
    ExpectNear(t.WorldPosition().xy(), {10, 20}, "world position kept");
    EXPECT_NEAR(t.WorldPosition().z, 4, kEps);
    EXPECT_NEAR(t.WorldRotation(), 10, kEps);
    ExpectNear(t.LossyScale(), {1, 1}, "world scale kept");
    ExpectNear({t.localScale.x, t.localScale.y}, {0.5f, 2}, "local scale undoes the holder's");

    // Back to the top, keeping the world placement again.
    item->SetParent(nullptr, true);
    EXPECT_EQ(item->Parent(), nullptr);
    ExpectNear(t.WorldPosition().xy(), {10, 20}, "world position kept at the top");
    EXPECT_NEAR(t.WorldRotation(), 10, kEps);
    ExpectNear(t.LossyScale(), {1, 1}, "world scale kept at the top");

    // Without it the local values stay, so the world placement follows the new parent.
    item->SetParent(holder, false);
    // These are also the values the item began with, so this relies on the trip under the holder
    // and back to the top having restored them.
    ExpectNear(t.anchoredPosition, {10, 20}, "anchored position kept");
    EXPECT_NEAR(t.localRotation, 10, kEps);
    ExpectNear({t.localScale.x, t.localScale.y}, {1, 1}, "local scale kept");
    // The anchors sit at the holder's upper-right corner, half of 200 x 120 from its centre pivot,
    // so the item's pivot is at local (110, 80). Scaled to (220, 40), turned by 30 degrees and
    // moved by (300, 100), that is about (470.5, 244.6).
    ExpectNear(t.WorldPosition().xy(), h.LocalToWorld().Apply({100 + 10, 60 + 20}),
               "world follows the holder");
    // The item's own 10 degrees add to the holder's 30.
    EXPECT_NEAR(t.WorldRotation(), 40, kEps);
    ExpectNear(t.LossyScale(), {2, 0.5f}, "world scale follows the holder");
}

}  // namespace
}  // namespace platform
