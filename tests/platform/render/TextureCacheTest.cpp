#include <gtest/gtest.h>

#include <optional>

#include "platform/render/SceneBuilder.h"
#include "platform/window/HeadlessDisplay.h"

namespace platform::render_test {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

// A picture drawn stretched on the headless (software) renderer: an 8x8 picture at 40x40 pixels, tinted
// and half transparent, over a backdrop, and a second one whose size changes every frame.
class StretchedPictures : public ::testing::Test, public ISceneSource {
protected:
    void SetUp() override {
        display_ = OpenHeadlessDisplay(120, 60);
        ASSERT_NE(display_, nullptr);
        world_.SetScreenSize(display_->ScreenSize());
        world_.SetSceneSource(this);
        world_.LoadScene("Pictures");
        world_.EndFrame();
    }

    std::optional<BuiltScene> Build(std::string_view) override {
        BuiltScene scene;
        auto canvas = std::make_unique<SceneObject>("Canvas");
        canvas->AddComponent<Canvas>();
        Fill(Box(canvas.get(), "Backdrop", 0, 0, 120, 60), {0.2f, 0.2f, 0.2f});
        Image* still = Fill(Box(canvas.get(), "Still", 10, 10, 40, 40), {1, 1, 0, 0.5f});
        still->sprite = picture_;
        growing_ = Box(canvas.get(), "Growing", 60, 10, 20, 20);
        Fill(growing_, Color::White())->sprite = picture_;
        scene.roots.push_back(std::move(canvas));
        return scene;
    }

    // One frame, the growing picture a pixel larger each time; its pixels.
    std::shared_ptr<PixelTexture> Frame() {
        LayoutRootCanvases(world_);
        growing_->Transform().sizeDelta += Vec2{1, 1};
        display_->RenderFrame(world_);
        world_.EndFrame();
        return display_->GetRenderer().ReadPixels();
    }
    int Copies() const { return display_->LastFrameStats().stretchedCopies; }

    const SpritePtr picture_ = MakeSprite("quarters", Quarters(kRed, kGreen, kBlue, kWhite));
    World world_;
    std::unique_ptr<Display> display_;
    SceneObject* growing_ = nullptr;
};

// The copy must look exactly like stretching on every draw did, tint and transparency included.
TEST_F(StretchedPictures, AStillSizeGetsACopyFromItsSecondFrameThatDrawsTheSamePixels) {
    const auto stretchedEachDraw = Frame();
    EXPECT_EQ(Copies(), 0) << "one frame does not tell a size that holds still";
    const auto fromCopy = Frame();
    EXPECT_EQ(Copies(), 1) << "the still picture only: the growing one never keeps a size";
    ASSERT_NE(stretchedEachDraw, nullptr);
    ASSERT_NE(fromCopy, nullptr);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 60; ++x) {
            ASSERT_EQ(fromCopy->At(x, y), stretchedEachDraw->At(x, y)) << "at " << x << ", " << y;
        }
    }
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Copies(), 1);
}

TEST_F(StretchedPictures, CopiesGoWithTheSceneAndWhenNotDrawnForAWhile) {
    Frame();
    Frame();
    ASSERT_EQ(Copies(), 1);
    world_.LoadScene("Pictures");
    world_.EndFrame();
    Frame();
    EXPECT_EQ(Copies(), 0) << "a new scene starts without the copies of the last";
    Frame();
    ASSERT_EQ(Copies(), 1);
    world_.Find("Still")->SetActive(false);
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_EQ(Copies(), 0) << "a picture no longer drawn lets its copy go";
}

}  // namespace
}  // namespace platform::render_test
