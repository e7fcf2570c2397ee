/*
 * Checks rectangle helpers that describe a UI element by its centre and size, on small object
 * trees built by hand. Positions against the root are plain sums of anchored positions, while the
 * world variant follows the parents' scale. The overlap test and the off-screen test are then
 * checked at and around their edges, where a touching edge counts as meeting but not as being out.
 */
#include "platform/ui/Canvas.h"
#include "src/util/RectHelpers.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/SceneObject.h"

namespace quorvane::util {
namespace {

using platform::SceneObject;
using platform::Vec2;

// The coordinates are sums and products of floats, so they are compared with a small tolerance
// instead of exactly.
void ExpectRect(const CenteredRect& actual, const CenteredRect& expected) {
    EXPECT_NEAR(actual.center.x, expected.center.x, 1e-4f);
    EXPECT_NEAR(actual.center.y, expected.center.y, 1e-4f);
    EXPECT_NEAR(actual.size.x, expected.size.x, 1e-4f);
    EXPECT_NEAR(actual.size.y, expected.size.y, 1e-4f);
}

TEST(RectHelpers, RootRectSumsAnchoredPositionsBelowTheRootAndIgnoresScaleRotationAndPivot) {
    // Engine (a plain holder) > Canvas (the root canvas) > Layer > Item.
    SceneObject engine("Engine");
    // A large offset above the canvas, so that a sum running past the root would be plainly wrong.
    engine.Transform().anchoredPosition = {1000, 1000};
    SceneObject* canvas = engine.CreateChild("Canvas");
    canvas->AddComponent<platform::Canvas>();
    canvas->Transform().anchoredPosition = {50, 50};
    canvas->Transform().sizeDelta = {800, 600};
    SceneObject* layer = canvas->CreateChild("Layer");
    layer->Transform().anchoredPosition = {100, -50};
    layer->Transform().localScale = {3, 3, 1};
    layer->Transform().localRotation = 30;
    SceneObject* item = layer->CreateChild("Item");
    item->Transform().anchoredPosition = {30, 20};
    item->Transform().sizeDelta = {40, 60};
    item->Transform().pivot = {0, 1};
    item->Transform().anchorMin = item->Transform().anchorMax = {1, 1};

    // The centre is (100 + 30, -50 + 20) = (130, -30). The layer's scale of 3 would otherwise
    // stretch both the offset and the 40 x 60 size, and the item's pivot and corner anchors don't
    // shift it either.
    ExpectRect(RectAgainstRoot(item->Transform()), {{130, -30}, {40, 60}});
    // The root measured against itself is at the origin: its own position of (50, 50) is left out.
    ExpectRect(RectAgainstRoot(canvas->Transform()), {{0, 0}, {800, 600}});
    EXPECT_EQ(&RootTransformOf(item->Transform()), &canvas->Transform());

    // With no canvas the topmost ancestor is the root.
    SceneObject top("Top");
    top.Transform().anchoredPosition = {7, 7};
    SceneObject* b = top.CreateChild("A")->CreateChild("B");
    // The chained CreateChild calls returned B, so A is reached as its parent.
    b->Parent()->Transform().anchoredPosition = {1, 2};
    b->Transform().anchoredPosition = {3, 4};
    // A and B add up to (1 + 3, 2 + 4) = (4, 6), without the 7 of the root. The size was not set
    // and is the default 100 x 100.
    ExpectRect(RectAgainstRoot(b->Transform()), {{4, 6}, {100, 100}});

    // The world rectangle takes the world centre but keeps the own, unscaled size.
    SceneObject holder("Holder");
    holder.Transform().anchoredPosition = {100, 50};
    holder.Transform().localScale = {2, 2, 1};
    SceneObject* child = holder.CreateChild("Child");
    child->Transform().anchoredPosition = {10, 5};
    child->Transform().sizeDelta = {30, 40};
    // The holder's scale applies to the child's offset: 100 + 2 * 10 = 120 and 50 + 2 * 5 = 60.
    ExpectRect(RectWorldPos(child->Transform()), {{120, 60}, {30, 40}});
}

TEST(RectHelpers, IntersectsCountsTouchingEdgesOnEachAxis) {
    struct Case {
        CenteredRect a, b;
        bool meet;
    };
    const CenteredRect unit{{0, 0}, {10, 10}};
    // Two rectangles meet on an axis when their centres are no further apart than half the sum of
    // their sizes, and they must meet on both axes. In the last two cases the limit on x is (4 +
    // 10) / 2 = 7, so 7 touches and 7.5 is apart.
    const Case cases[] = {
        {unit, {{10, 0}, {10, 10}}, true},       // edges touch on x
        {unit, {{10.01f, 0}, {10, 10}}, false},  // just apart on x
        {unit, {{0, -10}, {10, 10}}, true},      // edges touch on y
        {unit, {{9, 11}, {10, 10}}, false},      // overlap on x, apart on y
        {unit, {{-10, -10}, {10, 10}}, true},    // corners touch
        {unit, {{3, 3}, {2, 2}}, true},          // inside
        {{{0, 0}, {4, 20}}, {{7, 0}, {10, 2}}, true},
        {{{0, 0}, {4, 20}}, {{7.5f, 0}, {10, 2}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Intersects(c.a, c.b), c.meet) << c.b.center.x << "," << c.b.center.y;
        // The answer must not depend on which rectangle comes first.
        EXPECT_EQ(Intersects(c.b, c.a), c.meet) << "swapped " << c.b.center.x << "," << c.b.center.y;
    }
}

TEST(RectHelpers, OutOfScreenReportsTheAmountBeyondTheRootRect) {
    // The root is 800 x 600 centred at the origin: H/2 = 300, W/2 = 400.
    struct Case {
        const char* what;
        Vec2 offset, position, size;
        std::optional<float> vertical, horizontal;
    };
    // Vertically half the height counts: 200 + 80 + 30 = 310 is 10 above 300. Horizontally the
    // full width counts: 300 + 20 + 100 = 420 is 20 beyond 400, though half the width would still
    // fit. The amount is positive on either side, and ending exactly on the edge gives no value.
    const Case cases[] = {
        {"inside", {0, 0}, {0, 0}, {100, 100}, std::nullopt, std::nullopt},
        {"above the top", {0, 200}, {0, 80}, {100, 60}, 10.0f, std::nullopt},
        {"resting on the bottom edge", {0, -200}, {0, -70}, {10, 60}, std::nullopt, std::nullopt},
        {"below the bottom", {0, -200}, {0, -75}, {10, 60}, 5.0f, std::nullopt},
        {"right, by the full width", {300, 0}, {20, 0}, {100, 10}, std::nullopt, 20.0f},
        {"left, at the edge", {-300, 0}, {-50, 0}, {50, 10}, std::nullopt, std::nullopt},
        {"left, offset and position apart", {-400, 0}, {10, 0}, {20, 10}, std::nullopt, 10.0f},
        {"out both ways", {350, -290}, {0, 0}, {60, 40}, 10.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject canvas("Canvas");
        canvas.AddComponent<platform::Canvas>();
        canvas.Transform().sizeDelta = {800, 600};
        canvas.Transform().anchoredPosition = {400, 300};  // the root's own place plays no part
        SceneObject* layer = canvas.CreateChild("Layer");
        layer->Transform().anchoredPosition = c.offset;
        // Scaling must not change the result, so the expected amounts are worked out without it.
        layer->Transform().localScale = {2, 2, 1};
        SceneObject* item = layer->CreateChild("Item");
        item->Transform().anchoredPosition = c.position;
        item->Transform().sizeDelta = c.size;

        const std::optional<float> vertical = IsOutOfScreen(item->Transform(), ScreenAxis::Vertical);
        const std::optional<float> horizontal = IsOutOfScreen(item->Transform(), ScreenAxis::Horizontal);
        // Presence is compared separately, because value_or(0) makes a missing amount look the
        // same as an amount of zero.
        EXPECT_EQ(vertical.has_value(), c.vertical.has_value());
        EXPECT_NEAR(vertical.value_or(0), c.vertical.value_or(0), 1e-4f);
        EXPECT_EQ(horizontal.has_value(), c.horizontal.has_value());
        EXPECT_NEAR(horizontal.value_or(0), c.horizontal.value_or(0), 1e-4f);
    }
}

}  // namespace
}  // namespace quorvane::util
