/*
 * Draws one label on a headless display and judges the text by the pixels it lights up, without
 * relying on exact glyph shapes. Frame draws and returns the picture, InkOf reduces it to a
 * bounding box, and Renders tells how many texts that last frame had to render. The tests change
 * the label between frames and compare boxes or counts.
 */
#include <gtest/gtest.h>

#include "platform/render/SceneBuilder.h"
#include "platform/ui/Text.h"
#include "platform/window/HeadlessDisplay.h"
#include "support/ScratchFolder.h"

namespace platform::render_test {
namespace {

// The box around every pixel brighter than the black background, y up.
struct Ink {
    // Starts inside out, so the first lit pixel sets all four edges through min and max; right
    // stays -1 if there is none.
    int left = 1 << 30, bottom = 1 << 30, right = -1, top = -1;
    bool Any() const { return right >= 0; }
};

// If brightest is given, it receives the lit pixel with the largest channel sum, the first one
// found on a tie. It is left untouched when there is no ink.
Ink InkOf(const PixelTexture& shot, Rgba8* brightest = nullptr) {
    Ink ink;
    int best = 0;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            const Rgba8 p = PixelUp(shot, x, y);
            const int sum = p.r + p.g + p.b;
            // Sums run up to 765; anything below 60 is taken as background, which drops the
            // faintest edges of the glyphs.
            if (sum < 60) continue;
            ink = {std::min(ink.left, x), std::min(ink.bottom, y), std::max(ink.right, x),
                   std::max(ink.top, y)};
            if (sum > best && brightest) {
                best = sum;
                *brightest = p;
            }
        }
    }
    return ink;
}

class TextDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        display_ = OpenHeadlessDisplay(300, 120);
        ASSERT_NE(display_, nullptr);
        label_ = Box(AddCanvas(world_, "Canvas", 0)->Object(), "Label", 0, 0, 300, 120)->AddComponent<Text>();
        label_->text = "Hello";
        label_->fontSize = 32;
    }
    std::shared_ptr<PixelTexture> Frame() { return Shoot(*display_, world_, temp_ / "text.png"); }
    // Speaks of the last frame alone, so call it after the Frame it is about and before the next.
    int Renders() const { return display_->LastFrameStats().textRenders; }

    test::ScratchFolder temp_;
    World world_;
    std::unique_ptr<Display> display_;
    Text* label_ = nullptr;
};

TEST_F(TextDrawing, RendersAgainOnlyWhenWhatShapesTheGlyphsChanges) {
    Frame();
    EXPECT_EQ(Renders(), 1);
    Frame();
    EXPECT_EQ(Renders(), 0) << "unchanged";
    label_->color = {1, 0, 0};
    Rgba8 brightest;
    ASSERT_TRUE(InkOf(*Frame(), &brightest).Any());
    EXPECT_EQ(Renders(), 0) << "a colour is a tint on the cached glyphs";
    EXPECT_TRUE(Near(brightest, {255, 0, 0, 255}, 10));

    // The changes pile up on the same label, with a frame after each, so a count of 1 belongs to
    // the newest change. The index in the message counts from 0: change 3 is the narrower rect.
    const std::function<void()> changes[] = {
        [&] { label_->text = "Hello!"; },
        [&] { label_->fontSize = 40; },
        [&] { label_->alignment = TextAlign::UpperLeft; },
        [&] {
            label_->Transform().sizeDelta = {150, 120};
        },
        [&] {
            label_->Transform().localScale = {2, 2, 1};
        },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        Frame();
        EXPECT_EQ(Renders(), 1) << "change " << i;
    }
}

TEST_F(TextDrawing, PlacesTheTextByItsAlignment) {
    struct Case {
        TextAlign align;
        bool left, right, top, bottom;  // which edges the ink must hug
    };
    // A false is checked as strictly as a true: UpperLeft must also stay away from the right and
    // bottom edges, and MiddleCenter from all four.
    const Case cases[] = {
        {TextAlign::UpperLeft, true, false, true, false},
        {TextAlign::MiddleCenter, false, false, false, false},
        {TextAlign::LowerRight, false, true, false, true},
    };
    for (const Case& c : cases) {
        label_->alignment = c.align;
        const Ink ink = InkOf(*Frame());
        SCOPED_TRACE(static_cast<int>(c.align));
        ASSERT_TRUE(ink.Any());
        EXPECT_EQ(ink.left < 10, c.left);
        EXPECT_EQ(ink.right > 290, c.right);
        EXPECT_EQ(ink.top > 100, c.top);
        EXPECT_EQ(ink.bottom < 20, c.bottom);
        if (c.align == TextAlign::MiddleCenter) {
            // The middle of the 300 by 120 rect is (150, 60).
            EXPECT_NEAR((ink.left + ink.right) / 2, 150, 6);
            EXPECT_NEAR((ink.bottom + ink.top) / 2, 60, 8);
        }
    }
}

TEST_F(TextDrawing, WrapsToTheRectWidth) {
    label_->text = "one two three four five six";
    // Wrapping is never switched on here: the first frame relies on the label's default, and the
    // second turns it off.
    label_->Transform().sizeDelta = {120, 120};
    const Ink wrapped = InkOf(*Frame());
    label_->wrap = false;
    const Ink single = InkOf(*Frame());
    ASSERT_TRUE(wrapped.Any() && single.Any());
    EXPECT_LE(wrapped.right - wrapped.left, 120);
    // More than twice the ink height of the single line, so the words must have been spread over
    // several lines.
    EXPECT_GT(wrapped.top - wrapped.bottom, 2 * (single.top - single.bottom));
    EXPECT_GT(single.right - single.left, 120) << "unwrapped, the line overflows the rect";
}

}  // namespace
}  // namespace platform::render_test
