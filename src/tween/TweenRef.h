#pragma once

#include "platform/core/LiveRef.h"
#include "src/tween/ITween.h"

namespace quorvane::tween {

// A tween held by a chainer or a chunk. A tween that is a scene component is let go of once
// its object is destroyed; a tween made in code must outlive the chainers it is in.
class TweenRef : public platform::LiveRef<ITween> {
public:
    explicit TweenRef(ITween& tween) : LiveRef(&tween) {}
};

}  // namespace quorvane::tween
