/*
 * Builds the scale animations on one helper that makes a single-step tween, starts it and hands it
 * to the caller to own. The caller passes it to UpdateTween every frame and can tell from the
 * pointer turning null that the tween has ended.
 */
#include "src/supermarket/ScaleTweens.h"

#include "src/tween/CTweenScale.h"

namespace tumblewick::supermarket {

namespace {

constexpr float kSwellScale = 1.05f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kTwitchSeconds = 0.1f;
constexpr float kShrinkSeconds = 0.2f;

std::unique_ptr<quorvane::tween::ITween> StartScale(platform::SceneObject& object, float scale, float seconds,
                                                    quorvane::tween::LoopData loop) {
    auto tween = std::make_unique<quorvane::tween::CTweenScale>(
        quorvane::tween::TargetType::RectTransform, object,
        std::vector<quorvane::tween::ScaleData>{quorvane::tween::ScaleData({scale, scale}, seconds)}, loop);
    tween->Start();
    return tween;
}

}  // namespace

std::unique_ptr<quorvane::tween::ITween> StartPulse(platform::SceneObject& object) {
    // The count of -1 sets no end, so this tween runs until its owner drops it.
    return StartScale(object, kSwellScale, kPulseSeconds, {-1, quorvane::tween::Loop::Yoyo});
}

std::unique_ptr<quorvane::tween::ITween> StartTwitch(platform::SceneObject& object) {
    return StartScale(object, kSwellScale, kTwitchSeconds, {1, quorvane::tween::Loop::Yoyo});
}

std::unique_ptr<quorvane::tween::ITween> StartShrink(platform::SceneObject& object) {
    return StartScale(object, 0.0f, kShrinkSeconds, {});
}

void UpdateTween(std::unique_ptr<quorvane::tween::ITween>& tween, float dt) {
    // Null is passed over, so owners may call this with no tween running.
    if (tween && !tween->UpdateTween(dt)) tween.reset();
}

}  // namespace tumblewick::supermarket
