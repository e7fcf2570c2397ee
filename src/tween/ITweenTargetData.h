#pragma once

#include "src/tween/TweenValues.h"

namespace quorvane::tween {

// What travels between a run and its target: the property's values and the step being played.
// The subclasses only select which property a target reads and writes.
struct ITweenTargetData {
    TweenValues TargetData;
    int CurIdx = 0;
};

struct TweenMoveData : ITweenTargetData {};
struct TweenRotationData : ITweenTargetData {};
struct TweenScaleData : ITweenTargetData {};
struct TweenFadeData : ITweenTargetData {};
struct TweenColorData : ITweenTargetData {};
struct TweenAnimData : ITweenTargetData {};
struct TweenNumberData : ITweenTargetData {};

}  // namespace quorvane::tween
