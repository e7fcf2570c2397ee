/*
 * Plays short JSON controllers on a small character and compares its position, rotation, sprite
 * and active flag with values worked out by hand. The fixture writes the Walker controller first,
 * then attaches an animator that starts in its default clip A. Tests advance time with Step and
 * read the scene objects back, so playback, fades and rest values are judged by what they do to
 * the scene. The last test reads its scene from JSON and plays a controller from the content
 * folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

#include "platform/scene/SceneReader.h"
#include "platform/services/Log.h"
#include "tests/platform/anim/AnimFixture.h"

namespace platform::anim_test {
namespace {

// "A" walks x from 0 to 20 and holds the arm at 40; "B" holds x at 100 and leaves the arm alone.
constexpr const char* kWalker = R"({
  "default": "A",
  "clips": [
    {"name": "A", "length": 2, "loop": true, "tracks": [
      {"property": "anchoredPosition.x", "keys": [[0, 0], [2, 20]]},
      {"path": "Arm", "property": "localRotation", "keys": [[0, 40]]}],
     "events": [{"time": 0, "function": "Start", "argument": "A"}]},
    {"name": "B", "length": 4, "loop": true, "tracks": [
      {"property": "anchoredPosition.x", "keys": [[0, 100]]}]}
  ]
})";

class AnimatorTest : public AnimFixture {
protected:
    void SetUp() override {
        WriteController("Walker", kWalker);
        hero_ = MakeCharacter();
        hero_->Transform().anchoredPosition.x = -50;  // rest values, for the states that leave them alone
        arm_ = hero_->FindChild("Arm");
        // The arm rests at 10 while clip A holds it at 40, so a reading shows which of the two
        // supplied the value.
        arm_->Transform().localRotation = 10;
        animator_ = AddAnimator(hero_, "Walker");
    }

    float X() const { return hero_->Transform().anchoredPosition.x; }
    float ArmRotation() const { return arm_->Transform().localRotation; }

    SceneObject* hero_ = nullptr;
    SceneObject* arm_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, CrossFadesMixBothStatesOverTheirTime) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> start;
        float seconds;  // the fade's length; 0 for a switch at once
    };
    const Case cases[] = {
        // A quarter of the 2 s state left, not of the 4 s state entered.
        {"normalised", [](Animator& a) { a.CrossFade("B", 0.25f); }, 0.5f},
        {"fixed", [](Animator& a) { a.CrossFadeInFixedTime("B", 0.75f); }, 0.75f},
        {"play", [](Animator& a) { a.Play("B"); }, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switching off and on restarts A at time zero with no fade left, so each case begins from
        // the same state whatever the previous one did.
        animator_->SetEnabled(false);
        animator_->SetEnabled(true);
        Step(0.5f);
        Step(0.5f);
        ASSERT_FLOAT_EQ(X(), 10.0f) << "A one second in";
        c.start(*animator_);
        // Eight steps of 0.125 s cover one second, longer than both fades, so the frames after a
        // fade has ended are checked too.
        for (int frame = 1; frame <= 8; ++frame) {
            Step(0.125f);
            const float elapsed = 0.125f * static_cast<float>(frame);
            // The weight of B, held at 1 once the fade is over. A zero length would divide by
            // zero, so it counts as finished. In the 0.5 s fade, frame 2 gives w = 0.5, a = 12.5
            // and x = 56.25.
            const float w = c.seconds > 0 ? std::min(elapsed / c.seconds, 1.0f) : 1.0f;
            // The state left keeps playing under the fade.
            const float a = 10.0f + 10.0f * elapsed;
            EXPECT_NEAR(X(), a + (100.0f - a) * w, 1e-4) << elapsed << " s into the fade";
            // B has no arm track, so the fade runs from A's 40 to the rest value 10 and passes 25
            // at half weight.
            EXPECT_NEAR(ArmRotation(), 40.0f + (10.0f - 40.0f) * w, 1e-4) << "back towards its rest value";
        }
    }
}

TEST_F(AnimatorTest, AFadeCutShortStartsFromWhatItShowed) {
    Step(0.5f);
    Step(0.5f);
    animator_->CrossFadeInFixedTime("B", 0.5f);
    Step(0.25f);
    // A has reached 1.25 s and so 12.5, B stands at 100, and the fade is half done: 56.25.
    const float shown = 12.5f + (100.0f - 12.5f) * 0.5f;
    ASSERT_NEAR(X(), shown, 1e-4);

    animator_->CrossFadeInFixedTime("A", 0.5f);
    EXPECT_EQ(animator_->CurrentClipName(), "A");
    Step(0.25f);
    // The second fade mixes the frozen 56.25 with A restarted from zero, which is at 2.5 after
    // 0.25 s. Half of each gives 29.375.
    EXPECT_NEAR(X(), shown + (2.5f - shown) * 0.5f, 1e-4) << "the pose held, A from its start";
    Step(0.25f);
    EXPECT_NEAR(X(), 5.0f, 1e-4);
}

TEST_F(AnimatorTest, CurrentClipNameIsTheStateAskedForAndEmptyWithoutOne) {
    auto* idle = world_.CreateRoot("Idle")->AddComponent<Animator>();
    EXPECT_EQ(idle->CurrentClipName(), "");

    EXPECT_EQ(animator_->CurrentClipName(), "A") << "the default state";
    animator_->CrossFade("B", 0.5f);
    EXPECT_EQ(animator_->CurrentClipName(), "B") << "from the moment the fade starts";

    ScopedLogCapture log;
    // A name the controller lacks is logged as an error and leaves B as the current state.
    animator_->Play("Run");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Walker.json: no state \"Run\" to play on \"Hero\""));
    EXPECT_EQ(animator_->CurrentClipName(), "B");
}

TEST_F(AnimatorTest, ReenablingStartsTheDefaultStateFromTimeZero) {
    auto* events = hero_->AddComponent<EventLog>();
    struct Case {
        const char* name;
        std::function<void()> off;
        std::function<void()> on;
    };
    const Case cases[] = {
        {"component", [&] { animator_->SetEnabled(false); }, [&] { animator_->SetEnabled(true); }},
        {"object", [&] { hero_->SetActive(false); }, [&] { hero_->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Step(0.5f);
        animator_->CrossFadeInFixedTime("B", 1.0f);
        Step(0.5f);
        // The steps above may already have fired A's Start event, so the log is emptied to hold
        // just what the restart produces.
        events->lines.clear();
        // Read from the object, since the cases differ: the first gives (10 + 100) / 2 = 55, while
        // the second enters the loop with A already at 0.5 s and gets 57.5.
        const float halfway = X();

        c.off();
        animator_->Play("A");
        EXPECT_EQ(animator_->CurrentClipName(), "B") << "no state changes while off";
        Step(0.5f);
        EXPECT_FLOAT_EQ(X(), halfway) << "the pose stays while off";
        c.on();
        // The name is back to the default state as soon as the animator is on, before any time has
        // passed.
        EXPECT_EQ(animator_->CurrentClipName(), "A");
        Step(0.5f);
        EXPECT_FLOAT_EQ(X(), 5.0f) << "A from its start, with no fade left";
        EXPECT_EQ(events->lines, std::vector<std::string>{"Start:A"});
    }
}

TEST_F(AnimatorTest, SpriteAndActiveKeysStepAndJumpHalfwayThroughAFade) {
    WriteController("Blinker", R"({
      "default": "Blink",
      "clips": [
        {"name": "Blink", "length": 1, "loop": true, "tracks": [
          {"path": "Face", "property": "sprite", "keys": [[0, "face/open"], [0.5, "face/closed"]]},
          {"path": "Hat", "property": "active", "keys": [[0, true], [0.5, false]]},
          {"path": "Face", "property": "color.a", "keys": [[0, 1], [1, 0]]}]},
        {"name": "Still", "length": 1}
      ]
    })");
    SceneObject* face = hero_->FindChild("Face");
    SceneObject* hat = hero_->FindChild("Hat");
    auto* image = face->GetComponent<Image>();
    // Set before the new controller takes over the sprite, so this is the rest value that the end
    // of the test expects back.
    image->sprite = std::make_shared<Sprite>(Sprite{"face/rest", 0, 0, nullptr});
    animator_->SetController("Blinker");

    struct Frame {
        const char* sprite;
        bool hatShown;
        float alpha;
    };
    // Steps of 0.25 s land on 0.25, 0.5, 0.75 and then 1.0, which wraps to time 0 of the next
    // loop. A stepped key counts from its exact time, so the face is closed at 0.5, while alpha
    // falls evenly as 1 - t.
    const Frame frames[] = {{"face/open", true, 0.75f},    {"face/closed", false, 0.5f},
                            {"face/closed", false, 0.25f}, {"face/open", true, 1.0f},  // the next loop
                            {"face/open", true, 0.75f},    {"face/closed", false, 0.5f}};
    for (const Frame& f : frames) {
        Step(0.25f);
        ASSERT_TRUE(image->sprite);
        EXPECT_EQ(image->sprite->name, f.sprite);
        EXPECT_EQ(hat->ActiveSelf(), f.hatShown);
        EXPECT_FLOAT_EQ(image->color.a, f.alpha);
    }

    // "Still" has no tracks: everything heads back to its rest value, sprites and flags from halfway.
    animator_->CrossFadeInFixedTime("Still", 1.0f);
    // Blink plays on to 0.75 s of its loop under the fade, giving alpha 0.25. At weight 0.25 the
    // mix is 0.4375, while sprite and flag still come from Blink.
    Step(0.25f);
    EXPECT_EQ(image->sprite->name, "face/closed");
    EXPECT_FALSE(hat->ActiveSelf());
    EXPECT_FLOAT_EQ(image->color.a, 0.25f + (1.0f - 0.25f) * 0.25f);
    // The weight is now exactly 0.5, which already counts as the far side. Blink itself has
    // wrapped to "face/open" here, so "face/rest" can't have come from it.
    Step(0.25f);
    EXPECT_EQ(image->sprite->name, "face/rest");
    EXPECT_TRUE(hat->ActiveSelf());
}

TEST_F(AnimatorTest, MissingTracksAndControllersAreLoggedAndTheRestPlays) {
    WriteController("Broken", R"({
      "default": "A",
      "clips": [{"name": "A", "length": 1, "tracks": [
        {"path": "Leg", "property": "anchoredPosition.x", "keys": [[0, 5]]},
        {"path": "Hat", "property": "color.r", "keys": [[0, 0.5]]},
        {"path": "Arm", "property": "localRotation", "keys": [[0, 0], [1, 90]]}]}]
    })");
    // Capturing starts before SetController because the bad tracks are reported while the
    // controller is being set, not on the first step.
    ScopedLogCapture log;
    animator_->SetController("Broken");
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "animations/Broken.json: clip \"A\": track \"Leg\" anchoredPosition.x: no object \"Leg\" "
        "below \"Hero\""));
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "animations/Broken.json: clip \"A\": track \"Hat\" color.r: \"Hero/Hat\" has no Graphic"));
    // The two bad tracks don't stop the third: halfway from 0 to 90 the arm stands at 45.
    Step(0.5f);
    EXPECT_FLOAT_EQ(ArmRotation(), 45.0f);

    animator_->SetController("Nobody");
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "animations/Nobody.json: the animation controller \"Nobody\" is missing"));
    // No step lies between the failed load and this check, so SetController itself puts the rest
    // values back.
    EXPECT_FLOAT_EQ(ArmRotation(), 10.0f) << "the old controller's properties went back to rest";
    EXPECT_EQ(animator_->CurrentClipName(), "");
    Step(0.5f);
    animator_->Play("A");
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "the animator on \"Hero\" has no controller to play \"A\" with"));
}

TEST(AnimatorScene, TheSampleControllerPlaysFromASceneFile) {
    const std::filesystem::path folder = std::filesystem::path(POSY_SOURCE_DIR) / "content" / "animations";
    EXPECT_EQ(AnimationLibrary::Check(folder), std::vector<std::string>{});
    AnimationLibrary library(folder);
    // The library has to be current before the scene's animator looks for its controller by name.
    // Locals are destroyed in reverse order, so the world goes first, then this scope, then the
    // library.
    ScopedAnimations current(&library);
    World world;

    ReadContext ctx("Hopper scene");
    auto root = SceneReader(ctx).ReadObject(Json::parse(R"({
      "name": "Hopper",
      "components": [{"type": "Animator", "controller": "Hopper"}],
      "children": [
        {"name": "Body", "components": [{"type": "Image"}],
         "children": [{"name": "Eyes", "components": [{"type": "Image"}]}]},
        {"name": "Shadow"}
      ]
    })"));
    ASSERT_TRUE(ctx.Ok()) << ctx.Errors().front();
    ScopedLogCapture log;
    // The log capture is already running, so a track that found no matching child while the object
    // joined the world would show up in it.
    SceneObject* hopper = world.AddRoot(std::move(root));
    auto* animator = hopper->GetComponent<Animator>();
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(animator->CurrentClipName(), "Idle");

    // The authored Idle to Hop fade is a tenth of Idle's 1.2 s; at 0.3 s the hop is at its top.
    animator->CrossFade("Hop");
    // The fade lasts 0.12 s, so this first update outlasts it, and the second brings the hop to
    // 0.3 s with nothing of Idle mixed in.
    world.Update(0.125f);
    world.Update(0.175f);
    EXPECT_NEAR(hopper->FindChild("Body")->Transform().anchoredPosition.y, 60.0f, 1e-3);
    EXPECT_FALSE(hopper->FindChild("Shadow")->ActiveSelf());
}

}  // namespace
}  // namespace platform::anim_test
