/*
 * Checks dragging, limits and the glide after a release, first on the bare scroller and then on
 * the component that works out its own limits. A gesture handler passes swipe movements to the
 * scroller, which moves the object at once, and a call in each frame carries the glide on after
 * the end of the scroll. Pointer positions are in screen pixels while object positions are in
 * canvas units, so the two differ on a scaled canvas. Fling and the two scene classes supply
 * strokes and layouts with known numbers.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "src/ui/CScrollable.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "src/ui/UIScrollable.h"
#include "tests/ui/UiScene.h"

namespace quorvane::ui::test {
namespace {

// Scrolls its own object as the pretend strips do: the drag goes to the scroller, which is
// advanced every frame.
class ScrollStrip final : public platform::Component {
public:
    // The lowest and the highest position along the axis, as x and y. Start reads it once, so it
    // must be set before the first frame.
    Vec2 limit;

protected:
    void Start() override {
        scrollable_.emplace(Transform(), SwipeAxis::Horizontal, limit);
        handler_ = std::make_unique<CGestureHandler>(*Object());
        handler_->SetDraggable();
        handler_->OnStartSwipeListeners.push_back(
            [this](const SwipeEventData&) { scrollable_->OnBeginScroll(); });
        handler_->OnSwipingListeners.push_back(
            [this](const SwipeEventData& e) { scrollable_->OnScroll(e.Delta); });
        handler_->OnEndSwipeListeners.push_back(
            [this](const SwipeEventData&) { scrollable_->OnEndScroll(); });
    }
    // Relies on Start having created the scroller, as the platform starts a component before its
    // first update.
    void Update(float dt) override { scrollable_->UpdateScroll(dt); }

private:
    // Optional because the scroller needs the limit, which is not known when the component is
    // constructed.
    std::optional<CScrollable> scrollable_;
    // Declared after the scroller, so it is destroyed first and its listeners never refer to a
    // scroller that is gone.
    std::unique_ptr<CGestureHandler> handler_;
};

// Moves of `step` pixels from the screen centre: the first begins the drag, the second starts
// the swipe, and the movement of each further one scrolls.
std::vector<Vec2> Fling(Vec2 step, int moves) {
    // The result has one point more than there are moves. A step must be longer than 15 px for the
    // second move to start the swipe; 8 moves of 20 px then scroll by 6 x 20 = 120 px.
    std::vector<Vec2> points{kElementCentre};
    for (int i = 1; i <= moves; ++i) points.push_back(kElementCentre + step * static_cast<float>(i));
    return points;
}

// A horizontal strip of 400 x 100 pixels at the screen centre that may move 300 pixels either way,
// on a canvas drawn at `scale` pixels per unit.
class StripScene : public GestureScene {
public:
    explicit StripScene(float scale) {
        // The default element covers the same centre from which the strip is dragged, so it is
        // switched off.
        element->SetActive(false);
        auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
        scaler->scaleMode = platform::ScaleMode::ConstantPixelSize;
        scaler->scaleFactor = scale;
        platform::LayoutRootCanvases(world);
        // Positions given in pixels become canvas units here: at a scale of 2 the centre 400,300
        // is 200,150, and the 300 pixels of play are 150 units.
        start = kElementCentre / scale;
        strip =
            &platform::test_scene::PlaceGraphic(*canvas, "Strip", start, Vec2(400, 100) / scale).Transform();
        // The limit is set before the frame below, in which Start reads it.
        strip->Owner().AddComponent<ScrollStrip>()->limit = {start.x - 300 / scale, start.x + 300 / scale};
        Frame();
    }

    Vec2 Position() const { return strip->anchoredPosition; }
    // The strip's x after each of `frames` frames.
    std::vector<float> Glide(int frames) {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            Frame();
            xs.push_back(strip->anchoredPosition.x);
        }
        return xs;
    }

    Vec2 start;
    platform::RectTransform* strip = nullptr;
};

TEST(CScrollable, DragsMoveAlongTheAxisWithinTheLimitsAndReleasedOnesGlideOn) {
    struct Case {
        const char* name;
        float scale;
        Vec2 step;
        int moves;
        float movedAtRelease;  // canvas units from the start: 6 scrolling moves of the step
        bool glides;
    };
    const Case cases[] = {
        {"a fling to the right", 1, {20, 0}, 8, 120, true},
        {"a fling to the left", 1, {-20, 0}, 8, -120, true},
        {"on a canvas at two pixels a unit the strip follows half the pixels", 2, {20, 0}, 8, 60, true},
        {"a fling beyond the limit stops there", 1, {70, 0}, 8, 300, false},
        {"the other axis moves nothing", 1, {0, 20}, 8, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StripScene scene(c.scale);
        const std::vector<Vec2> fling = Fling(c.step, c.moves);
        scene.Down(fling.front());
        for (size_t i = 1; i < fling.size(); ++i) scene.Move(fling[i]);
        // Read before the up, because the frame of the up ends the scroll and then updates the
        // strip, which already glides a little.
        const Vec2 released = scene.Position();
        scene.Up(fling.back());
        // At scale 2, 6 x 20 pixels are 60 units. Steps of 70 would add up to 420, so that strip
        // stops at its limit of 300.
        EXPECT_FLOAT_EQ(released.x - scene.start.x, c.movedAtRelease);
        EXPECT_FLOAT_EQ(released.y, scene.start.y);

        const std::vector<float> xs = scene.Glide(120);
        const float glided = xs.back() - released.x;
        if (c.glides) {
            // The product is positive only if both have the same sign, which covers flings to the
            // left and to the right.
            EXPECT_GT(glided * c.movedAtRelease, 0.0f) << "on in the direction of the fling";
            EXPECT_LT(std::fabs(glided), std::fabs(c.movedAtRelease));
        } else {
            EXPECT_EQ(glided, 0.0f);
        }
        // After 120 frames, two seconds, the last two positions must be identical, not merely
        // close.
        EXPECT_EQ(xs[xs.size() - 2], xs.back()) << "it has come to rest";
    }
}

TEST(CScrollable, AReleasedStripSlowsByTheSameFactorEachFrameUntilBelowOneUnitASecond) {
    StripScene scene(1);
    scene.Stroke(Fling({20, 0}, 8));
    float previous = scene.Position().x;
    std::vector<float> steps;
    for (const float x : scene.Glide(120)) {
        // Each entry is the distance covered in one frame, so dividing it by the frame time gives
        // the speed.
        steps.push_back(x - previous);
        previous = x;
    }
    // What is left of the speed after each frame: 0.0001 per second.
    const float perFrame = std::pow(0.0001f, kFrameTime);
    size_t moving = 0;
    while (moving < steps.size() && steps[moving] > 0.0f) ++moving;
    // Guards against a loop that checks nothing because the strip hardly moved.
    ASSERT_GT(moving, 10u);
    // Positions are floats of a few hundred units: the steps taken from them are good to about 1e-4.
    for (size_t i = 1; i < moving; ++i)
        EXPECT_NEAR(steps[i], steps[i - 1] * perFrame, 1e-4f) << "frame " << i;
    // The bound is 0.99 and not 1 to allow for the rounding of the positions the step was taken
    // from.
    EXPECT_GT(steps[moving - 1] / kFrameTime, 0.99f) << "the last step is still at one unit a second or more";
    EXPECT_LT(steps[moving - 1] * perFrame / kFrameTime, 1.0f) << "and the next would be below it";
    // Below one unit a second the speed is cut to nothing, so the remaining steps are exactly
    // zero.
    for (size_t i = moving; i < steps.size(); ++i) EXPECT_EQ(steps[i], 0.0f);
}

// A frame may come with no time (a paused clock) or, from a faulty clock, with negative time.
TEST(CScrollable, AFrameWithoutTimeLeavesTheSpeedAndThePositionAlone) {
    platform::SceneObject root("Root");
    platform::RectTransform& strip = root.CreateChild("Strip")->Transform();
    CScrollable scrollable(strip, SwipeAxis::Horizontal, {-100, 100});
    scrollable.OnBeginScroll();
    scrollable.OnScroll({30, 0});
    // A speed taken as distance over time would divide by zero here. The movement must survive
    // this frame and count in the next one that has time.
    scrollable.UpdateScroll(0.0f);
    scrollable.UpdateScroll(kFrameTime);
    scrollable.OnEndScroll();
    scrollable.UpdateScroll(-0.5f);
    // Neither the updates while the strip was held nor the negative frame after the release have
    // moved it from where the drag left it.
    EXPECT_EQ(strip.anchoredPosition.x, 30.0f);
    scrollable.UpdateScroll(kFrameTime);
    EXPECT_TRUE(std::isfinite(strip.anchoredPosition.x));
    EXPECT_GT(strip.anchoredPosition.x, 30.0f);
    // An infinite speed would carry the strip to its limit of 100, which is finite too, so only
    // this bound would notice it.
    EXPECT_LT(strip.anchoredPosition.x, 31.0f);
}

// A scroller holding content larger than the 800 x 600 screen, centred in it.
class ScrollableScene : public UiScene {
public:
    ScrollableScene(ScrollAxis axis, Vec2 size) {
        const platform::Json rect = {{"size", {size.x, size.y}}};
        Load(platform::Json{{"name", "Scroller"},
                            {"rect", rect},
                            {"components",
                             {{{"type", "Image"}},
                              {{"type", "UIScrollable"},
                               {"m_reference", "Scroller/Content"},
                               {"m_axis", static_cast<int>(axis)}}}},
                            {"children", {{{"name", "Content"}, {"rect", rect}}}}});
        // The start position is set in the first frame, so a test can read it right after
        // construction.
        Frame();
    }
    Vec2 Position() { return Get("Scroller").Transform().anchoredPosition; }
};

// Content 1200 wide on 800 leaves (1200 - 800) / 2 = 200 either way. From 200, six scrolling moves
// of -20 lead to 80, while six of -100 would lead to -400 and stop at -200.
TEST(UIScrollable, StartsAtOneEndOfItsRangeAndDragsStayWithinIt) {
    struct Case {
        const char* name;
        ScrollAxis axis;
        Vec2 size;
        Vec2 atStart;
        Vec2 step;
        Vec2 afterDrag;
    };
    // 1200 wide on 800: positions -200 to 200; 1000 high on 600: -200 to 200.
    const Case cases[] = {
        {"horizontal, a short drag left", ScrollAxis::Horizontal, {1200, 100}, {200, 0}, {-20, 0}, {80, 0}},
        {"horizontal, a long drag left ends at the other end",
         ScrollAxis::Horizontal,
         {1200, 100},
         {200, 0},
         {-100, 0},
         {-200, 0}},
        {"horizontal, no further than the start end",
         ScrollAxis::Horizontal,
         {1200, 100},
         {200, 0},
         {20, 0},
         {200, 0}},
        {"horizontal, the vertical part is left alone",
         ScrollAxis::Horizontal,
         {1200, 100},
         {200, 0},
         {-20, -20},
         {80, 0}},
        {"vertical", ScrollAxis::Vertical, {800, 1000}, {0, 0}, {0, -20}, {0, -120}},
        {"both", ScrollAxis::Both, {1200, 1000}, {200, 200}, {-20, -20}, {80, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollableScene scene(c.axis, c.size);
        EXPECT_EQ(scene.Position(), c.atStart);
        scene.Stroke(Fling(c.step, 8));
        EXPECT_EQ(scene.Position(), c.afterDrag);
    }
}

TEST(UIScrollable, ANewScreenSizeGivesNewLimits) {
    ScrollableScene scene(ScrollAxis::Horizontal, {1200, 100});
    scene.world.SetScreenSize({1000, 600});
    // The layout must run before the frame, so that the scroller finds the new canvas size when it
    // updates.
    platform::LayoutRootCanvases(scene.world);
    scene.Frame();
    // The range is now (1200 - 1000) / 2 = 100 either way, so the strip is brought in from 200
    // without a drag.
    EXPECT_EQ(scene.Position(), Vec2(100, 0));
    scene.Stroke(Fling({-100, 0}, 8));
    // Six moves of -100 would lead to -500; the drag stops at the new end, not at the old -200.
    EXPECT_EQ(scene.Position(), Vec2(-100, 0));
}

}  // namespace
}  // namespace quorvane::ui::test
