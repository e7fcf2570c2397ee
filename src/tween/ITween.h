#pragma once

#include <functional>
#include <string>

namespace quorvane::tween {

using OnCompleteCallback = std::function<void()>;

// Anything a chainer can play: a tween made in code or a tween component of a scene.
class ITween {
public:
    virtual ~ITween() = default;
    virtual const std::string& TweenId() const = 0;
    virtual bool IsPlaying() const = 0;
    // Made ready to play; a chainer calls it when the tween is added.
    virtual void Setup() = 0;
    // Starts from the element's values of this moment.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void FastForward() = 0;
    // True while still running.
    virtual bool UpdateTween(float dt) = 0;
};

}  // namespace quorvane::tween
