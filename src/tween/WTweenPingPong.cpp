/*
 * Runs a value between two ends in timed passes, with an optional delay before the first. Update
 * drives it all: it counts down the delay, reports the value of the running pass, and at the end
 * of a pass calls EndPass, which finishes or turns round through Switch. Whichever of _delay and
 * _timer is set marks the state; with neither, Update does nothing.
 */
#include "src/tween/WTweenPingPong.h"

namespace quorvane::tween {

namespace {

PingPongOptions Options(float from, float to, float duration, int count) {
    PingPongOptions options;
    options.From = from;
    options.To = to;
    options.Duration = duration;
    options.Count = count;
    return options;
}

}  // namespace

WTweenPingPong::WTweenPingPong(PingPongOptions options) : _options(options) {
    Start();
}

WTweenPingPong::WTweenPingPong(float from, float to, float duration, int count)
    : WTweenPingPong(Options(from, to, duration, count)) {}

void WTweenPingPong::Start() {
    if (_options.Delay > 0.0f) {
        _timer.reset();
        _delay.emplace(_options.Delay);
    } else {
        Play();
    }
}

void WTweenPingPong::Play() {
    _delay.reset();
    _timer.emplace(_options.Duration);
}

void WTweenPingPong::Switch() {
    Report(PassEnd());
    _isBackwards = !_isBackwards;
    Play();
    if (OnSwitch) OnSwitch();
}

void WTweenPingPong::Update(float dt) {
    if (_delay) {
        if (!_delay->UpdateTimer(dt)) Play();
        // The update that ends the delay reports no value; the next one does.
        return;
    }
    if (!_timer) return;
    const bool running = _timer->UpdateTimer(dt);
    const float progress =
        running ? core::CompletedFraction(_timer->GetCurrentTime(), _options.Duration) : 1.0f;
    // A backwards pass mirrors its progress: a quarter of the way through, it asks for 0.75.
    Report(_options.GetCurrent(_isBackwards ? 1.0f - progress : progress));
    if (!running) EndPass();
}

void WTweenPingPong::EndPass() {
    _timer.reset();
    // A negative Count never ends; 2 gives one pass out and one back, while 0 and 1 both stop
    // after a single pass.
    if (_options.Count >= 0 && ++_counter >= _options.Count) {
        Report(PassEnd());
        if (OnDone) OnDone();
        return;
    }
    Switch();
}

}  // namespace quorvane::tween
