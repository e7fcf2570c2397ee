/*
 * Draws small scenes on a headless display and checks single pixels of the screenshots, along with
 * the counts the display keeps of its last frame. The fixture builds the scene, draws it once in
 * SetUp and loads the PNG back, so its tests just read the shot and the stats. Probes count from
 * the lower-left corner, as the boxes do, so each can be checked against its box by hand. The last
 * test draws several frames on one display, and their order matters.
 */
#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "platform/render/SceneBuilder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/window/HeadlessDisplay.h"
#include "support/ScratchFolder.h"

namespace platform::render_test {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};
constexpr Rgba8 kYellow{255, 255, 0, 255}, kCyan{0, 255, 255, 255}, kBlack{0, 0, 0, 255};
// The camera canvas sorts lowest, so its camera's background fills the frame.
constexpr Color kBackgroundColor{0.1f, 0.1f, 0.1f};
// 0.1 * 255 is 25.5, so a channel may read 25 or 26; the tolerance in Near covers both.
constexpr Rgba8 kBackground{26, 26, 26, 255};

Color ToColor(Rgba8 p) {
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f};
}

struct Probe {
    const char* what;
    int x, y;  // y up
    Rgba8 expected;
};

// One frame holds every case in its own cell; the probes read it back.
class RendererScene : public ::testing::Test {
protected:
    // Runs anew for each test of the fixture. A fatal failure here keeps the test body from
    // running, so the bodies need no null checks.
    void SetUp() override {
        display_ = OpenHeadlessDisplay(320, 160);
        ASSERT_NE(display_, nullptr);
        world_.SetScreenSize(display_->ScreenSize());
        Build();
        shot_ = Shoot(*display_, world_, temp_ / "scene.png");
        ASSERT_NE(shot_, nullptr);
    }

    // Rows start at y 10, 60 and 110. A new graphic needs a free cell and raises the draw count
    // expected below; a new picture raises the upload count too.
    void Build() {
        AddCameraCanvas();
        // Created first but sorted at 5: if creation order decided, OnTop would lie under UnderTop
        // and the probe at (30, 130) would read red.
        SceneObject* top = AddCanvas(world_, "Top", 5)->Object();
        SceneObject* main = AddCanvas(world_, "Main", 0)->Object();
        SceneObject* tie = AddCanvas(world_, "TieLater", 0)->Object();
        const SpritePtr quarters = MakeSprite("quarters", Quarters(kRed, kGreen, kBlue, kWhite));

        // Row 0: colours, sprites, alpha.
        Fill(Box(main, "Plain", 10, 10, 40, 40), ToColor(kRed));
        Fill(Box(main, "Sprite", 60, 10, 40, 40), Color::White())->sprite = quarters;
        // The tint multiplies channel by channel: white turns yellow, blue has nothing left and
        // turns black, red stays red.
        Fill(Box(main, "Tinted", 110, 10, 40, 40), {1, 1, 0})->sprite = quarters;
        Fill(Box(main, "HalfAlpha", 160, 10, 40, 40), {1, 1, 1, 0.5f});
        SceneObject* group = Box(main, "Group", 210, 10, 40, 40);
        // Red becomes 0.5 * 255 + 0.5 * 26 = 140.5, green and blue 0.5 * 26 = 13.
        group->AddComponent<CanvasGroup>()->alpha = 0.5f;
        Fill(Box(group, "Child", 0, 0, 40, 40), ToColor(kRed));
        SceneObject* outer = Box(main, "OuterGroup", 260, 10, 40, 40);
        outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
        // The alphas multiply to 0.25: red is 0.25 * 255 + 0.75 * 26 = 83.25, green and blue are
        // 0.75 * 26 = 19.5.
        Fill(Box(outer, "HalfChild", 0, 0, 40, 40), {1, 0, 0, 0.5f});

        // Row 1: masks, sibling order, skipped objects.
        SceneObject* mask = Box(main, "Mask", 10, 60, 40, 40);
        mask->AddComponent<Mask>();
        Fill(Box(mask, "Wide", 0, 0, 80, 40), ToColor(kGreen));
        SceneObject* outerMask = Box(main, "OuterMask", 110, 60, 40, 40);
        outerMask->AddComponent<Mask>();
        // Covers y 80 to 120 while the outer mask covers 60 to 100, so blue may show only from 80
        // to 100. The probes at y 70 and 105 each lie in one mask alone.
        SceneObject* innerMask = Box(outerMask, "InnerMask", 0, 20, 40, 40);
        innerMask->AddComponent<Mask>();
        Fill(Box(innerMask, "Inside", -20, -20, 80, 80), ToColor(kBlue));
        Fill(Box(main, "Below", 160, 60, 40, 40), ToColor(kRed));
        Fill(Box(main, "Above", 160, 60, 40, 40), ToColor(kBlue));
        SceneObject* disabled = Box(main, "DisabledImage", 210, 60, 40, 40);
        Fill(disabled, ToColor(kYellow))->SetEnabled(false);
        Fill(Box(disabled, "ItsChild", 10, 10, 20, 20), ToColor(kCyan));
        SceneObject* inactive = Box(main, "Inactive", 260, 60, 20, 40);
        Fill(inactive, ToColor(kYellow));
        inactive->SetActive(false);
        SceneObject* destroyed = Box(main, "Destroyed", 280, 60, 20, 40);
        Fill(destroyed, ToColor(kYellow));
        destroyed->Destroy();

        // Row 2: canvas order, rotation, camera canvas, aspect, mirroring.
        Fill(Box(main, "UnderTop", 10, 110, 40, 40), ToColor(kRed));
        Fill(Box(top, "OnTop", 10, 110, 40, 40), ToColor(kYellow));
        Fill(Box(main, "UnderTie", 60, 110, 40, 40), ToColor(kRed));
        Fill(Box(tie, "OnTie", 60, 110, 40, 40), ToColor(kGreen));
        SceneObject* bar = Box(main, "Turned", 130, 130, 40, 8);
        // Moving the pivot without touching the position centres the bar on (130, 130). Unturned
        // it would cover x 110 to 150 and y 126 to 134; turned it covers x 126 to 134 and y 110 to
        // 150.
        bar->Transform().pivot = {0.5f, 0.5f};
        bar->Transform().localRotation = 90;
        Fill(bar, ToColor(kCyan));
        SceneObject* fitted = Box(main, "Fitted", 210, 110, 40, 40);
        Image* wide = Fill(fitted, Color::White());
        // A picture of 2 to 1 fits the 40 by 40 box as 40 by 20, from y 120 to 140, so the probes
        // at 145 and 115 find background.
        wide->sprite = MakeSprite(
            "wide",
            std::make_shared<PixelTexture>(2, 1, std::vector<std::uint8_t>{0, 255, 0, 255, 0, 255, 0, 255}));
        wide->preserveAspect = true;
        SceneObject* mirrored = Box(main, "Mirrored", 280, 130, 40, 40);
        // Centres the box on (280, 130), so it flips in place over x 260 to 300. About a corner
        // pivot it would land on x 240 to 280 instead.
        mirrored->Transform().pivot = {0.5f, 0.5f};
        mirrored->Transform().localScale = {-1, 1, 1};
        Fill(mirrored, Color::White())->sprite = quarters;
    }

    // The camera sees 10 units of height on 160 pixels; its canvas units are world units over 0.0625.
    void AddCameraCanvas() {
        auto* camera = world_.CreateRoot("Camera")->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->background = kBackgroundColor;
        Canvas* canvas = AddCanvas(world_, "CameraCanvas", -10);
        canvas->renderMode = CanvasRenderMode::Camera;
        canvas->camera = camera;
        // Made without Box, so anchors and pivot keep their defaults and the position counts from
        // the middle of the screen: (160 + 20, 80 + 50) is the probe at (180, 130).
        SceneObject* item = canvas->Object()->CreateChild("AtWorldPoint");
        item->Transform().anchoredPosition = {20, 50};
        item->Transform().sizeDelta = {40, 40};
        Fill(item, ToColor(kCyan));
    }

    test::ScratchFolder temp_;
    World world_;
    std::unique_ptr<Display> display_;
    std::shared_ptr<PixelTexture> shot_;
};

TEST_F(RendererScene, DrawsEveryCaseAsExpected) {
    const Probe probes[] = {
        {"no sprite: a rectangle in its colour", 30, 30, kRed},
        {"sprite top-left", 70, 40, kRed},
        {"sprite top-right", 90, 40, kGreen},
        {"sprite bottom-left", 70, 20, kBlue},
        {"sprite bottom-right", 90, 20, kWhite},
        {"tint multiplies white", 140, 20, kYellow},
        {"tint multiplies blue", 120, 20, kBlack},
        {"tint keeps red", 120, 40, kRed},
        {"image alpha 0.5", 180, 30, {140, 140, 140, 255}},
        {"canvas group alpha 0.5", 230, 30, {140, 13, 13, 255}},
        {"group alpha times image alpha", 280, 30, {83, 19, 19, 255}},
        {"inside the mask", 30, 80, kGreen},
        {"clipped by the mask", 70, 80, kBackground},
        {"inside both masks", 130, 90, kBlue},
        {"inner mask outside the outer", 140, 105, kBackground},
        {"outer mask only", 130, 70, kBackground},
        {"later sibling on top", 180, 80, kBlue},
        {"disabled image not drawn", 213, 63, kBackground},
        {"child of a disabled image drawn", 230, 80, kCyan},
        {"inactive object not drawn", 270, 80, kBackground},
        {"destroyed object not drawn", 290, 80, kBackground},
        {"higher sort order on top", 30, 130, kYellow},
        {"equal sort order: later root on top", 80, 130, kGreen},
        {"rotated bar, along its new length", 130, 145, kCyan},
        {"rotated bar, where it lay unturned", 145, 130, kBackground},
        {"camera canvas through its camera", 180, 130, kCyan},
        {"preserve aspect: inside", 230, 130, kGreen},
        {"preserve aspect: above the picture", 230, 145, kBackground},
        {"preserve aspect: below the picture", 230, 115, kBackground},
        {"mirrored: right half shows the left", 290, 140, kRed},
        {"mirrored: left half shows the right", 270, 140, kGreen},
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(Near(PixelUp(*shot_, p.x, p.y), p.expected))
            << p.what << " at (" << p.x << ", " << p.y << ")";
    }
}

// Graphics hidden under others, such as Below and UnderTie, still count; masks, groups and the
// disabled, inactive and destroyed objects add nothing.
TEST_F(RendererScene, CountsOneDrawCallPerVisibleGraphic) {
    // The camera canvas's item, 6 in row 0, 5 in row 1 and 7 in row 2.
    EXPECT_EQ(display_->LastFrameStats().drawCalls, 19);
    // The quarters, shared by three images, and the 2 by 1 picture; images without a sprite upload
    // nothing.
    EXPECT_EQ(display_->LastFrameStats().textureUploads, 2);
}

// The clear is skipped under an opaque backdrop over the whole screen; nothing of an earlier frame may show.
TEST(RendererClear, NoFrameShowsWhatAnEarlierFrameLeft) {
    test::ScratchFolder temp;
    World world;
    auto display = OpenHeadlessDisplay(64, 32);
    ASSERT_NE(display, nullptr);
    SceneObject* backdrop = Box(AddCanvas(world, "Canvas", 0)->Object(), "Backdrop", 0, 0, 64, 32);
    Image* image = Fill(backdrop, ToColor(kRed));
    struct Frame {
        const char* what;
        float x, w, alpha;
        Rgba8 corner;
    };
    // The order matters: an opaque red frame comes right before the narrowed and the see-through
    // one, so leftover red would read 255 in the corner instead of 0 or 128.
    const Frame frames[] = {
        {"opaque backdrop over the screen", 0, 64, 1, kRed},
        {"backdrop narrowed", 16, 32, 1, kBlack},
        {"opaque backdrop again", 0, 64, 1, kRed},
        {"see-through backdrop over the screen", 0, 64, 0.5f, {128, 0, 0, 255}},
    };
    for (const Frame& f : frames) {
        Place(backdrop, f.x, 0, f.w, 32);
        image->color.a = f.alpha;
        const auto shot = Shoot(*display, world, temp / "frame.png");
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(Near(PixelUp(*shot, 2, 2), f.corner)) << f.what;
    }
}

}  // namespace
}  // namespace platform::render_test
