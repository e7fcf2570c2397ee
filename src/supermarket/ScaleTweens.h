#pragma once

#include <memory>

#include "src/tween/ITween.h"

namespace platform {
class SceneObject;
}

namespace tumblewick::supermarket {

// The scale tweens the stocking scenes play on their pictures, already started; their owners
// advance them every frame.

// Up to 1.05 over 0.5 s and back, linear, endlessly: a rotten good, the hand.
std::unique_ptr<quorvane::tween::ITween> StartPulse(platform::SceneObject& object);
// Up to 1.05 over 0.1 s and back once, linear: a good put back on its shelf.
std::unique_ptr<quorvane::tween::ITween> StartTwitch(platform::SceneObject& object);
// Down to nothing over 0.2 s, linear: a good thrown away.
std::unique_ptr<quorvane::tween::ITween> StartShrink(platform::SceneObject& object);

// Advances the tween and drops it once it has ended.
void UpdateTween(std::unique_ptr<quorvane::tween::ITween>& tween, float dt);

}  // namespace tumblewick::supermarket
