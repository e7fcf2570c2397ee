/*
 * Loads objects from JSON as scenes hold them and checks that their tween components work together
 * through the TweenChainer beside them. The chainer starts the ids in m_playOnAwake by itself, and
 * a button binding or Replay starts others later. The tests then step the world and read the
 * outcome from the components the tweens write to: alpha, position, scale, text and sprite. The
 * times they run follow from the durations and delays in the JSON, so the two have to be changed
 * together.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/tween/TweenChainer.h"
#include "tests/tween/TweenWorld.h"

namespace quorvane::tween::test {
namespace {

// A popup as a designer authors it: it fades in and its title drops into place on "tw_show",
// its counter counts up, and its close button plays "tw_hide" through a binding.
constexpr const char* kPopup = R"({
  "name": "Popup",
  "components": [
    {"type": "TweenChainer", "m_tweenerType": 0, "m_playOnAwake": ["tw_show"]},
    {"type": "TweenFade", "m_tweenData": {"m_id": "tw_show"}, "m_type": 1, "m_shouldFlipOnStart": true,
     "m_fadeData": [{"m_alpha": 1, "m_tween": {"m_easeType": 2, "m_timeData": {"m_duration": {"m_min": 0.5, "m_max": 0.5}}}}]},
    {"type": "TweenMove", "m_tweenData": {"m_id": "tw_show", "m_otherTarget": "Popup/Title"}, "m_type": 2,
     "m_moveData": [{"m_pos": [0, -40], "m_tween": {"m_tweenType": 1, "m_easeType": 23,
                     "m_timeData": {"m_duration": {"m_min": 0.4, "m_max": 0.4}, "m_delay": {"m_min": 0.2, "m_max": 0.2}}}}],
     "m_loopData": {"m_loopCount": 0, "m_loopType": 0}},
    {"type": "TweenScale", "m_tweenData": {"m_id": "tw_hide"}, "m_type": 2,
     "m_scaleData": [{"m_scale": [0, 0], "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.3, "m_max": 0.3}}}}]}
  ],
  "children": [
    {"name": "Title", "rect": {"pos": [0, 140]}, "components": [{"type": "Text", "text": "Well done"}]},
    {"name": "Score", "components": [
      {"type": "Text"},
      {"type": "TweenNumber", "m_tweenData": {"m_id": "tw_show"}, "m_type": 3,
       "m_numData": {"m_from": 0, "m_to": 250, "m_easeType": 0, "m_timeData": {"m_duration": {"m_min": 1, "m_max": 1}}}}
    ]},
    {"name": "Close", "components": [
      {"type": "Image"},
      {"type": "Button", "onClick": [{"target": "Popup", "method": "TweenChainer.Play", "text": "tw_hide"}]}
    ]}
  ]
})";

TEST(TweenComponents, AScenePopupPlaysItsShowChainOnAwakeAndHidesThroughABinding) {
    TweenWorld world;
    platform::SceneObject& popup = world.Load(std::string_view(kPopup));
    platform::SceneObject& title = *popup.FindChild("Title");
    world.Frame();
    // The JSON gives the popup no CanvasGroup, so it must have gained one by its first frame for
    // the fade to write to.
    auto* group = popup.GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_LT(group->alpha, 0.1f);  // flipped to 0, then just begun
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(title.Transform().anchoredPosition.y, 140.0f);  // still in its delay

    // Outlasts the longest tween, the counter's 1 s. The title is done at 0.2 + 0.4 = 0.6 s and
    // the fade at 0.5 s.
    world.Run(1.1f);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->interactable);
    // The move is relative: 140 - 40 = 100.
    EXPECT_EQ(title.Transform().anchoredPosition.y, 100.0f);
    EXPECT_EQ(popup.FindChild("Score")->GetComponent<platform::Text>()->text, "250");
    EXPECT_FALSE(popup.GetComponent<TweenChainer>()->Tweener()->IsPlaying());

    // Runs the button's bindings directly, without a pointer event, so this covers the binding to
    // TweenChainer.Play and not the press.
    platform::InvokeAll(popup.FindChild("Close")->GetComponent<platform::Button>()->onClick);
    // Longer than the 0.3 s of the "tw_hide" scale.
    world.Run(0.4f);
    EXPECT_EQ(popup.Transform().localScale.xy(), platform::Vec2(0, 0));
}

TEST(TweenComponents, ReplayFastForwardsWhatPlaysAndPlaysTheAwakeChainAgain) {
    TweenWorld world;
    platform::SceneObject& popup = world.Load(std::string_view(kPopup));
    // Stops while everything is under way: the fade has 0.2 s left, the counter 0.7 s, and the
    // title is 0.1 s into its move.
    world.Run(0.3f);
    TweenChainer& chainer = *popup.GetComponent<TweenChainer>();
    platform::Text& score = *popup.FindChild("Score")->GetComponent<platform::Text>();
    chainer.Replay();
    EXPECT_EQ(score.text, "250");                                         // fast-forwarded
    EXPECT_EQ(popup.GetComponent<platform::CanvasGroup>()->alpha, 0.0f);  // flipped for the new run
    EXPECT_TRUE(chainer.Tweener()->IsTweenPlaying("tw_show"));
    world.Frame();
    // Replay itself left the final "250" standing; the first frame of the new run writes the
    // starting value.
    EXPECT_EQ(score.text, "0");
    world.Run(1.1f);
    // Fast-forwarding took the title from 140 to 100, and the second run moves it by -40 again, to
    // 60.
    EXPECT_EQ(popup.FindChild("Title")->Transform().anchoredPosition.y, 60.0f);  // By: from where it stood
}

// Pictures of known sizes, found by name.
class SizedSprites : public platform::SpriteSource {
public:
    // std::less<> lets the map be searched with a string_view without making a string. Each call
    // returns a new Sprite, so the test tells pictures apart by name and not by pointer. An
    // unknown name gives null.
    platform::SpritePtr Load(std::string_view name) override {
        static const std::map<std::string, std::pair<int, int>, std::less<>> sizes = {
            {"walk1", {200, 100}}, {"walk2", {40, 80}}, {"walk3", {64, 64}}};
        auto it = sizes.find(name);
        if (it == sizes.end()) return nullptr;
        return std::make_shared<platform::Sprite>(
            platform::Sprite{it->first, it->second.first, it->second.second, {}});
    }
    std::vector<platform::SpritePtr> LoadFolder(std::string_view) override { return {}; }
};

TEST(TweenComponents, ASpriteAnimationShowsItsClipsInTurnForever) {
    SizedSprites sprites;
    // Has to come before the load, which is when the animation's clip names are looked up.
    platform::SetSprites(&sprites);
    TweenWorld world;
    platform::SceneObject& walker = world.Load(std::string_view(R"({
      "name": "Walker", "rect": {"size": [10, 10]},
      "components": [
        {"type": "Image"},
        {"type": "TweenChainer", "m_playOnAwake": ["tw_walk"]},
        {"type": "TweenSpriteAnim", "m_tweenData": {"m_id": "tw_walk"},
         "m_clips": [{"m_sprite": "walk1", "m_duration": 0.2, "m_maxSize": 50},
                     {"m_sprite": "walk2", "m_duration": 0.2, "m_maxSize": 100},
                     {"m_sprite": "walk3", "m_duration": 0.2}],
         "m_clipPositions": [[5, 6]],
         "m_loopData": {"m_loopCount": -1}}
      ]})"));
    // The source is a local object, so the global pointer to it is cleared before it goes. The
    // clips still show in the frames that follow, so they hold sprites they took while loading.
    platform::SetSprites(nullptr);
    auto* image = walker.GetComponent<platform::Image>();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        world.Frame();
        ASSERT_TRUE(image->sprite);
        // Notes a name only when it changes, so a clip that stays for many frames is listed once.
        if (shown.empty() || shown.back() != image->sprite->name) shown.push_back(image->sprite->name);
        if (image->sprite->name == "walk1") {
            // The longer side is brought down to m_maxSize and the shape is kept: 200 x 100 with a
            // limit of 50 is scaled by 0.25.
            EXPECT_EQ(walker.Transform().Size(), platform::Vec2(50, 25));  // shrunk to its limit
            EXPECT_EQ(walker.Transform().anchoredPosition, platform::Vec2(5, 6));
        } else if (image->sprite->name == "walk2") {
            // 40 x 80 is within its limit of 100 and is not enlarged.
            EXPECT_EQ(walker.Transform().Size(), platform::Vec2(40, 80));  // smaller than its limit
        }
    }
    // At 60 frames a second the loop covers 4 s, about 20 clips of 0.2 s. Asking for 15 leaves
    // room for clips that last a frame longer, and still takes five full rounds.
    ASSERT_GE(shown.size(), 15u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], "walk" + std::to_string(i % 3 + 1)) << i;
    // An m_loopCount of -1 keeps the chain playing after all those rounds.
    EXPECT_TRUE(walker.GetComponent<TweenChainer>()->Tweener()->IsTweenPlaying("tw_walk"));
}

}  // namespace
}  // namespace quorvane::tween::test
