/*
 * Checks what the tween kinds write to their targets: rotation, fade, colour, number and move, on
 * images, texts, canvas groups and rect transforms. Most tests build an object in a TweenWorld,
 * play a tween on it by hand and read the component back. Two tests skip the tween and write
 * straight to a target object to check how it converts the value. The last tests cover targets
 * that are refused, a tween without steps and an element destroyed during play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/tween/CTweenColor.h"
#include "src/tween/CTweenFade.h"
#include "src/tween/CTweenMove.h"
#include "src/tween/CTweenNumber.h"
#include "src/tween/CTweenRotation.h"
#include "src/tween/TargetCanvasGroup.h"
#include "src/tween/TargetText.h"
#include "tests/tween/TweenWorld.h"

namespace quorvane::tween::test {
namespace {

// Ends the first step's delay, then advances `seconds` into the step.
void Advance(ITween& tween, float seconds) {
    // This time is spent on the delay alone and does not carry over into the step, so `seconds` is
    // exactly the time the step has run.
    tween.UpdateTween(0.01f);
    tween.UpdateTween(seconds);
}

TEST(TweenTargets, RotationStartsAbove180AreTakenAs360Lower) {
    struct Case {
        float from;
        TweenType type;
        float value;
        float halfway;  // world angle, 0..360
        float end;
    };
    // In the last case 200 is taken as -160, so the turn to 170 covers 330 degrees and passes 5
    // halfway, although 30 degrees the other way would reach the same angle.
    const Case cases[] = {{350, TweenType::To, 0, 355, 0},  // -10 to 0
                          {350, TweenType::By, 20, 0, 10},  // -10 to 10
                          {90, TweenType::By, 45, 112.5f, 135},
                          {200, TweenType::To, 170, 5, 170}};  // -160 to 170: the long way round
    for (const Case& c : cases) {
        TweenWorld world;
        platform::SceneObject& dial = world.AddObject("Dial");
        dial.Transform().localRotation = c.from;
        RotationData step(c.value, 1.0f);
        step.m_tween.m_tweenType = c.type;
        CTweenRotation turn(TargetType::RectTransform, dial, {step});
        turn.Start();
        Advance(turn, 0.5f);
        // WorldRotation is compared in 0 to 360, so the halfway angle of -5 in the first case is
        // expected as 355.
        EXPECT_NEAR(dial.Transform().WorldRotation(), c.halfway, 1e-3f) << "from " << c.from;
        turn.FastForward();
        EXPECT_NEAR(dial.Transform().WorldRotation(), c.end, 1e-3f) << "from " << c.from;
    }
}

TEST(TweenTargets, RotationIsReadInWholeDegreesHalvesToEven) {
    TweenWorld world;
    platform::SceneObject& dial = world.AddObject("Dial");
    dial.Transform().localRotation = 42.5f;
    RotationData stay(0.0f, 1.0f);
    stay.m_tween.m_tweenType = TweenType::By;
    CTweenRotation turn(TargetType::RectTransform, dial, {stay});
    // 42.5 lies between two whole numbers and goes to the even one, 42; rounding halves up would
    // give 43. The values are read without starting the tween.
    EXPECT_EQ(turn.Tween().GetValues(), TweenValues(42.0f));
}

TEST(TweenTargets, FlipOnStartBeginsOppositeTheLastStepsEnd) {
    struct Case {
        float authoredAlpha;
        float lastAlpha;
        float flippedTo;
    };
    // The flip looks at the last step, not at the first step's 0.5: an end of 1 starts from 0, and
    // an end of 0.3 starts from 1. The authored alpha differs from the flipped one, so the change
    // is visible.
    for (const Case& c : {Case{1.0f, 1.0f, 0.0f}, Case{0.0f, 0.3f, 1.0f}}) {
        TweenWorld world;
        platform::SceneObject& card = world.AddObject("Card");
        auto* image = card.AddComponent<platform::Image>();
        image->color.a = c.authoredAlpha;
        CTweenFade fade(TargetType::Image, card, {FadeData(0.5f, 1.0f), FadeData(c.lastAlpha, 1.0f)}, {},
                        true);
        fade.Start();
        // Checked before the first update, because Start itself must write the flipped alpha.
        EXPECT_EQ(image->color.a, c.flippedTo) << "last alpha " << c.lastAlpha;
        Advance(fade, 0.5f);
        // The first step heads for 0.5, so halfway gives 0.25 from a start of 0 and 0.75 from a
        // start of 1.
        EXPECT_FLOAT_EQ(image->color.a, (c.flippedTo + 0.5f) / 2) << "last alpha " << c.lastAlpha;
    }
}

TEST(TweenTargets, ACanvasGroupTakesTouchesOnlyWhenFullyOpaque) {
    TweenWorld world;
    platform::SceneObject& panel = world.AddObject("Panel");
    TargetCanvasGroup target(panel);
    // Looked up after the target is made, since the panel has no CanvasGroup before that.
    auto* group = panel.GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);  // added for the tween
    // An alpha of 1.5 is stored as it is and counts as opaque, while 0.99 already turns touches
    // off.
    for (float alpha : {0.99f, 1.0f, 0.0f, 1.5f}) {
        TweenFadeData data;
        data.TargetData = alpha;
        target.SetTargetData(data);
        const bool opaque = alpha >= 1.0f;
        EXPECT_EQ(group->alpha, alpha);
        EXPECT_EQ(group->interactable, opaque) << "alpha " << alpha;
        EXPECT_EQ(group->blocksRaycasts, opaque) << "alpha " << alpha;
    }
}

TEST(TweenTargets, ANumberTweenShowsEveryWholeNumberOnTheWay) {
    TweenWorld world;
    platform::SceneObject& score = world.AddObject("Score");
    auto* text = score.AddComponent<platform::Text>();
    text->text = "99";
    NumberData count;
    count.m_to = 10.0f;
    count.m_timeData = TimeData(1.0f);
    CTweenNumber number(score, count);
    number.Start();
    std::vector<std::string> shown;
    // Ten units in 1 s at 0.01 s an update is 0.1 a call, fine enough that no whole number can be
    // skipped. The old text "99" is never shown, as the count begins at 0.
    while (number.UpdateTween(0.01f)) {
        if (shown.empty() || shown.back() != text->text) shown.push_back(text->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
}

TEST(TweenTargets, NumbersAreRoundedHalfAwayFromZeroWithoutANegativeZero) {
    TweenWorld world;
    platform::SceneObject& label = world.AddObject("Label");
    auto* text = label.AddComponent<platform::Text>();
    TargetText target(label);
    // 2.5 tells this rounding from halves to even, which would give "2", and -0.4 must not come
    // out as "-0".
    const std::pair<float, const char*> cases[] = {{0.4f, "0"},   {2.5f, "3"},   {-0.4f, "0"},
                                                   {-2.5f, "-3"}, {9.99f, "10"}, {123456.7f, "123457"}};
    for (const auto& [value, expected] : cases) {
        TweenNumberData data;
        data.TargetData = value;
        target.SetTargetData(data);
        EXPECT_EQ(text->text, expected) << value;
    }
}

TEST(TweenTargets, ColourAndFadeDriveATextsColour) {
    TweenWorld world;
    platform::SceneObject& label = world.AddObject("Label");
    auto* text = label.AddComponent<platform::Text>();
    text->color = platform::Color(0, 0, 0, 1);
    ColorData red;
    red.m_color = platform::Color(1, 0, 0, 0.5f);
    red.m_tween = TweenData(TimeData(1.0f));
    CTweenColor tint(TargetType::Text, label, {red});
    tint.Start();
    Advance(tint, 0.5f);
    // Alpha is tweened with the other channels: halfway from 1 to 0.5 is 0.75.
    EXPECT_EQ(text->color, platform::Color(0.5f, 0, 0, 0.75f));
    CTweenFade fade(TargetType::Text, label, {FadeData(0.0f, 1.0f)});
    // The tint is stopped before the fade starts, leaving alpha at 0.75. The fade takes that as
    // its start, so halfway to 0 is 0.375.
    tint.Stop();
    fade.Start();
    Advance(fade, 0.5f);
    EXPECT_FLOAT_EQ(text->color.a, 0.375f);
}

TEST(TweenTargets, ATargetThatCannotDriveTheTweenIsRefusedAndNeverPlays) {
    TweenWorld world;
    platform::SceneObject& bare = world.AddObject("Bare");
    struct Case {
        TargetType type;
        const char* message;
    };
    // Three ways to be refused: a target type that has no alpha to fade, a component the object
    // lacks, and a number outside the known target types.
    const Case cases[] = {{TargetType::RectTransform, "a target of type RectTransform cannot drive"},
                          {TargetType::Image, "the object has no Image"},
                          {static_cast<TargetType>(7), "unknown target type 7"}};
    for (const Case& c : cases) {
        // Opened before the tween is made, so an error logged by the constructor is caught as well
        // as one logged by Start.
        platform::ScopedLogCapture log;
        CTweenFade fade(c.type, bare, {FadeData(0.0f, 1.0f)});
        fade.Start();
        EXPECT_FALSE(fade.IsPlaying());
        EXPECT_FALSE(fade.UpdateTween(0.1f));
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.message)) << c.message;
    }
}

TEST(TweenTargets, AMoveWithoutStepsIsLoggedAndDoesNotPlay) {
    TweenWorld world;
    platform::SceneObject& ball = world.AddObject("Ball");
    platform::ScopedLogCapture log;
    CTweenMove move("tw_none", TargetType::RectTransform, ball, {});
    move.Start();
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "tween \"tw_none\" has no steps"));
}

TEST(TweenTargets, ATweenOutlivingItsElementStopsWritingToIt) {
    TweenWorld world;
    platform::SceneObject& ball = world.AddObject("Ball");
    ball.AddComponent<platform::Image>();
    CTweenMove move(TargetType::Image, ball, {MoveData({10, 0}, 1.0f)});
    move.Start();
    ball.Destroy();
    // Lets the world finish a frame after Destroy, so the tween is next updated when the
    // end-of-frame work is done.
    world.Frame();
    // The tween goes on counting its time without the element, and FastForward can still end it.
    EXPECT_TRUE(move.UpdateTween(0.1f));
    move.FastForward();
    EXPECT_FALSE(move.IsPlaying());
}

}  // namespace
}  // namespace quorvane::tween::test
