#pragma once

#include <functional>
#include <optional>

#include "src/core/Timer.h"
#include "src/tween/PingPongOptions.h"

namespace quorvane::tween {

// Moves a float linearly from From to To and back, pass after pass, telling Current the value
// on every update. Made running; the owner updates it every frame.
class WTweenPingPong {
public:
    explicit WTweenPingPong(PingPongOptions options);
    WTweenPingPong(float from, float to, float duration, int count);

    // After the delay, if there is one, the first pass.
    void Start();
    // A new pass, in the present direction.
    void Play();
    // Lands on the end of the pass just finished, turns round and plays the next pass.
    void Switch();
    void Update(float dt);

    std::function<void(float)> Current;
    std::function<void()> OnDone;
    std::function<void()> OnSwitch;

private:
    void EndPass();
    float PassEnd() const { return _isBackwards ? _options.From : _options.To; }
    void Report(float value) const {
        if (Current) Current(value);
    }

    PingPongOptions _options;
    int _counter = 0;
    bool _isBackwards = false;
    std::optional<core::Timer> _timer;  // the pass
    std::optional<core::Timer> _delay;  // before the first pass
};

}  // namespace quorvane::tween
